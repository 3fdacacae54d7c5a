#pragma once
// The output of a batch run: CSV in UTF-8 with a byte order mark, LF line ends, one row for each
// input row. Each result column holds the text the main window shows for that output after the
// same calculation (empty where the calculation did not write it); the *_msv columns hold the
// doses behind those texts in full precision; then the caution the window shows beside the
// verdict, then the plain answer: the added doses of the coming year and until 18 in
// full precision, the reference band and the paragraph the window shows. The texts a row brings
// with it (its id, and its status, which may quote a cell) are made safe for spreadsheets: one that
// begins like a formula (= + - @, a tab or a carriage return) and is not a number gets a leading
// apostrophe, as the OWASP guidance on CSV injection recommends. The figures are never changed.
#include "calc/calculator.h"
#include "fallible/result.h"

#include <chrono>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace batch {

using WriteBytes = std::function<fallible::Result<void>(std::string_view bytes)>;

inline constexpr const char* CompletedStatus = "完了";

// The names of the output columns, in order, without the echo of the inputs.
std::span<const std::string> outputColumnNames();

// Writing each row's inputs after its id and status (input_echo.h): the dates of the time points
// count from `today`.
struct InputEcho {
    std::chrono::year_month_day today;
};

// The columns besides the results: cells of the input carried after the id (--keep), and the
// columns picked and ordered (--columns).
struct OutputLayout {
    std::vector<std::string> kept; // their names, in the order their cells come
    // The columns after the id and the status, in this order; empty for every column. Naming the id
    // or the status changes nothing: they always come first.
    std::vector<std::string> columns;
};

// Every column a run writes when no column is picked: the id, the kept columns, the status, the
// inputs read where they are echoed, then the results.
std::vector<std::string> writtenColumnNames(const OutputLayout& layout, bool echoInputs);

// The positions in writtenColumnNames of the columns `layout` picks, the id and the status first;
// empty when it picks none, so that every column is written. Fails with one line of Japanese for
// a name the run does not write, listing those it does, or for a name given twice.
fallible::Result<std::vector<std::size_t>> pickedColumns(const OutputLayout& layout,
                                                         bool echoInputs);

class ResultWriter {
  public:
    // `layout` must pick only columns the run writes (pickedColumns).
    explicit ResultWriter(WriteBytes write, std::optional<InputEcho> echo = std::nullopt,
                          OutputLayout layout = {});

    void writeHeader();
    // A row that got a calculation: its status is the calculation's ending. `kept` are the row's
    // cells of the kept columns.
    void writeCalculated(std::string_view id, const calc::CalculationOutcome& outcome,
                         std::span<const std::string> kept = {});
    // A row that did not read: its status is the input error, every result is empty.
    void writeUnread(std::string_view id, std::string_view error,
                     std::span<const std::string> kept = {});
    // Hands what is buffered to the output. Fails when this or an earlier write failed; nothing
    // is handed on after a failure.
    fallible::Result<void> flush();
    // False once a write has failed.
    bool writing() const { return !failure_; }

  private:
    void appendIdAndStatus(std::string_view id, std::span<const std::string> kept,
                           std::string_view status);
    static constexpr std::size_t AnswerColumns = 4;
    void appendAnswer(const std::optional<calc::PlainAnswer>& answer);
    void emptyCells(std::size_t count);
    void endRow();
    void keepPickedCells();
    // Writes the buffer out; a failure is kept for flush to report.
    void handOn();

    WriteBytes write_;
    std::optional<InputEcho> echo_;
    OutputLayout layout_;
    std::vector<std::size_t> picked_; // empty: every column
    std::string buffer_;
    std::size_t rowStart_ = 0; // where the row being written begins in the buffer
    std::string row_;          // the row being cut, when columns are picked
    std::vector<std::string_view> cells_;
    std::optional<std::string> failure_;
};

// A text as one CSV field: quoted, with its quotes doubled, when it holds a comma, a quote or a
// line break.
void appendCsvField(std::string& out, std::string_view text);

// The shortest text that reads back to the same double.
std::string numberText(double value);

// Whether a spreadsheet would take `text` for a formula: it begins with = + - @, a tab or a
// carriage return and does not read as a number.
bool looksLikeFormula(std::string_view text);

} // namespace batch
