#include "window_fields.h"

namespace calc::test {

CalculationFields startUpFields() {
    CalculationFields fields;
    fields.method = 2;
    fields.ageText = "20";
    fields.lifeExpectancyText = "58.87";
    fields.backgroundText = "0.05";
    fields.thresholdText = "0.0001";
    fields.firstReadingText = "0.15";
    fields.secondReadingText = "0.1";
    fields.halfLife1Text = "8.0207";
    fields.halfLife2Text = "30.07";
    fields.percent1Text = "100";
    fields.percent2Text = "0";
    fields.firstPointDay = -4000;
    fields.secondPointDay = 0;
    return fields;
}

std::optional<std::string> lastText(const CalculationOutcome& outcome, Output output) {
    return calc::lastText(outcome.writes, output);
}

std::optional<int> lastItem(const CalculationOutcome& outcome, Output output) {
    return calc::lastItem(outcome.writes, output);
}

bool wasWritten(const CalculationOutcome& outcome, Output output) {
    return ShownResults(outcome.writes).written(output);
}

} // namespace calc::test
