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
    fields[Input::Method].item = static_cast<int>(chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, UnreadInputs,
    testing::Values(
        UnreadCase{"StartUpValuesAllRead", [](CalculationFields&) {}, {}},
        UnreadCase{"LettersInTheReading",
                   [](CalculationFields& f) { f[Input::FirstReading].text = "abc"; },
                   {{Input::FirstReading, 0.05}}},
        UnreadCase{"UnitTypedAfterTheReading",
                   [](CalculationFields& f) { f[Input::FirstReading].text = "0.2μSv"; },
                   {{Input::FirstReading, 0.05}}},
        // The background's default is not the field's start-up text.
        UnreadCase{"CommaForTheDecimalPoint",
                   [](CalculationFields& f) { f[Input::Background].text = "0,2"; },
                   {{Input::Background, 0.04}}},
        UnreadCase{"EmptyReading",
                   [](CalculationFields& f) { f[Input::FirstReading].text = ""; },
                   {{Input::FirstReading, 0.05}}},
        UnreadCase{"FractionalAge",
                   [](CalculationFields& f) { f[Input::Age].text = "20.5"; },
                   {{Input::Age, 20}}},
        UnreadCase{"FullWidthDigitsRead",
                   [](CalculationFields& f) { f[Input::HalfLife1].text = "８．０"; },
                   {}},
        UnreadCase{"EmptyAndBlankFoodMeanNoContamination",
                   [](CalculationFields& f) {
                       f[Input::IodineVegetables].text = "";
                       f[Input::CaesiumWater].text = " \u3000";
                   },
                   {}},
        UnreadCase{"UnreadableFood",
                   [](CalculationFields& f) { f[Input::PlutoniumWater].text = "1O"; },
                   {{Input::PlutoniumWater, 0}}},
        UnreadCase{"GivenHalfLifeEmpty",
                   [](CalculationFields& f) { f[Input::HalfLife1].text = ""; },
                   {{Input::HalfLife1, 0}}},
        UnreadCase{"NoDecayReadsNoHalfLife",
                   [](CalculationFields& f) {
                       method(f, DecayMethod::NoDecay);
                       f[Input::HalfLife1].text = "x";
                   },
                   {}},
        UnreadCase{"InterpolationDerivesTheHalfLifeAndReadsTheSecondReading",
                   [](CalculationFields& f) {
                       method(f, DecayMethod::TwoPointInterpolation);
                       f[Input::HalfLife1].text = "x";
                       f[Input::SecondReading].text = "x";
                   },
                   {{Input::SecondReading, 0.05}}},
        UnreadCase{"OneReadingMethodsIgnoreTheSecondReading",
                   [](CalculationFields& f) { f[Input::SecondReading].text = "x"; },
                   {}},
        UnreadCase{"NuclideMixReadsHalfLifeTwoAndShares",
                   [](CalculationFields& f) {
                       method(f, DecayMethod::NuclideMix);
                       f[Input::HalfLife2].text = "x";
                       f[Input::Percent1].text = "x";
                       f[Input::Percent2].text = "x";
                   },
                   {{Input::Percent1, 100}, {Input::HalfLife2, 30.07}, {Input::Percent2, 100}}},
        UnreadCase{"TwoPointMixSolvesTheShares",
                   [](CalculationFields& f) {
                       method(f, DecayMethod::TwoPointNuclideMix);
                       f[Input::Percent1].text = "x";
                       f[Input::Percent2].text = "x";
                   },
                   {}},
        UnreadCase{"StayEndIgnoredWhileItsBoxIsClear",
                   [](CalculationFields& f) { f[Input::StayEnd].text = "abc"; },
                   {}},
        UnreadCase{"StayEndReadWhileItsBoxIsChecked",
                   [](CalculationFields& f) {
                       f[Input::StayEnd].checked = true;
                       f[Input::StayEnd].text = "";
                   },
                   {{Input::StayEnd, 0}}},
        UnreadCase{"SeveralInTheOrderOfTheInputs",
                   [](CalculationFields& f) {
                       f[Input::IodineVegetables].text = "x";
                       f[Input::LifeExpectancy].text = "x";
                       f[Input::Threshold].text = "x";
                   },
                   {{Input::Threshold, 0.0001},
                    {Input::LifeExpectancy, 58.87},
                    {Input::IodineVegetables, 0}}}),
    [](const testing::TestParamInfo<UnreadCase>& info) { return info.param.name; });

} // namespace
} // namespace calc
