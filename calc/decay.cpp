#include "calc/decay.h"

#include "calc/checked.h"
#include "calc/display.h"
#include "calc/writes.h"

#include <cmath>

namespace calc {

namespace {

// The day difference divided by the number of halvings between the two excess rates.
double interpolatedHalfLifeDays(const WorkingValues& working, double firstExcessRate) {
    const Checked halvings =
        naturalLog(Checked(working.SecondExcessRate) / firstExcessRate) / naturalLog(Checked(0.5));
    return (Checked(static_cast<double>(working.DayDifference)) / halvings).value();
}

// The derived half-life goes back into the half-life field in the unit that reads best.
void writeDerivedHalfLife(double halfLifeDays, WriteList& out) {
    const HalfLifeInUnit shown = halfLifeInBestUnit(halfLifeDays);
    out.text(Output::HalfLife1, generalText(shown.value));
    out.item(Output::HalfLife1Unit, static_cast<int>(shown.unit));
}

double firstHalfLifeDays(const ExposureInputs& inputs, const WorkingValues& working,
                         const ExposureModel& model, WriteList& out) {
    if (readsFirstHalfLife(inputs.Method))
        return (Checked(inputs.HalfLife1) * factorToDays(inputs.HalfLife1Unit)).value();
    if (inputs.Method == DecayMethod::TwoPointInterpolation) {
        const double days = interpolatedHalfLifeDays(working, model.FirstExcessRate);
        writeDerivedHalfLife(days, out);
        return days;
    }
    return 0; // no decay
}

bool isShare(double fraction) {
    return fraction >= 0 && fraction <= 1;
}

// The shares of two nuclides that give the first excess rate at time point 1 and the second at
// time point 2. Readings that fall faster than the shorter half-life or slower than the longer one
// allows give a share outside 0..1: false then, and nothing is written.
bool solveMixShares(const WorkingValues& working, ExposureModel& model, WriteList& out) {
    const Checked days = static_cast<double>(working.DayDifference);
    const Checked first = model.FirstExcessRate;
    const Checked second = working.SecondExcessRate;
    const Checked b1 = powerOfHalf(days / model.HalfLife1Days);
    const Checked b2 = powerOfHalf(days / model.HalfLife2Days);
    const Checked part1 = (b2 * first - second) / (b2 - b1);
    model.MixPart1Rate = part1.value();
    const Checked part2 = (b1 * first - second) / (b1 - b2);
    model.MixPart2Rate = part2.value();
    model.Fraction1 = (part1 / (part1 + part2)).value();
    model.Fraction2 = (part2 / (part1 + part2)).value();
    if (!isShare(model.Fraction1) || !isShare(model.Fraction2))
        return false;
    // Guarded: the share fields' change handlers would otherwise rewrite each other.
    out.text(Output::Percent1, clipToSeven(generalText((Checked(model.Fraction1) * 100).value())),
             true);
    out.text(Output::Percent2, clipToSeven(generalText((Checked(model.Fraction2) * 100).value())),
             true);
    return true;
}

// Days until the excess rate has decayed to the threshold share of the background. The entry test
// compares with the threshold rate, background included, as the extinction time always has.
void setExtinctionTime(ExposureModel& model, WriteList& out) {
    if (model.HalfLife2Days > 0) {
        out.text(Output::ExtinctionTime, "不明");
        return;
    }
    if (model.FirstExcessRate > model.ThresholdRate && model.HalfLife1Days > 0) {
        const Checked ratio =
            (Checked(model.ThresholdRate) - model.NaturalBackground) / model.FirstExcessRate;
        model.ExtinctionDays =
            (naturalLog(ratio) / naturalLog(Checked(0.5)) * model.HalfLife1Days).value();
        out.text(Output::ExtinctionTime, generalText(model.ExtinctionDays));
        return;
    }
    model.ExtinctionDays = -1;
    out.text(Output::ExtinctionTime, "∞");
}

} // namespace

bool DeriveDecayModel(const ExposureInputs& inputs, const WorkingValues& working,
                      ExposureModel& model, WriteList& out) {
    model.HalfLife1Days = firstHalfLifeDays(inputs, working, model, out);
    model.HalfLife2Days =
        isNuclideMixMethod(inputs.Method)
            ? (Checked(inputs.HalfLife2) * factorToDays(inputs.HalfLife2Unit)).value()
            : 0;
    if (readsMixShares(inputs.Method)) {
        model.Fraction1 = (Checked(inputs.Percent1) * 0.01).value();
        model.Fraction2 = (Checked(inputs.Percent2) * 0.01).value();
        if (!(model.Fraction2 > 0))
            model.HalfLife2Days = 0;
    }
    if (inputs.Method == DecayMethod::TwoPointNuclideMix && !solveMixShares(working, model, out))
        return false;
    setExtinctionTime(model, out);
    return true;
}

} // namespace calc
