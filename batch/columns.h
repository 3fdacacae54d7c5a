#pragma once
// The columns a batch input may have. Each is known by the row title the main window gives its
// field (UTF-8) and by a short ASCII name; each says how its cells read and which of the
// window's fields it fills.
#include "calc/calculator.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace batch {

// How the cells of a column read.
enum class CellKind {
    PassedThrough, // the row's id, copied to the output
    Number,        // as the window reads a number field (full-width digits too)
    WholeNumber,   // a whole number within 32 bits
    Method,
    DoseRateUnit,
    TimeUnit,
    Sex,
    Date, // YYYY-MM-DD or YYYY/M/D
};

enum class DateRole { None, FirstPoint, SecondPoint, StayEnd };

struct InputColumn {
    const char* japanese; // the window's row title of the field
    const char* ascii;
    CellKind kind;
    // The field that takes the cell's text, or the list item it names.
    std::string calc::CalculationFields::*text = nullptr;
    int calc::CalculationFields::*item = nullptr;
    DateRole date = DateRole::None;
    // The other share of a nuclide mix: entering one share writes the rest to 100 into it, as
    // the window does; `outOfRange` is the share a text outside 0..100 counts as.
    std::string calc::CalculationFields::*complement = nullptr;
    double outOfRange = 0;
};

std::span<const InputColumn> inputColumns();
// The column of an ASCII name ("age"); the name must be one of the table's.
const InputColumn& inputColumnNamed(std::string_view ascii);

// The names of a list a cell may use: the window's item texts and ASCII names, by item index.
struct ListNames {
    std::span<const char* const> japanese;
    std::span<const char* const> ascii;
};
ListNames listNamesOf(CellKind kind);
// The item index a list cell names, or nothing for a name the list does not have.
std::optional<int> listItemNamed(CellKind kind, std::string_view name);

// Which input column each cell of a row belongs to, from the header row.
struct Header {
    std::vector<const InputColumn*> columns; // by cell position
    std::vector<std::string> titles;         // the header's own texts, for messages
};

// The header read from its cells (UTF-8), or a one-line Japanese message naming what is wrong:
// an unknown column, a column named twice, or no column at all.
struct HeaderReading {
    std::optional<Header> header;
    std::string error;
};
HeaderReading readHeader(std::span<const std::string> cells);

} // namespace batch
