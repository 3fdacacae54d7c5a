#pragma once
// How each kind of input is read from a cell and written to one: a number as a text the window's
// field would read, a list's item by its window text or ASCII name, a time point as its date. The
// row reader, the echo of the inputs a row read and the window's case files all ask here.
#include "batch/columns.h"
#include "calc/inputs.h"
#include "fallible/result.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace batch {

// A cell without the spaces and tabs around it, as list items, dates and empty cells are told.
std::string_view trimmedCell(std::string_view cell);

// A calendar date written YYYY-MM-DD (or YYYY/M/D, as spreadsheet programs save dates), years
// 1 to 9999; nothing for any other text.
std::optional<std::chrono::year_month_day> readDate(std::string_view text);

// Reads a cell of an input's column into the input's field as the window's field would hold it;
// false when the cell does not read as its column's kind. An empty number empties the field and
// an empty option leaves the option off; an empty list or date keeps the field's start-up item or
// day (time point 1 on the accident day, time point 2 today, no last day of stay).
bool readInputCell(CellKind kind, const calc::InputDescription& input, const std::string& cell,
                   calc::FieldValue& field, std::chrono::year_month_day today);

// The cell of the value the calculation read from an input; an optional day left empty when it
// was not given. Fails where no date cell holds the value: a date outside years 1 to 9999, or an
// optional day with a fraction.
fallible::Result<std::string> valueCell(const calc::InputDescription& input,
                                        const calc::ExposureInputs& read,
                                        std::chrono::year_month_day today);

// The cell that gives the calculation the value it read from the field again: the field's own text
// where a cell reads it as the calculation read the field, otherwise the value's cell. An empty
// field stays empty only where an empty cell reads as the field did: a contamination, which is
// then none, and an option, which is then off.
fallible::Result<std::string> fieldCell(const calc::InputDescription& input,
                                        const calc::FieldValue& field,
                                        const calc::ExposureInputs& read,
                                        std::chrono::year_month_day today);

} // namespace batch
