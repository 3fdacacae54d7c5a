#include "graph/back_calculation.h"

#include "calc/fault.h"
#include "calc/parse.h"

#include <cmath>

namespace graph {
namespace {

constexpr long double PercentToShare = 0.01L;

double divideOrFault(double dividend, double divisor) {
    if (divisor == 0) {
        throw calc::FloatingPointFault(dividend == 0 ? calc::FaultKind::InvalidOperation
                                                     : calc::FaultKind::ZeroDivide);
    }
    return dividend / divisor;
}

double finiteOrFault(double value) {
    if (std::isnan(value)) {
        throw calc::FloatingPointFault(calc::FaultKind::InvalidOperation);
    }
    if (std::isinf(value)) {
        throw calc::FloatingPointFault(calc::FaultKind::Overflow);
    }
    return value;
}

// The excess rate on the chosen day of a nuclide that now has rateNow: back in time it was
// higher by one doubling per half-life.
double rateBefore(double rateNow, double backDays, double halfLifeDays) {
    return finiteOrFault(std::pow(0.5, divideOrFault(backDays, halfLifeDays)) * rateNow);
}

// The integral of that decaying rate over the days back to time point 1, in mSv.
double doseSince(double rateThen, double backDays, double halfLifeDays) {
    const double remaining = 1 - 1 / std::pow(2.0, divideOrFault(-backDays, halfLifeDays));
    return finiteOrFault(rateThen * calc::HoursPerDay * halfLifeDays / std::log(2.0) * remaining);
}

struct ExcessBack {
    double rate; // mSv/h above background on the chosen day
    double dose; // mSv above background from that day to time point 1
};

ExcessBack constantExcess(const calc::ExposureModel& m, double backDays) {
    return {m.FirstExcessRate, finiteOrFault(m.FirstExcessRate * calc::HoursPerDay * -backDays)};
}

ExcessBack decayingExcess(const calc::ExposureModel& m, double rateHalfLifeDays, double backDays) {
    const bool secondNuclide = m.HalfLife2Days > 0;
    // With one nuclide the shares play no part: the whole excess rate decays with it.
    const double share1 = secondNuclide ? m.Fraction1 : 1.0;
    const double rate1 = rateBefore(share1 * m.FirstExcessRate, backDays, rateHalfLifeDays);
    double dose = doseSince(rate1, backDays, m.HalfLife1Days);
    double rate2 = 0;
    if (secondNuclide) {
        rate2 = rateBefore(m.Fraction2 * m.FirstExcessRate, backDays, m.HalfLife2Days);
        dose += doseSince(rate2, backDays, m.HalfLife2Days);
    }
    return {finiteOrFault(rate1 + rate2), finiteOrFault(dose)};
}

} // namespace

MixShares readMixShares(std::string_view percent1Text, std::string_view percent2Text) {
    return {static_cast<double>(calc::parseNumberOr(percent1Text, 100) * PercentToShare),
            static_cast<double>(calc::parseNumberOr(percent2Text, 100) * PercentToShare)};
}

double halfLifeDaysFromField(std::string_view text, int timeUnitItem) {
    return calc::parseNumberOr(text, 0) *
           calc::factorToDays(static_cast<calc::TimeUnit>(timeUnitItem));
}

BackCalculation backCalculate(const calc::ExposureModel& m, double rateHalfLifeDays,
                              double backDays) {
    // After a calculation without decay the excess rate was the same on every earlier day.
    const bool constant = m.HalfLife1Days == 0 && m.HalfLife2Days == 0;
    const ExcessBack excess =
        constant ? constantExcess(m, backDays) : decayingExcess(m, rateHalfLifeDays, backDays);
    const double naturalDose = m.ThresholdRate * calc::HoursPerDay * -backDays;

    const calc::UnitText rate = calc::FormatDoseRate(excess.rate, m.NaturalBackground);
    return {{calc::ClipToSeven(rate.text), rate.unitItem},
            calc::FormatIntervalDose(excess.dose, naturalDose, calc::NaturalStyle::Integer)};
}

} // namespace graph
