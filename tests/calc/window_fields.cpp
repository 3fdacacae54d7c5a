#include "window_fields.h"

#include <algorithm>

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

namespace {

const FieldWrite* lastWrite(const CalculationOutcome& outcome, const std::string& field,
                            FieldWrite::Kind kind) {
    const auto found =
        std::find_if(outcome.writes.rbegin(), outcome.writes.rend(), [&](const FieldWrite& write) {
            return write.field == field && write.kind == kind;
        });
    return found == outcome.writes.rend() ? nullptr : &*found;
}

} // namespace

std::optional<std::string> lastText(const CalculationOutcome& outcome, const std::string& field) {
    const FieldWrite* write = lastWrite(outcome, field, FieldWrite::Kind::Text);
    if (write == nullptr)
        write = lastWrite(outcome, field, FieldWrite::Kind::Verdict);
    return write ? std::optional(write->text) : std::nullopt;
}

std::optional<int> lastItem(const CalculationOutcome& outcome, const std::string& field) {
    const FieldWrite* write = lastWrite(outcome, field, FieldWrite::Kind::Item);
    return write ? std::optional(write->item) : std::nullopt;
}

bool wasWritten(const CalculationOutcome& outcome, const std::string& field) {
    return std::any_of(outcome.writes.begin(), outcome.writes.end(),
                       [&](const FieldWrite& write) { return write.field == field; });
}

} // namespace calc::test
