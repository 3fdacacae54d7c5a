// The table of inputs as the window, the batch and the report see it: what the fields hold at
// start-up, and what a list index outside its list counts as.
#include "calc/inputs.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace calc {

void PrintTo(const CalculationFields& f, std::ostream* os) {
    *os << "{method " << f.method << ", age " << f.ageText << ", life " << f.lifeExpectancyText
        << ", background " << f.backgroundText << ", threshold " << f.thresholdText << ", readings "
        << f.firstReadingText << " (" << f.firstReadingUnit << ") " << f.secondReadingText << " ("
        << f.secondReadingUnit << "), half-lives " << f.halfLife1Text << " (" << f.halfLife1Unit
        << ") " << f.halfLife2Text << " (" << f.halfLife2Unit << "), shares " << f.percent1Text
        << " " << f.percent2Text << ", stay end " << f.stayEndChecked << " " << f.stayEndText
        << ", sex " << f.sexItem << ", food " << f.iodineVegetablesText << " " << f.iodineWaterText
        << " " << f.caesiumVegetablesText << " " << f.caesiumWaterText << " "
        << f.plutoniumVegetablesText << " " << f.plutoniumWaterText << ", days " << f.firstPointDay
        << " " << f.secondPointDay << "}";
}

namespace {

TEST(StartUpFields, AreTheWindowsStartUpContents) {
    CalculationFields expected;
    expected.method = 2; // given half-life
    expected.ageText = "20";
    expected.lifeExpectancyText = "58.87";
    expected.backgroundText = "0.05";
    expected.thresholdText = "0.0001";
    expected.firstReadingText = "0.15";
    expected.firstReadingUnit = 1; // μSV/h
    expected.secondReadingText = "0.1";
    expected.secondReadingUnit = 1;
    expected.halfLife1Text = "8.0207";
    expected.halfLife1Unit = 1; // days
    expected.halfLife2Text = "30.07";
    expected.halfLife2Unit = 2; // years
    expected.percent1Text = "100";
    expected.percent2Text = "0";
    expected.sexItem = 0; // male
    EXPECT_EQ(startUpFields(), expected);
}

struct ListFallbackCase {
    std::string name;
    int CalculationFields::*item;
    std::function<int(const ExposureInputs&)> read;
    int expected;
};

class ListIndexOutsideTheList : public testing::TestWithParam<ListFallbackCase> {};

TEST_P(ListIndexOutsideTheList, CountsAsTheListsFallbackItem) {
    for (const int outside : {-1, 5, 99}) {
        CalculationFields fields = startUpFields();
        fields.*GetParam().item = outside;
        EXPECT_EQ(GetParam().read(readExposureInputs(fields)), GetParam().expected) << outside;
    }
}

template <typename Enum> std::function<int(const ExposureInputs&)> itemOf(Enum ExposureInputs::*m) {
    return [m](const ExposureInputs& in) { return static_cast<int>(in.*m); };
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ListIndexOutsideTheList,
    testing::Values(ListFallbackCase{"MethodIsGivenHalfLife", &CalculationFields::method,
                                     itemOf(&ExposureInputs::Method), 2},
                    ListFallbackCase{"FirstReadingUnitIsMicroSievert",
                                     &CalculationFields::firstReadingUnit,
                                     itemOf(&ExposureInputs::FirstReadingUnit), 1},
                    ListFallbackCase{"SecondReadingUnitIsMicroSievert",
                                     &CalculationFields::secondReadingUnit,
                                     itemOf(&ExposureInputs::SecondReadingUnit), 1},
                    ListFallbackCase{"HalfLife1UnitIsDays", &CalculationFields::halfLife1Unit,
                                     itemOf(&ExposureInputs::HalfLife1Unit), 1},
                    ListFallbackCase{"HalfLife2UnitIsYears", &CalculationFields::halfLife2Unit,
                                     itemOf(&ExposureInputs::HalfLife2Unit), 2},
                    // No sex button checked counts as female, although the window starts on male.
                    ListFallbackCase{"SexIsFemale", &CalculationFields::sexItem,
                                     itemOf(&ExposureInputs::PersonSex), 1}),
    [](const testing::TestParamInfo<ListFallbackCase>& info) { return info.param.name; });

} // namespace
} // namespace calc
