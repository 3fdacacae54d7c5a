#pragma once
// The texts, list items and check states the main window's fields hold when the program starts,
// as the calculation reads them. A batch row without a column takes its value from here.
#include "calc/calculator.h"
#include "calc/life.h"

namespace calc {

// The start-up contents one by one, also for the window's layout table.
namespace start_up {
inline constexpr DecayMethod Method = DecayMethod::GivenHalfLife;
inline constexpr const char* AgeText = "20";
inline constexpr const char* LifeExpectancyText = "58.87";
inline constexpr const char* BackgroundText = "0.05";
inline constexpr const char* ThresholdText = "0.0001";
inline constexpr const char* FirstReadingText = "0.15";
inline constexpr DoseRateUnit FirstReadingUnit = DoseRateUnit::MicroSvPerHour;
inline constexpr const char* SecondReadingText = "0.1";
inline constexpr DoseRateUnit SecondReadingUnit = DoseRateUnit::MicroSvPerHour;
inline constexpr const char* HalfLife1Text = "8.0207";
inline constexpr TimeUnit HalfLife1Unit = TimeUnit::Days;
inline constexpr const char* HalfLife2Text = "30.07";
inline constexpr TimeUnit HalfLife2Unit = TimeUnit::Years;
inline constexpr const char* Percent1Text = "100";
inline constexpr const char* Percent2Text = "0";
inline constexpr Sex SexItem = Sex::Male;
} // namespace start_up

// Both day offsets are 0 (today): where time point 1 starts depends on today's date.
CalculationFields startUpFields();

} // namespace calc
