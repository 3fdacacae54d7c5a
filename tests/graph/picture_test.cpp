// Column tables and pixel rows of the rough graph.
#include "graph/picture.h"
#include "models.h"

#include <gtest/gtest.h>

#include <string>

using calc::DecayMethod;
using graph::ColumnTables;
using graph::Picture;
using namespace graph_test;

namespace {

// Indices into the period list. PeriodItems below shows they give 365.24, 12 and 1/3 columns per
// year, so at index 0 one column is about one day.
constexpr int OneYear = 0;
constexpr int ThirtyYears = 1;
constexpr int ThousandYears = 2;

// The tables are an out parameter. composePicture fills the caller's ColumnTables, and the tests
// read heights from there, while the returned Picture holds rows and marks.
Picture draw(const calc::ExposureModel& m, DecayMethod method, int period, ColumnTables& tables) {
    return graph::composePicture(m, method, graph::columnsPerYear(period), tables);
}

// The last column that carries a height, or -1.
int lastCurveColumn(const ColumnTables& tables) {
    // Starting at -1 lets a table with no nonzero height report -1. The scan stops before
    // CanvasWidth, so the extra slot at CanvasWidth, checked further down, is never counted.
    int last = -1;
    for (int i = 0; i < graph::CanvasWidth; ++i) {
        if (tables.ExcessHeights[static_cast<std::size_t>(i)] != 0) {
            last = i;
        }
    }
    return last;
}

// At one column per day the column numbers read as days. Column 8 is the column the readout test
// reads at pointer x 9.
TEST(Picture, DefaultModelOneYear) {
    ColumnTables tables;
    const Picture p = draw(defaultModel(), DecayMethod::GivenHalfLife, OneYear, tables);
    EXPECT_FALSE(p.constantRate);
    EXPECT_EQ(p.backgroundRow, 169);
    EXPECT_EQ(p.extinctionColumn, 114);
    EXPECT_EQ(lastCurveColumn(tables), 114);
    EXPECT_EQ(p.decay.totalRows[8], 94);
    EXPECT_EQ(p.decay.nuclide1Rows[8], 169);
    // The start row is checked as a range, so either truncation of the start height passes.
    EXPECT_GE(p.decay.totalRows[0], 19);
    EXPECT_LE(p.decay.totalRows[0], 20);
    EXPECT_EQ(p.decay.totalRows[115], 169)
        << "after the extinction the total lies on the background";
    EXPECT_EQ(p.decay.nuclide2Rows[0], 245) << "one nuclide: the second lies on the zero line";
    // With a single nuclide, the first-nuclide table must be an exact copy of the total excess
    // table.
    EXPECT_EQ(tables.Nuclide1Heights, tables.ExcessHeights);
}

// lastCurveColumn is the helper's result, -1 when nothing is drawn; extinctionColumn is empty when
// no mark is placed.
struct CurveCase {
    std::string name;
    calc::ExposureModel model;
    int period;
    int lastCurveColumn;
    std::optional<int> extinctionColumn;
};

class CurveEnd : public testing::TestWithParam<CurveCase> {};

TEST_P(CurveEnd, CurveAndMarkStopWhereTheTimeFalls) {
    const CurveCase& c = GetParam();
    ColumnTables tables;
    const Picture p = draw(c.model, DecayMethod::GivenHalfLife, c.period, tables);
    EXPECT_EQ(lastCurveColumn(tables), c.lastCurveColumn);
    EXPECT_EQ(p.extinctionColumn, c.extinctionColumn);
}

// The expected columns fit days × columns per year ÷ 365.24, truncated. An extinction in column
// 114 at one year is 114-odd days, about 3.7 columns at twelve per year, so 3, and about 0.1 at a
// third per year, so 0. A stay end of 100 days cuts the curve at column 99 while the mark stays at
// 114. An extinction at 365.5 days ends the curve at 365 with no mark at one year, and gives 12 at
// thirty years.
INSTANTIATE_TEST_SUITE_P(
    Picture, CurveEnd,
    testing::Values(
        CurveCase{"DefaultThirtyYears", defaultModel(), ThirtyYears, 3, 3},
        CurveCase{"DefaultThousandYears", defaultModel(), ThousandYears, 0, 0},
        CurveCase{"StayEnd100DaysOneYear", withStayEnd(defaultModel(), 100), OneYear, 99, 114},
        CurveCase{"StayEnd100DaysThirtyYears", withStayEnd(defaultModel(), 100), ThirtyYears, 3, 3},
        CurveCase{"Extinction50AndAHalfDays", withExtinction(defaultModel(), 50.5), OneYear, 50,
                  50},
        CurveCase{"Extinction365AndAHalfDaysOneYearHasNoMark",
                  withExtinction(defaultModel(), 365.5), OneYear, 365, std::nullopt},
        CurveCase{"Extinction365AndAHalfDaysThirtyYears", withExtinction(defaultModel(), 365.5),
                  ThirtyYears, 12, 12},
        CurveCase{"StayEndBeyondTheCanvasRunsToTheEdge", withStayEnd(defaultModel(), 1e300),
                  OneYear, 366, 114}),
    [](const auto& info) { return info.param.name; });

TEST(Picture, CurveCutOnAWholeColumnAtTheExtinctionKeepsItsLastHeight) {
    ColumnTables tables;
    const calc::ExposureModel m = withExtinction(defaultModel(), 50);
    draw(m, DecayMethod::GivenHalfLife, OneYear, tables);
    // The expected height is the start height 149.995 halved once per HalfLife1Days over 50 days,
    // cast to float to match the single-precision tables; column 51 must already be zero.
    const float expected = static_cast<float>(149.995 * std::pow(0.5, 50 / m.HalfLife1Days));
    EXPECT_NEAR(tables.ExcessHeights[50], expected, 1e-4);
    EXPECT_EQ(tables.ExcessHeights[51], 0);
}

TEST(Picture, CurveEndingAtTheCanvasEdgeWritesTheSlotPastIt) {
    ColumnTables tables;
    // An extinction of exactly CanvasWidth days writes the slot at index CanvasWidth, one past the
    // last canvas column, and leaves the next slot zero.
    draw(withExtinction(defaultModel(), graph::CanvasWidth), DecayMethod::GivenHalfLife, OneYear,
         tables);
    EXPECT_GT(tables.ExcessHeights[graph::CanvasWidth], 0);
    EXPECT_EQ(tables.ExcessHeights[graph::CanvasWidth + 1], 0);
}

// A nuclide mix has no extinction mark and runs to column 366. Shares of 0.7 and 0.3 still add to
// the full start height, so the total starts on the same rows 19 to 20 as one nuclide.
TEST(Picture, MixAtColumnZeroSplitsTheStartHeight) {
    ColumnTables tables;
    const Picture p = draw(mixModel(0.7, 0.3), DecayMethod::NuclideMix, OneYear, tables);
    EXPECT_EQ(p.decay.nuclide1Rows[0], 140); // 245 - 0.7 x 149.995
    EXPECT_EQ(p.decay.nuclide2Rows[0], 200); // 245 - 0.3 x 149.995
    EXPECT_GE(p.decay.totalRows[0], 19);
    EXPECT_LE(p.decay.totalRows[0], 20);
    EXPECT_FALSE(p.extinctionColumn.has_value());
    EXPECT_EQ(lastCurveColumn(tables), 366);
}

TEST(Picture, MixWithStayEndStopsBothNuclides) {
    ColumnTables tables;
    // The stay end must stop the first-nuclide table as well as the total: column 100 is zero in
    // both.
    draw(withStayEnd(mixModel(0.7, 0.3), 100), DecayMethod::NuclideMix, OneYear, tables);
    EXPECT_EQ(lastCurveColumn(tables), 99);
    EXPECT_EQ(tables.Nuclide1Heights[100], 0);
}

// stayEndDays of -1 stands for no stay end; bottomFirstColumn is empty when no lower line follows
// the top one.
struct ConstantCase {
    std::string name;
    double stayEndDays;
    int topLastColumn;
    std::optional<int> bottomFirstColumn;
};

class ConstantRate : public testing::TestWithParam<ConstantCase> {};

TEST_P(ConstantRate, TopLineStopsAtTheEndOfExposure) {
    const ConstantCase& c = GetParam();
    ColumnTables tables;
    // A marker height planted before drawing shows whether the constant-rate drawing touches the
    // tables.
    tables.ExcessHeights[3] = 42;
    const Picture p = draw(noDecayModel(c.stayEndDays), DecayMethod::NoDecay, OneYear, tables);
    EXPECT_TRUE(p.constantRate);
    EXPECT_EQ(p.backgroundRow, 169);
    EXPECT_FALSE(p.extinctionColumn.has_value());
    EXPECT_EQ(p.constant.topLastColumn, c.topLastColumn);
    EXPECT_EQ(p.constant.bottomFirstColumn, c.bottomFirstColumn);
    EXPECT_EQ(tables.ExcessHeights[3], 42) << "the tables are left to the last decaying drawing";
}

// A stay end at day d ends the top line at column d-1 and starts the lower line at d: 100 gives 99
// and 100, and 366 gives 365 and 366. A stay end past the canvas, even 1e300, gives the same
// result as none, with the top running to CanvasWidth and no lower line.
INSTANTIATE_TEST_SUITE_P(
    Picture, ConstantRate,
    testing::Values(ConstantCase{"NoStayEnd", -1, graph::CanvasWidth, std::nullopt},
                    ConstantCase{"StayEnd100Days", 100, 99, 100},
                    ConstantCase{"StayEndAtTheLastColumn", 366, 365, 366},
                    ConstantCase{"StayEndFarInTheFuture", 1e9, graph::CanvasWidth, std::nullopt},
                    ConstantCase{"StayEndAtTheLimitOfDoubles", 1e300, graph::CanvasWidth,
                                 std::nullopt}),
    [](const auto& info) { return info.param.name; });

struct DrawableCase {
    std::string name;
    calc::ExposureModel model;
    DecayMethod selected;
    bool drawable;
};

class Drawable : public testing::TestWithParam<DrawableCase> {};

TEST_P(Drawable, OnlyAModelWithDefinedRatiosIsDrawn) {
    const DrawableCase& c = GetParam();
    EXPECT_EQ(graph::hasDrawableModel(c.model, c.selected), c.drawable);
}

// A mix whose first half-life is zero while the second is set.
calc::ExposureModel secondHalfLifeOnly() {
    calc::ExposureModel m = mixModel(0.5, 0.5);
    m.HalfLife1Days = 0;
    return m;
}

// A decaying model can still be drawn under NoDecay, but a no-decay model cannot be drawn as a
// mix. A default-constructed model, as before any calculation, is drawable under neither method.
INSTANTIATE_TEST_SUITE_P(
    Picture, Drawable,
    testing::Values(DrawableCase{"DefaultModel", defaultModel(), DecayMethod::GivenHalfLife, true},
                    DrawableCase{"DecayModelDrawnAsConstant", defaultModel(), DecayMethod::NoDecay,
                                 true},
                    DrawableCase{"NoDecayModel", noDecayModel(-1), DecayMethod::NoDecay, true},
                    DrawableCase{"NoDecayModelWithDecayMethod", noDecayModel(-1),
                                 DecayMethod::NuclideMix, false},
                    DrawableCase{"BeforeAnyCalculationDecay", calc::ExposureModel{},
                                 DecayMethod::GivenHalfLife, false},
                    DrawableCase{"BeforeAnyCalculationNoDecay", calc::ExposureModel{},
                                 DecayMethod::NoDecay, false},
                    DrawableCase{"SecondHalfLifeWithoutFirst", secondHalfLifeOnly(),
                                 DecayMethod::NuclideMix, false}),
    [](const auto& info) { return info.param.name; });

TEST(Picture, PeriodItems) {
    EXPECT_EQ(graph::columnsPerYear(0), 365.24L);
    EXPECT_EQ(graph::columnsPerYear(1), 12);
    EXPECT_EQ(graph::columnsPerYear(2), 1.0L / 3);
    EXPECT_EQ(graph::columnsPerYear(-1), 365.24L) << "no item selected counts as one year";
}

TEST(Picture, PixelTruncationCutsTowardZeroAndStaysInRange) {
    // Truncation goes toward zero, so -0.5 gives 0 and -1.5 gives -1. Values beyond ±1,000,000 are
    // held at that bound.
    EXPECT_EQ(graph::truncateToPixel(169.995L), 169);
    EXPECT_EQ(graph::truncateToPixel(-0.5L), 0);
    EXPECT_EQ(graph::truncateToPixel(-1.5L), -1);
    EXPECT_EQ(graph::truncateToPixel(1e300L), 1'000'000);
    EXPECT_EQ(graph::truncateToPixel(-1e300L), -1'000'000);
}

} // namespace
