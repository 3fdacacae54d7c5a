// The decay model each method derives, seen through whole calculations.
#include "window_fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

namespace calc {
namespace {

using test::lastItem;
using test::lastText;
using test::startUpFields;

// Starts from the start-up fields, so the first reading stays 0.15 and the background 0.05, both
// in the start-up μSv/h. It switches to two-point interpolation and changes only the second
// reading and its day; the first point day stays as start-up sets it.
CalculationFields twoPointFields(std::string second, std::int32_t secondPointDay) {
    CalculationFields fields = startUpFields();
    fields[Input::Method].item = static_cast<int>(DecayMethod::TwoPointInterpolation);
    fields[Input::SecondReading].text = std::move(second);
    fields[Input::SecondPointDay].day = secondPointDay;
    return fields;
}

// Readings in mSv/h over a background of 0 halve exactly, so the derived half-life is exact.
CalculationFields exactHalvingFields(std::string second, std::int32_t days) {
    // The second point sits on day 0 and the first on day -days below, so the readings lie exactly
    // days apart. The second reading is then the share of 1 mSv/h left after them: 0.5 over 365
    // days is one halving in 365 days.
    CalculationFields fields = twoPointFields(std::move(second), 0);
    fields[Input::Background].text = "0";
    fields[Input::FirstReading].text = "1";
    fields[Input::FirstReadingUnit].item = fields[Input::SecondReadingUnit].item =
        static_cast<int>(DoseRateUnit::MilliSvPerHour);
    fields[Input::FirstPointDay].day = -days;
    return fields;
}

// Over the start-up background 0.05 the excess falls from 0.1 to 0.05, one halving. The day
// numbers put the second point 30 days after the first, so the half-life is 30 days, written in
// days as the whole number 30.
TEST(TwoPointInterpolation, OneHalvingInThirtyDaysIsThirtyDays) {
    const CalculationOutcome outcome = runCalculation(twoPointFields("0.1", -3970), {});
    ASSERT_EQ(outcome.ending, Ending::Completed);
    EXPECT_NEAR(outcome.model.HalfLife1Days, 30, 1e-12);
    EXPECT_EQ(lastText(outcome, Output::HalfLife1), "30");
    EXPECT_EQ(lastItem(outcome, Output::HalfLife1Unit), static_cast<int>(TimeUnit::Days));
}

// The same halving seen backwards: the second point lies 30 days before the first, and its excess
// of 0.1 is twice the first's 0.05. This must give the same 30-day half-life.
TEST(TwoPointInterpolation, TimePointTwoEarlierWithHigherReadingGivesSameHalfLife) {
    CalculationFields fields = twoPointFields("0.1", -4030);
    fields[Input::FirstReading].text = "0.1";
    fields[Input::SecondReading].text = "0.15";
    const CalculationOutcome outcome = runCalculation(fields, {});
    ASSERT_EQ(outcome.ending, Ending::Completed);
    EXPECT_NEAR(outcome.model.HalfLife1Days, 30, 1e-12);
}

// One derived half-life: the second reading and span fed to exactHalvingFields, and the text and
// time unit the half-life fields must then show.
struct UnitCase {
    std::string name;
    std::string second;
    std::int32_t days;
    std::string halfLifeText;
    TimeUnit unit;
};

class DerivedHalfLifeUnit : public testing::TestWithParam<UnitCase> {};

TEST_P(DerivedHalfLifeUnit, IsWrittenInTheUnitThatSuitsIt) {
    const CalculationOutcome outcome =
        runCalculation(exactHalvingFields(GetParam().second, GetParam().days), {});
    ASSERT_EQ(outcome.ending, Ending::Completed);
    EXPECT_EQ(lastText(outcome, Output::HalfLife1), GetParam().halfLifeText);
    EXPECT_EQ(lastItem(outcome, Output::HalfLife1Unit), static_cast<int>(GetParam().unit));
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, DerivedHalfLifeUnit,
    testing::Values(UnitCase{"HalfADayInHours", "0.25", 1, "12", TimeUnit::Hours},
                    UnitCase{"ExactlyOneDayInDays", "0.5", 1, "1", TimeUnit::Days},
                    UnitCase{"BelowAYearInDays", "0.5", 365, "365", TimeUnit::Days},
                    UnitCase{"AboveAYearInYears", "0.5", 366, "1.00208", TimeUnit::Years},
                    UnitCase{"TwoYears", "0.25", 1461, "2.00005", TimeUnit::Years}),
    [](const testing::TestParamInfo<UnitCase>& info) { return info.param.name; });

TEST(TwoPointNuclideMix, SolvesSharesAndWritesThemGuarded) {
    CalculationFields fields = twoPointFields("0.13", -3970);
    fields[Input::Method].item = static_cast<int>(DecayMethod::TwoPointNuclideMix);
    const CalculationOutcome outcome = runCalculation(fields, {});
    ASSERT_EQ(outcome.ending, Ending::Completed);
    EXPECT_NEAR(outcome.model.Fraction1, 0.21457, 1e-5);
    EXPECT_NEAR(outcome.model.Fraction2, 0.78543, 1e-5);
    // The two parts the shares split off must add back to the whole first excess.
    EXPECT_NEAR(outcome.model.MixPart1Rate + outcome.model.MixPart2Rate,
                outcome.model.FirstExcessRate, 1e-18);
    // Both percents carry four decimals and here add to 99.9999, not 100.
    EXPECT_EQ(lastText(outcome, Output::Percent1), "21.4569");
    EXPECT_EQ(lastText(outcome, Output::Percent2), "78.5430");
    // Only the two percent fields may be written guarded; every other write must not be.
    for (const FieldWrite& write : outcome.writes)
        EXPECT_EQ(write.guarded,
                  write.output == Output::Percent1 || write.output == Output::Percent2)
            << outputName(write.output);
    // With two solved nuclides the extinction time gets the same text as a nuclide mix with a
    // second share set.
    EXPECT_EQ(lastText(outcome, Output::ExtinctionTime), "不明");
}

// Over 30 days, 15-day and 30-day half-lives leave exactly a quarter and a half of a reading of
// 1 mSv/h over a background of 0, so the edges of the shares are exact: 0.25 is nuclide 1 alone,
// 0.5 nuclide 2 alone.
CalculationFields exactMixFields(std::string second) {
    // By the two-nuclide model a reading r left after 30 days gives r = f × 0.25 + (1 − f) × 0.5,
    // so f = (0.5 − r) / 0.25. Thus 0.375 gives f = 0.5, 0.2499 gives 1.0004 and 0.5001 gives
    // −0.0004, the last two outside 0 to 1.
    CalculationFields fields = exactHalvingFields(std::move(second), 30);
    fields[Input::Method].item = static_cast<int>(DecayMethod::TwoPointNuclideMix);
    fields[Input::HalfLife1].text = "15";
    fields[Input::HalfLife2].text = "30";
    fields[Input::HalfLife1Unit].item = fields[Input::HalfLife2Unit].item =
        static_cast<int>(TimeUnit::Days);
    return fields;
}

// One mix case: the fields to run and the percent texts expected, each none when the shares are
// refused.
struct MixEdgeCase {
    std::string name;
    CalculationFields fields;
    std::optional<std::string> percent1; // the solved shares, or none when refused
    std::optional<std::string> percent2;
};

class MixShareEdges : public testing::TestWithParam<MixEdgeCase> {};

// A refused mix changes neither the model nor any field but the food doses, which the
// calculation writes before its checks.
TEST_P(MixShareEdges, SharesWithinZeroToHundredCalculateOthersAreRefused) {
    // A previous model with recognisable values, 1234 days and a share of 0.5, so an equal model
    // afterwards shows the refused run kept it.
    ExposureModel previous;
    previous.HalfLife1Days = 1234;
    previous.Fraction1 = 0.5;
    const CalculationOutcome outcome = runCalculation(GetParam().fields, previous);
    EXPECT_EQ(lastText(outcome, Output::Percent1), GetParam().percent1);
    EXPECT_EQ(lastText(outcome, Output::Percent2), GetParam().percent2);
    // Solved shares end the run normally, and a written verdict shows the run went past the share
    // check.
    if (GetParam().percent1) {
        EXPECT_EQ(outcome.ending, Ending::Completed);
        EXPECT_TRUE(test::wasWritten(outcome, Output::Verdict));
        return;
    }
    // A refusal carries its own ending and message and leaves no caution text.
    EXPECT_EQ(outcome.ending, Ending::MixSharesOutOfRange);
    EXPECT_EQ(outcome.message, MixSharesOutOfRangeMessage);
    EXPECT_EQ(outcome.model, previous);
    EXPECT_EQ(outcome.writes.back().output, Output::FoodAnnualDoseUnit);
    EXPECT_TRUE(outcome.caution.empty());
}

// Two readings 365 days apart in the start-up μSv/h over the start-up background 0.05. The
// half-lives are 2.0652 years and 30.1671 in the second half-life's start-up unit, years.
CalculationFields caesiumPair(std::string first, std::string second) {
    CalculationFields fields = startUpFields();
    fields[Input::Method].item = static_cast<int>(DecayMethod::TwoPointNuclideMix);
    fields[Input::HalfLife1].text = "2.0652";
    fields[Input::HalfLife1Unit].item = static_cast<int>(TimeUnit::Years);
    fields[Input::HalfLife2].text = "30.1671";
    fields[Input::FirstReading].text = std::move(first);
    fields[Input::SecondReading].text = std::move(second);
    fields[Input::SecondPointDay].day = fields[Input::FirstPointDay].day + 365;
    return fields;
}

// Over 365 days nuclide 1 alone leaves 2^(-365/(2.0652 × 365.24)) ≈ 0.715 of the excess, and
// nuclide 2 ≈ 0.977. An excess falling from 1.0 to 0.8 lies between them, f ≈ (0.977 − 0.8) /
// (0.977 − 0.715) ≈ 0.676. An excess falling from 1.0 to 0.5 lies below both.
INSTANTIATE_TEST_SUITE_P(
    Edges, MixShareEdges,
    testing::Values(
        MixEdgeCase{"NuclideTwoAloneIsZeroPercent", exactMixFields("0.5"), "0", "100"},
        MixEdgeCase{"NuclideOneAloneIsHundredPercent", exactMixFields("0.25"), "100", "0"},
        MixEdgeCase{"HalfAndHalf", exactMixFields("0.375"), "50", "50"},
        MixEdgeCase{"FallsFasterThanTheShorterHalfLife", exactMixFields("0.2499"), std::nullopt,
                    std::nullopt},
        MixEdgeCase{"FallsSlowerThanTheLongerHalfLife", exactMixFields("0.5001"), std::nullopt,
                    std::nullopt},
        // The excess halving in a year falls faster than caesium-134 alone can (by 28.5 %).
        MixEdgeCase{"CaesiumReadingsFallingFasterThanCaesium134", caesiumPair("1.05", "0.55"),
                    std::nullopt, std::nullopt},
        MixEdgeCase{"CaesiumReadingsBetweenTheTwo", caesiumPair("1.05", "0.85"), "67.6056",
                    "32.3943"}),
    [](const testing::TestParamInfo<MixEdgeCase>& info) { return info.param.name; });

// A second reading equal to the first would give f = (0.5 − 1) / 0.25 = −2, out of range, but the
// run must stop earlier, on the check that readings fall.
TEST(MixShareEdges, ReadingsThatDoNotFallMeetTheDecreaseCheckFirst) {
    EXPECT_EQ(runCalculation(exactMixFields("1"), {}).ending, Ending::ReadingIncreases);
}

TEST(Extinction, DefaultInputsDecayToThresholdIn114Days) {
    const CalculationOutcome outcome = runCalculation(startUpFields(), {});
    EXPECT_NEAR(outcome.model.ExtinctionDays, 8.0207 * std::log2(20000.0), 1e-9);
    EXPECT_EQ(lastText(outcome, Output::ExtinctionTime), "114.597454682658");
}

// One extinction case: an edit applied to the start-up fields and the extinction text it must
// produce.
struct ExtinctionCase {
    std::string name;
    std::function<void(CalculationFields&)> change;
    std::string extinctionText;
};

class ExtinctionText : public testing::TestWithParam<ExtinctionCase> {};

TEST_P(ExtinctionText, DependsOnTheNuclidesAndTheExcessOverTheThreshold) {
    CalculationFields fields = startUpFields();
    GetParam().change(fields);
    const CalculationOutcome outcome = runCalculation(fields, {});
    ASSERT_EQ(outcome.ending, Ending::Completed);
    EXPECT_EQ(lastText(outcome, Output::ExtinctionTime), GetParam().extinctionText);
    // Without an extinction time nothing cuts the doses short.
    if (GetParam().extinctionText == "∞") {
        // The cases written ∞ here record −1 for both the extinction and the exposure end, unlike
        // a zero background, which records infinity itself.
        EXPECT_EQ(outcome.model.ExtinctionDays, -1);
        EXPECT_EQ(outcome.model.ExposureEndDays, -1);
    }
}

// Selects the chosen decay method by storing it as the method list's item.
void method(CalculationFields& fields, DecayMethod chosen) {
    fields[Input::Method].item = static_cast<int>(chosen);
}

// Background 1 μSv/h and no threshold: a reading of 0.002 mSv/h leaves an excess of exactly
// 0.001 mSv/h, the threshold rate, in binary too.
void excessEqualToThresholdRate(CalculationFields& fields) {
    fields[Input::Background].text = "1";
    fields[Input::Threshold].text = "0";
    fields[Input::FirstReading].text = "0.002";
    fields[Input::FirstReadingUnit].item = static_cast<int>(DoseRateUnit::MilliSvPerHour);
}

INSTANTIATE_TEST_SUITE_P(
    Methods, ExtinctionText,
    testing::Values(
        ExtinctionCase{"NoDecayIsInfinite",
                       [](CalculationFields& f) { method(f, DecayMethod::NoDecay); }, "∞"},
        ExtinctionCase{"MixWithoutSecondShareIsOneNuclide",
                       [](CalculationFields& f) { method(f, DecayMethod::NuclideMix); },
                       "114.597454682658"},
        ExtinctionCase{"MixWithSecondShareIsUnknown",
                       [](CalculationFields& f) {
                           method(f, DecayMethod::NuclideMix);
                           f[Input::Percent2].text = "20";
                       },
                       "不明"},
        // An excess of 0.00005 mSv/h is not above the threshold rate 0.000050005.
        ExtinctionCase{"ExcessBetweenThresholdShareAndThresholdRateIsInfinite",
                       [](CalculationFields& f) { f[Input::FirstReading].text = "0.1"; }, "∞"},
        ExtinctionCase{"ExcessEqualToThresholdRateIsInfinite", excessEqualToThresholdRate, "∞"}),
    [](const testing::TestParamInfo<ExtinctionCase>& info) { return info.param.name; });

// The excess never falls below the threshold rate, so the doses are the whole decay's.
TEST(Extinction, ExcessEqualToThresholdRateLeavesTheDosesUncut) {
    CalculationFields fields = startUpFields();
    excessEqualToThresholdRate(fields);
    const CalculationOutcome outcome = runCalculation(fields, {});
    ASSERT_EQ(outcome.ending, Ending::Completed);
    // The equality must hold exactly, or the test would check a nearby case rather than the excess
    // sitting right on the threshold rate.
    ASSERT_EQ(outcome.model.FirstExcessRate, outcome.model.ThresholdRate);
    // The expected annual dose is the decaying excess summed over 365.24 days, rate × 24 h × mean
    // life × (1 − 2^(−year / half-life)). To this is added the steady background of 0.001 mSv/h
    // over the same year.
    const double rate = 0.001;      // mSv/h, excess and background alike
    const double halfLife = 8.0207; // days
    const double meanLife = halfLife / std::log(2.0);
    const double year = 365.24;
    const double excess = rate * 24 * meanLife * (1 - std::exp2(-year / halfLife));
    EXPECT_NEAR(outcome.results.AnnualDose, excess + rate * 24 * year, 1e-12);
}

// A zero background leaves a zero threshold share, which a decaying excess never reaches. The
// extinction time is then infinity itself, written ∞, rather than −1.
TEST(Extinction, WithoutBackgroundIsInfiniteAndDosesStayFinite) {
    CalculationFields fields = startUpFields();
    fields[Input::Background].text = "0";
    const CalculationOutcome outcome = runCalculation(fields, {});
    ASSERT_EQ(outcome.ending, Ending::Completed);
    EXPECT_EQ(lastText(outcome, Output::ExtinctionTime), "∞");
    EXPECT_TRUE(std::isinf(outcome.model.ExtinctionDays));
}

// A mix run sets a second half-life. A later given-half-life run, started from that model, must
// clear it, while the mix's first share of 0.8 is carried over untouched.
TEST(NuclideMix, AfterMixAGivenHalfLifeUsesOneNuclide) {
    CalculationFields mix = startUpFields();
    mix[Input::Method].item = static_cast<int>(DecayMethod::NuclideMix);
    mix[Input::Percent1].text = "80";
    mix[Input::Percent2].text = "20";
    const CalculationOutcome first = runCalculation(mix, {});
    ASSERT_GT(first.model.HalfLife2Days, 0);
    const CalculationOutcome second = runCalculation(startUpFields(), first.model);
    EXPECT_EQ(second.model.HalfLife2Days, 0);
    EXPECT_EQ(lastText(second, Output::ExtinctionTime), "114.597454682658");
    EXPECT_EQ(second.model.Fraction1, 0.8); // kept, but not in use
}

} // namespace
} // namespace calc
