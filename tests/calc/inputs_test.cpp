// The table of inputs as the window, the batch and the report see it: what the fields hold at
// start-up, and what a list index outside its list counts as.
#include "calc/inputs.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace calc {

// gtest finds this printer by argument-dependent lookup when an equality check on fields fails.
// That lookup searches calc itself and ignores the using-directive that exposes the unnamed
// namespace, so the printer must sit here.
void PrintTo(const CalculationFields& f, std::ostream* os) {
    *os << "{method " << f[Input::Method].item << ", age " << f[Input::Age].text << ", life "
        << f[Input::LifeExpectancy].text << ", background " << f[Input::Background].text
        << ", threshold " << f[Input::Threshold].text << ", readings "
        << f[Input::FirstReading].text << " (" << f[Input::FirstReadingUnit].item << ") "
        << f[Input::SecondReading].text << " (" << f[Input::SecondReadingUnit].item
        << "), half-lives " << f[Input::HalfLife1].text << " (" << f[Input::HalfLife1Unit].item
        << ") " << f[Input::HalfLife2].text << " (" << f[Input::HalfLife2Unit].item << "), shares "
        << f[Input::Percent1].text << " " << f[Input::Percent2].text << ", stay end "
        << f[Input::StayEnd].checked << " " << f[Input::StayEnd].text << ", sex "
        << f[Input::Sex].item << ", food " << f[Input::IodineVegetables].text << " "
        << f[Input::IodineWater].text << " " << f[Input::CaesiumVegetables].text << " "
        << f[Input::CaesiumWater].text << " " << f[Input::PlutoniumVegetables].text << " "
        << f[Input::PlutoniumWater].text << ", days " << f[Input::FirstPointDay].day << " "
        << f[Input::SecondPointDay].day << "}";
}

namespace {

TEST(StartUpFields, AreTheWindowsStartUpContents) {
    // Starts from a default-constructed set, so every field not assigned below must equal its
    // default in the start-up fields as well.
    CalculationFields expected;
    expected[Input::Method].item = 2; // given half-life
    expected[Input::Age].text = "20";
    expected[Input::LifeExpectancy].text = "58.87";
    expected[Input::Background].text = "0.05";
    expected[Input::Threshold].text = "0.0001";
    expected[Input::FirstReading].text = "0.15";
    expected[Input::FirstReadingUnit].item = 1; // μSV/h
    expected[Input::SecondReading].text = "0.1";
    expected[Input::SecondReadingUnit].item = 1;
    expected[Input::HalfLife1].text = "8.0207";
    expected[Input::HalfLife1Unit].item = 1; // days
    expected[Input::HalfLife2].text = "30.07";
    expected[Input::HalfLife2Unit].item = 2; // years
    expected[Input::Percent1].text = "100";
    expected[Input::Percent2].text = "0";
    expected[Input::Sex].item = 0; // male
    EXPECT_EQ(startUpFields(), expected);
}

// A list field, a reader that returns its decoded value from the inputs as an int, and the item an
// out-of-range index must count as.
struct ListFallbackCase {
    std::string name;
    Input list;
    std::function<int(const ExposureInputs&)> read;
    int expected;
};

class ListIndexOutsideTheList : public testing::TestWithParam<ListFallbackCase> {};

TEST_P(ListIndexOutsideTheList, CountsAsTheListsFallbackItem) {
    // Negative indexes and indexes past the end, near and far, must fall back alike, each tried on
    // a fresh start-up set.
    for (const int outside : {-1, 5, 99}) {
        CalculationFields fields = startUpFields();
        fields[GetParam().list].item = outside;
        EXPECT_EQ(GetParam().read(readExposureInputs(fields)), GetParam().expected) << outside;
    }
}

// Turns a pointer to one enum member of ExposureInputs into a reader returning its int value. This
// lets one case type cover members of different enum types.
template <typename Enum> std::function<int(const ExposureInputs&)> itemOf(Enum ExposureInputs::*m) {
    return [m](const ExposureInputs& in) { return static_cast<int>(in.*m); };
}

// For the method and unit lists the fallbacks equal the start-up items, 2, 1, 1, 1 and 2.
INSTANTIATE_TEST_SUITE_P(
    Lists, ListIndexOutsideTheList,
    testing::Values(ListFallbackCase{"MethodIsGivenHalfLife", Input::Method,
                                     itemOf(&ExposureInputs::Method), 2},
                    ListFallbackCase{"FirstReadingUnitIsMicroSievert", Input::FirstReadingUnit,
                                     itemOf(&ExposureInputs::FirstReadingUnit), 1},
                    ListFallbackCase{"SecondReadingUnitIsMicroSievert", Input::SecondReadingUnit,
                                     itemOf(&ExposureInputs::SecondReadingUnit), 1},
                    ListFallbackCase{"HalfLife1UnitIsDays", Input::HalfLife1Unit,
                                     itemOf(&ExposureInputs::HalfLife1Unit), 1},
                    ListFallbackCase{"HalfLife2UnitIsYears", Input::HalfLife2Unit,
                                     itemOf(&ExposureInputs::HalfLife2Unit), 2},
                    // No sex button checked counts as female, although the window starts on male.
                    ListFallbackCase{"SexIsFemale", Input::Sex, itemOf(&ExposureInputs::PersonSex),
                                     1}),
    [](const testing::TestParamInfo<ListFallbackCase>& info) { return info.param.name; });

} // namespace
} // namespace calc
