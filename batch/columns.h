#pragma once
// The columns a batch input may have: the row's id and one for each input of the calculation.
// Each is known by the row title the main window gives its field (UTF-8) and by a short ASCII
// name; each says how its cells read and which of the window's fields it fills.
#include "calc/inputs.h"
#include "fallible/result.h"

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
    List,          // an item of the input's list, by its window text or ASCII name
    Date,          // YYYY-MM-DD or YYYY/M/D
    Option,        // a number within the input's range; empty for the option off
    Kept,          // no input of the calculation: carried into the output as it is (--keep)
    Unnamed,       // a column after the last title, as spreadsheets save them: its cells are empty
};

// A column is an input of the calculation, titled as the window titles it, or the row's id.
struct InputColumn {
    const char* japanese; // the window's row title of the input
    const char* ascii;
    CellKind kind;
    const calc::InputDescription* input = nullptr; // none for the id
};

std::span<const InputColumn> inputColumns();
// The column a header title names ("核種1 半減期", " age "), or none.
const InputColumn* inputColumnTitled(std::string_view title);

// The names of a list a cell may use: the window's item texts and ASCII names, by item index.
struct ListNames {
    std::span<const char* const> japanese;
    std::span<const char* const> ascii;
};
ListNames listNamesOf(calc::ItemList list);
// The item index a list cell names, or nothing for a name the list does not have.
std::optional<int> listItemNamed(calc::ItemList list, std::string_view name);

// Which input column each cell of a row belongs to, from the header row.
struct Header {
    std::vector<const InputColumn*> columns; // by cell position
    std::vector<std::string> titles;         // the header's own texts, for messages
    std::vector<std::size_t> kept;           // the cells of the kept columns, in the order asked
};

// The columns a header may have besides the calculation's inputs. halvenor-batch carries the
// columns named by --keep into its output and says so when it refuses an unknown column; the
// window's case files have no such columns.
struct OtherColumns {
    std::vector<std::string> kept; // titles, in the order their cells are written out
    bool keepOffered = false;      // a refusal of an unknown column points to --keep
};

// The header read from its cells (UTF-8), or a one-line Japanese message naming everything that
// is wrong at once: every unknown column, each with the nearest accepted name when one is close,
// and the accepted names; every column named twice; every kept column the header lacks; or no
// column at all. Untitled columns after the last title are Unnamed ones; an untitled column
// before it is unknown.
fallible::Result<Header> readHeader(std::span<const std::string> cells,
                                    const OtherColumns& other = {});

// A row's id: the cell of the header's id column, or empty when the header has none or the row
// ends before it.
std::string idOf(const Header& header, std::span<const std::string> cells);

} // namespace batch
