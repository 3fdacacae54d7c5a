#include "graph/readout.h"

#include "graph/picture.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

namespace graph {
namespace {

constexpr long double PerFullScale = 1.0L / FullScaleHeight;
constexpr std::size_t ShareTextLength = 8; // the percent sign of "0.000000%" never fits

// The rate is read back from the picture's own scale, hence the extended-precision 1/225.
long double totalRateAt(long double excessHeight, const calc::ExposureModel& m) {
    return m.NaturalBackground +
           (static_cast<long double>(m.FirstExcessRate) + m.NaturalBackground) * excessHeight *
               PerFullScale;
}

long double percentOfStart(long double excessHeight, const calc::ExposureModel& m) {
    const long double background = static_cast<long double>(m.ThresholdRate) /
                                   (static_cast<long double>(m.FirstExcessRate) + m.ThresholdRate);
    return (background + excessHeight * PerFullScale) * 100;
}

// Figures are shown as doubles; a model of extreme rates can take them beyond that range or make
// them no number at all.
bool fitsDouble(long double value) {
    return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<double>::max();
}

std::string shareText(double percent) {
    return (cutToPlaces(percent, 6) + "%").substr(0, ShareTextLength);
}

void writeShares(float excess, float nuclide1, calc::DecayMethod method, ReadoutTexts& out) {
    if (!calc::isNuclideMixMethod(method)) {
        out.share1 = "100";
        out.share2 = "0";
        return;
    }
    if (excess == 0) {
        out.share1 = "NaN";
        out.share2 = "NaN";
        return;
    }
    double share = 100.0 * nuclide1 / excess;
    if (share > 99.999999) {
        share = 100;
    } else if (share < 0.000001) {
        share = 0;
    }
    out.share1 = shareText(share);
    out.share2 = shareText(100 - share);
}

// The hint names the period the column starts in; readoutElapsed counts whole periods at the
// pointer.
void writeTime(int pointerX, int periodItem, ReadoutTexts& out) {
    switch (periodItem) {
    case 2:
        out.hint = std::to_string(3 * pointerX - 2) + "年目" + out.percent;
        out.elapsed = std::to_string(3 * pointerX);
        out.elapsedUnit = "年後";
        break;
    case 1:
        out.hint = std::to_string(pointerX / 12) + "年" + std::to_string(pointerX % 12) + "月目" +
                   out.percent;
        out.elapsed = std::to_string(pointerX);
        out.elapsedUnit = "月後";
        break;
    default:
        out.hint = std::to_string(pointerX) + "日目" + out.percent;
        out.elapsed = std::to_string(pointerX);
        out.elapsedUnit = "日後";
        break;
    }
}

} // namespace

std::string cutToPlaces(long double value, int places) {
    const long double scale = std::pow(10.0L, places);
    const long double magnitude = std::fabs(value);
    const long double whole = std::trunc(magnitude);
    const long double digits = std::fmod(std::trunc(magnitude * scale), scale);
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%s%.0Lf.%0*.0Lf", value < 0 ? "-" : "", whole, places,
                  digits);
    return buffer;
}

PointerReadout readPointer(int pointerX, const GraphState& graph, const calc::ExposureModel& m,
                           calc::DecayMethod method, int periodItem) {
    PointerReadout readout;
    if (!graph.hintOn) {
        return readout;
    }
    if (pointerX < 1 || pointerX > CanvasWidth - 1) {
        readout.kind = PointerReadout::Kind::ClearTime;
        return readout;
    }
    const auto column = static_cast<std::size_t>(pointerX - 1);
    const float excess = graph.tables.ExcessHeights[column];
    const float nuclide1 = graph.tables.Nuclide1Heights[column];
    const long double totalRate = totalRateAt(excess, m);
    const long double percent = percentOfStart(excess, m);
    const std::optional<calc::UnitText> rate =
        fitsDouble(totalRate) ? calc::DoseRateTextIfFinite(static_cast<double>(totalRate), 0)
                              : std::nullopt;
    if (!rate || !fitsDouble(percent)) {
        readout.kind = PointerReadout::Kind::NotFinite;
        return readout;
    }
    readout.kind = PointerReadout::Kind::Texts;
    ReadoutTexts& out = readout.texts;
    writeShares(excess, nuclide1, method, out);
    out.rate = {calc::clipToSeven(rate->text), rate->unitItem};
    out.percent = cutToPlaces(percent, 4) + "%";
    writeTime(pointerX, periodItem, out);
    return readout;
}

} // namespace graph
