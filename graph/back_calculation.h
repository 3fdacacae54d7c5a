#pragma once
// The back-calculation row: the model extrapolated to a day before time point 1, the dose rate
// on that day and the dose received from it up to time point 1.
#include "calc/display.h"
#include "calc/fault.h"
#include "calc/types.h"
#include "fallible/result.h"

#include <string_view>

namespace graph {

struct MixShares {
    double fraction1;
    double fraction2;
};
// The shares as the two percentage fields give them now; an unreadable field counts as 100 %.
MixShares readMixShares(std::string_view percent1Text, std::string_view percent2Text);

// The nuclide-1 half-life of the half-life field and its unit list, in days (0 when unreadable).
double halfLifeDaysFromField(std::string_view text, int timeUnitItem);

struct BackCalculation {
    calc::UnitText rate;         // the rate and its unit item, cut to seven characters
    calc::IntervalDoseText dose; // the dose, its unit item and the natural dose beside it
};

// The row's texts, or the floating-point fault that ended the back-calculation: a zero half-life
// under a decaying model, or a result beyond the range of a double.
using BackCalculationOutcome = fallible::Result<BackCalculation, calc::FaultKind>;

// backDays is the (negative) number of days from time point 1 back to the chosen day. The rate
// follows rateHalfLifeDays, the dose the model's own half-lives.
BackCalculationOutcome backCalculate(const calc::ExposureModel& model, double rateHalfLifeDays,
                                     double backDays);

} // namespace graph
