#pragma once
// Doses over the reported intervals, all counted from time point 1: between the time points, two
// weeks, one year, the remaining lifetime and the years until 15, with the natural background
// added into each, and the dose rate on the last day of stay.
#include "calc/decay.h"
#include "calc/inputs.h"

#include <string>

namespace calc {

class WriteList;

// The first reading as typed, which the constant-rate method copies into the second reading.
struct FirstReadingField {
    std::string text;
};

// Fills the interval doses of `results`, sets StayEndDays and ExposureEndDays of `model` and
// writes the stay-end rate with its unit (for the constant rate also the second reading).
void computeIntervalDoses(const ExposureInputs& inputs, const WorkingValues& working,
                          const FirstReadingField& firstReading, ExposureModel& model,
                          ExposureResults& results, WriteList& out);

} // namespace calc
