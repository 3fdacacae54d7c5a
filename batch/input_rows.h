#pragma once
// The rows of a batch input as the batch reads them, one at a time: the encoding chosen by the
// evidence in the input's start (or given), the header read and checked, and each data row checked
// whole (not cut off, within the limits, as wide as the header, no NUL byte) and decoded to UTF-8.
// halvenor-batch runs its calculation on these rows; the window's case files are read through the
// same reader, so that both accept and refuse the same files with the same words.
#include "batch/columns.h"
#include "batch/csv_reader.h"
#include "batch/text_encoding.h"
#include "fallible/result.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace batch {

// What a batch keeps of its input at most, so that its memory stays small whatever it is given. A
// row past a limit is an error of its own, named in its status; the next row reads normally. A
// header past its limit refuses the input.
inline constexpr std::size_t MaxCellBytes = std::size_t{1} << 20;
inline constexpr std::size_t MaxRowBytes = std::size_t{4} << 20;
inline constexpr std::size_t MaxHeaderBytes = std::size_t{64} << 10;

// One data row: its record (its place counted in the input's bytes, a byte order mark included),
// with cells decoded to UTF-8 when `checked` holds, or why the record
// cannot be read as a row ("3行目 ID: 文字コードUTF-8として読めません").
struct InputRow {
    CsvRecord record;
    fallible::Result<void> checked;
};

class InputRows {
  public:
    // Reads the input's start and its header. Fails with one line of Japanese when the header
    // cannot be used (an unknown column, no header at all) or the input cannot be read.
    // `other` are the columns the header may have besides the calculation's inputs.
    static fallible::Result<std::unique_ptr<InputRows>>
    open(ReadBytes read, std::optional<Encoding> encoding, const OtherColumns& other = {});
    ~InputRows();
    InputRows(const InputRows&) = delete;
    InputRows& operator=(const InputRows&) = delete;

    Encoding encoding() const { return encoding_; }
    const Header& header() const { return header_; }

    // The next data row, blank lines skipped; false at the end of the input or when it could not
    // be read (see status). The row's cells stay valid until the next call.
    bool next(InputRow& row);
    // Why the input could not be read, once next has returned false for it.
    fallible::Result<void> status() const { return reader_.status(); }
    // Bytes taken from the input so far.
    std::uint64_t bytesRead() const { return reader_.bytesRead(); }
    // Records read so far, the header and blank lines included: the number of the last one.
    std::int64_t recordsRead() const { return reader_.recordsRead(); }
    // Whether the last record read ended inside a quoted field (also a blank-looking one).
    bool lastEndedInsideQuotes() const { return lastEndedInsideQuotes_; }

  private:
    class SampledInput;
    InputRows(ReadBytes read, std::optional<Encoding> encoding);
    fallible::Result<Header> readHeaderRecord(const OtherColumns& other);
    fallible::Result<void> checkRecord(CsvRecord& record);

    std::unique_ptr<SampledInput> input_;
    Encoding encoding_;
    CsvReader reader_;
    FieldDecoder decoder_;
    Header header_;
    bool lastEndedInsideQuotes_ = false;
};

} // namespace batch
