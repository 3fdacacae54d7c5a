#include "calc/living.h"

#include "calc/parse.h"
#include "calc/types.h"

namespace calc {

double contaminationDoseFactor(double hoursOutdoors, double shieldingFactor) {
    return 1 - (HoursPerDay - hoursOutdoors) * (1 - shieldingFactor) / HoursPerDay;
}

bool livingConditionsHalfGiven(std::string_view hoursOutdoorsText, std::string_view shieldingText) {
    return isBlank(hoursOutdoorsText) != isBlank(shieldingText);
}

} // namespace calc
