#pragma once
// The texts, list items and check states the main window's fields hold when the program starts,
// as the calculation reads them. A batch row without a column takes its value from here.
#include "calc/calculator.h"
#include "calc/life.h"

namespace calc {

// Both day offsets are 0 (today): where time point 1 starts depends on today's date.
CalculationFields startUpFields();

} // namespace calc
