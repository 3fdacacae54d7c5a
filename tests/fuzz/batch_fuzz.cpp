// The batch reader and row reader on arbitrary bytes: a whole run never crashes; an input is
// either refused before anything is written or gives a UTF-8 output with one row of the full
// width for every data row, each row counted once.
#include "batch/batch_run.h"
#include "batch/csv_reader.h"
#include "batch/text_encoding.h"
#include "tests/fuzz/shown_text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

batch::ReadBytes readFrom(std::string_view bytes) {
    return [bytes](char* buffer, std::size_t size) mutable -> fallible::Result<std::size_t> {
        const std::size_t count = std::min(size, bytes.size());
        std::memcpy(buffer, bytes.data(), count);
        bytes.remove_prefix(count);
        return count;
    };
}

// The first byte chooses the encoding option: detected, UTF-8 or CP932.
std::optional<batch::Encoding> encodingChosenBy(std::uint8_t choice) {
    switch (choice % 3) {
    case 1:
        return batch::Encoding::Utf8;
    case 2:
        return batch::Encoding::Cp932;
    default:
        return std::nullopt;
    }
}

void checkOutput(const std::string& output, const batch::BatchCounts& counts) {
    fuzz::expect(counts.completed + counts.stopped + counts.unread + counts.faults == counts.rows,
                 "every row is counted once");
    fuzz::expect(output.starts_with(batch::Utf8ByteOrderMark), "the output starts with a BOM");
    fuzz::expect(batch::isValidUtf8(output), "the output is UTF-8", output);
    batch::CsvReader reader(readFrom(std::string_view(output).substr(3)));
    batch::CsvRecord record;
    std::int64_t records = 0;
    while (reader.next(record)) {
        ++records;
        fuzz::expect(!record.unclosedQuote, "the output's quotes are closed");
        fuzz::expect(record.cells.size() == batch::outputColumnNames().size(),
                     "every output row has every column");
    }
    fuzz::expect(records == counts.rows + 1, "one output row for each data row");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const batch::BatchOptions options{std::chrono::year(2024) / std::chrono::June / 1,
                                      encodingChosenBy(data[0])};
    std::string output;
    const fallible::Result<batch::BatchCounts> counts =
        batch::runBatch(readFrom(input), options, [&output](std::string_view bytes) {
            output += bytes;
            return fallible::success();
        });
    if (counts)
        checkOutput(output, *counts);
    else
        fuzz::expect(output.empty(), "a refused input writes nothing");
    return 0;
}
