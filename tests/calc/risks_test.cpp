#include "calc/risks.h"
#include "calc/writes.h"

#include "tests/support/utf8_text.h"
#include "window_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace calc {
namespace {

using test::lastText;
using test::startUpFields;
using texttest::utf8;

TEST(Risks, StartUpInputsGiveTheKnownFigures) {
    const CalculationOutcome outcome = runCalculation(startUpFields(), {});
    EXPECT_EQ(utf8(lastText(outcome, Output::EstimatedLifetimeRisk)), utf8("0"));
    EXPECT_EQ(utf8(lastText(outcome, Output::FirstYearRisk)), utf8("0.00011"));
    EXPECT_EQ(utf8(lastText(outcome, Output::LifetimeRisk)), utf8("0.00012"));
    EXPECT_EQ(utf8(lastText(outcome, Output::FirstYearMaxRisk)), utf8("0.00048"));
    EXPECT_EQ(utf8(lastText(outcome, Output::Verdict)),
              utf8("一般の放射線量限度(国内自然との合算)以内です"));
}

// Without background and food every figure is a plain coefficient times a dose.
RiskInputs plainInputs(double foodSv, std::int64_t yearsUntil15) {
    return {foodSv, 100, 10, 1000, 40, 50, yearsUntil15, 0};
}

struct BranchCase {
    std::string name;
    double foodSv;
    std::int64_t yearsUntil15;
    double estimated;
    double firstYear;
    double lifetime;
    double firstYearMax;
};

class RiskBranches : public testing::TestWithParam<BranchCase> {};

TEST_P(RiskBranches, WeighByAge) {
    ExposureResults results;
    std::vector<FieldWrite> writes;
    WriteList out(writes);
    ComputeRisks(plainInputs(GetParam().foodSv, GetParam().yearsUntil15), results, out);
    EXPECT_NEAR(results.FirstYearRisk, GetParam().firstYear, 1e-12);
    EXPECT_NEAR(results.LifetimeRisk, GetParam().lifetime, 1e-12);
    EXPECT_NEAR(results.FirstYearMaxRisk, GetParam().firstYearMax, 1e-12);
    EXPECT_NEAR(results.EstimatedLifetimeRisk, GetParam().estimated, 1e-12);
    ASSERT_EQ(writes.size(), 4u);
    EXPECT_EQ(writes[0].output, Output::EstimatedLifetimeRisk);
    EXPECT_EQ(writes[1].output, Output::FirstYearRisk);
    EXPECT_EQ(writes[2].output, Output::LifetimeRisk);
    EXPECT_EQ(writes[3].output, Output::FirstYearMaxRisk);
}

INSTANTIATE_TEST_SUITE_P(
    Ages, RiskBranches,
    testing::Values(
        BranchCase{"AdultOfSixteen", 0, -1, (25 - 0.8) * 0.1748, 100 * 0.0041, 1000 * 0.0041,
                   10 * 0.03 + 90 * 0.0041 * 3},
        BranchCase{"FifteenIsChildWithZeroSpan", 0, 0, (25 - 0.8) * 0.1748, 100 * 0.0125,
                   960 * 0.0041 + 40 * 0.0125, 10 * 0.1 + 90 * 0.0125 * 3},
        // One mSv of food a year: the child's first year counts the food of the whole life.
        BranchCase{"ChildOfTenWithFood", 0.001, 5, (26.25 - 0.8) * 0.1748, 150 * 0.0125,
                   (45 + 960) * 0.0041 + (5 + 40) * 0.0125, 11 * 0.1 + 91 * 0.0125 * 3},
        BranchCase{"AdultWithFood", 0.001, -5, (26.25 - 0.8) * 0.1748, 101 * 0.0041, 1050 * 0.0041,
                   11 * 0.03 + 91 * 0.0041 * 3}),
    [](const testing::TestParamInfo<BranchCase>& info) { return info.param.name; });

struct VerdictCase {
    std::string name;
    double foodSv;
    double annualMilliSv;
    std::string message;
    VerdictColour colour;
};

class VerdictLadder : public testing::TestWithParam<VerdictCase> {};

// With a background of 0 the natural level V is exactly 0, so the edges are exact.
TEST_P(VerdictLadder, PlacesTheYearsDose) {
    const Verdict verdict = showVerdict(GetParam().foodSv, GetParam().annualMilliSv, 0);
    EXPECT_EQ(utf8(verdict.message), utf8(GetParam().message));
    EXPECT_EQ(verdict.colour, GetParam().colour);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, VerdictLadder,
    testing::Values(
        VerdictCase{"AtNatural", 0, 0, "自然放射線平均値以内です", VerdictColour::WindowText},
        VerdictCase{"ExactlyOneAbove", 0, 1, "一般の放射線量限度(国内自然との合算)以内です",
                    VerdictColour::WindowText},
        VerdictCase{"FoodCounts", 0.001, 0, "一般の放射線量限度(国内自然との合算)以内です",
                    VerdictColour::WindowText},
        VerdictCase{"JustAboveOne", 0, 1.0001, "流産・奇形発生のしきい値以下です",
                    VerdictColour::WindowText},
        VerdictCase{"ExactlyTenTakesNextStep", 0, 10, "フランスの放射線従業者の規定値以内です",
                    VerdictColour::WindowText},
        // The French workers' limit is 20 mSv a year: 19.9999 is within it, 20 already takes
        // the next step as the strict comparisons do, and 25 is beyond it.
        VerdictCase{"JustBelowTwenty", 0, 19.9999, "フランスの放射線従業者の規定値以内です",
                    VerdictColour::WindowText},
        VerdictCase{"ExactlyTwentyTakesNextStep", 0, 20, "国内放射線従業者の規定値以内です",
                    VerdictColour::WindowText},
        VerdictCase{"TwentyFiveIsBeyondTheFrenchLimit", 0, 25, "国内放射線従業者の規定値以内です",
                    VerdictColour::WindowText},
        VerdictCase{"ThirtyIsBeyondTheFrenchLimit", 0, 30, "国内放射線従業者の規定値以内です",
                    VerdictColour::WindowText},
        // The Japanese workers' limit is 50 mSv in any one year.
        VerdictCase{"JustBelowFifty", 0, 49.9999, "国内放射線従業者の規定値以内です",
                    VerdictColour::WindowText},
        VerdictCase{"ExactlyFiftyIsOrange", 0, 50, "緊急時の放射線従業者の規定値以内です",
                    VerdictColour::Orange},
        VerdictCase{"EightyIsBeyondTheJapaneseLimit", 0, 80, "緊急時の放射線従業者の規定値以内です",
                    VerdictColour::Orange},
        VerdictCase{"FoodCountsAtTheJapaneseLimit", 0.01, 40,
                    "緊急時の放射線従業者の規定値以内です", VerdictColour::Orange},
        VerdictCase{"ExactlyHundredIsOrange", 0, 100, "緊急時の放射線従業者の規定値以内です",
                    VerdictColour::Orange},
        VerdictCase{"ExactlyTwoHundredFiftyIsRed", 0, 250, "非常に危険な数値です",
                    VerdictColour::Red},
        VerdictCase{"FarAboveIsRed", 0, 260, "非常に危険な数値です", VerdictColour::Red}),
    [](const testing::TestParamInfo<VerdictCase>& info) { return info.param.name; });

// The limits stand above the natural level: with the start-up background V = 0.438288 mSv.
TEST(VerdictLadder, WorkerLimitsStandAboveTheNaturalLevel) {
    const double natural = 0.438288;
    EXPECT_EQ(utf8(showVerdict(0, natural + 19.99, 0.00005).message),
              utf8("フランスの放射線従業者の規定値以内です"));
    EXPECT_EQ(utf8(showVerdict(0, natural + 20.01, 0.00005).message),
              utf8("国内放射線従業者の規定値以内です"));
    EXPECT_EQ(utf8(showVerdict(0, natural + 49.99, 0.00005).message),
              utf8("国内放射線従業者の規定値以内です"));
    EXPECT_EQ(showVerdict(0, natural + 50.01, 0.00005).colour, VerdictColour::Orange);
}

TEST(VerdictLadder, StartUpBackgroundSetsTheNaturalLevel) {
    // V = 0.00005 mSv/h over a year = 0.438288 mSv.
    EXPECT_EQ(utf8(showVerdict(0, 0.438, 0.00005).message), utf8("自然放射線平均値以内です"));
    EXPECT_EQ(utf8(showVerdict(0, 0.439, 0.00005).message),
              utf8("一般の放射線量限度(国内自然との合算)以内です"));
    EXPECT_EQ(showVerdict(0, 0.438288 + 260, 0.00005).colour, VerdictColour::Red);
}

} // namespace
} // namespace calc
