#include "graph/picture.h"

#include <cfloat>
#include <cmath>

namespace graph {
namespace {

constexpr long double DaysPerYear = calc::DaysPerYearExtended;
// Days to columns goes through the reciprocal of the year, so that the one-year view maps whole
// days onto whole columns exactly (100 days end at column 100, not a hair past it).
constexpr long double YearsPerDay = 1.0L / DaysPerYear;

long double columnsPerDay(long double columnsPerYear) {
    return columnsPerYear * YearsPerDay;
}

long double daysAtColumn(int column, long double columnsPerYear) {
    return column * DaysPerYear / columnsPerYear;
}

// The model's rates as parts of the full scale: the background and the excess at time point 1
// add up to FullScaleHeight.
long double fullScaleRate(const calc::ExposureModel& m) {
    return static_cast<long double>(m.FirstExcessRate) + m.ThresholdRate;
}

long double heightOfRate(const calc::ExposureModel& m, long double rate) {
    return FullScaleHeight * rate / fullScaleRate(m);
}

long double backgroundHeight(const calc::ExposureModel& m) {
    return heightOfRate(m, m.ThresholdRate);
}

long double startExcessHeight(const calc::ExposureModel& m) {
    return FullScaleHeight * static_cast<long double>(m.FirstExcessRate) /
           (static_cast<long double>(m.FirstExcessRate) + m.ThresholdRate);
}

long double decayedHeight(long double startHeight, long double days, double halfLifeDays) {
    return startHeight * std::pow(0.5L, days / halfLifeDays);
}

// The tables hold single precision; a height beyond its range is held at the largest float
// instead of overflowing the conversion.
float storeHeight(long double height) {
    if (height > FLT_MAX) {
        return FLT_MAX;
    }
    if (height < -FLT_MAX) {
        return -FLT_MAX;
    }
    return static_cast<float>(height);
}

int firstWholeNotBelow(long double column) {
    return truncateToPixel(std::ceil(column));
}

ConstantRateLines constantRateLines(const calc::ExposureModel& m, long double columnsPerYear) {
    ConstantRateLines lines;
    if (m.ExposureEndDays > 0) {
        const long double end = m.ExposureEndDays * columnsPerDay(columnsPerYear);
        // An end of exposure far beyond the canvas would otherwise walk billions of columns.
        if (end <= CanvasWidth) {
            lines.topLastColumn = firstWholeNotBelow(end) - 1;
            if (firstWholeNotBelow(end) < CanvasWidth) {
                lines.bottomFirstColumn = firstWholeNotBelow(end);
            }
        }
    }
    return lines;
}

DecayLines decayLines(const ColumnTables& tables, long double background) {
    DecayLines lines;
    for (int i = 0; i < CanvasWidth; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        const long double excess = tables.ExcessHeights[slot];
        const long double nuclide1 = tables.Nuclide1Heights[slot];
        lines.totalRows[slot] = truncateToPixel(BaselineRow - (background + excess));
        lines.nuclide1Rows[slot] = truncateToPixel(BaselineRow - nuclide1);
        lines.nuclide2Rows[slot] = truncateToPixel(BaselineRow - (excess - nuclide1));
    }
    return lines;
}

} // namespace

long double columnsPerYear(int periodItem) {
    switch (periodItem) {
    case 2:
        return 1.0L / 3;
    case 1:
        return 12;
    default:
        return DaysPerYear;
    }
}

bool hasDrawableModel(const calc::ExposureModel& m, calc::DecayMethod selected) {
    if (m.FirstExcessRate + m.ThresholdRate == 0) {
        return false;
    }
    if (m.HalfLife1Days <= 0 && m.HalfLife2Days > 0) {
        return false;
    }
    return m.HalfLife1Days > 0 || m.HalfLife2Days > 0 || selected == calc::DecayMethod::NoDecay;
}

void fillColumnTables(const calc::ExposureModel& m, long double columnsPerYear,
                      ColumnTables& tables) {
    const long double start = startExcessHeight(m);
    const long double end = m.ExposureEndDays * columnsPerDay(columnsPerYear);
    const bool endsOnCanvas = m.ExposureEndDays > 0 && end <= CanvasWidth;
    const int curveColumns = endsOnCanvas ? firstWholeNotBelow(end) : CanvasWidth;
    const bool secondNuclide = m.HalfLife2Days > 0;

    for (int i = 0; i < CanvasWidth; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        long double nuclide1 = 0;
        long double excess = 0;
        if (i < curveColumns) {
            const long double days = daysAtColumn(i, columnsPerYear);
            const long double first = decayedHeight(start, days, m.HalfLife1Days);
            nuclide1 = secondNuclide ? m.Fraction1 * first : first;
            excess = secondNuclide
                         ? nuclide1 + decayedHeight(start * m.Fraction2, days, m.HalfLife2Days)
                         : first;
        }
        tables.Nuclide1Heights[slot] = storeHeight(nuclide1);
        tables.ExcessHeights[slot] = storeHeight(excess);
    }

    // A curve cut at the extinction time on a whole column still shows that last height there.
    if (endsOnCanvas && m.ExposureEndDays == m.ExtinctionDays && end == std::ceil(end)) {
        const auto slot = static_cast<std::size_t>(curveColumns);
        const float last = storeHeight(decayedHeight(start, m.ExposureEndDays, m.HalfLife1Days));
        tables.Nuclide1Heights[slot] = last;
        tables.ExcessHeights[slot] = last;
    }
}

Picture composePicture(const calc::ExposureModel& m, calc::DecayMethod selected,
                       long double columnsPerYear, ColumnTables& tables) {
    Picture picture;
    const long double background = backgroundHeight(m);
    picture.backgroundRow = truncateToPixel(BaselineRow - background);

    const long double mark = m.ExtinctionDays * columnsPerDay(columnsPerYear);
    if (mark > 0 && mark < ExtinctionMarkLimit) {
        picture.extinctionColumn = truncateToPixel(mark);
    }

    if (selected == calc::DecayMethod::NoDecay) {
        picture.constantRate = true;
        picture.constant = constantRateLines(m, columnsPerYear);
        return picture;
    }
    fillColumnTables(m, columnsPerYear, tables);
    picture.decay = decayLines(tables, background);
    return picture;
}

long double columnOfDay(long double days, long double columnsPerYear) {
    return days * columnsPerDay(columnsPerYear);
}

long double rowOfRate(const calc::ExposureModel& m, long double rateMilliSvPerHour) {
    return BaselineRow - heightOfRate(m, rateMilliSvPerHour);
}

long double rateAtRow(const calc::ExposureModel& m, long double row) {
    return (BaselineRow - row) * fullScaleRate(m) / FullScaleHeight;
}

int truncateToPixel(long double coordinate) {
    // Far enough outside the canvas that any line to it leaves the canvas the same way.
    constexpr long double bound = 1'000'000;
    if (!(coordinate > -bound)) { // also catches a height that is not a number
        return -static_cast<int>(bound);
    }
    if (coordinate > bound) {
        return static_cast<int>(bound);
    }
    return static_cast<int>(coordinate);
}

} // namespace graph
