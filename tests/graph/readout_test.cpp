// Texts the pointer readout shows for a column of the graph.
#include "graph/picture.h"
#include "graph/readout.h"
#include "models.h"

#include <gtest/gtest.h>

#include <string>

using calc::DecayMethod;
using graph::PointerReadout;
using namespace graph_test;

namespace {

// Only the tables are kept: the Picture is dropped, since readPointer reads heights from
// state.tables. hintOn is set so the readout answers with texts instead of Unchanged.
graph::GraphState drawn(const calc::ExposureModel& m, DecayMethod method, int period) {
    graph::GraphState state;
    graph::composePicture(m, method, graph::columnsPerYear(period), state.tables);
    state.hintOn = true;
    return state;
}

// Pointer x reads the column before it, as the share and rate tests below plant slot 4 for x 5 and
// slot 0 for x 1. So x 9 reads column 8, where the picture test puts the total on row 94.
TEST(Readout, DefaultModelAtTheNinthPixel) {
    const calc::ExposureModel m = defaultModel();
    const PointerReadout r = graph::readPointer(9, drawn(m, DecayMethod::GivenHalfLife, 0), m,
                                                DecayMethod::GivenHalfLife, 0);
    ASSERT_EQ(r.kind, PointerReadout::Kind::Texts);
    EXPECT_EQ(r.texts.hint, "9日目66.7274%");
    EXPECT_EQ(r.texts.percent, "66.7274%");
    EXPECT_EQ(r.texts.rate.text, "100.087");
    EXPECT_EQ(r.texts.rate.unitItem, 2); // nSV/h
    EXPECT_EQ(r.texts.elapsed, "9");
    EXPECT_EQ(r.texts.elapsedUnit, "日後");
    EXPECT_EQ(r.texts.share1, "100");
    EXPECT_EQ(r.texts.share2, "0");
}

// hintStart is the time part of the hint; the rest of the hint must equal the percent text.
struct TimeCase {
    std::string name;
    int period;
    int pointerX;
    std::string hintStart;
    std::string elapsed;
    std::string elapsedUnit;
};

class ReadoutTime : public testing::TestWithParam<TimeCase> {};

TEST_P(ReadoutTime, CountsThePeriodsOfTheView) {
    const TimeCase& c = GetParam();
    const calc::ExposureModel m = defaultModel();
    const PointerReadout r =
        graph::readPointer(c.pointerX, drawn(m, DecayMethod::GivenHalfLife, c.period), m,
                           DecayMethod::GivenHalfLife, c.period);
    ASSERT_EQ(r.kind, PointerReadout::Kind::Texts);
    EXPECT_EQ(r.texts.hint.substr(0, c.hintStart.size()), c.hintStart);
    EXPECT_EQ(r.texts.hint.substr(c.hintStart.size()), r.texts.percent);
    EXPECT_EQ(r.texts.elapsed, c.elapsed);
    EXPECT_EQ(r.texts.elapsedUnit, c.elapsedUnit);
}

// The hint names the first period unit of the column, and elapsed counts units to its end. At
// twelve columns per year, x 25 is month 25, shown as 2年1月目 (24 + 1). At a third of a column per
// year each column spans three years, so x 10 covers years 28 to 30 and reads 28年目 with 30
// elapsed.
INSTANTIATE_TEST_SUITE_P(Readout, ReadoutTime,
                         testing::Values(TimeCase{"FirstColumnOneYear", 0, 1, "1日目", "1", "日後"},
                                         TimeCase{"ThirtyYears", 1, 25, "2年1月目", "25", "月後"},
                                         TimeCase{"ThousandYears", 2, 10, "28年目", "30", "年後"},
                                         TimeCase{"LastColumnOneYear", 0, 366, "366日目", "366",
                                                  "日後"}),
                         [](const auto& info) { return info.param.name; });

// Single-precision heights can leave the first column a hair under full, so any text starting with
// 99.999 passes as well as 100.0000%.
TEST(Readout, FirstColumnReadsAboutTheFullRate) {
    const calc::ExposureModel m = defaultModel();
    const PointerReadout r = graph::readPointer(1, drawn(m, DecayMethod::GivenHalfLife, 0), m,
                                                DecayMethod::GivenHalfLife, 0);
    const std::string& p = r.texts.percent;
    EXPECT_TRUE(p == "100.0000%" || p.rfind("99.999", 0) == 0) << p;
}

class ReadoutOffTheColumns : public testing::TestWithParam<int> {};

TEST_P(ReadoutOffTheColumns, ClearsOnlyTheTime) {
    const calc::ExposureModel m = defaultModel();
    const PointerReadout r = graph::readPointer(GetParam(), drawn(m, DecayMethod::GivenHalfLife, 0),
                                                m, DecayMethod::GivenHalfLife, 0);
    EXPECT_EQ(r.kind, PointerReadout::Kind::ClearTime);
}

// Columns 0 and 367 lie just outside the readable columns 1 to 366, as do negative and far
// positions. Each clears only the time texts.
INSTANTIATE_TEST_SUITE_P(Readout, ReadoutOffTheColumns, testing::Values(0, 367, -4, 5000));

// With hintOn false, even a readable column leaves every text as it was.
TEST(Readout, NothingWhileTheReadoutIsOff) {
    const calc::ExposureModel m = defaultModel();
    graph::GraphState state = drawn(m, DecayMethod::GivenHalfLife, 0);
    state.hintOn = false;
    EXPECT_EQ(graph::readPointer(9, state, m, DecayMethod::GivenHalfLife, 0).kind,
              PointerReadout::Kind::Unchanged);
}

// excess and nuclide1 are the heights planted in slot 4, which pointer x 5 reads.
struct ShareCase {
    std::string name;
    float excess;
    float nuclide1;
    DecayMethod method;
    std::string share1;
    std::string share2;
};

class ReadoutShares : public testing::TestWithParam<ShareCase> {};

// The first share is nuclide1 over excess as a percentage and the second is the rest, each eight
// characters long.
TEST_P(ReadoutShares, EightCharactersOfEachShare) {
    const ShareCase& c = GetParam();
    graph::GraphState state;
    state.hintOn = true;
    state.tables.ExcessHeights[4] = c.excess;
    state.tables.Nuclide1Heights[4] = c.nuclide1;
    const PointerReadout r = graph::readPointer(5, state, mixModel(0.5, 0.5), c.method, 0);
    EXPECT_EQ(r.texts.share1, c.share1);
    EXPECT_EQ(r.texts.share2, c.share2);
}

// 30 over 80 gives 37.5% and 62.5%. 99.99999995f rounds to 100.0f as a float, so the share reads
// 100.0000. A negative first height counts as 0%, and a zero excess height gives NaN for both. A
// one-nuclide method ignores the tables and shows 100 and 0.
INSTANTIATE_TEST_SUITE_P(
    Readout, ReadoutShares,
    testing::Values(
        ShareCase{"ThreeEighths", 80, 30, DecayMethod::NuclideMix, "37.50000", "62.50000"},
        ShareCase{"AllButAHair", 100, 99.99999995f, DecayMethod::TwoPointNuclideMix, "100.0000",
                  "0.000000"},
        ShareCase{"NoneOfTheFirst", 100, 0, DecayMethod::NuclideMix, "0.000000", "100.0000"},
        ShareCase{"NegativeShareCountsAsNone", 100, -5, DecayMethod::NuclideMix, "0.000000",
                  "100.0000"},
        ShareCase{"ZeroHeight", 0, 0, DecayMethod::TwoPointNuclideMix, "NaN", "NaN"},
        ShareCase{"OneNuclideMethod", 80, 30, DecayMethod::GivenHalfLife, "100", "0"}),
    [](const auto& info) { return info.param.name; });

struct RateCase {
    std::string name;
    double firstExcessRate;
    std::string text;
    int unitItem;
};

class ReadoutRate : public testing::TestWithParam<RateCase> {};

// With no background and a full-scale height the rate read back is the first excess rate.
TEST_P(ReadoutRate, UnitStepFollowsTheRateItself) {
    const RateCase& c = GetParam();
    calc::ExposureModel m;
    m.FirstExcessRate = c.firstExcessRate;
    graph::GraphState state;
    state.hintOn = true;
    state.tables.ExcessHeights[0] = graph::FullScaleHeight;
    const PointerReadout r = graph::readPointer(1, state, m, DecayMethod::GivenHalfLife, 0);
    EXPECT_EQ(r.texts.rate.text, c.text);
    EXPECT_EQ(r.texts.rate.unitItem, c.unitItem);
}

// The expected texts fit a step of one unit item per factor of 1000 until the value reaches 1.
// 0.0456 becomes 45.6 at item 1; 0.0004 becomes 0.4 and then 400 at item 2; 1.23456789 stays at
// item 0, cut rather than rounded to seven characters.
INSTANTIATE_TEST_SUITE_P(Readout, ReadoutRate,
                         testing::Values(RateCase{"MicroSievert", 0.0456, "45.6", 1},
                                         RateCase{"NanoSievert", 0.0004, "400", 2},
                                         RateCase{"MilliSievertCutToSeven", 1.23456789, "1.23456",
                                                  0}),
                         [](const auto& info) { return info.param.name; });

struct NotFiniteCase {
    std::string name;
    calc::ExposureModel model;
};

// Builds a model with only the three rates set and every other field at its default.
calc::ExposureModel modelWith(double background, double excess, double threshold) {
    calc::ExposureModel m;
    m.NaturalBackground = background;
    m.FirstExcessRate = excess;
    m.ThresholdRate = threshold;
    return m;
}

class ReadoutNotFinite : public testing::TestWithParam<NotFiniteCase> {};

// Figures beyond a double are no readout at all: no texts, no hint and no fault.
TEST_P(ReadoutNotFinite, ReadsNothingAndNeverFaults) {
    graph::GraphState state;
    state.hintOn = true;
    state.tables.ExcessHeights[4] = graph::FullScaleHeight;
    // Slot 4 holds a full-scale height, so the figures come from the model's rates alone.
    const PointerReadout r =
        graph::readPointer(5, state, GetParam().model, DecayMethod::GivenHalfLife, 0);
    EXPECT_EQ(r.kind, PointerReadout::Kind::NotFinite);
    EXPECT_TRUE(r.texts.hint.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Readout, ReadoutNotFinite,
    testing::Values(
        // A refused reading of -1e308 mSv/h: in nSv/h the rate lies beyond a double.
        NotFiniteCase{"ExtremeNegativeExcess", modelWith(0.00005, -1e305, 0.000050005)},
        NotFiniteCase{"RateBeyondADouble", modelWith(1.7e308, 1.7e308, 1)},
        // No rate at time point 1 to take a percentage of.
        NotFiniteCase{"NothingToTakeAPercentageOf", modelWith(0.00005, -0.00005, 0.00005)}),
    [](const auto& info) { return info.param.name; });

// Digits past the given places are dropped, not rounded: 66.72745877 gives 66.7274. Short values
// are padded with zeros, and a negative value keeps its minus sign before the digits.
TEST(Readout, CutToPlacesKeepsTheSignInFront) {
    EXPECT_EQ(graph::cutToPlaces(66.72745877L, 4), "66.7274");
    EXPECT_EQ(graph::cutToPlaces(37.5L, 6), "37.500000");
    EXPECT_EQ(graph::cutToPlaces(-0.5L, 4), "-0.5000");
    EXPECT_EQ(graph::cutToPlaces(0, 4), "0.0000");
}

} // namespace
