#pragma once
// How a number becomes the text and unit item shown in a field. Pure functions: the caller
// writes the texts and selects the items. Texts are UTF-8.
#include "calc/types.h"

#include <optional>
#include <string>
#include <string_view>

namespace calc {

// General format: at most 15 significant digits, no trailing zeros, "0" for zero, fixed
// notation from 0.00001 up to 10^15, otherwise scientific written like "1.5E-6" or "1E20".
// Infinite values read "∞" and "-∞".
std::string generalText(double value);

enum class NaturalStyle { Integer, General };

struct IntervalDoseText {
    int unitItem;        // DoseUnit item index
    std::string value;   // total field
    std::string natural; // natural field, in the same unit as the value
};
IntervalDoseText FormatIntervalDose(double doseMilliSv, double naturalMilliSv, NaturalStyle style);

struct UnitText {
    std::string text;
    int unitItem;
};
UnitText formatFoodDose(double doseSv);
// The unit step is chosen from the rate above background; the text shows rate + background.
// A figure that is not finite is a floating-point fault.
UnitText FormatDoseRate(double excessMilliSvPerHour, double backgroundMilliSvPerHour);
// The same rule for a readout that must never fault: nothing where a figure is not finite.
std::optional<UnitText> DoseRateTextIfFinite(double excessMilliSvPerHour,
                                             double backgroundMilliSvPerHour);

std::string FormatRiskValue(double percent);

// A half-life in the unit a half-life field shows it in: hours below one day, years from one
// year (365.24 days) on, days otherwise.
struct HalfLifeInUnit {
    double value;
    TimeUnit unit; // also the item index of the field's unit list
};
HalfLifeInUnit halfLifeInBestUnit(double days);

// A figure the program worked out, for a reader: `significant` digits (four unless told), never
// fewer than the whole part has ("81.49", "114.6", "168444", "0.0001"), no trailing zeros. Not
// finite: as generalText.
std::string roundedText(double value, int significant = 4);

// Keeps at most the first seven characters (code points). Cutting never changes a number's size:
// a text in scientific notation is kept whole, and a number whose whole part is longer than seven
// characters keeps its whole part.
std::string clipToSeven(std::string_view text);

} // namespace calc
