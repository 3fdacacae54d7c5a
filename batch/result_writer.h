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
#include "result/result.h"

#include <chrono>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace batch {

using WriteBytes = std::function<result::Result<void>(std::string_view bytes)>;

inline constexpr const char* CompletedStatus = "完了";

// The names of the output columns, in order, without the echo of the inputs.
std::span<const std::string> outputColumnNames();

// Writing each row's inputs after its id and status (input_echo.h): the dates of the time points
// count from `today`.
struct InputEcho {
    std::chrono::year_month_day today;
};

class ResultWriter {
  public:
    explicit ResultWriter(WriteBytes write, std::optional<InputEcho> echo = std::nullopt);

    void writeHeader();
    // A row that got a calculation: its status is the calculation's ending.
    void writeCalculated(std::string_view id, const calc::CalculationOutcome& outcome);
    // A row that did not read: its status is the input error, every result is empty.
    void writeUnread(std::string_view id, std::string_view error);
    // Hands what is buffered to the output. Fails when this or an earlier write failed; nothing
    // is handed on after a failure.
    result::Result<void> flush();
    // False once a write has failed.
    bool writing() const { return !failure_; }

  private:
    void appendIdAndStatus(std::string_view id, std::string_view status);
    static constexpr std::size_t AnswerColumns = 4;
    void appendAnswer(const std::optional<calc::PlainAnswer>& answer);
    void emptyCells(std::size_t count);
    void endRow();
    // Writes the buffer out; a failure is kept for flush to report.
    void handOn();

    WriteBytes write_;
    std::optional<InputEcho> echo_;
    std::string buffer_;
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
