// Whole calculations: the order of the writes, the input checks and the floating-point faults
// with what stays written, and which fields are cut to seven characters.
#include "calc/fault.h"

#include "window_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace calc {
namespace {

using test::lastItem;
using test::lastText;
using test::startUpFields;
using test::wasWritten;

// Reduces an outcome's write log to the bare sequence of fields written. Text, item and kind are
// dropped, so order can be compared with one vector equality. A field written twice appears twice,
// which the order tests rely on.
std::vector<Output> writtenOutputs(const CalculationOutcome& outcome) {
    std::vector<Output> fields;
    for (const FieldWrite& write : outcome.writes)
        fields.push_back(write.output);
    return fields;
}

// The writes every calculation makes before it looks at the readings: back-calculation is enabled,
// then a value and a unit for each food dose and for their annual sum. Runs stopped by the
// below-background or increasing-reading check expect exactly this list, so the food part is
// written even when the decay part is refused.
const std::vector<Output> FoodWrites = {
    Output::BackCalculationEnabled, Output::IodineFoodDose,      Output::IodineFoodDoseUnit,
    Output::CaesiumFoodDose,        Output::CaesiumFoodDoseUnit, Output::PlutoniumFoodDose,
    Output::PlutoniumFoodDoseUnit,  Output::FoodAnnualDose,      Output::FoodAnnualDoseUnit};

// The model a previous calculation left, recognisable in every field.
ExposureModel previousModel() {
    // Each field gets its own value, so an equality check against this model fails if a
    // calculation overwrote any single field.
    return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
}

// With the start-up fields and an empty earlier model, the writes are the food part, then the
// decay, dose and risk fields. After the risks come second writes of seven fields, which are the
// seven-character cuts that the ClipToSeven tests examine. The first write enables a field, and
// the last one is the verdict.
TEST(Calculation, StartUpInputsWriteEveryOutputInOrder) {
    const CalculationOutcome outcome = runCalculation(startUpFields(), {});
    ASSERT_EQ(outcome.ending, Ending::Completed);
    EXPECT_TRUE(outcome.message.empty());
    std::vector<Output> expected = FoodWrites;
    const std::vector<Output> rest = {
        Output::ExtinctionTime,        Output::StayEndRate,     Output::StayEndRateUnit,
        Output::TwoPointDoseUnit,      Output::TwoPointDose,    Output::TwoPointNatural,
        Output::TwoWeekDoseUnit,       Output::TwoWeekDose,     Output::TwoWeekNatural,
        Output::AnnualDoseUnit,        Output::AnnualDose,      Output::AnnualNatural,
        Output::LifetimeDoseUnit,      Output::LifetimeDose,    Output::LifetimeNatural,
        Output::EstimatedLifetimeRisk, Output::FirstYearRisk,   Output::LifetimeRisk,
        Output::FirstYearMaxRisk,      Output::AnnualDose,      Output::StayEndRate,
        Output::FoodAnnualDose,        Output::LifetimeDose,    Output::TwoWeekNatural,
        Output::AnnualNatural,         Output::LifetimeNatural, Output::Verdict};
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(writtenOutputs(outcome), expected);
    EXPECT_EQ(outcome.writes.front().kind, FieldWrite::Kind::Enable);
    EXPECT_EQ(outcome.writes.back().kind, FieldWrite::Kind::Verdict);
    // Annual dose and stay-end rate are both written twice, and lastText takes the last write, so
    // these are the texts after the cut.
    EXPECT_EQ(lastText(outcome, Output::AnnualDose), "466.10");
    EXPECT_EQ(lastItem(outcome, Output::AnnualDoseUnit), static_cast<int>(DoseUnit::MicroSievert));
    EXPECT_EQ(lastText(outcome, Output::StayEndRate), "159.026");
}

TEST(Calculation, StartUpModelValues) {
    const ExposureModel model = runCalculation(startUpFields(), {}).model;
    EXPECT_DOUBLE_EQ(model.NaturalBackground, 0.00005);
    EXPECT_DOUBLE_EQ(model.FirstExcessRate, 0.0001);
    EXPECT_DOUBLE_EQ(model.ThresholdRate, 0.000050005);
    EXPECT_EQ(model.StayEndDays, -1);
    // With no stay end, the exposure runs until extinction, and StayEndDays holds -1.
    EXPECT_DOUBLE_EQ(model.ExposureEndDays, model.ExtinctionDays);
}

// The fallback of 0.04 μSv/h differs from the start-up background of 0.05, so this shows a parse
// failure uses a fixed default rather than the field's initial text.
TEST(Calculation, UnparsableBackgroundCountsAsPointZeroFour) {
    CalculationFields fields = startUpFields();
    fields[Input::Background].text = "x";
    EXPECT_DOUBLE_EQ(runCalculation(fields, {}).model.NaturalBackground, 0.00004);
}

// Traced: 1 μGy/h × 1.25 = 1.25 μSv/h, stored as 0.00125; less the 0.00005 background, this leaves
// 0.0012.
TEST(Calculation, GrayCountsAsSievertTimesOnePointTwoFive) {
    CalculationFields fields = startUpFields();
    fields[Input::FirstReading].text = "1";
    fields[Input::FirstReadingUnit].item = static_cast<int>(DoseRateUnit::MicroGyPerHour);
    EXPECT_DOUBLE_EQ(runCalculation(fields, {}).model.FirstExcessRate, 0.00125 - 0.00005);
}

// A reading of 0.03 under the 0.05 background is refused after the food writes. The earlier model
// passed in comes back unchanged, because the check runs before anything is stored in it.
TEST(BelowBackgroundCheck, StopsDecayingMethodsAfterTheFood) {
    CalculationFields fields = startUpFields();
    fields[Input::FirstReading].text = "0.03";
    const CalculationOutcome outcome = runCalculation(fields, previousModel());
    EXPECT_EQ(outcome.ending, Ending::BelowBackground);
    EXPECT_EQ(outcome.message, "自然放射線の定義を下回っています");
    EXPECT_EQ(writtenOutputs(outcome), FoodWrites);
    // The refused reading never reaches the model the graph and the back-calculation read.
    EXPECT_EQ(outcome.model, previousModel());
}

// A huge negative reading in mSv/h meets the same check without raising a floating-point fault,
// and it leaves the passed-in model untouched.
TEST(BelowBackgroundCheck, ExtremeRefusedReadingNeverReachesTheModel) {
    CalculationFields fields = startUpFields();
    fields[Input::FirstReading].text = "-1e308";
    fields[Input::FirstReadingUnit].item = static_cast<int>(DoseRateUnit::MilliSvPerHour);
    const CalculationOutcome outcome = runCalculation(fields, previousModel());
    ASSERT_EQ(outcome.ending, Ending::BelowBackground);
    EXPECT_EQ(outcome.model, previousModel());
}

// NoDecay skips the below-background check. The excess is stored negative: 0.00003 - 0.00005 =
// -0.00002.
TEST(BelowBackgroundCheck, NoDecayGoesOnWithTheNegativeExcess) {
    CalculationFields fields = startUpFields();
    fields[Input::Method].item = static_cast<int>(DecayMethod::NoDecay);
    fields[Input::FirstReading].text = "0.03";
    const CalculationOutcome outcome = runCalculation(fields, {});
    EXPECT_EQ(outcome.ending, Ending::Completed);
    EXPECT_DOUBLE_EQ(outcome.model.FirstExcessRate, -0.00002);
}

// secondPointDay is the day offset given to time point 2; ending is the expected Ending of the
// run.
struct DecreaseCase {
    std::string name;
    DecayMethod method;
    std::string second;
    std::int32_t secondPointDay;
    Ending ending;
};

class DecreaseCheck : public testing::TestWithParam<DecreaseCase> {};

// Only the refused cases go on to check the message, the food-only writes and the unchanged model.
TEST_P(DecreaseCheck, RefusesAnExcessThatDoesNotFall) {
    CalculationFields fields = startUpFields();
    fields[Input::Method].item = static_cast<int>(GetParam().method);
    fields[Input::SecondReading].text = GetParam().second;
    fields[Input::SecondPointDay].day = GetParam().secondPointDay;
    const CalculationOutcome outcome = runCalculation(fields, previousModel());
    EXPECT_EQ(outcome.ending, GetParam().ending);
    if (GetParam().ending != Ending::ReadingIncreases)
        return;
    EXPECT_EQ(outcome.message, "2点補完では数値を増やしてはいけません");
    EXPECT_EQ(writtenOutputs(outcome), FoodWrites);
    EXPECT_EQ(outcome.model, previousModel());
}

// Time point 1 lies on day -4000, so -3970 is 30 days after it and -4030 is 30 days before. Only
// the two two-point methods compare the readings. A reading taken earlier and higher still falls
// over time and passes. Equal readings are refused, and so are two readings on the same day even
// when the second is lower.
INSTANTIATE_TEST_SUITE_P(
    Readings, DecreaseCheck,
    testing::Values(DecreaseCase{"SameDay", DecayMethod::TwoPointInterpolation, "0.1", -4000,
                                 Ending::ReadingIncreases},
                    DecreaseCase{"EqualReadings", DecayMethod::TwoPointInterpolation, "0.15", -3970,
                                 Ending::ReadingIncreases},
                    DecreaseCase{"Increasing", DecayMethod::TwoPointInterpolation, "0.2", -3970,
                                 Ending::ReadingIncreases},
                    DecreaseCase{"MixIncreasing", DecayMethod::TwoPointNuclideMix, "0.2", -3970,
                                 Ending::ReadingIncreases},
                    DecreaseCase{"EarlierAndHigherPasses", DecayMethod::TwoPointInterpolation,
                                 "0.2", -4030, Ending::Completed},
                    DecreaseCase{"GivenHalfLifeNeverChecks", DecayMethod::GivenHalfLife, "0.2",
                                 -4000, Ending::Completed},
                    DecreaseCase{"NuclideMixNeverChecks", DecayMethod::NuclideMix, "0.2", -4000,
                                 Ending::Completed},
                    DecreaseCase{"NoDecayNeverChecks", DecayMethod::NoDecay, "0.2", -4000,
                                 Ending::Completed}),
    [](const testing::TestParamInfo<DecreaseCase>& info) { return info.param.name; });

// lastWrittenOutput is the final entry of the write log when the fault stops the run; it shows how
// far the calculation got.
struct FaultCase {
    std::string name;
    CalculationFields fields;
    FaultKind kind;
    Output lastWrittenOutput;
};

// Builds on the start-up fields, with defaults that repeat the start-up half-life texts, so each
// case changes only what it names.
CalculationFields withChanges(DecayMethod method, std::string first, std::string second,
                              std::int32_t secondPointDay, std::string halfLife1 = "8.0207",
                              std::string halfLife2 = "30.07",
                              TimeUnit halfLife2Unit = TimeUnit::Years) {
    CalculationFields fields = startUpFields();
    fields[Input::Method].item = static_cast<int>(method);
    fields[Input::FirstReading].text = std::move(first);
    fields[Input::SecondReading].text = std::move(second);
    fields[Input::SecondPointDay].day = secondPointDay;
    fields[Input::HalfLife1].text = std::move(halfLife1);
    fields[Input::HalfLife2].text = std::move(halfLife2);
    fields[Input::HalfLife2Unit].item = static_cast<int>(halfLife2Unit);
    return fields;
}

class FloatingPointFaults : public testing::TestWithParam<FaultCase> {};

// Every path ends in FloatingPointFault with its kind's message. Writes made before the fault stay
// in the log, and no verdict is written.
TEST_P(FloatingPointFaults, EndTheCalculationKeepingEarlierWrites) {
    const CalculationOutcome outcome = runCalculation(GetParam().fields, {});
    EXPECT_EQ(outcome.ending, Ending::FloatingPointFault);
    EXPECT_EQ(outcome.message, faultMessage(GetParam().kind));
    ASSERT_FALSE(outcome.writes.empty());
    EXPECT_EQ(outcome.writes.back().output, GetParam().lastWrittenOutput);
    EXPECT_FALSE(wasWritten(outcome, Output::Verdict));
}

// Faults whose last write is FoodAnnualDoseUnit arise right after the food part, before any decay
// field is written. Faults whose last write is ExtinctionTime arise after that first decay write.
// An unparsable given half-life ends in the same zero divide, at the same place, as a derived
// half-life of 0.
INSTANTIATE_TEST_SUITE_P(
    Paths, FloatingPointFaults,
    testing::Values(
        // First reading equal to the background, time point 2 earlier: the ratio divides by 0.
        FaultCase{"TwoPointFirstExcessZero",
                  withChanges(DecayMethod::TwoPointInterpolation, "0.05", "0.1", -4030),
                  FaultKind::ZeroDivide, Output::FoodAnnualDoseUnit},
        // A second excess of 0 derives a half-life of 0; the integrals then divide by it.
        FaultCase{"TwoPointSecondExcessZero",
                  withChanges(DecayMethod::TwoPointInterpolation, "0.15", "0.05", -3970),
                  FaultKind::ZeroDivide, Output::ExtinctionTime},
        FaultCase{"MixEqualHalfLives",
                  withChanges(DecayMethod::TwoPointNuclideMix, "0.15", "0.13", -3970, "30", "30",
                              TimeUnit::Days),
                  FaultKind::ZeroDivide, Output::FoodAnnualDoseUnit},
        FaultCase{"MixHalfLifeZero",
                  withChanges(DecayMethod::TwoPointNuclideMix, "0.15", "0.13", -3970, "0"),
                  FaultKind::ZeroDivide, Output::FoodAnnualDoseUnit},
        FaultCase{"UnparsableGivenHalfLife",
                  withChanges(DecayMethod::GivenHalfLife, "0.15", "0.1", 0, "abc"),
                  FaultKind::ZeroDivide, Output::ExtinctionTime},
        // Both time points on one day with a half-life of 0: the two-point dose forms 0 / 0.
        FaultCase{"SameDayHalfLifeZero",
                  withChanges(DecayMethod::GivenHalfLife, "0.15", "0.1", -4000, "0"),
                  FaultKind::InvalidOperation, Output::ExtinctionTime},
        FaultCase{"HugeReadingOverflows", withChanges(DecayMethod::NoDecay, "1e306", "0.1", 0),
                  FaultKind::Overflow, Output::ExtinctionTime}),
    [](const testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

// A case for a stay-end rate too large for a double; ending is the Ending the run is expected to
// reach.
struct StayEndRateCase {
    std::string name;
    CalculationFields fields;
    Ending ending;
};

// A half-life of 0.01 hours, which is 36 seconds, with time point 2 on day 0. Percent1 and
// Percent2 set the nuclide shares; by default the first nuclide takes the whole share.
CalculationFields shortHalfLife(DecayMethod method, std::string percent1 = "100",
                                std::string percent2 = "0") {
    CalculationFields fields = withChanges(method, "0.15", "0.1", 0, "0.01");
    fields[Input::HalfLife1Unit].item = static_cast<int>(TimeUnit::Hours);
    fields[Input::Percent1].text = std::move(percent1);
    fields[Input::Percent2].text = std::move(percent2);
    return fields;
}

// A half-life of 0.5 days, with the stay end 2000 days before time point 1 on day -4000. That is
// 4000 halvings back, a factor of 2^4000, well past the largest double, which lies near 2^1024.
CalculationFields stayEndLongBefore() {
    CalculationFields fields = withChanges(DecayMethod::GivenHalfLife, "0.15", "0.1", 0, "0.5");
    fields[Input::StayEnd].checked = true;
    fields[Input::StayEnd].text = "-6000"; // 2000 days, 4000 half-lives, before time point 1
    return fields;
}

// The rate of a day before time point 1 under a very short half-life lies beyond a double while
// every dose is finite: it reads "∞" in mSv/h and the calculation goes on. A rate that is not a
// positive infinity stays a fault.
class StayEndRateBeyondADouble : public testing::TestWithParam<StayEndRateCase> {};

// In the completed cases the rate is a positive infinity shown as "∞" in mSv/h, the doses stay
// finite, and the verdict is written. The one faulting case ends with an invalid operation before
// the stay-end rate is written.
TEST_P(StayEndRateBeyondADouble, ReadsInfiniteAndTheCalculationGoesOn) {
    const CalculationOutcome outcome = runCalculation(GetParam().fields, {});
    ASSERT_EQ(outcome.ending, GetParam().ending) << outcome.message;
    if (GetParam().ending != Ending::Completed) {
        EXPECT_EQ(outcome.message, faultMessage(FaultKind::InvalidOperation));
        EXPECT_FALSE(wasWritten(outcome, Output::StayEndRate));
        return;
    }
    EXPECT_EQ(outcome.results.StayEndRate, std::numeric_limits<double>::infinity());
    EXPECT_EQ(lastText(outcome, Output::StayEndRate), "∞");
    EXPECT_EQ(lastItem(outcome, Output::StayEndRateUnit),
              static_cast<int>(DoseRateUnit::MilliSvPerHour));
    EXPECT_TRUE(std::isfinite(outcome.results.AnnualDose));
    EXPECT_TRUE(std::isfinite(outcome.results.LifetimeDose));
    EXPECT_TRUE(wasWritten(outcome, Output::Verdict));
}

// Only the last case gives the infinite first nuclide a share of 0.
INSTANTIATE_TEST_SUITE_P(
    Rates, StayEndRateBeyondADouble,
    testing::Values(
        StayEndRateCase{"GivenHalfLifeOfThirtySixSeconds",
                        shortHalfLife(DecayMethod::GivenHalfLife), Ending::Completed},
        StayEndRateCase{"MixWithAShortFirstNuclide",
                        shortHalfLife(DecayMethod::NuclideMix, "50", "50"), Ending::Completed},
        StayEndRateCase{"StayEndLongBeforeTimePointOne", stayEndLongBefore(), Ending::Completed},
        // No share of the infinite first nuclide: infinity times zero is no number at all.
        StayEndRateCase{"MixWithoutTheShortFirstNuclide",
                        shortHalfLife(DecayMethod::NuclideMix, "0", "100"),
                        Ending::FloatingPointFault}),
    [](const testing::TestParamInfo<StayEndRateCase>& info) { return info.param.name; });

// The second reading equals the 0.05 background, so the second excess is 0 and the derived
// half-life is 0. It is written as "0" hours, with extinction shown as "∞", before the fault. The
// model, unlike in a refused run, keeps what was stored up to the fault: it differs from the
// earlier model that was passed in.
TEST(FloatingPointFaults, SecondExcessZeroShowsZeroHoursAndInfiniteExtinction) {
    const CalculationOutcome outcome = runCalculation(
        withChanges(DecayMethod::TwoPointInterpolation, "0.15", "0.05", -3970), previousModel());
    EXPECT_EQ(lastText(outcome, Output::HalfLife1), "0");
    EXPECT_EQ(lastItem(outcome, Output::HalfLife1Unit), static_cast<int>(TimeUnit::Hours));
    EXPECT_EQ(lastText(outcome, Output::ExtinctionTime), "∞");
    EXPECT_EQ(outcome.model.HalfLife1Days, 0);
    EXPECT_EQ(outcome.model.StayEndDays, -1); // the interval step had begun
}

// Readings with many digits are never written back, but the half-life the calculation derives
// itself is written cut to seven characters. A second run that receives the first run's model
// makes as many writes and gives the same lifetime dose, so the earlier model does not feed into
// the results.
TEST(ClipToSeven, NeverCutsTheUsersReadings) {
    CalculationFields fields =
        withChanges(DecayMethod::TwoPointInterpolation, "0.123456789", "0.0987654321", -3970);
    const CalculationOutcome first = runCalculation(fields, {});
    ASSERT_EQ(first.ending, Ending::Completed);
    EXPECT_FALSE(wasWritten(first, Output::SecondReading));
    // The derived half-life is the calculation's own text, and is cut.
    EXPECT_EQ(lastText(first, Output::HalfLife1)->size(), 7u);
    // Pressing the button again with the same fields gives the same results.
    EXPECT_EQ(runCalculation(fields, first.model).writes.size(), first.writes.size());
    EXPECT_EQ(lastText(runCalculation(fields, first.model), Output::LifetimeDose),
              lastText(first, Output::LifetimeDose));
}

// A typed half-life longer than seven characters is used as typed and never rewritten.
TEST(ClipToSeven, NeverCutsATypedHalfLife) {
    CalculationFields fields = startUpFields();
    fields[Input::HalfLife1].text = "8.02070001";
    EXPECT_FALSE(wasWritten(runCalculation(fields, {}), Output::HalfLife1));
}

// With 300 in the iodine water field, the food sum first appears as "4.821168", eight characters.
// Its second write, found after FirstYearMaxRisk, reads "4.82116". The eighth character is
// dropped, not rounded: rounding would give "4.82117".
TEST(ClipToSeven, CutWritesFollowTheRisksAndKeepUncutTextsBefore) {
    CalculationFields fields = startUpFields();
    fields[Input::IodineWater].text = "300";
    const CalculationOutcome outcome = runCalculation(fields, {});
    const auto firstRisk =
        std::find_if(outcome.writes.begin(), outcome.writes.end(), [](const FieldWrite& write) {
            return write.output == Output::FirstYearMaxRisk;
        });
    const auto firstSum =
        std::find_if(outcome.writes.begin(), outcome.writes.end(), [](const FieldWrite& write) {
            return write.output == Output::FoodAnnualDose;
        });
    const auto cutSum = std::find_if(firstRisk, outcome.writes.end(), [](const FieldWrite& write) {
        return write.output == Output::FoodAnnualDose;
    });
    ASSERT_NE(cutSum, outcome.writes.end());
    EXPECT_EQ(firstSum->text, "4.821168");
    EXPECT_EQ(cutSum->text, "4.82116");
}

// stayEndItem is the raw list index expected for the stay-end unit.
struct NoDecayCopyCase {
    std::string name;
    std::string readingText;
    DoseRateUnit unit;
    std::string stayEndText;
    int stayEndItem;
};

class NoDecayCopies : public testing::TestWithParam<NoDecayCopyCase> {};

// With no decay, the first reading's text and unit are copied to the second reading. The stay-end
// rate shows the rate actually used.
TEST_P(NoDecayCopies, FirstReadingIntoSecondReadingAndStayEndRate) {
    CalculationFields fields = startUpFields();
    fields[Input::Method].item = static_cast<int>(DecayMethod::NoDecay);
    fields[Input::FirstReading].text = GetParam().readingText;
    fields[Input::FirstReadingUnit].item = static_cast<int>(GetParam().unit);
    const CalculationOutcome outcome = runCalculation(fields, {});
    ASSERT_EQ(outcome.ending, Ending::Completed);
    EXPECT_EQ(lastText(outcome, Output::SecondReading), GetParam().readingText);
    EXPECT_EQ(lastItem(outcome, Output::SecondReadingUnit), static_cast<int>(GetParam().unit));
    EXPECT_EQ(lastText(outcome, Output::StayEndRate), GetParam().stayEndText);
    EXPECT_EQ(lastItem(outcome, Output::StayEndRateUnit), GetParam().stayEndItem);
}

// These cases give the stay-end list indices 0 for mSv/h, 1 for μSv/h and 2 for nSv/h. Gray is
// converted: 0.15 × 1.25 = 0.1875. A full-width reading is copied to the second reading exactly as
// typed, while the stay-end rate shows its parsed value.
INSTANTIATE_TEST_SUITE_P(
    Units, NoDecayCopies,
    testing::Values(
        NoDecayCopyCase{"MicroSievert", "0.15", DoseRateUnit::MicroSvPerHour, "0.15", 1},
        NoDecayCopyCase{"MilliSievert", "0.15", DoseRateUnit::MilliSvPerHour, "0.15", 0},
        // The stay-end list has no gray items: the reading is shown in sieverts.
        NoDecayCopyCase{"MicroGrayShownInMicroSievert", "0.15", DoseRateUnit::MicroGyPerHour,
                        "0.1875", 1},
        NoDecayCopyCase{"NanoGrayShownInNanoSievert", "0.15", DoseRateUnit::NanoGyPerHour, "0.1875",
                        2},
        // The stay-end rate is the rate the calculation used, not whatever text was typed.
        NoDecayCopyCase{"UnreadableReadingShowsTheDefaultUsed", "ＮａＮ",
                        DoseRateUnit::MicroSvPerHour, "0.05", 1},
        NoDecayCopyCase{"FullWidthReadingShowsItsValue", "０．１５", DoseRateUnit::MicroSvPerHour,
                        "0.15", 1}),
    [](const testing::TestParamInfo<NoDecayCopyCase>& info) { return info.param.name; });

// Time point 1 and time point 2 sit at opposite ends of the 32-bit range, with the lowest 32-bit
// age. The test only requires that the run is not refused as an increasing reading and writes
// something, whatever way it ends.
TEST(Calculation, ExtremeDayOffsetsDoNotOverflow) {
    CalculationFields fields = startUpFields();
    fields[Input::FirstPointDay].day = INT32_MIN;
    fields[Input::SecondPointDay].day = INT32_MAX;
    fields[Input::Age].text = "-2147483648";
    const CalculationOutcome outcome = runCalculation(fields, {});
    EXPECT_NE(outcome.ending, Ending::ReadingIncreases);
    EXPECT_FALSE(outcome.writes.empty());
}

} // namespace
} // namespace calc
