#pragma once
// A whole batch run: the header, then each row read, calculated as the main window would
// calculate it and written out, one row at a time.
#include "batch/csv_reader.h"
#include "batch/result_writer.h"
#include "batch/text_encoding.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>

namespace batch {

struct BatchOptions {
    std::chrono::year_month_day today; // the day the day offsets count from
    std::optional<Encoding> encoding;  // detected from the input's start when not given
};

struct BatchCounts {
    std::int64_t rows = 0;      // data rows, blank lines not counted
    std::int64_t completed = 0; // the calculation ran to its end
    std::int64_t stopped = 0;   // the calculation stopped at an input check
    std::int64_t unread = 0;    // the row had an input error: no calculation
    std::int64_t faults = 0;    // the calculation ended in a floating-point fault
};

// The input cannot be used at all (no header, an unknown column); the message is one line of
// Japanese.
class InputRefused : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Called every few hundred rows with the counts so far and the input bytes read.
using ProgressReport = std::function<void(const BatchCounts& counts, std::uint64_t bytesRead)>;

// Reads the whole input and writes the whole output. Throws InputRefused before writing anything
// when the header cannot be used; exceptions of `write` pass through.
BatchCounts runBatch(const ReadBytes& read, const BatchOptions& options, const WriteBytes& write,
                     const ProgressReport& progress = {});

} // namespace batch
