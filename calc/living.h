#pragma once
// The living conditions: how much of the outdoor dose from contamination a person receives who
// spends part of the day indoors behind a building's shielding, and the choices the program
// offers with their sources. The readings, the natural background and every dose rate stay the
// outdoor figures; only the dose from contamination is weighed.
#include "calc/inputs.h"

#include <array>
#include <string_view>

namespace calc {

// (h + (24 − h) × s) / 24 for h hours a day outdoors and a shielding factor s, the fraction of
// the outdoor dose rate received indoors. Written as 1 − (24 − h)(1 − s) / 24, which is exactly 1
// for h = 24 or s = 1, so that a day wholly outdoors leaves every figure as it is.
double contaminationDoseFactor(double hoursOutdoors, double shieldingFactor);

// Hours outdoors without a shielding factor, or a factor without hours, would correct nothing at
// all: the two are given together or not at all. True when one text is blank and the other not.
bool livingConditionsHalfGiven(std::string_view hoursOutdoorsText, std::string_view shieldingText);
inline constexpr const char* LivingConditionsHalfGivenMessage =
    "片方だけでは補正されません。両方を入れるか、両方を空欄にしてください";

// A choice of living conditions, with the source of its figures.
struct LivingPreset {
    const char* name; // as the dialog offers it
    double hoursOutdoors;
    double shieldingFactor;
    const char* source;
};

// For ground deposits, the case here, the Nuclear Safety Commission's sheltering annex gives after
// IAEA-TECDOC-225 (table 2): 0.4 for 1-2-storey wooden houses, 0.2 for 1-2-storey block or brick
// houses, about 0.05 on the lower floors of a 3-4-storey building and 0.01 on the upper floors of
// a large one. Its 0.2 for large concrete buildings (table 1) is for airborne clouds.
inline constexpr std::array<LivingPreset, 3> LivingPresets{{
    {"終日屋外(補正なし)", 24, 1, "屋外で24時間過ごすとした、これまでどおりの計算です"},
    // 1 mSv a year = (0.23 − 0.04) μSv/h × (8 + 0.4 × 16) h × 365 days.
    {"国の換算(屋外8時間、木造家屋 0.4)", 8, 0.4,
     "環境省: 追加被ばく線量年間1 mSvを毎時0.23 μSvとした換算(屋外8時間、屋内16時間、"
     "木造家屋の低減係数0.4)"},
    {"ブロック・れんが造の家屋(1〜2階建て、屋外8時間、0.2)", 8, 0.2,
     "原子力安全委員会「原子力施設等の防災対策について」付属資料8 表-2(地表に沈着した放射性"
     "物質のガンマ線): ブロックあるいはれんが造の家屋(1〜2階建て)の低減係数0.2"},
}};

// Whether the time outdoors and the shielding change the dose from contamination at all.
bool correctsTimeOutdoors(const ExposureInputs& inputs);

// The preset, other than the day wholly outdoors, whose time and factor these are; none for
// numbers the user chose.
const LivingPreset* presetOf(const ExposureInputs& inputs);

} // namespace calc
