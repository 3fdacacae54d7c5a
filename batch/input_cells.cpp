#include "batch/input_cells.h"

#include "batch/result_writer.h"
#include "calc/names.h"
#include "calc/parse.h"
#include "dates/time_points.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace batch {
namespace {

namespace chrono = std::chrono;
using calc::InputDescription;
using calc::InputKind;

// Offsets beyond this many days have no date of years 1 to 9999 whatever today is.
constexpr double DateOffsetLimit = 4'000'000;

// "2024-06-01": the date of a whole day offset from today; the batch reads years of four digits.
fallible::Result<std::string> dateCell(const InputDescription& input, chrono::year_month_day today,
                                       double offset) {
    const auto outOfRange = [&input] {
        return fallible::Failure{std::string(input.title) +
                                 ": 日付が1年から9999年までの範囲にありません"};
    };
    if (!(std::fabs(offset) < DateOffsetLimit))
        return outOfRange();
    const chrono::year_month_day date(chrono::sys_days(today) +
                                      chrono::days(static_cast<std::int32_t>(offset)));
    const int year = static_cast<int>(date.year());
    if (!date.ok() || year < 1 || year > 9999)
        return outOfRange();
    char text[11];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", year, static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()));
    return std::string(text);
}

fallible::Result<std::string> optionalDayCell(const InputDescription& input,
                                              const calc::ExposureInputs& read,
                                              chrono::year_month_day today) {
    if (!(read.*input.given))
        return std::string();
    const double offset = calc::numberRead(input, read);
    if (offset != std::floor(offset))
        return fallible::Failure{std::string(input.title) + ": 日数「" + numberText(offset) +
                                 "」は日付で表せません"};
    return dateCell(input, today, offset);
}

// Whether a cell holding the text reads as the field did: empty, or a number of the input's kind
// (or within an option's range).
bool readsAsItStands(const InputDescription& input, const std::string& text) {
    switch (input.kind) {
    case InputKind::Number:
    case InputKind::Amount:
        return text.empty() || calc::parseNumber(text).has_value();
    case InputKind::WholeNumber:
        return text.empty() || calc::parseInteger(text).has_value();
    case InputKind::Option:
        return calc::optionReads(input, text);
    case InputKind::List:
    case InputKind::DayOffset:
    case InputKind::OptionalDayOffset:
        break;
    }
    return false;
}

// Where an empty cell reads as the empty field did; elsewhere the batch would look the value up
// (the life expectancy) or the window used its fallback.
bool emptyReadsAsTheField(const InputDescription& input) {
    return input.kind == InputKind::Amount || input.kind == InputKind::Option;
}

// A number of 1 to `maxDigits` ASCII digits taking the whole text.
std::optional<unsigned> readDigits(std::string_view text, std::size_t maxDigits) {
    if (text.empty() || text.size() > maxDigits)
        return std::nullopt;
    unsigned value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || stop != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A date cell gives a time point its day offset, or checks the box of an optional day and gives
// its days.
bool readDateCell(const InputDescription& input, const std::string& cell, calc::FieldValue& field,
                  chrono::year_month_day today) {
    if (trimmedCell(cell).empty())
        return true;
    const auto date = readDate(cell);
    if (!date)
        return false;
    const std::int32_t offset = dates::DayOffsetOf(*date, today);
    if (calc::partsOf(input.kind).checked) {
        field.checked = true;
        field.text = std::to_string(offset);
    } else {
        field.day = offset;
    }
    return true;
}

bool readListCell(const InputDescription& input, const std::string& cell, calc::FieldValue& field) {
    // An empty cell keeps the list's start-up item: a list of the window is never empty.
    const std::string_view text = trimmedCell(cell);
    if (text.empty())
        return true;
    const std::optional<int> item = listItemNamed(input.items, text);
    if (item)
        field.item = *item;
    return item.has_value();
}

} // namespace

std::string_view trimmedCell(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<std::chrono::year_month_day> readDate(std::string_view text) {
    text = trimmedCell(text);
    const char separator = text.size() > 4 ? text[4] : '\0';
    if (separator != '-' && separator != '/')
        return std::nullopt;
    const auto secondSeparator = text.find(separator, 5);
    if (secondSeparator == std::string_view::npos)
        return std::nullopt;
    const auto year = text.substr(0, 4);
    const auto month = text.substr(5, secondSeparator - 5);
    const auto day = text.substr(secondSeparator + 1);
    const auto y = readDigits(year, 4);
    const auto m = readDigits(month, 2);
    const auto d = readDigits(day, 2);
    if (!y || !m || !d || year.size() != 4 || *y < 1)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(static_cast<int>(*y)),
                                           std::chrono::month(*m), std::chrono::day(*d)};
    if (!date.ok())
        return std::nullopt;
    return date;
}

bool readInputCell(CellKind kind, const InputDescription& input, const std::string& cell,
                   calc::FieldValue& field, chrono::year_month_day today) {
    switch (kind) {
    case CellKind::Number:
    case CellKind::WholeNumber:
    case CellKind::Option:
        // An empty number is decided once the whole row is read: whether the calculation needs it.
        if (!readsAsItStands(input, cell))
            return false;
        field.text = cell;
        return true;
    case CellKind::List:
        return readListCell(input, cell, field);
    case CellKind::Date:
        return readDateCell(input, cell, field, today);
    case CellKind::PassedThrough:
    case CellKind::Kept:
    case CellKind::Unnamed:
        break;
    }
    return false;
}

fallible::Result<std::string> valueCell(const InputDescription& input,
                                        const calc::ExposureInputs& read,
                                        chrono::year_month_day today) {
    switch (input.kind) {
    case InputKind::List:
        return std::string(
            calc::itemName(calc::itemNames(input.items), calc::itemRead(input, read)).value_or(""));
    case InputKind::WholeNumber:
        return std::to_string(calc::wholeRead(input, read));
    case InputKind::DayOffset:
        return dateCell(input, today, calc::wholeRead(input, read));
    case InputKind::OptionalDayOffset:
        return optionalDayCell(input, read, today);
    case InputKind::Number:
    case InputKind::Amount:
    case InputKind::Option:
        break;
    }
    return numberText(calc::numberRead(input, read));
}

fallible::Result<std::string> fieldCell(const InputDescription& input,
                                        const calc::FieldValue& field,
                                        const calc::ExposureInputs& read,
                                        chrono::year_month_day today) {
    const bool keepsText = !field.text.empty() || emptyReadsAsTheField(input);
    if (calc::hasText(input) && keepsText && readsAsItStands(input, field.text))
        return field.text;
    return valueCell(input, read, today);
}

} // namespace batch
