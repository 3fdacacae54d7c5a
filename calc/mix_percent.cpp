#include "calc/mix_percent.h"

#include "calc/display.h"
#include "calc/parse.h"

namespace calc {

std::string complementPercentText(std::string_view ownText, double outOfRange) {
    double percent = parseNumberOr(ownText, 0);
    if (percent > 100 || !(percent >= 0))
        percent = outOfRange;
    return clipToSeven(generalText(100 - percent));
}

std::optional<ShareComplement> complementOf(Input share) {
    switch (share) {
    case Input::Percent1:
        return ShareComplement{Input::Percent2, 100};
    case Input::Percent2:
        return ShareComplement{Input::Percent1, 0};
    default:
        return std::nullopt;
    }
}

} // namespace calc
