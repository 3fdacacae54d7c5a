#include "calc/risks.h"

#include "calc/checked.h"
#include "calc/display.h"
#include "calc/writes.h"

namespace calc {

namespace {

struct Natural {
    Checked annualSv;       // natural background over one year, Sv
    Checked annualMilliSv;  // the same in mSv
    Checked twoWeekMilliSv; // natural background over two weeks, mSv, without the threshold
};

Natural naturalDoses(double backgroundMilliSvPerHour) {
    const Checked annualSv = Checked(backgroundMilliSvPerHour) * 0.001 * HoursPerDay * DaysPerYear;
    return {annualSv, annualSv * 1000, Checked(backgroundMilliSvPerHour) * 14 * HoursPerDay};
}

// The natural background enters this figure in sieverts, as the estimate has always weighed it.
double estimatedLifetimeRisk(const RiskInputs& in, Checked food, const Natural& natural) {
    const Checked S = (food * in.LifeExpectancyYears + in.LifetimeDose) * EstimatedRiskShare;
    if (S <= Checked(EstimatedRiskThreshold) + natural.annualSv)
        return 0;
    return ((S - EstimatedRiskThreshold - natural.annualSv) * EstimatedRiskPerUnit).value();
}

// The child figure counts the food of the whole remaining life, not of one year.
double firstYearRisk(const RiskInputs& in, Checked food, const Natural& natural, bool child) {
    if (child)
        return ((food * in.LifeExpectancyYears + in.AnnualDose - natural.annualMilliSv) *
                ChildRiskPerMilliSv)
            .value();
    return ((food + in.AnnualDose - natural.annualMilliSv) * AdultRiskPerMilliSv).value();
}

// A child's years until 15 weigh with the child coefficient, the later years with the adult one.
double lifetimeRisk(const RiskInputs& in, Checked food, const Natural& natural, bool child) {
    const Checked life = in.LifeExpectancyYears;
    const Checked Nm = natural.annualMilliSv;
    if (!child)
        return ((food * life + in.LifetimeDose - Nm * life) * AdultRiskPerMilliSv).value();
    const Checked Y = static_cast<double>(in.YearsUntilAge15);
    const Checked later =
        (food * (life - Y) + (Checked(in.LifetimeDose) - in.ChildhoodDose) - (life - Y) * Nm) *
        AdultRiskPerMilliSv;
    const Checked childhood = (food * Y + in.ChildhoodDose - Nm * Y) * ChildRiskPerMilliSv;
    return (later + childhood).value();
}

// The first two weeks weigh apart from the rest of the year; the food dose enters both terms.
double firstYearMaxRisk(const RiskInputs& in, Checked food, const Natural& natural, bool child) {
    const double twoWeekFactor = child ? ChildTwoWeekRiskPerMilliSv : AdultTwoWeekRiskPerMilliSv;
    const double restFactor = child ? ChildRiskPerMilliSv : AdultRiskPerMilliSv;
    const Checked twoWeeks = (food + in.TwoWeekDose - natural.twoWeekMilliSv) * twoWeekFactor;
    const Checked rest = (Checked(in.AnnualDose) - in.TwoWeekDose + food - natural.annualMilliSv) *
                         restFactor * FirstYearMaxRestWeight;
    return (twoWeeks + rest).value();
}

} // namespace

void ComputeRisks(const RiskInputs& in, ExposureResults& results, WriteList& out) {
    const Checked food = Checked(in.FoodAnnualDoseSv) * 1000;
    const Natural natural = naturalDoses(in.NaturalBackground);
    // 15 or younger: the childhood span may be 0 years, and the child weights still apply.
    const bool child = in.YearsUntilAge15 >= 0;
    results.EstimatedLifetimeRisk = estimatedLifetimeRisk(in, food, natural);
    out.text(Output::EstimatedLifetimeRisk, FormatRiskValue(results.EstimatedLifetimeRisk));
    results.FirstYearRisk = firstYearRisk(in, food, natural, child);
    out.text(Output::FirstYearRisk, FormatRiskValue(results.FirstYearRisk));
    results.LifetimeRisk = lifetimeRisk(in, food, natural, child);
    out.text(Output::LifetimeRisk, FormatRiskValue(results.LifetimeRisk));
    results.FirstYearMaxRisk = firstYearMaxRisk(in, food, natural, child);
    out.text(Output::FirstYearMaxRisk, FormatRiskValue(results.FirstYearMaxRisk));
}

Verdict showVerdict(double foodAnnualDoseSv, double annualDoseMilliSv,
                    double naturalBackgroundMilliSvPerHour) {
    const Checked yearDose = Checked(foodAnnualDoseSv) * 1000 + annualDoseMilliSv;
    const Checked natural = naturalDoses(naturalBackgroundMilliSvPerHour).annualMilliSv;
    for (const VerdictStep& step : VerdictLadder) {
        const Checked limit = natural + step.aboveNaturalMilliSv;
        if (step.inclusive ? yearDose <= limit : yearDose < limit)
            return {step.message, step.colour};
    }
    return {HighestVerdict, VerdictColour::Red};
}

} // namespace calc
