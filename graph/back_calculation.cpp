#include "graph/back_calculation.h"

#include "calc/checked.h"
#include "calc/decaying_dose.h"
#include "calc/fault.h"
#include "calc/parse.h"

namespace graph {
namespace {

constexpr long double PercentToShare = 0.01L;

using calc::Checked;

// The excess rate on the chosen day of a nuclide that now has rateNow: back in time it was
// higher by one doubling per half-life.
Checked rateBefore(Checked rateNow, Checked backDays, Checked halfLifeDays) {
    return calc::powerOfHalf(backDays / halfLifeDays) * rateNow;
}

// The integral of that decaying rate over the days back to time point 1, in mSv.
Checked doseSince(Checked rateThen, Checked backDays, double halfLifeDays) {
    return calc::DecayingDose(rateThen, halfLifeDays).over(-backDays);
}

struct ExcessBack {
    Checked rate; // mSv/h above background on the chosen day
    Checked dose; // mSv above background from that day to time point 1
};

ExcessBack constantExcess(const calc::ExposureModel& m, Checked backDays) {
    return {m.FirstExcessRate, Checked(m.FirstExcessRate) * calc::HoursPerDay * -backDays};
}

ExcessBack decayingExcess(const calc::ExposureModel& m, Checked rateHalfLifeDays,
                          Checked backDays) {
    const bool secondNuclide = m.HalfLife2Days > 0;
    // With one nuclide the shares play no part: the whole excess rate decays with it.
    const Checked share1 = secondNuclide ? m.Fraction1 : 1.0;
    const Checked rate1 = rateBefore(share1 * m.FirstExcessRate, backDays, rateHalfLifeDays);
    Checked dose = doseSince(rate1, backDays, m.HalfLife1Days);
    Checked rate2 = 0;
    if (secondNuclide) {
        rate2 = rateBefore(Checked(m.Fraction2) * m.FirstExcessRate, backDays, m.HalfLife2Days);
        dose += doseSince(rate2, backDays, m.HalfLife2Days);
    }
    return {rate1 + rate2, dose};
}

} // namespace

MixShares readMixShares(std::string_view percent1Text, std::string_view percent2Text) {
    return {static_cast<double>(calc::parseNumberOr(percent1Text, 100) * PercentToShare),
            static_cast<double>(calc::parseNumberOr(percent2Text, 100) * PercentToShare)};
}

double halfLifeDaysFromField(std::string_view text, int timeUnitItem) {
    return calc::parseNumberOr(text, 0) *
           calc::factorToDays(calc::fromListIndex(timeUnitItem, calc::TimeUnit::Days));
}

namespace {

BackCalculation backCalculated(const calc::ExposureModel& m, double rateHalfLifeDays,
                               double backDays) {
    // After a calculation without decay the excess rate was the same on every earlier day.
    const bool constant = m.HalfLife1Days == 0 && m.HalfLife2Days == 0;
    ExcessBack excess =
        constant ? constantExcess(m, backDays) : decayingExcess(m, rateHalfLifeDays, backDays);
    // Time indoors lowers the dose, not the outdoor rate; a day wholly outdoors multiplies nothing.
    if (m.ContaminationDoseFactor != 1)
        excess.dose = excess.dose * m.ContaminationDoseFactor;
    const Checked naturalDose = Checked(m.ThresholdRate) * calc::HoursPerDay * -Checked(backDays);

    // The display rules end with the overflow fault where a rate or dose is beyond a double.
    const calc::UnitText rate = calc::FormatDoseRate(excess.rate.value(), m.NaturalBackground);
    return {{calc::clipToSeven(rate.text), rate.unitItem},
            calc::FormatIntervalDose(excess.dose.value(), naturalDose.value(),
                                     calc::NaturalStyle::Integer)};
}

} // namespace

BackCalculationOutcome backCalculate(const calc::ExposureModel& model, double rateHalfLifeDays,
                                     double backDays) {
    try {
        return backCalculated(model, rateHalfLifeDays, backDays);
    } catch (const calc::FloatingPointFault& fault) {
        return fallible::Failure{fault.kind()};
    }
}

} // namespace graph
