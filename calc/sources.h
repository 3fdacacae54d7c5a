#pragma once
// Which figure of the calculation rests on which source, in the words the About box and the
// report give (the manual says the same at length). A figure without a recorded source says so.
// The living conditions change which coefficients and factors a calculation uses, so a
// calculation's sources are named for its settings; the About box names them for every setting.
#include "calc/inputs.h"

#include <string>
#include <vector>

namespace calc {

inline constexpr const char* Icrp72Address =
    "https://www.icrp.org/publication.asp?id=ICRP%20Publication%2072";
inline constexpr const char* Icrp103Address =
    "https://www.icrp.org/publication.asp?id=ICRP%20Publication%20103";

struct FigureSource {
    std::string figure;
    std::string source;
};

// The sources of the figures of one calculation.
std::vector<FigureSource> figureSources(const ExposureInputs& inputs);
// The sources under any setting, for a text that belongs to no one calculation.
std::vector<FigureSource> figureSourcesOfAnySetting();

} // namespace calc
