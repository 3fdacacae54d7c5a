#pragma once
// A calculation kept as a file: a CSV file in halvenor-batch's input format, one case a row. The
// window reads it through the batch's own reader, so that a file the batch reads opens with the
// values the batch reads, and a file or row it refuses is refused in the batch's words.
#include "batch/columns.h"
#include "batch/csv_reader.h"
#include "batch/row_reader.h"
#include "batch/text_encoding.h"
#include "fallible/result.h"

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace cases {

// One data row of a case file, as it is listed to choose from.
struct CaseRow {
    std::int64_t number = 0; // as a spreadsheet numbers it, the header being row 1
    std::string id;          // empty for a row that is not whole, as the batch leaves it
    // The row's cells, each ended by a NUL byte, which no cell of a whole row holds; empty for a
    // row that is not whole. Kept packed so that a file of many rows costs little more than its
    // size.
    std::string cells;
    fallible::Result<void> checked; // fails with why the row is not whole, in the batch's words
};

// The id of a whole row, from the cell of the id column if the file has one.
using batch::idOf;

class CaseFile {
  public:
    // The regular file at `path` read whole. Fails with the batch's one-line message when the file
    // cannot be read or its header cannot be used.
    static fallible::Result<CaseFile> read(const std::string& path);
    static fallible::Result<CaseFile> readFrom(const batch::ReadBytes& bytes);

    const std::vector<CaseRow>& rows() const { return rows_; }
    const batch::Header& header() const { return header_; }
    batch::Encoding encoding() const { return encoding_; }

    // What the row enters, as halvenor-batch reads it on the day `today`: the window's fields with
    // the row's values (its dates as day offsets from `today`), or the row's error naming the row,
    // the column and what is wrong.
    fallible::Result<batch::RowReading> readRow(const CaseRow& row,
                                                std::chrono::year_month_day today) const;

  private:
    batch::Header header_;
    batch::Encoding encoding_ = batch::Encoding::Utf8;
    std::vector<CaseRow> rows_;
};

} // namespace cases
