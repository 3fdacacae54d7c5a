#include "calc/inputs.h"

#include "calc/keyed_table.h"
#include "calc/parse.h"

#include <type_traits>

namespace calc {
namespace {

template <typename Member> constexpr bool holds(const InputDescription& input) {
    return std::holds_alternative<Member>(input.value);
}

constexpr bool holdsListItem(const InputDescription& input) {
    return holds<DecayMethod ExposureInputs::*>(input) ||
           holds<DoseRateUnit ExposureInputs::*>(input) ||
           holds<TimeUnit ExposureInputs::*>(input) || holds<Sex ExposureInputs::*>(input) ||
           holds<FoodCoefficients ExposureInputs::*>(input);
}

// The value of the calculation an input of each kind reads into, and the box of an optional day.
constexpr bool fitsItsKind(const InputDescription& input) {
    const bool given = input.given != nullptr;
    switch (input.kind) {
    case InputKind::Number:
        return !given && holds<double ExposureInputs::*>(input);
    case InputKind::WholeNumber:
        return !given && holds<std::int32_t ExposureInputs::*>(input);
    case InputKind::Amount:
        return !given && holds<double FoodContamination::*>(input);
    case InputKind::List:
        return !given && holdsListItem(input) && input.items != ItemList::None;
    case InputKind::DayOffset:
        return !given && holds<std::int32_t ExposureInputs::*>(input);
    case InputKind::OptionalDayOffset:
        return given && holds<double ExposureInputs::*>(input);
    case InputKind::Option:
        return !given && holds<double ExposureInputs::*>(input) && input.least < input.most &&
               input.least <= input.fallback && input.fallback <= input.most;
    }
    return false;
}

constexpr bool sameText(const char* a, const char* b) {
    return std::string_view(a) == std::string_view(b);
}

// No two inputs share a value, a title or a column name.
constexpr bool apart(const InputDescription& a, const InputDescription& b) {
    return (a.given == nullptr || a.given != b.given) && a.value != b.value &&
           !sameText(a.title, b.title) && !sameText(a.batchName, b.batchName);
}

// A unit list is a list input; it is read exactly when its number is.
constexpr bool unitListFits(const InputDescription& input) {
    if (!input.unitList)
        return true;
    const InputDescription& list = describe(*input.unitList);
    return list.kind == InputKind::List && list.readBy == input.readBy && input.unit[0] == '\0';
}

constexpr bool describedOnce() {
    if (!inKeyOrder(Inputs, &InputDescription::input))
        return false;
    for (std::size_t i = 0; i < Inputs.size(); ++i) {
        const InputDescription& input = Inputs[i];
        if (!fitsItsKind(input) || !unitListFits(input) || sameText(input.title, "") ||
            sameText(input.batchName, ""))
            return false;
        for (std::size_t j = i + 1; j < Inputs.size(); ++j)
            if (!apart(input, Inputs[j]))
                return false;
    }
    return true;
}
static_assert(describedOnce(), "one row per input in the order of Input, each with the members "
                               "its kind needs and none shared with another input");

template <typename Value> Value valueIn(const ExposureInputs& read, Value ExposureInputs::*member) {
    return read.*member;
}

double valueIn(const ExposureInputs& read, double FoodContamination::*member) {
    return read.Food.*member;
}

// The option's number when it is one within its range.
std::optional<double> optionValue(const InputDescription& input, std::string_view text) {
    const std::optional<double> value = parseNumber(text);
    if (value && *value >= input.least && *value <= input.most)
        return value;
    return std::nullopt;
}

void readInto(const InputDescription& input, const FieldValue& field, ExposureInputs& in) {
    switch (input.kind) {
    case InputKind::Number:
        in.*std::get<double ExposureInputs::*>(input.value) =
            parseNumberOr(field.text, input.fallback);
        return;
    case InputKind::WholeNumber:
        in.*std::get<std::int32_t ExposureInputs::*>(input.value) =
            parseIntegerOr(field.text, static_cast<std::int32_t>(input.fallback));
        return;
    case InputKind::Amount:
        in.Food.*std::get<double FoodContamination::*>(input.value) =
            parseNumberOr(field.text, input.fallback);
        return;
    case InputKind::List:
        std::visit(
            [&](auto member) {
                using Value = decltype(valueIn(in, member));
                if constexpr (std::is_enum_v<Value>)
                    in.*member = listChoice<Value>(input.input, field.item);
            },
            input.value);
        return;
    case InputKind::DayOffset:
        in.*std::get<std::int32_t ExposureInputs::*>(input.value) = field.day;
        return;
    case InputKind::OptionalDayOffset:
        in.*input.given = field.checked;
        in.*std::get<double ExposureInputs::*>(input.value) =
            parseNumberOr(field.text, input.fallback);
        return;
    case InputKind::Option:
        in.*std::get<double ExposureInputs::*>(input.value) =
            optionValue(input, field.text).value_or(input.fallback);
        return;
    }
}

} // namespace

bool optionReads(const InputDescription& input, std::string_view text) {
    return isBlank(text) || optionValue(input, text).has_value();
}

CalculationFields startUpFields() {
    CalculationFields fields;
    for (const InputDescription& input : Inputs) {
        fields[input.input].text = input.startUpText;
        fields[input.input].item = input.startUpItem;
    }
    return fields;
}

ExposureInputs readExposureInputs(const CalculationFields& fields) {
    ExposureInputs in;
    for (const InputDescription& input : Inputs)
        readInto(input, fields[input.input], in);
    return in;
}

double numberRead(const InputDescription& input, const ExposureInputs& read) {
    return std::visit([&read](auto member) { return static_cast<double>(valueIn(read, member)); },
                      input.value);
}

std::int32_t wholeRead(const InputDescription& input, const ExposureInputs& read) {
    return read.*std::get<std::int32_t ExposureInputs::*>(input.value);
}

int itemRead(const InputDescription& input, const ExposureInputs& read) {
    return std::visit(
        [&read](auto member) {
            using Value = decltype(valueIn(read, member));
            if constexpr (std::is_enum_v<Value>)
                return static_cast<int>(valueIn(read, member));
            else
                return -1; // not a list
        },
        input.value);
}

std::string_view unitRead(const InputDescription& input, const ExposureInputs& read) {
    if (!input.unitList)
        return input.unit;
    const InputDescription& list = describe(*input.unitList);
    return itemName(itemNames(list.items), itemRead(list, read)).value_or("");
}

} // namespace calc
