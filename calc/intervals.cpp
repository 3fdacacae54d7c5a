#include "calc/intervals.h"

#include "calc/checked.h"
#include "calc/decaying_dose.h"
#include "calc/display.h"
#include "calc/living.h"
#include "calc/writes.h"

#include <cmath>
#include <limits>

namespace calc {

namespace {

constexpr double TwoWeeksDays = 14;

// The earlier of the last stay day and the extinction time where both are positive, the one that
// is positive where only one is; 0 or less means nothing is cut.
double exposureEndDays(double stayEndDays, double extinctionDays) {
    if (stayEndDays > 0 && stayEndDays <= extinctionDays)
        return stayEndDays;
    if (extinctionDays > 0)
        return extinctionDays;
    return stayEndDays;
}

struct Spans {
    double dayDifference;
    double lifetimeDays;
    double untilAge15Days;
};

// The doses of one nuclide over the intervals, cut at `end` days when that is positive.
void doseOfOneNuclide(const DecayingDose& dose, double end, const Spans& spans,
                      ExposureResults& results) {
    const double d = spans.dayDifference;
    const double L = spans.lifetimeDays;
    const double U = spans.untilAge15Days;
    const bool cut = end > 0;
    results.TwoPointDose = dose.over(cut && d >= end ? end : d).value();
    results.TwoWeekDose = dose.over(cut && end <= TwoWeeksDays ? end : TwoWeeksDays).value();
    results.AnnualDose = dose.over(cut && end <= DaysPerYear ? end : DaysPerYear).value();
    if (L >= end && cut) {
        results.LifetimeDose = dose.over(end).value();
        if (U >= 0)
            results.ChildhoodDose = dose.over(U > end ? end : U).value();
        return;
    }
    results.LifetimeDose = (dose.spansWholeDose(L) ? dose.whole() : dose.over(L)).value();
    if (U >= 0)
        results.ChildhoodDose =
            (dose.spansWholeDose(U) ? Checked(results.LifetimeDose) : dose.over(U)).value();
}

// Adds the second nuclide to the first nuclide's doses weighed by its share. With two nuclides
// there is no extinction time, so only the last stay day cuts.
void addSecondNuclide(const DecayingDose& second, double fraction1, double stayEnd,
                      const Spans& spans, ExposureResults& results) {
    const double d = spans.dayDifference;
    const double L = spans.lifetimeDays;
    const double U = spans.untilAge15Days;
    const bool cut = stayEnd > 0;
    const auto plusShareOf = [fraction1](Checked secondDose, double firstDose) {
        return (secondDose + Checked(firstDose) * fraction1).value();
    };
    results.TwoPointDose =
        plusShareOf(second.over(cut && d >= stayEnd ? stayEnd : d), results.TwoPointDose);
    results.TwoWeekDose = plusShareOf(
        second.over(cut && stayEnd <= TwoWeeksDays ? stayEnd : TwoWeeksDays), results.TwoWeekDose);
    results.AnnualDose = plusShareOf(
        second.over(cut && stayEnd <= DaysPerYear ? stayEnd : DaysPerYear), results.AnnualDose);
    if (L >= stayEnd && cut) {
        results.LifetimeDose = plusShareOf(second.over(stayEnd), results.LifetimeDose);
        if (U >= 0)
            results.ChildhoodDose =
                plusShareOf(second.over(U > stayEnd ? stayEnd : U), results.ChildhoodDose);
        return;
    }
    results.LifetimeDose = plusShareOf(second.spansWholeDose(L) ? second.whole() : second.over(L),
                                       results.LifetimeDose);
    // The childhood share of nuclide 2 is its whole dose once the span is long enough; the
    // lifetime dose already holds nuclide 1, which must not leak in a second time.
    if (U >= 0)
        results.ChildhoodDose = plusShareOf(
            second.spansWholeDose(U) ? second.whole() : second.over(U), results.ChildhoodDose);
}

// With a very short half-life the rate of the day before time point 1 (the box clear) lies
// beyond a double, while every dose is finite. This one auxiliary figure then reads "∞" in the
// mSv/h step and the calculation goes on; any other rate that is not finite is a fault.
UnitText stayEndRateText(double excessRate, double background) {
    if (excessRate == std::numeric_limits<double>::infinity())
        return {generalText(excessRate), static_cast<int>(DoseRateUnit::MilliSvPerHour)};
    return FormatDoseRate(excessRate, background);
}

void decayingDoses(const ExposureModel& model, const Spans& spans, ExposureResults& results,
                   WriteList& out) {
    const Checked rate = model.FirstExcessRate;
    const double S = model.StayEndDays;
    doseOfOneNuclide(DecayingDose(rate, model.HalfLife1Days), model.ExposureEndDays, spans,
                     results);
    // The rate of the last stay day uses the stay day itself, also when the box is clear (day -1).
    results.StayEndRate = (rate * powerOfHalf(Checked(S) / model.HalfLife1Days)).value();
    if (model.HalfLife2Days > 0) {
        addSecondNuclide(DecayingDose(Checked(model.Fraction2) * rate, model.HalfLife2Days),
                         model.Fraction1, S, spans, results);
        results.StayEndRate =
            (powerOfHalf(Checked(S) / model.HalfLife2Days) * model.Fraction2 * rate +
             Checked(results.StayEndRate) * model.Fraction1)
                .value();
    }
    const UnitText shown = stayEndRateText(results.StayEndRate, model.NaturalBackground);
    out.text(Output::StayEndRate, shown.text);
    out.item(Output::StayEndRateUnit, shown.unitItem);
}

// After the last stay day the excess is 0; the background of every interval is added later.
void constantRateDoses(const ExposureInputs& inputs, const ExposureModel& model, const Spans& spans,
                       ExposureResults& results) {
    const Checked perDay = Checked(model.FirstExcessRate) * HoursPerDay;
    const double E = model.ExposureEndDays;
    const bool cut = E > 0;
    results.AnnualDose = (cut && E <= DaysPerYear ? perDay * E : perDay * DaysPerYear).value();
    if (spans.lifetimeDays >= E && cut) {
        results.LifetimeDose = (perDay * E).value();
        results.ChildhoodDose =
            (spans.untilAge15Days >= E ? perDay * E : perDay * spans.untilAge15Days).value();
    } else {
        results.LifetimeDose = (perDay * DaysPerYear * inputs.LifeExpectancyYears).value();
        results.ChildhoodDose = (perDay * spans.untilAge15Days).value();
    }
    results.TwoWeekDose = (cut && E <= TwoWeeksDays ? perDay * E : perDay * TwoWeeksDays).value();
    results.TwoPointDose =
        (cut && E <= spans.dayDifference ? perDay * E : perDay * spans.dayDifference).value();
}

// The constant rate shows the first reading as the second reading and as the stay-end rate. The
// stay-end rate is the reading the calculation used, not the typed text, which may not have been
// a number at all and then counted as the default. Its list holds sieverts only, so a reading in
// grays is shown converted.
void copyFirstReading(const ExposureInputs& inputs, const FirstReadingField& firstReading,
                      WriteList& out) {
    out.text(Output::SecondReading, firstReading.text);
    const DoseRateUnit shownUnit = sievertUnitOf(inputs.FirstReadingUnit);
    const Checked shownRate = shownUnit == inputs.FirstReadingUnit
                                  ? Checked(inputs.FirstReading)
                                  : Checked(inputs.FirstReading) * SievertPerGray;
    out.text(Output::StayEndRate, generalText(shownRate.value()));
    out.item(Output::SecondReadingUnit, static_cast<int>(inputs.FirstReadingUnit));
    out.item(Output::StayEndRateUnit, static_cast<int>(shownUnit));
}

// Time indoors behind shielding lowers the dose from contamination only. A factor of exactly 1
// (a day wholly outdoors) multiplies nothing, so that the figures stay exactly as they were.
void weighContaminationDoses(double factor, ExposureResults& results) {
    if (factor == 1)
        return;
    for (double* dose : {&results.TwoPointDose, &results.TwoWeekDose, &results.AnnualDose,
                         &results.LifetimeDose, &results.ChildhoodDose})
        *dose = (Checked(*dose) * factor).value();
}

// The background counts for the whole interval, also where the exposure was cut short.
void addBackground(const ExposureInputs& inputs, const WorkingValues& working,
                   const ExposureModel& model, ExposureResults& results) {
    const Checked perDay = Checked(model.ThresholdRate) * HoursPerDay;
    results.TwoWeekDose = (Checked(results.TwoWeekDose) + perDay * TwoWeeksDays).value();
    results.TwoPointDose =
        (Checked(results.TwoPointDose) + perDay * static_cast<double>(working.DayDifference))
            .value();
    results.AnnualDose = (Checked(results.AnnualDose) + perDay * DaysPerYear).value();
    results.LifetimeDose =
        (Checked(results.LifetimeDose) + perDay * DaysPerYear * inputs.LifeExpectancyYears).value();
    results.ChildhoodDose = (Checked(results.ChildhoodDose) +
                             perDay * DaysPerYear * static_cast<double>(working.YearsUntilAge15))
                                .value();
}

} // namespace

void computeIntervalDoses(const ExposureInputs& inputs, const WorkingValues& working,
                          const FirstReadingField& firstReading, ExposureModel& model,
                          ExposureResults& results, WriteList& out) {
    if (!inputs.StayEndChecked)
        model.StayEndDays = -1;
    model.ExposureEndDays = exposureEndDays(model.StayEndDays, model.ExtinctionDays);
    const Spans spans{static_cast<double>(working.DayDifference),
                      (Checked(inputs.LifeExpectancyYears) * DaysPerYear).value(),
                      working.DaysUntilAge15};
    if (inputs.Method == DecayMethod::NoDecay) {
        constantRateDoses(inputs, model, spans, results);
        copyFirstReading(inputs, firstReading, out);
    } else {
        decayingDoses(model, spans, results, out);
    }
    model.ContaminationDoseFactor =
        contaminationDoseFactor(inputs.HoursOutdoors, inputs.ShieldingFactor);
    weighContaminationDoses(model.ContaminationDoseFactor, results);
    addBackground(inputs, working, model, results);
}

} // namespace calc
