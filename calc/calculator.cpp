#include "calc/calculator.h"

#include "calc/caution.h"
#include "calc/checked.h"
#include "calc/decay.h"
#include "calc/display.h"
#include "calc/fault.h"
#include "calc/food.h"
#include "calc/inputs.h"
#include "calc/intervals.h"
#include "calc/risks.h"
#include "calc/writes.h"

namespace calc {

namespace {

void writeResultRow(WriteList& out, double dose, double natural, NaturalStyle style,
                    Output valueField, Output unitList, Output naturalField) {
    const IntervalDoseText shown = FormatIntervalDose(dose, natural, style);
    out.item(unitList, shown.unitItem);
    out.text(valueField, shown.value);
    out.text(naturalField, shown.natural);
}

// The natural share of each row is the background (threshold included) over the row's interval.
void writeResultRows(const ExposureInputs& inputs, const WorkingValues& working,
                     const ExposureModel& model, const ExposureResults& results, WriteList& out) {
    const Checked perDay = Checked(model.ThresholdRate) * HoursPerDay;
    const auto natural = [&perDay](Checked days) { return (perDay * days).value(); };
    writeResultRow(out, results.TwoPointDose, natural(static_cast<double>(working.DayDifference)),
                   NaturalStyle::Integer, Output::TwoPointDose, Output::TwoPointDoseUnit,
                   Output::TwoPointNatural);
    writeResultRow(out, results.TwoWeekDose, natural(14), NaturalStyle::Integer,
                   Output::TwoWeekDose, Output::TwoWeekDoseUnit, Output::TwoWeekNatural);
    writeResultRow(out, results.AnnualDose, natural(DaysPerYear), NaturalStyle::General,
                   Output::AnnualDose, Output::AnnualDoseUnit, Output::AnnualNatural);
    writeResultRow(out, results.LifetimeDose,
                   natural(Checked(DaysPerYear) * inputs.LifeExpectancyYears),
                   NaturalStyle::General, Output::LifetimeDose, Output::LifetimeDoseUnit,
                   Output::LifetimeNatural);
}

// Only texts the calculation wrote itself are cut: the readings are the user's and a half-life
// is cut only where it was derived, so a repeated calculation reads the same inputs.
void clipResultTexts(const std::vector<FieldWrite>& writes, WriteList& out) {
    static constexpr Output ClippedOutputs[] = {Output::AnnualDose,    Output::HalfLife1,
                                                Output::StayEndRate,   Output::FoodAnnualDose,
                                                Output::LifetimeDose,  Output::TwoWeekNatural,
                                                Output::AnnualNatural, Output::LifetimeNatural};
    for (const Output output : ClippedOutputs) {
        const FieldWrite* last = nullptr;
        for (const FieldWrite& write : writes)
            if (write.output == output && write.kind == FieldWrite::Kind::Text)
                last = &write;
        if (last != nullptr)
            out.text(output, clipToSeven(last->text));
    }
}

class ExposureCalculator {
  public:
    ExposureCalculator(const CalculationFields& fields, CalculationOutcome& outcome)
        : fields_(fields), inputs_(outcome.inputs), outcome_(outcome), model_(outcome.model),
          out_(outcome.writes), results_(outcome.results) {}

    Ending run() {
        working_.YearsUntilAge15 = 15 - static_cast<std::int64_t>(inputs_.AgeYears);
        working_.DaysUntilAge15 =
            (Checked(static_cast<double>(working_.YearsUntilAge15)) * DaysPerYear).value();
        results_.ChildhoodDose = 0;
        out_.enable(Output::BackCalculationEnabled);
        working_.DayDifference = static_cast<std::int64_t>(inputs_.SecondPointDay) -
                                 static_cast<std::int64_t>(inputs_.FirstPointDay);
        computeFoodDoses(inputs_.Food, inputs_.PersonSex,
                         foodCoefficientsFor(inputs_.FoodCoefficientChoice, inputs_.AgeYears),
                         results_, out_);
        outcome_.foodAnnualDoseSv = results_.FoodAnnualDose;
        if (const Ending stop = readModelAndCheck(); stop != Ending::Completed)
            return stop;
        if (!DeriveDecayModel(inputs_, working_, model_, out_))
            return Ending::MixSharesOutOfRange;
        computeIntervalDoses(inputs_, working_, {fields_[Input::FirstReading].text}, model_,
                             results_, out_);
        writeResultRows(inputs_, working_, model_, results_, out_);
        ComputeRisks({results_.FoodAnnualDose, results_.AnnualDose, results_.TwoWeekDose,
                      results_.LifetimeDose, results_.ChildhoodDose, inputs_.LifeExpectancyYears,
                      working_.YearsUntilAge15, model_.NaturalBackground},
                     results_, out_);
        clipResultTexts(outcome_.writes, out_);
        const Verdict verdict =
            showVerdict(results_.FoodAnnualDose, results_.AnnualDose, model_.NaturalBackground);
        out_.verdict(Output::Verdict, verdict.message, verdict.colour);
        const std::int64_t firstPointAfterAccident =
            static_cast<std::int64_t>(inputs_.FirstPointDay) - fields_.accidentDay;
        if (needsShortHalfLifeCaution(model_, firstPointAfterAccident))
            outcome_.caution = ShortHalfLifeCaution;
        return Ending::Completed;
    }

  private:
    // The first model values and the two input checks. A refused input leaves the model as the
    // previous calculation left it (runCalculation puts it back).
    Ending readModelAndCheck() {
        model_.NaturalBackground = (Checked(inputs_.BackgroundMicroSvPerHour) *
                                    factorToMilliSvPerHour(DoseRateUnit::MicroSvPerHour))
                                       .value();
        model_.FirstExcessRate =
            (Checked(inputs_.FirstReading) * factorToMilliSvPerHour(inputs_.FirstReadingUnit) -
             model_.NaturalBackground)
                .value();
        if (model_.FirstExcessRate < 0 && inputs_.Method != DecayMethod::NoDecay)
            return Ending::BelowBackground;
        model_.ThresholdRate =
            ((Checked(inputs_.ThresholdFraction) + 1) * model_.NaturalBackground).value();
        model_.StayEndDays =
            (Checked(inputs_.StayEndOffset) - static_cast<double>(inputs_.FirstPointDay)).value();
        model_.ExposureEndDays = -1;
        model_.ExtinctionDays = -1;
        if (!isTwoPointMethod(inputs_.Method))
            return Ending::Completed;
        const Checked second =
            Checked(inputs_.SecondReading) * factorToMilliSvPerHour(inputs_.SecondReadingUnit) -
            model_.NaturalBackground;
        working_.SecondExcessRate = second < 0 ? 0 : second.value();
        // The excess rate must fall strictly from the earlier time point to the later one.
        const Checked change = Checked(static_cast<double>(working_.DayDifference)) *
                               (Checked(working_.SecondExcessRate) - model_.FirstExcessRate);
        if (working_.DayDifference == 0 || change >= 0)
            return Ending::ReadingIncreases;
        return Ending::Completed;
    }

    const CalculationFields& fields_;
    const ExposureInputs& inputs_;
    CalculationOutcome& outcome_;
    ExposureModel& model_;
    WriteList out_;
    ExposureResults& results_;
    WorkingValues working_;
};

bool stoppedAtInputCheck(Ending ending) {
    return ending == Ending::BelowBackground || ending == Ending::ReadingIncreases ||
           ending == Ending::MixSharesOutOfRange;
}

const char* messageOf(Ending ending) {
    switch (ending) {
    case Ending::BelowBackground:
        return BelowBackgroundMessage;
    case Ending::ReadingIncreases:
        return ReadingIncreasesMessage;
    case Ending::MixSharesOutOfRange:
        return MixSharesOutOfRangeMessage;
    case Ending::Completed:
    case Ending::FloatingPointFault:
        break;
    }
    return "";
}

// The answer adds to a completed calculation and never undoes it: a figure of its own beyond a
// double leaves the calculation without an answer.
std::optional<PlainAnswer> answerOf(const CalculationOutcome& outcome,
                                    std::chrono::year_month_day today) {
    try {
        return plainAnswerOf(outcome.inputs, outcome.model, outcome.results, outcome.caution,
                             today);
    } catch (const FloatingPointFault&) {
        return std::nullopt;
    }
}

} // namespace

CalculationOutcome runCalculation(const CalculationFields& fields, const ExposureModel& previous) {
    CalculationOutcome outcome;
    outcome.model = previous;
    try {
        outcome.inputs = readExposureInputs(fields);
        outcome.ending = ExposureCalculator(fields, outcome).run();
        outcome.message = messageOf(outcome.ending);
        // The graph, its readout and the back-calculation read the model of the last calculation
        // that got past its input checks, never a mix of refused and earlier values.
        if (stoppedAtInputCheck(outcome.ending))
            outcome.model = previous;
    } catch (const FloatingPointFault& fault) {
        outcome.ending = Ending::FloatingPointFault;
        outcome.message = fault.what();
    }
    if (outcome.ending == Ending::Completed)
        outcome.answer = answerOf(outcome, fields.today);
    return outcome;
}

} // namespace calc
