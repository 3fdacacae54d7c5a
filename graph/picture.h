#pragma once
// What the rough graph shows, computed from the model without any widget: the column tables and
// the pixel rows of every line. The painter only turns this into pixels.
#include "calc/types.h"
#include "graph/graph.h"

#include <array>
#include <optional>

namespace graph {

inline constexpr int FullScaleHeight = 225; // pixels standing for the total rate at time point 1
inline constexpr int BaselineRow = 245;     // row of zero dose rate, fixed whatever the height
inline constexpr int TopRow = BaselineRow - FullScaleHeight;
inline constexpr int ExtinctionMarkLimit = 365; // the mark stays left of this column

// Column scale of the three items of the period list: one year, thirty years, a thousand years.
long double columnsPerYear(int periodItem);

// Whether the last calculation left a model the graph can draw with the method now selected.
// Before any calculation, and for a model without a first half-life while it has a second one,
// the ratios of the picture are undefined: nothing is drawn then.
bool hasDrawableModel(const calc::ExposureModel& model, calc::DecayMethod selected);

// Rewrites the column tables for a decaying model: the first CanvasWidth slots, and the slot
// just past them when the curve ends exactly at the canvas edge on the extinction time.
void fillColumnTables(const calc::ExposureModel& model, long double columnsPerYear,
                      ColumnTables& tables);

// The constant-rate picture: the top line runs from column 0 to topLastColumn; after the end of
// exposure the rate drops to the background row from bottomFirstColumn to the canvas width.
struct ConstantRateLines {
    int topLastColumn = CanvasWidth;
    std::optional<int> bottomFirstColumn;
};

// The decaying picture: one row per column for each line.
struct DecayLines {
    std::array<int, CanvasWidth> totalRows{};
    std::array<int, CanvasWidth> nuclide1Rows{};
    std::array<int, CanvasWidth> nuclide2Rows{};
};

struct Picture {
    std::optional<int> extinctionColumn;
    int backgroundRow = BaselineRow;
    bool constantRate = false;
    ConstantRateLines constant;
    DecayLines decay;
};

// Everything the graph draws for a model with the method selected at drawing time. For a
// decaying method the column tables are rewritten first; the constant-rate picture leaves them.
Picture composePicture(const calc::ExposureModel& model, calc::DecayMethod selected,
                       long double columnsPerYear, ColumnTables& tables);

// Where the picture places a time and a dose rate, for axes drawn beside it: the column of a day
// counted from time point 1, the row of a dose rate of the model (mSv/h), and the rate at a row.
long double columnOfDay(long double days, long double columnsPerYear);
long double rowOfRate(const calc::ExposureModel& model, long double rateMilliSvPerHour);
long double rateAtRow(const calc::ExposureModel& model, long double row);

// Truncates a pixel coordinate toward zero; values far outside the canvas are held at a bound
// so that no conversion overflows.
int truncateToPixel(long double coordinate);

} // namespace graph
