#pragma once
// Reads CSV records (RFC 4180: quoted fields, doubled quotes, commas and line breaks inside
// quotes, CRLF, LF or CR line ends) from a stream of bytes, one record at a time, so that memory
// does not grow with the number of records. Bytes are passed through as they are: decoding is
// done on the fields afterwards. Limits on a field, a record and the number of fields kept bound
// the memory also for one endless line: past them the record is still read to its end, so that
// the next one reads normally, but what lies beyond is not kept.
#include "fallible/result.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace batch {

// Fills `buffer` with up to `size` bytes; returns how many, 0 at the end of the input, or why the
// input could not be read.
using ReadBytes = std::function<fallible::Result<std::size_t>(char* buffer, std::size_t size)>;

struct CsvLimits {
    static constexpr std::size_t None = std::numeric_limits<std::size_t>::max();
    std::size_t fieldBytes = None;
    std::size_t recordBytes = None; // the fields' bytes and the commas between them
    std::size_t keptFields = None;  // fields after these are counted, not kept
    // Ends the record where it passes its byte limit instead of reading on to its end: for a
    // record past which the input is refused (a header), so that an endless one is not read.
    bool stopAtRecordLimit = false;
};

struct CsvRecord {
    std::int64_t number = 0;      // 1 for the first record of the input (the header)
    bool unclosedQuote = false;   // the input ended inside a quoted field
    std::span<std::string> cells; // the fields kept
    std::size_t fieldCount = 0;   // every field of the record, kept or not
    // The first field cut short at the field limit; its cell keeps the field's first bytes.
    std::optional<std::size_t> longField;
    // The record passed its limit: what came after that point was not kept.
    bool longRecord = false;
    // Where the record lies in the input, its line end included: [start, end).
    std::uint64_t start = 0;
    std::uint64_t end = 0;

    // A line with nothing on it.
    bool blank() const { return fieldCount == 1 && cells.size() == 1 && cells[0].empty(); }
};

class CsvReader {
  public:
    explicit CsvReader(ReadBytes read, std::size_t blockSize = 1 << 16);

    // For the records read from now on.
    void setLimits(const CsvLimits& limits) { limits_ = limits; }
    // The next record, or false at the end of the input or when it could not be read (see
    // status). The record's cells stay valid until the next call.
    bool next(CsvRecord& record);
    // Why the input could not be read, once next has returned false for it.
    fallible::Result<void> status() const;
    // Bytes taken from the input so far.
    std::uint64_t bytesRead() const { return bytesRead_; }
    // Records read so far, blank lines included: the number of the last one.
    std::int64_t recordsRead() const { return records_; }

  private:
    // Where the next byte lies in the input.
    std::uint64_t position() const { return bytesRead_ - static_cast<std::uint64_t>(end_ - next_); }
    bool stoppedAtLimit(const CsvRecord& record) const {
        return record.longRecord && limits_.stopAtRecordLimit;
    }
    bool fill();
    bool atEnd();
    void startField(CsvRecord& record);
    // Adds bytes of the current field, or a comma, to the record, keeping what the limits allow.
    void take(CsvRecord& record, const char* from, const char* to);
    void countComma(CsvRecord& record);
    void readQuoted(CsvRecord& record);
    // Reads up to a comma or a line end; true when the record goes on with another field.
    bool readPlain(CsvRecord& record);

    ReadBytes read_;
    std::vector<char> block_;
    const char* next_ = nullptr;
    const char* end_ = nullptr;
    bool exhausted_ = false;
    std::optional<std::string> readFailure_;
    std::uint64_t bytesRead_ = 0;
    std::int64_t records_ = 0;
    CsvLimits limits_;
    std::vector<std::string> fields_; // kept between records so their storage is reused
    std::size_t used_ = 0;
    std::string* field_ = nullptr; // the field being read, if it is kept
    std::size_t recordBytes_ = 0;
};

} // namespace batch
