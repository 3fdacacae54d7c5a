#pragma once
// Annual effective dose from eating vegetables and drinking water at fixed daily amounts for a
// whole year, per nuclide, in Sv.
#include "calc/life.h"
#include "calc/types.h"

namespace calc {

class WriteList;

// Daily amounts eaten and drunk, every day of the year.
inline constexpr double VegetableIntakeKgPerDay = 0.3;
inline constexpr double MaleWaterIntakeKgPerDay = 2;
inline constexpr double FemaleWaterIntakeKgPerDay = 1.5;
// Effective dose per becquerel taken in by mouth, one coefficient per nuclide.
inline constexpr double IodineSvPerBq = 2.2e-8;
inline constexpr double CaesiumSvPerBq = 1.3e-8;
inline constexpr double PlutoniumSvPerBq = 2.4e-7;

// Fills the food doses of `results` and writes the four food fields with their unit lists.
void computeFoodDoses(const FoodContamination& food, Sex sex, ExposureResults& results,
                      WriteList& out);

} // namespace calc
