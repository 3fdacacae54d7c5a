#include "calc/living.h"

#include "calc/parse.h"
#include "calc/types.h"

namespace calc {

double contaminationDoseFactor(double hoursOutdoors, double shieldingFactor) {
    return 1 - (HoursPerDay - hoursOutdoors) * (1 - shieldingFactor) / HoursPerDay;
}

bool correctsTimeOutdoors(const ExposureInputs& inputs) {
    return contaminationDoseFactor(inputs.HoursOutdoors, inputs.ShieldingFactor) != 1;
}

const LivingPreset* presetOf(const ExposureInputs& inputs) {
    for (std::size_t i = 1; i < LivingPresets.size(); ++i) {
        const LivingPreset& preset = LivingPresets.at(i);
        if (preset.hoursOutdoors == inputs.HoursOutdoors &&
            preset.shieldingFactor == inputs.ShieldingFactor) {
            return &preset;
        }
    }
    return nullptr;
}

bool livingConditionsHalfGiven(std::string_view hoursOutdoorsText, std::string_view shieldingText) {
    return isBlank(hoursOutdoorsText) != isBlank(shieldingText);
}

} // namespace calc
