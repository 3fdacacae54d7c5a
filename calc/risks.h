#pragma once
// Estimates of the increase in cancer risk, in percent, and the verdict that places the year's
// dose (food included) against a ladder of reference levels.
#include "calc/field_write.h"
#include "calc/types.h"

#include <cstdint>
#include <string>

namespace calc {

class WriteList;

struct RiskInputs {
    double FoodAnnualDoseSv;
    double AnnualDose;    // mSv, background included
    double TwoWeekDose;   // mSv
    double LifetimeDose;  // mSv
    double ChildhoodDose; // mSv
    double LifeExpectancyYears;
    std::int64_t YearsUntilAge15; // negative for anyone older than 15
    double NaturalBackground;     // mSv/h, without the calculation threshold
};

// Fills the four risk figures of `results` and writes them in the order estimated lifetime,
// first year, lifetime, first-year maximum.
void ComputeRisks(const RiskInputs& in, ExposureResults& results, WriteList& out);

struct Verdict {
    std::string message;
    VerdictColour colour;
};
Verdict ShowVerdict(double foodAnnualDoseSv, double annualDoseMilliSv,
                    double naturalBackgroundMilliSvPerHour);

} // namespace calc
