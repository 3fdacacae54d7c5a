#pragma once
// How each kind of input is written to a cell: a number as the shortest text that reads back to
// the same double, a list's item as the window names it, a time point as its date. The echo of
// the inputs a row read and the window's case files write their cells here, as RowReader reads
// them back.
#include "calc/inputs.h"
#include "result/result.h"

#include <chrono>
#include <string>

namespace batch {

// The cell of the value the calculation read from an input; an optional day left empty when it
// was not given. Fails where no date cell holds the value: a date outside years 1 to 9999, or an
// optional day with a fraction.
result::Result<std::string> valueCell(const calc::InputDescription& input,
                                      const calc::ExposureInputs& read,
                                      std::chrono::year_month_day today);

// The cell that gives the calculation the value it read from the field again: the field's own text
// where a cell reads it as the calculation read the field, otherwise the value's cell. An empty
// field stays empty only where an empty cell reads as the field did: a contamination, which is
// then none, and an option, which is then off.
result::Result<std::string> fieldCell(const calc::InputDescription& input,
                                      const calc::FieldValue& field,
                                      const calc::ExposureInputs& read,
                                      std::chrono::year_month_day today);

} // namespace batch
