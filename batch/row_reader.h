#pragma once
// One data row of a batch input read into the fields the main window gathers for a calculation.
// Strict where the window is lenient: a cell that does not read as its column's type is an error
// of the row. A cell that reads is handed to the calculation as it stands.
#include "batch/columns.h"
#include "calc/inputs.h"
#include "fallible/result.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace batch {

// "3行目": a row as a spreadsheet numbers it, the header being row 1.
std::string rowLabel(std::int64_t rowNumber);
// The error of a row with `cells` cells under a header of `columns` columns.
std::string columnCountError(std::int64_t rowNumber, std::size_t cells, std::size_t columns);

// A row's id and kept cells, which the output line of a row that does not read shows too, and the
// fields it enters, which only a row that reads gives.
struct RowReading {
    std::string id;
    std::vector<std::string> kept; // the cells of the kept columns, in the order asked
    calc::CalculationFields fields;
};

class RowReader {
  public:
    RowReader(const Header& header, std::chrono::year_month_day today);

    // Reads the cells of the row numbered `rowNumber` (the header being row 1) into `out`. Fails
    // with the row's error naming the row, the column and what is wrong.
    fallible::Result<void> read(std::span<const std::string> cells, std::int64_t rowNumber,
                                RowReading& out) const;

  private:
    // False when the cell does not read as its column's type.
    bool readCell(const InputColumn& column, const std::string& cell, RowReading& out) const;
    bool leavesItsFieldAlone(const InputColumn& column, std::span<const std::string> cells) const;
    std::string emptyButNeeded(std::span<const std::string> cells,
                               const calc::CalculationFields& fields) const;
    // The column of an input, or nothing when the header has none.
    std::optional<std::size_t> columnOf(calc::Input input) const;
    // The row's cell of an input, or nothing when the header has no column for it.
    const std::string* cellOf(calc::Input input, std::span<const std::string> cells) const;

    const Header& header_;
    std::chrono::year_month_day today_;
    calc::CalculationFields startUp_;
    std::array<std::optional<std::size_t>, calc::InputCount> inputCells_;
};

} // namespace batch
