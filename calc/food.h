#pragma once
// Annual effective dose from eating vegetables and drinking water at fixed daily amounts for a
// whole year, per nuclide, in Sv.
#include "calc/life.h"
#include "calc/types.h"

namespace calc {

class WriteList;

// Fills the food doses of `results` and writes the four food fields with their unit lists.
void computeFoodDoses(const FoodContamination& food, Sex sex, ExposureResults& results,
                      WriteList& out);

} // namespace calc
