#pragma once
// The window's inputs written as a row of a case file, so that halvenor-batch reads back what the
// window's calculation read and writes, column for column, the texts the window shows. Files are
// written as halvenor-batch writes its output: through a temporary file in the same folder, renamed
// over the name only when complete, so that a failure leaves an earlier file as it was.
#include "batch/columns.h"
#include "calc/calculator.h"
#include "fallible/result.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace cases {

// What the window holds for one case.
struct Case {
    std::string id;
    calc::CalculationFields fields;
    std::chrono::year_month_day today; // the day of day offset 0
};

// The cells of the case under `header`, in its column order: the id, each text the batch reads as
// the window does (and, for one that would not read, the value the calculation used instead), each
// list's item by the window's name, each date as YYYY-MM-DD. Fails, naming the column, when the
// batch would read back a value other than the one the calculation used, or calculate other texts:
// a date outside the years 1 to 9999, a last day of stay that is no whole day, shares that this
// column order cannot give (the later share column rewrites the earlier one), a text shown as typed
// that does not read, or a column the header lacks whose value is not the batch's start-up one.
fallible::Result<std::vector<std::string>> caseCells(const batch::Header& header,
                                                     const Case& inputs);

// Writes the case as a new case file at `path`, replacing any file there: UTF-8 with a byte order
// mark and LF line ends as halvenor-batch writes, a header of every column titled as the window
// titles it, and the case's row. Returns the row's number (2).
fallible::Result<std::int64_t> saveCase(const std::string& path, const Case& inputs);

// What to do when the file already has a row of the case's id.
enum class SameIdAnswer { Replace, AddAnother, Cancel };
// Asked with the number of the first row of the case's id.
using SameIdQuestion = std::function<SameIdAnswer(std::int64_t row)>;

// Adds the case as one more row at the end of the case file at `path`, keeping its encoding, its
// column order and its line ends (a last row without its line end gets it first). The row is
// appended to the file itself, in one write, so that the file keeps its links and what others
// append to it; a write that fails half-way is taken back. Refuses, leaving the file as it was,
// what is no regular file, a file the process may not write, a file whose header does not read or
// lacks a column the case needs (see caseCells), or a case the file cannot hold (a character the
// file's encoding has not).
//
// When a row of the file has the case's (non-empty) id, `ask` chooses: another row is added,
// nothing is done (none is returned), or that row is replaced: the file is written anew, through
// a temporary file renamed over it, with every other byte as it was; refused when the file
// changed while it was asked. Without `ask` another row is added. Returns the number of the row
// written.
fallible::Result<std::optional<std::int64_t>> addCase(const std::string& path, const Case& inputs,
                                                      const SameIdQuestion& ask = {});

} // namespace cases
