#pragma once
// What the model leaves out and which way each omission moves the figures, in the manual's own
// words, for every place that states it beside the figures. The living conditions change what is
// left out, so the statement is made for the settings of one calculation.
#include "calc/inputs.h"

#include <string>

namespace calc {

std::string modelLimitations(const ExposureInputs& inputs);

} // namespace calc
