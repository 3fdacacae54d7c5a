#pragma once
// Reads CSV records (RFC 4180: quoted fields, doubled quotes, commas and line breaks inside
// quotes, CRLF, LF or CR line ends) from a stream of bytes, one record at a time, so that memory
// does not grow with the number of records. Bytes are passed through as they are: decoding is
// done on the fields afterwards.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace batch {

// Fills `buffer` with up to `size` bytes; returns how many, 0 at the end of the input.
using ReadBytes = std::function<std::size_t(char* buffer, std::size_t size)>;

struct CsvRecord {
    std::int64_t number = 0;      // 1 for the first record of the input (the header)
    bool unclosedQuote = false;   // the input ended inside a quoted field
    std::span<std::string> cells; // the fields of this record

    // A line with nothing on it.
    bool blank() const { return cells.size() == 1 && cells[0].empty(); }
};

class CsvReader {
  public:
    explicit CsvReader(ReadBytes read, std::size_t blockSize = 1 << 16);

    // The next record, or false at the end of the input. The record's cells stay valid until the
    // next call.
    bool next(CsvRecord& record);
    // Bytes taken from the input so far.
    std::uint64_t bytesRead() const { return bytesRead_; }

  private:
    bool fill();
    bool atEnd();
    std::string& startField();
    void readQuoted(std::string& field, CsvRecord& record);
    // Reads up to a comma or a line end; true when the record goes on with another field.
    bool readPlain(std::string& field);

    ReadBytes read_;
    std::vector<char> block_;
    const char* next_ = nullptr;
    const char* end_ = nullptr;
    bool exhausted_ = false;
    std::uint64_t bytesRead_ = 0;
    std::int64_t records_ = 0;
    std::vector<std::string> fields_; // kept between records so their storage is reused
    std::size_t used_ = 0;
};

} // namespace batch
