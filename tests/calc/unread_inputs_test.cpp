// Which inputs typed as text did not read, and the default the calculation used instead.
#include "calc/unread_inputs.h"

#include "window_fields.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace calc {
namespace {

using test::startUpFields;

struct UnreadCase {
    std::string name;
    std::function<void(CalculationFields&)> change;
    std::vector<UnreadInput> expected;
};

class UnreadInputs : public testing::TestWithParam<UnreadCase> {};

TEST_P(UnreadInputs, ListsTheFieldsTheMethodReadsWithTheValueUsed) {
    CalculationFields fields = startUpFields();
    GetParam().change(fields);
    EXPECT_EQ(unreadInputs(fields, readExposureInputs(fields)), GetParam().expected);
}

void method(CalculationFields& fields, DecayMethod chosen) {
    fields.method = static_cast<int>(chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, UnreadInputs,
    testing::Values(
        UnreadCase{"StartUpValuesAllRead", [](CalculationFields&) {}, {}},
        UnreadCase{"LettersInTheReading",
                   [](CalculationFields& f) { f.firstReadingText = "abc"; },
                   {{Input::FirstReading, 0.05}}},
        UnreadCase{"UnitTypedAfterTheReading",
                   [](CalculationFields& f) { f.firstReadingText = "0.2μSv"; },
                   {{Input::FirstReading, 0.05}}},
        // The background's default is not the field's start-up text.
        UnreadCase{"CommaForTheDecimalPoint",
                   [](CalculationFields& f) { f.backgroundText = "0,2"; },
                   {{Input::Background, 0.04}}},
        UnreadCase{"EmptyReading",
                   [](CalculationFields& f) { f.firstReadingText = ""; },
                   {{Input::FirstReading, 0.05}}},
        UnreadCase{
            "FractionalAge", [](CalculationFields& f) { f.ageText = "20.5"; }, {{Input::Age, 20}}},
        UnreadCase{
            "FullWidthDigitsRead", [](CalculationFields& f) { f.halfLife1Text = "８．０"; }, {}},
        UnreadCase{"EmptyAndBlankFoodMeanNoContamination",
                   [](CalculationFields& f) {
                       f.iodineVegetablesText = "";
                       f.caesiumWaterText = " \u3000";
                   },
                   {}},
        UnreadCase{"UnreadableFood",
                   [](CalculationFields& f) { f.plutoniumWaterText = "1O"; },
                   {{Input::PlutoniumWater, 0}}},
        UnreadCase{"GivenHalfLifeEmpty",
                   [](CalculationFields& f) { f.halfLife1Text = ""; },
                   {{Input::HalfLife1, 0}}},
        UnreadCase{"NoDecayReadsNoHalfLife",
                   [](CalculationFields& f) {
                       method(f, DecayMethod::NoDecay);
                       f.halfLife1Text = "x";
                   },
                   {}},
        UnreadCase{"InterpolationDerivesTheHalfLifeAndReadsTheSecondReading",
                   [](CalculationFields& f) {
                       method(f, DecayMethod::TwoPointInterpolation);
                       f.halfLife1Text = "x";
                       f.secondReadingText = "x";
                   },
                   {{Input::SecondReading, 0.05}}},
        UnreadCase{"OneReadingMethodsIgnoreTheSecondReading",
                   [](CalculationFields& f) { f.secondReadingText = "x"; },
                   {}},
        UnreadCase{"NuclideMixReadsHalfLifeTwoAndShares",
                   [](CalculationFields& f) {
                       method(f, DecayMethod::NuclideMix);
                       f.halfLife2Text = "x";
                       f.percent1Text = "x";
                       f.percent2Text = "x";
                   },
                   {{Input::Percent1, 100}, {Input::HalfLife2, 30.07}, {Input::Percent2, 100}}},
        UnreadCase{"TwoPointMixSolvesTheShares",
                   [](CalculationFields& f) {
                       method(f, DecayMethod::TwoPointNuclideMix);
                       f.percent1Text = "x";
                       f.percent2Text = "x";
                   },
                   {}},
        UnreadCase{"StayEndIgnoredWhileItsBoxIsClear",
                   [](CalculationFields& f) { f.stayEndText = "abc"; },
                   {}},
        UnreadCase{"StayEndReadWhileItsBoxIsChecked",
                   [](CalculationFields& f) {
                       f.stayEndChecked = true;
                       f.stayEndText = "";
                   },
                   {{Input::StayEnd, 0}}},
        UnreadCase{"SeveralInTheOrderOfTheInputs",
                   [](CalculationFields& f) {
                       f.iodineVegetablesText = "x";
                       f.lifeExpectancyText = "x";
                       f.thresholdText = "x";
                   },
                   {{Input::Threshold, 0.0001},
                    {Input::LifeExpectancy, 58.87},
                    {Input::IodineVegetables, 0}}}),
    [](const testing::TestParamInfo<UnreadCase>& info) { return info.param.name; });

} // namespace
} // namespace calc
