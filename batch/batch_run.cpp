/*
 * Runs a whole batch. It first checks that the requested output columns can be written, then opens
 * the input rows with the kept columns and writes the header. Each row is then either recorded as
 * unread, with the reason, or calculated and written with its outcome, and each row is tallied
 * into BatchCounts. Reading stops once the writer stops writing. Input and output errors are
 * checked only after the loop, input first, so a read failure is reported even when the flush
 * would also fail.
 */
#include "batch/batch_run.h"

#include "batch/row_reader.h"

namespace batch {
namespace {

// Progress is reported when the row count is a multiple of this, after rows 512, 1024 and so on,
// so a run of 511 rows reports nothing.
constexpr std::int64_t ProgressInterval = 512;

void count(BatchCounts& counts, calc::Ending ending) {
    switch (ending) {
    case calc::Ending::Completed:
        ++counts.completed;
        break;
    case calc::Ending::BelowBackground:
    case calc::Ending::ReadingIncreases:
    case calc::Ending::MixSharesOutOfRange:
        ++counts.stopped;
        break;
    case calc::Ending::FloatingPointFault:
        ++counts.faults;
        break;
    }
}

} // namespace

fallible::Result<BatchCounts> runBatch(const ReadBytes& read, const BatchOptions& options,
                                       const WriteBytes& write, const ProgressReport& progress) {
    const OutputLayout layout{options.keep, options.columns};
    // Only whether the layout can be written matters here; the picked columns are discarded, and a
    // failure returns before any input is opened.
    if (fallible::Result<std::vector<std::size_t>> picked =
            pickedColumns(layout, options.echoInputs);
        !picked)
        return fallible::Failure{picked.error()};
    // keepOffered is set, so a header refused for an unknown column points the user to --keep.
    fallible::Result<std::unique_ptr<InputRows>> opened =
        InputRows::open(read, options.encoding, {options.keep, true});
    if (!opened)
        return fallible::Failure{opened.error()};
    // The unique_ptr held by opened owns the rows until the function returns; input only refers to
    // them.
    InputRows& input = *opened.value();
    const RowReader rows(input.header(), options.today);
    ResultWriter writer(write,
                        options.echoInputs ? std::optional<InputEcho>(InputEcho{options.today})
                                           : std::nullopt,
                        layout);
    writer.writeHeader();

    BatchCounts counts;
    InputRow record;
    RowReading row;
    // writing() is tested first, so no further row is read once output has stopped.
    while (writer.writing() && input.next(record)) {
        ++counts.rows;
        if (!record.checked) {
            ++counts.unread;
            // The record's cells could not be split into a row, so there is no id and no kept cell
            // to write with it.
            writer.writeUnread({}, record.checked.error());
        } else if (fallible::Result<void> rowRead =
                       rows.read(record.record.cells, record.record.number, row);
                   !rowRead) {
            ++counts.unread;
            writer.writeUnread(row.id, rowRead.error(), row.kept);
        } else {
            const calc::CalculationOutcome outcome = calc::runCalculation(row.fields, {});
            count(counts, outcome.ending);
            writer.writeCalculated(row.id, outcome, row.kept);
        }
        if (progress && counts.rows % ProgressInterval == 0)
            progress(counts, input.bytesRead());
    }
    if (fallible::Result<void> status = input.status(); !status)
        return fallible::Failure{status.error()};
    if (fallible::Result<void> written = writer.flush(); !written)
        return fallible::Failure{written.error()};
    return counts;
}

} // namespace batch
