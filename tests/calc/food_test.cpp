/*
 * Runs whole calculations with food contamination entered and checks each nuclide's food dose
 * text, its unit list item and the annual sum. One table covers iodine, caesium and plutonium
 * fields, both sexes and an unparsable entry. Single tests cover empty fields, the part that sex
 * changes, and a sum still written when a reading check stops the run.
 */
#include "tests/support/utf8_text.h"
#include "window_fields.h"

#include <gtest/gtest.h>

#include <string>

namespace calc {
namespace {

using test::lastItem;
using test::lastText;
using test::startUpFields;
using texttest::utf8;

// sumAfterCut is the annual sum as written once the run completes, cut to seven characters, so
// 4.821168 becomes 4.82116.
struct FoodCase {
    std::string name;
    Input field;
    std::string contamination;
    int sexItem;
    Output doseField;
    std::string doseText;
    int unitItem;
    std::string sumAfterCut;
};

class FoodDoses : public testing::TestWithParam<FoodCase> {};

TEST_P(FoodDoses, ShowEachNuclideAndTheSum) {
    const FoodCase& c = GetParam();
    CalculationFields fields = startUpFields();
    fields[c.field].text = c.contamination;
    fields[Input::Sex].item = c.sexItem;
    const CalculationOutcome outcome = runCalculation(fields, {});
    EXPECT_EQ(utf8(lastText(outcome, c.doseField)), utf8(c.doseText));
    // Picks the unit list belonging to the checked dose field. The annual sum's unit must match
    // it, since only one nuclide is non-zero.
    const Output unitList = c.doseField == Output::IodineFoodDose ? Output::IodineFoodDoseUnit
                            : c.doseField == Output::CaesiumFoodDose
                                ? Output::CaesiumFoodDoseUnit
                                : Output::PlutoniumFoodDoseUnit;
    EXPECT_EQ(lastItem(outcome, unitList), c.unitItem);
    EXPECT_EQ(lastItem(outcome, Output::FoodAnnualDoseUnit), c.unitItem);
    EXPECT_EQ(utf8(lastText(outcome, Output::FoodAnnualDose)), utf8(c.sumAfterCut));
}

// Food doses are in Sv, so 0.004821168 Sv is shown as 4.821168 mSv (item 1) and 0.0001424436 Sv as
// 142.4436 μSv (item 2). Text that cannot be parsed counts as 0 and lands in μSv.
INSTANTIATE_TEST_SUITE_P(
    Contamination, FoodDoses,
    testing::Values(FoodCase{"IodineWaterMan", Input::IodineWater, "300", 0, Output::IodineFoodDose,
                             "4.821168", 1, "4.82116"},
                    FoodCase{"IodineWaterWoman", Input::IodineWater, "300", 1,
                             Output::IodineFoodDose, "3.615876", 1, "3.61587"},
                    FoodCase{"CaesiumVegetablesEitherSex", Input::CaesiumVegetables, "100", 1,
                             Output::CaesiumFoodDose, "142.4436", 2, "142.443"},
                    FoodCase{"PlutoniumVegetables", Input::PlutoniumVegetables, "1000", 0,
                             Output::PlutoniumFoodDose, "26.29728", 1, "26.2972"},
                    FoodCase{"UnparsableCountsAsZero", Input::IodineWater, "abc", 0,
                             Output::IodineFoodDose, "0", 2, "0"}),
    [](const testing::TestParamInfo<FoodCase>& info) { return info.param.name; });

TEST(FoodDoses, EmptyFieldsGiveZeroInMicroSieverts) {
    const CalculationOutcome outcome = runCalculation(startUpFields(), {});
    for (const Output field : {Output::IodineFoodDose, Output::CaesiumFoodDose,
                               Output::PlutoniumFoodDose, Output::FoodAnnualDose})
        EXPECT_EQ(utf8(lastText(outcome, field)), utf8("0")) << outputName(field);
    for (const Output list : {Output::IodineFoodDoseUnit, Output::CaesiumFoodDoseUnit,
                              Output::PlutoniumFoodDoseUnit, Output::FoodAnnualDoseUnit})
        EXPECT_EQ(lastItem(outcome, list), 2) << outputName(list);
    EXPECT_EQ(outcome.foodAnnualDoseSv, 0);
}

TEST(FoodDoses, SexChangesOnlyTheWaterPart) {
    CalculationFields fields = startUpFields();
    fields[Input::CaesiumVegetables].text = "100";
    fields[Input::CaesiumWater].text = "100";
    const double man = runCalculation(fields, {}).foodAnnualDoseSv;
    fields[Input::Sex].item = 1;
    const double woman = runCalculation(fields, {}).foodAnnualDoseSv;
    // Both runs share the vegetable part, so the gap between them is 100 × 0.5 × 365.24 × 1.3e-8
    // Sv.
    EXPECT_NEAR(man - woman, 100 * 0.5 * 365.24 * 1.3e-8, 1e-15);
}

TEST(FoodDoses, AreWrittenEvenWhenAnInputCheckStops) {
    CalculationFields fields = startUpFields();
    fields[Input::IodineWater].text = "300";
    // 0.03 μSv/h lies below the start-up background 0.05, which stops the run only after the food
    // doses are written.
    fields[Input::FirstReading].text = "0.03";
    const CalculationOutcome outcome = runCalculation(fields, {});
    ASSERT_EQ(outcome.ending, Ending::BelowBackground);
    EXPECT_EQ(utf8(lastText(outcome, Output::FoodAnnualDose)),
              utf8("4.821168")); // not cut: the calculation did not complete
    EXPECT_NEAR(outcome.foodAnnualDoseSv, 0.004821168, 1e-15);
}

} // namespace
} // namespace calc
