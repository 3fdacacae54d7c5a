#include "calc/life.h"

#include <gtest/gtest.h>

#include <string>

namespace calc {
namespace {

constexpr const char* ChildCaption = "1年目小児がんリスク上昇率(%)";
constexpr const char* GeneralCaption = "1年目発がんリスク上昇率(%)";

struct LookupCase {
    std::string name;
    std::string ageText;
    Sex sex;
    std::string remainingYears; // empty: the age is refused
    std::string caption;
};

class LifeExpectancyLookupTable : public testing::TestWithParam<LookupCase> {};

TEST_P(LifeExpectancyLookupTable, ReadsTablesInSinglePrecision) {
    const LookupCase& c = GetParam();
    const fallible::Result<LifeExpectancyLookup> found = lookUpLifeExpectancy(c.ageText, c.sex);
    if (c.remainingYears.empty()) {
        ASSERT_FALSE(found.ok());
        EXPECT_EQ(found.error(), "値が不正です");
        return;
    }
    ASSERT_TRUE(found.ok()) << found.error();
    EXPECT_EQ(found->remainingYears, c.remainingYears);
    EXPECT_EQ(found->firstYearRiskCaption, c.caption);
}

INSTANTIATE_TEST_SUITE_P(
    Ages, LifeExpectancyLookupTable,
    testing::Values(
        LookupCase{"ManOfTwenty", "20", Sex::Male, "58.8699989318848", GeneralCaption},
        LookupCase{"ManOfTwelveInterpolated", "12", Sex::Male, "66.7259994506836", ChildCaption},
        LookupCase{"FractionCutTowardZero", "12.7", Sex::Male, "66.7259994506836", ChildCaption},
        LookupCase{"FifteenHasGeneralCaption", "15", Sex::Male, "63.75", GeneralCaption},
        LookupCase{"WomanOfOneHundredFive", "105", Sex::Female, "1.5", GeneralCaption},
        LookupCase{"WomanOfOneHundredTen", "110", Sex::Female, "1", GeneralCaption},
        LookupCase{"NegativeHalfIsAgeZero", "-0.5", Sex::Male, "78.3000030517578", ChildCaption},
        LookupCase{"EmptyIsTwenty", "", Sex::Female, "65.3899993896484", GeneralCaption},
        LookupCase{"OneHundredElevenRefused", "111", Sex::Female, "", ""},
        LookupCase{"MinusOneRefused", "-1", Sex::Male, "", ""},
        LookupCase{"BeyondInt32Refused", "1e12", Sex::Male, "", ""}),
    [](const testing::TestParamInfo<LookupCase>& info) { return info.param.name; });

TEST(LifeExpectancyYears, SwitchingSexSwapsTables) {
    EXPECT_EQ(lifeExpectancyYears(20, Sex::Male), static_cast<double>(58.87f));
    EXPECT_EQ(lifeExpectancyYears(20, Sex::Female), static_cast<double>(65.39f));
    EXPECT_FALSE(lifeExpectancyYears(111, Sex::Male).has_value());
}

TEST(MortalityTexts, ComputedInSinglePrecision) {
    const MortalityTexts texts = mortalityTexts("20");
    EXPECT_EQ(texts.first, "10.0999994277954");
    EXPECT_EQ(texts.second, "26.5");
    EXPECT_EQ(mortalityTexts("abc").first, "13.8999996185303");
}

} // namespace
} // namespace calc
