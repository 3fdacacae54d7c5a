// The caution beside the verdict: a half-life under 30 days for a reading taken more than 90 days
// after the accident. It never changes a figure.
#include "calc/caution.h"

#include "window_fields.h"

#include <gtest/gtest.h>

#include <string>

namespace calc {
namespace {

using test::startUpFields;

// Time point 1 the given number of days after the accident day.
CalculationFields afterAccident(CalculationFields fields, std::int32_t days) {
    // A positive count puts the accident before time point 1; a negative count puts time point 1
    // before the accident.
    fields.accidentDay = fields[Input::FirstPointDay].day - days;
    return fields;
}

// Start-up fields with half-life 1 replaced by the given text and unit.
CalculationFields withHalfLife(std::string text, TimeUnit unit) {
    CalculationFields fields = startUpFields();
    fields[Input::HalfLife1].text = std::move(text);
    fields[Input::HalfLife1Unit].item = static_cast<int>(unit);
    return fields;
}

// Start-up fields with the method, both half-life texts and both shares replaced; units stay as at
// start-up.
CalculationFields withMethod(DecayMethod method, std::string halfLife1, std::string halfLife2,
                             std::string percent1, std::string percent2) {
    CalculationFields fields = startUpFields();
    fields[Input::Method].item = static_cast<int>(method);
    fields[Input::HalfLife1].text = std::move(halfLife1);
    fields[Input::HalfLife2].text = std::move(halfLife2);
    fields[Input::Percent1].text = std::move(percent1);
    fields[Input::Percent2].text = std::move(percent2);
    return fields;
}

// Two readings 30 days apart whose excess halves twice: a derived half-life of 15 days.
CalculationFields fastFallingReadings() {
    // The start-up excess is 0.15 - 0.05 = 0.1. A second reading of 0.075 leaves 0.025, a quarter
    // of it, 30 days later: two halvings, so 15 days each.
    CalculationFields fields = startUpFields();
    fields[Input::Method].item = static_cast<int>(DecayMethod::TwoPointInterpolation);
    fields[Input::SecondReading].text = "0.075";
    fields[Input::SecondPointDay].day = fields[Input::FirstPointDay].day + 30;
    return fields;
}

struct CautionCase {
    std::string name;
    CalculationFields fields;
    bool caution;
};

class ShortHalfLifeCautionRule : public testing::TestWithParam<CautionCase> {};

// The caution is either the ShortHalfLifeCaution text or empty, never any other text.
TEST_P(ShortHalfLifeCautionRule, AppliesToShortHalfLivesLongAfterTheAccident) {
    const CalculationOutcome outcome = runCalculation(GetParam().fields, {});
    EXPECT_EQ(outcome.caution, GetParam().caution ? ShortHalfLifeCaution : "");
}

// The bounds are strict: 90 days after the accident gives no caution and 91 does, 29.99 days is
// short and 30 is not. One hundred hours is about four days. In a mix, a nuclide with a share of 0
// is not counted, and with both shares 0 the first nuclide stands alone. A run stopped below the
// background gives no caution.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShortHalfLifeCautionRule,
    testing::Values(
        CautionCase{"StartUpValuesOnTheAccidentDay", afterAccident(startUpFields(), 0), false},
        CautionCase{"IodineNinetyDaysAfterIsNotYetLate", afterAccident(startUpFields(), 90), false},
        CautionCase{"IodineNinetyOneDaysAfter", afterAccident(startUpFields(), 91), true},
        CautionCase{"IodineYearsAfter", afterAccident(startUpFields(), 4000), true},
        CautionCase{"TimePointOneBeforeTheAccident", afterAccident(startUpFields(), -200), false},
        CautionCase{"JustUnderThirtyDays",
                    afterAccident(withHalfLife("29.99", TimeUnit::Days), 400), true},
        CautionCase{"ExactlyThirtyDaysIsNotShort",
                    afterAccident(withHalfLife("30", TimeUnit::Days), 400), false},
        CautionCase{"HoursAreShort", afterAccident(withHalfLife("100", TimeUnit::Hours), 400),
                    true},
        CautionCase{"Caesium137", afterAccident(withHalfLife("30.07", TimeUnit::Years), 400),
                    false},
        CautionCase{
            "NoDecay",
            afterAccident(withMethod(DecayMethod::NoDecay, "8.0207", "30.07", "100", "0"), 400),
            false},
        CautionCase{
            "MixWithShortSecondNuclide",
            afterAccident(withMethod(DecayMethod::NuclideMix, "2000", "0.02", "50", "50"), 400),
            true},
        CautionCase{
            "MixWhoseShortNuclideHasNoShare",
            afterAccident(withMethod(DecayMethod::NuclideMix, "8.0207", "30.07", "0", "100"), 400),
            false},
        CautionCase{
            "MixWithoutSecondShareIsTheFirstNuclideAlone",
            afterAccident(withMethod(DecayMethod::NuclideMix, "8.0207", "0.02", "0", "0"), 400),
            true},
        CautionCase{"DerivedShortHalfLife", afterAccident(fastFallingReadings(), 400), true},
        CautionCase{"StoppedCalculationHasNone",
                    [] {
                        CalculationFields fields = afterAccident(startUpFields(), 400);
                        fields[Input::FirstReading].text = "0.01";
                        return fields;
                    }(),
                    false}),
    [](const testing::TestParamInfo<CautionCase>& info) { return info.param.name; });

// Runs 400 days and 0 days after the accident differ only in the caution: each write's field, text
// and item match pair by pair, and so do the models.
TEST(ShortHalfLifeCautionRule, ChangesNoFigure) {
    const CalculationOutcome late = runCalculation(afterAccident(startUpFields(), 400), {});
    const CalculationOutcome early = runCalculation(afterAccident(startUpFields(), 0), {});
    ASSERT_FALSE(late.caution.empty());
    ASSERT_EQ(late.writes.size(), early.writes.size());
    for (std::size_t i = 0; i < late.writes.size(); ++i) {
        EXPECT_EQ(late.writes[i].output, early.writes[i].output);
        EXPECT_EQ(late.writes[i].text, early.writes[i].text);
        EXPECT_EQ(late.writes[i].item, early.writes[i].item);
    }
    EXPECT_EQ(late.model, early.model);
}

// The manual's example of what the caution is for: 0.2 μSv/h measured today over a background of
// 0.05 add about 0.04 mSv in a year with iodine-131's half-life and about 1.3 mSv with
// caesium-137's, some thirty times more.
double addedInAYear(const std::string& halfLifeText, TimeUnit unit) {
    // The threshold rate alone over a year, rate × hours per day × days per year, is subtracted so
    // that only the decaying excess's share of the annual dose remains.
    CalculationFields fields = withHalfLife(halfLifeText, unit);
    fields[Input::FirstReading].text = "0.2";
    fields[Input::FirstPointDay].day = 0;
    const CalculationOutcome outcome = runCalculation(fields, {});
    EXPECT_EQ(outcome.ending, Ending::Completed);
    return outcome.results.AnnualDose - outcome.model.ThresholdRate * HoursPerDay * DaysPerYear;
}

// The bounds of 25 to 35 around the ratio keep the "about thirty times" of the example above.
TEST(ShortHalfLifeCautionRule, IodineCountsAboutThirtyTimesLessThanCaesiumAYearLater) {
    const double iodine = addedInAYear("8.0207", TimeUnit::Days);
    const double caesium = addedInAYear("30.1671", TimeUnit::Years);
    EXPECT_NEAR(iodine, 0.04, 0.005);
    EXPECT_NEAR(caesium, 1.3, 0.05);
    EXPECT_GT(caesium / iodine, 25);
    EXPECT_LT(caesium / iodine, 35);
}

} // namespace
} // namespace calc
