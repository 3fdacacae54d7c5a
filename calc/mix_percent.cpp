#include "calc/mix_percent.h"

#include "calc/display.h"
#include "calc/parse.h"

namespace calc {

std::string complementPercentText(std::string_view ownText, double outOfRange) {
    double percent = parseNumberOr(ownText, 0);
    if (percent > 100 || !(percent >= 0))
        percent = outOfRange;
    return ClipToSeven(GeneralText(100 - percent));
}

} // namespace calc
