#include "calc/intervals.h"
#include "calc/writes.h"

#include "window_fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace calc {
namespace {

using test::lastItem;
using test::lastText;
using test::startUpFields;

constexpr double LifetimeDays = 58.87 * 365.24;

struct Computed {
    ExposureResults results;
    ExposureModel model;
    CalculationOutcome outcome; // only its writes
};

// The default model: 0.15 μSv/h over 0.05 μSv/h, 8.0207 days, extinction after 114.597 days.
ExposureModel defaultModel() {
    ExposureModel model;
    model.NaturalBackground = 0.00005;
    model.FirstExcessRate = 0.0001;
    model.ThresholdRate = 0.000050005;
    model.HalfLife1Days = 8.0207;
    model.ExtinctionDays = 8.0207 * std::log2(20000.0);
    return model;
}

ExposureInputs defaultInputs() {
    ExposureInputs inputs = readExposureInputs(startUpFields());
    inputs.AgeYears = 20;
    return inputs;
}

WorkingValues working(std::int64_t dayDifference, std::int64_t yearsUntil15 = -5) {
    return {yearsUntil15, static_cast<double>(yearsUntil15) * 365.24, dayDifference, 0};
}

Computed compute(const ExposureInputs& inputs, const WorkingValues& values, ExposureModel model) {
    Computed computed;
    WriteList out(computed.outcome.writes);
    computeIntervalDoses(inputs, values, {"0.15"}, model, computed.results, out);
    computed.model = model;
    return computed;
}

TEST(DecayingDoses, DefaultInputsAreCutAtTheExtinctionTime) {
    const Computed c = compute(defaultInputs(), working(4000), defaultModel());
    EXPECT_NEAR(c.model.ExposureEndDays, 114.597, 1e-3);
    EXPECT_NEAR(c.results.TwoWeekDose, 0.0194890 + 0.0168017, 1e-7);
    EXPECT_NEAR(c.results.AnnualDose, 0.0277700 + 0.4383318, 1e-7);
    EXPECT_NEAR(c.results.AnnualDose, 0.4661019, 1e-7);
    // The lifetime excess is the dose up to extinction, not the whole dose K of 0.0277714.
    EXPECT_NEAR(c.results.LifetimeDose - 0.000050005 * 24 * 365.24 * 58.87, 0.0277700, 1e-7);
}

TEST(DecayingDoses, LastStayDayCutsExcessButNotBackground) {
    ExposureInputs inputs = defaultInputs();
    inputs.StayEndChecked = true;
    ExposureModel model = defaultModel();
    model.StayEndDays = 7;
    const Computed c = compute(inputs, working(4000), model);
    EXPECT_EQ(c.model.ExposureEndDays, 7);
    EXPECT_NEAR(c.results.TwoWeekDose, 0.0126052 + 0.0168017, 1e-7);
}

TEST(DecayingDoses, ClearedBoxShowsRateOfTheDayBeforeTimePointOne) {
    ExposureModel model = defaultModel();
    model.StayEndDays = 30; // ignored while the box is clear
    const Computed c = compute(defaultInputs(), working(4000), model);
    EXPECT_EQ(c.model.StayEndDays, -1);
    const double expected = 0.0001 * std::pow(2.0, 1 / 8.0207) + 0.00005;
    EXPECT_NEAR(std::stod(*lastText(c.outcome, Output::StayEndRate)), expected * 1e6, 1e-9);
    EXPECT_EQ(lastItem(c.outcome, Output::StayEndRateUnit), 2);
}

TEST(DecayingDoses, EarlierTimePointTwoGivesNegativeTwoPointDose) {
    ExposureModel model = defaultModel();
    model.ThresholdRate = 0;
    const Computed without = compute(defaultInputs(), working(-30), model);
    EXPECT_LT(without.results.TwoPointDose, 0);
    const Computed with = compute(defaultInputs(), working(-30), defaultModel());
    EXPECT_NEAR(with.results.TwoPointDose - without.results.TwoPointDose, -30 * 24 * 0.000050005,
                1e-15);
}

TEST(DecayingDoses, AdultGetsChildhoodDoseOnlyFromNegativeBackgroundTerm) {
    const Computed c = compute(defaultInputs(), working(4000, -5), defaultModel());
    EXPECT_NEAR(c.results.ChildhoodDose, 0.000050005 * 24 * 365.24 * -5, 1e-15);
}

TEST(DecayingDoses, MixWithoutSecondShareEqualsGivenHalfLife) {
    ExposureModel mix = defaultModel();
    mix.Fraction1 = 0.3; // no second nuclide: the share plays no part
    const Computed given = compute(defaultInputs(), working(4000), defaultModel());
    const Computed mixed = compute(defaultInputs(), working(4000), mix);
    EXPECT_EQ(given.results.LifetimeDose, mixed.results.LifetimeDose);
    EXPECT_EQ(given.results.AnnualDose, mixed.results.AnnualDose);
}

TEST(DecayingDoses, TwoNuclidesAreNeverCutByExtinction) {
    ExposureModel model = defaultModel();
    model.ThresholdRate = 0;
    model.ExtinctionDays = -1;
    model.HalfLife2Days = 30.07 * 365.24;
    model.Fraction1 = 0.5;
    model.Fraction2 = 0.5;
    const Computed c = compute(defaultInputs(), working(4000), model);
    EXPECT_EQ(c.model.ExposureEndDays, -1);
    const double k2 = 0.5 * 0.0001 * 24 * model.HalfLife2Days / std::log(2.0);
    EXPECT_NEAR(c.results.LifetimeDose,
                k2 * (1 - std::pow(2.0, -LifetimeDays / model.HalfLife2Days)) +
                    0.5 * 0.0001 * 24 * 8.0207 / std::log(2.0),
                1e-12);
}

struct ConstantCase {
    std::string name;
    bool stayEnd;
    double stayEndDays;
    std::int64_t dayDifference;
    double annual;
    double twoWeek;
    double twoPoint;
};

class ConstantRateDoses : public testing::TestWithParam<ConstantCase> {};

// After the last stay day the excess is 0; the background is added once, for every whole interval.
TEST_P(ConstantRateDoses, CountExcessUntilTheLastStayDay) {
    const ConstantCase& p = GetParam();
    ExposureInputs inputs = defaultInputs();
    inputs.Method = DecayMethod::NoDecay;
    inputs.StayEndChecked = p.stayEnd;
    ExposureModel model = defaultModel();
    model.ExtinctionDays = -1;
    model.HalfLife1Days = 0;
    model.StayEndDays = p.stayEndDays;
    const Computed c = compute(inputs, working(p.dayDifference), model);
    // The background figures are given to seven decimals.
    EXPECT_NEAR(c.results.AnnualDose, p.annual, 1e-7);
    EXPECT_NEAR(c.results.TwoWeekDose, p.twoWeek, 1e-7);
    EXPECT_NEAR(c.results.TwoPointDose, p.twoPoint, 1e-7);
}

constexpr double BackgroundPerDay = 0.000050005 * 24;

INSTANTIATE_TEST_SUITE_P(
    Stays, ConstantRateDoses,
    testing::Values(ConstantCase{"WholeYear", false, 0, 4000, 0.876576 + 0.4383318,
                                 0.0336 + 0.0168017, 0.0024 * 4000 + BackgroundPerDay * 4000},
                    ConstantCase{"HundredDayStay", true, 100, 4000, 0.0001 * 24 * 100 + 0.4383318,
                                 0.0336 + 0.0168017, 0.0024 * 100 + BackgroundPerDay * 4000},
                    ConstantCase{"StayShorterThanTimePoints", true, 30, 60, 0.0024 * 30 + 0.4383318,
                                 0.0336 + 0.0168017, 0.0024 * 30 + BackgroundPerDay * 60},
                    ConstantCase{"TimePointsShorterThanStay", true, 30, 20, 0.0024 * 30 + 0.4383318,
                                 0.0336 + 0.0168017, 0.0024 * 20 + BackgroundPerDay * 20}),
    [](const testing::TestParamInfo<ConstantCase>& info) { return info.param.name; });

TEST(ConstantRateDoses, HundredDayStayIsTheCorrectedExampleFigure) {
    ExposureInputs inputs = defaultInputs();
    inputs.Method = DecayMethod::NoDecay;
    inputs.StayEndChecked = true;
    ExposureModel model = defaultModel();
    model.ExtinctionDays = -1;
    model.StayEndDays = 100;
    const Computed c = compute(inputs, working(4000), model);
    EXPECT_NEAR(c.results.AnnualDose, 0.6783318, 1e-7);
    // No background rate times days beyond the stay either.
    EXPECT_NEAR(c.results.LifetimeDose, 0.24 + BackgroundPerDay * LifetimeDays, 1e-9);
}

TEST(ConstantRateDoses, NegativeUntilFifteenGivesNegativeChildhoodExcess) {
    ExposureInputs inputs = defaultInputs();
    inputs.Method = DecayMethod::NoDecay;
    ExposureModel model = defaultModel();
    model.ExtinctionDays = -1;
    model.ThresholdRate = 0;
    const Computed c = compute(inputs, working(4000, -5), model);
    EXPECT_NEAR(c.results.ChildhoodDose, 0.0024 * -5 * 365.24, 1e-12);
}

} // namespace
} // namespace calc
