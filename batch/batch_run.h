#pragma once
// A whole batch run: the header, then each row read, calculated as the main window would
// calculate it and written out, one row at a time.
#include "batch/csv_reader.h"
#include "batch/input_rows.h"
#include "batch/result_writer.h"
#include "batch/text_encoding.h"
#include "fallible/result.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace batch {

struct BatchOptions {
    std::chrono::year_month_day today;  // the day the day offsets count from
    std::optional<Encoding> encoding{}; // detected from the input's start when not given
    bool echoInputs = false;            // each row's inputs written before its results
    std::vector<std::string> keep{};    // input columns carried after the id, in this order
    std::vector<std::string> columns{}; // the output columns after id and status; empty: all
};

struct BatchCounts {
    std::int64_t rows = 0;      // data rows, blank lines not counted
    std::int64_t completed = 0; // the calculation ran to its end
    std::int64_t stopped = 0;   // the calculation stopped at an input check
    std::int64_t unread = 0;    // the row had an input error: no calculation
    std::int64_t faults = 0;    // the calculation ended in a floating-point fault
};

// Called every few hundred rows with the counts so far and the input bytes read.
using ProgressReport = std::function<void(const BatchCounts& counts, std::uint64_t bytesRead)>;

// Reads the whole input and writes the whole output. Fails with one line of Japanese when the
// columns asked for are not written (before the input is read), when the header cannot be used
// (an unknown column, a kept column missing, no header at all: nothing has been written then), when
// the input cannot be read or when the output cannot be written.
fallible::Result<BatchCounts> runBatch(const ReadBytes& read, const BatchOptions& options,
                                       const WriteBytes& write,
                                       const ProgressReport& progress = {});

} // namespace batch
