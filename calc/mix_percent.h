#pragma once
// The two share fields of a nuclide mix add up to 100 %: typing one writes the rest into the other.
#include "calc/inputs.h"

#include <optional>
#include <string>
#include <string_view>

namespace calc {

// What a share of the mix is a share of, for the share fields' tooltips and the manual: the mix
// splits the excess dose rate at time point 1, not the activity.
inline constexpr const char* MixShareExplanation =
    "時間指定１の日の、自然放射線を超える線量率(事故で増えた分)のうち、この核種による分の"
    "割合(%)です。放射能(Bq)の割合ではありません。";

// The text of the other share field when one reads `ownText`. A share above 100 or below 0 (or
// unreadable as a number above 0) counts as `outOfRange` for the complement only.
std::string complementPercentText(std::string_view ownText, double outOfRange);

// The share that typing `share` writes the complement into, and what an own share out of range
// counts as there; nothing for an input that is not a share.
struct ShareComplement {
    Input other;
    double outOfRange;
};
std::optional<ShareComplement> complementOf(Input share);

} // namespace calc
