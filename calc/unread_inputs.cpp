#include "calc/unread_inputs.h"

#include "calc/parse.h"

#include <string>

namespace calc {
namespace {

bool readsAsText(const InputDescription& input, const std::string& text) {
    switch (input.kind) {
    case InputKind::WholeNumber:
        return parseInteger(text).has_value();
    case InputKind::Amount:
        return isBlank(text) || parseNumber(text).has_value();
    case InputKind::Option:
        return optionReads(input, text);
    case InputKind::Number:
    case InputKind::OptionalDayOffset:
        break;
    case InputKind::List:
    case InputKind::DayOffset:
        return true; // nothing typed
    }
    return parseNumber(text).has_value();
}

bool isRead(const InputDescription& input, const ExposureInputs& used) {
    if (!input.readBy(used.Method))
        return false;
    return input.kind != InputKind::OptionalDayOffset || used.*input.given;
}

} // namespace

std::vector<UnreadInput> unreadInputs(const CalculationFields& fields, const ExposureInputs& used) {
    std::vector<UnreadInput> unread;
    for (const InputDescription& input : Inputs)
        if (hasText(input) && isRead(input, used) && !readsAsText(input, fields[input.input].text))
            unread.push_back({input.input, numberRead(input, used)});
    return unread;
}

} // namespace calc
