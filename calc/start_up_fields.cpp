#include "calc/start_up_fields.h"

namespace calc {

CalculationFields startUpFields() {
    CalculationFields fields;
    fields.method = static_cast<int>(DecayMethod::GivenHalfLife);
    fields.ageText = "20";
    fields.lifeExpectancyText = "58.87";
    fields.backgroundText = "0.05";
    fields.thresholdText = "0.0001";
    fields.firstReadingText = "0.15";
    fields.firstReadingUnit = static_cast<int>(DoseRateUnit::MicroSvPerHour);
    fields.secondReadingText = "0.1";
    fields.secondReadingUnit = static_cast<int>(DoseRateUnit::MicroSvPerHour);
    fields.halfLife1Text = "8.0207";
    fields.halfLife1Unit = static_cast<int>(TimeUnit::Days);
    fields.halfLife2Text = "30.07";
    fields.halfLife2Unit = static_cast<int>(TimeUnit::Years);
    fields.percent1Text = "100";
    fields.percent2Text = "0";
    fields.sexItem = static_cast<int>(Sex::Male);
    return fields;
}

} // namespace calc
