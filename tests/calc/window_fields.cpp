#include "window_fields.h"

namespace calc::test {

CalculationFields startUpFields() {
    CalculationFields fields = calc::startUpFields();
    fields[calc::Input::FirstPointDay].day = -4000;
    fields.accidentDay = -4000;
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
