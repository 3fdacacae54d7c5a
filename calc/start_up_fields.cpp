#include "calc/start_up_fields.h"

namespace calc {

CalculationFields startUpFields() {
    using namespace start_up;
    CalculationFields fields;
    fields.method = static_cast<int>(Method);
    fields.ageText = AgeText;
    fields.lifeExpectancyText = LifeExpectancyText;
    fields.backgroundText = BackgroundText;
    fields.thresholdText = ThresholdText;
    fields.firstReadingText = FirstReadingText;
    fields.firstReadingUnit = static_cast<int>(FirstReadingUnit);
    fields.secondReadingText = SecondReadingText;
    fields.secondReadingUnit = static_cast<int>(SecondReadingUnit);
    fields.halfLife1Text = HalfLife1Text;
    fields.halfLife1Unit = static_cast<int>(HalfLife1Unit);
    fields.halfLife2Text = HalfLife2Text;
    fields.halfLife2Unit = static_cast<int>(HalfLife2Unit);
    fields.percent1Text = Percent1Text;
    fields.percent2Text = Percent2Text;
    fields.sexItem = static_cast<int>(SexItem);
    return fields;
}

} // namespace calc
