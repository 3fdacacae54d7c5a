#include "cases/case_store.h"

#include "cases/case_file.h"

#include "batch/csv_reader.h"
#include "batch/input_cells.h"
#include "batch/input_file.h"
#include "batch/input_rows.h"
#include "batch/output_file.h"
#include "batch/result_writer.h"
#include "batch/row_reader.h"
#include "batch/system_error.h"
#include "batch/text_encoding.h"
#include "calc/inputs.h"
#include "calc/mix_percent.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <sys/stat.h>
#include <unistd.h>

namespace cases {
namespace {

using calc::InputDescription;
using calc::InputKind;

constexpr std::int64_t SavedRowNumber = 2;

// What the batch read back for an input, for a message.
std::string valueText(const InputDescription& input, const calc::CalculationFields& fields,
                      const calc::ExposureInputs& read) {
    if (input.kind != InputKind::OptionalDayOffset && calc::hasText(input))
        return fields[input.input].text;
    return batch::numberText(calc::numberRead(input, read));
}

bool hasColumn(const batch::Header& header, const InputDescription* input) {
    return std::any_of(
        header.columns.begin(), header.columns.end(), [input](const batch::InputColumn* column) {
            // Of the columns without an input, only the id's counts.
            return column->input == input &&
                   (input != nullptr || column->kind == batch::CellKind::PassedThrough);
        });
}

bool sameOutcome(const calc::CalculationOutcome& a, const calc::CalculationOutcome& b) {
    return a.ending == b.ending && a.message == b.message && a.writes == b.writes &&
           a.caution == b.caution;
}

// Why a row whose inputs read back the same still calculates other texts: a text the calculation
// shows as it was typed (the constant rate shows the first reading's text) did not read, and the
// cell holds the value used instead.
std::string replacedTextError(const batch::Header& header, const std::vector<std::string>& cells,
                              const Case& inputs) {
    for (std::size_t i = 0; i < header.columns.size(); ++i) {
        const InputDescription* input = header.columns[i]->input;
        if (input != nullptr && input->kind != InputKind::OptionalDayOffset &&
            calc::hasText(*input) && cells[i] != inputs.fields[input->input].text)
            return std::string(input->title) + ": 「" + inputs.fields[input->input].text +
                   "」は数値として読めないため書けません";
    }
    return "計算の結果が変わるため書けません";
}

// Reads the cells back as halvenor-batch will, and fails when it would read a value other than the
// one the calculation used, or calculate other texts. A column the header lacks is needed only
// where the batch's start-up value is not the window's: those are named together.
fallible::Result<void> readsBackTheSame(const batch::Header& header,
                                        const std::vector<std::string>& cells, const Case& inputs,
                                        const calc::ExposureInputs& read) {
    batch::RowReading back;
    if (fallible::Result<void> readBack =
            batch::RowReader(header, inputs.today).read(cells, SavedRowNumber, back);
        !readBack)
        return fallible::Failure{readBack.error()};
    const calc::ExposureInputs again = calc::readExposureInputs(back.fields);
    std::vector<std::string> missing;
    if (!inputs.id.empty() && !hasColumn(header, nullptr))
        missing.emplace_back("ID");
    std::optional<std::string> differing;
    for (const InputDescription& input : calc::Inputs) {
        if (!input.readBy(read.Method))
            continue;
        const bool given = input.given == nullptr || read.*input.given;
        const bool givenAgain = input.given == nullptr || again.*input.given;
        if (given == givenAgain &&
            (!given || calc::numberRead(input, read) == calc::numberRead(input, again)))
            continue;
        if (!hasColumn(header, &input))
            missing.emplace_back(input.title);
        else if (!differing)
            differing = std::string(input.title) + ": 「" + valueText(input, inputs.fields, read) +
                        "」が「" + valueText(input, back.fields, again) +
                        "」と読まれ、計算が変わるため書けません";
    }
    if (!missing.empty()) {
        std::string names;
        for (const std::string& name : missing)
            names += (names.empty() ? "" : "、") + name;
        return fallible::Failure{"見出し行に次の列がありません: " + names};
    }
    if (differing)
        return fallible::Failure{*differing};
    if (!sameOutcome(calc::runCalculation(inputs.fields, {}),
                     calc::runCalculation(back.fields, {})))
        return fallible::Failure{replacedTextError(header, cells, inputs)};
    return fallible::success();
}

std::string csvLine(std::span<const std::string> cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            line += ',';
        batch::appendCsvField(line, cells[i]);
    }
    return line;
}

// Every column, titled as the window titles its input, in the order of the inputs.
batch::Header fullHeader() {
    batch::Header header;
    for (const batch::InputColumn& column : batch::inputColumns()) {
        header.columns.push_back(&column);
        header.titles.emplace_back(column.japanese);
    }
    return header;
}

// The same header with the two shares in the other order: the later share column is the one whose
// text stands, the earlier one getting its complement.
batch::Header sharesSwapped(batch::Header header) {
    const auto isShare = [](const batch::InputColumn* column) {
        return column->input != nullptr && calc::complementOf(column->input->input).has_value();
    };
    const auto first = std::find_if(header.columns.begin(), header.columns.end(), isShare);
    const auto second = first == header.columns.end()
                            ? first
                            : std::find_if(first + 1, header.columns.end(), isShare);
    if (second != header.columns.end()) {
        const auto at = [&](auto column) {
            return static_cast<std::size_t>(column - header.columns.begin());
        };
        std::swap(header.titles[at(first)], header.titles[at(second)]);
        std::iter_swap(first, second);
    }
    return header;
}

fallible::Result<void> replaceFile(const std::string& path, std::string_view bytes) {
    fallible::Result<std::unique_ptr<batch::OutputFile>> opened = batch::OutputFile::open(path);
    if (!opened)
        return fallible::Failure{opened.error()};
    batch::OutputFile& output = *opened.value();
    if (fallible::Result<void> written = output.write(bytes); !written)
        return written;
    return output.commit();
}

// Reads up to `size` bytes at `offset`, fewer only at the end of the file.
fallible::Result<std::string> bytesAt(const batch::InputFile& file, std::uint64_t offset,
                                      std::size_t size) {
    std::string bytes(size, '\0');
    std::size_t filled = 0;
    while (filled < size) {
        const ssize_t got = ::pread(file.descriptor(), bytes.data() + filled, size - filled,
                                    static_cast<off_t>(offset + filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return fallible::Failure{file.subject() +
                                     "を読めません: " + batch::systemReason(errno)};
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return bytes;
}

// How the rows of a file end, from its first line end outside quotes in its start, which holds the
// header; a file without one gets LF.
std::string lineEndOf(std::string_view start) {
    bool quoted = false;
    for (std::size_t i = 0; i < start.size(); ++i) {
        const char c = start[i];
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == '\n')
            return "\n";
        else if (!quoted && c == '\r')
            return i + 1 < start.size() && start[i + 1] == '\n' ? "\r\n" : "\r";
    }
    return "\n";
}

bool isLineEnd(char c) {
    return c == '\n' || c == '\r';
}

// The row as it is written: its cells in the file's encoding, named by their column on failure.
fallible::Result<std::string> encodedRow(const batch::Header& header, batch::Encoding encoding,
                                         const std::vector<std::string>& cells) {
    std::vector<std::string> encoded;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        fallible::Result<std::string> cell = batch::encodeAs(encoding, cells[i]);
        if (!cell)
            return fallible::Failure{header.titles[i] + ": " + cell.error()};
        encoded.push_back(std::move(cell).value());
    }
    return csvLine(encoded);
}

// What is known of a file once its rows are read.
struct ReadTarget {
    std::int64_t records = 0; // blank lines included
    std::string lineEnd;
    std::optional<batch::CsvRecord> sameId; // the first row of the case's id, its cells dropped
    struct stat status {};                  // after reading, to see a change while asked
};

// The rows of the open file, read to their end in bounded blocks: refused when the last one is
// inside quotes, which a row added after it would join.
fallible::Result<ReadTarget> readTarget(const batch::InputFile& file, batch::InputRows& rows,
                                        const std::string& id) {
    ReadTarget target;
    batch::InputRow row;
    while (rows.next(row))
        if (!target.sameId && !id.empty() && row.checked &&
            idOf(rows.header(), row.record.cells) == id) {
            target.sameId = row.record;
            target.sameId->cells = {};
        }
    if (fallible::Result<void> status = rows.status(); !status)
        return fallible::Failure{status.error()};
    if (rows.lastEndedInsideQuotes())
        return fallible::Failure{"最後の行の引用符が閉じられていません"};
    target.records = rows.recordsRead();
    const fallible::Result<std::string> start =
        bytesAt(file, 0, batch::MaxHeaderBytes + batch::Utf8ByteOrderMark.size() + 2);
    if (!start)
        return fallible::Failure{start.error()};
    target.lineEnd = lineEndOf(*start);
    if (::fstat(file.descriptor(), &target.status) != 0)
        return fallible::Failure{file.subject() + "を読めません: " + batch::systemReason(errno)};
    return target;
}

// Records in the file's bytes from `from` to `to`: rows another program appended after the file
// was read.
std::int64_t recordsBetween(const batch::InputFile& file, std::uint64_t from, std::uint64_t to) {
    batch::CsvReader reader(
        [&file, &from, to](char* buffer, std::size_t size) -> fallible::Result<std::size_t> {
            const std::size_t wanted =
                static_cast<std::size_t>(std::min<std::uint64_t>(size, to - from));
            const fallible::Result<std::string> bytes = bytesAt(file, from, wanted);
            if (!bytes)
                return fallible::Failure{bytes.error()};
            std::memcpy(buffer, bytes->data(), bytes->size());
            from += bytes->size();
            return bytes->size();
        });
    reader.setLimits({0, 0, 0});
    batch::CsvRecord record;
    while (reader.next(record)) {
    }
    return reader.recordsRead();
}

// Appends the row to the file's end in one write, its last row ended first where it lacks its
// line end, and returns the row's number. A write that stops half-way is cut off again, so that
// the file stays as it was.
fallible::Result<std::int64_t> appendRow(const batch::InputFile& file, const ReadTarget& target,
                                         const std::string& row) {
    const std::string& lineEnd = target.lineEnd;
    const int descriptor = file.descriptor();
    const auto failure = [&file](int error) {
        return fallible::Failure{file.subject() +
                                 "に書き込めません: " + batch::systemReason(error)};
    };
    struct stat status {};
    if (::fstat(descriptor, &status) != 0)
        return failure(errno);
    std::string bytes = row + lineEnd;
    if (status.st_size > 0) {
        const fallible::Result<std::string> last =
            bytesAt(file, static_cast<std::uint64_t>(status.st_size) - 1, 1);
        if (!last)
            return fallible::Failure{last.error()};
        if (!last->empty() && !isLineEnd(last->back()))
            bytes = lineEnd + bytes;
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            const int error = errno;
            // Appended, the bytes written end where the file's offset now stands.
            const off_t end = ::lseek(descriptor, 0, SEEK_CUR);
            const bool takenBack =
                written == 0 || (end >= static_cast<off_t>(written) &&
                                 ::ftruncate(descriptor, end - static_cast<off_t>(written)) == 0);
            if (!takenBack)
                return fallible::Failure{failure(error).error +
                                         " (書きかけの行がファイルの最後に残っています)"};
            return failure(error);
        }
        written += static_cast<std::size_t>(count);
    }
    if (::fsync(descriptor) != 0)
        return failure(errno);
    // Appended, the row starts where the bytes written end less their number; rows others
    // appended since the file was read lie before it.
    const off_t end = ::lseek(descriptor, 0, SEEK_CUR);
    const auto readEnd = static_cast<std::uint64_t>(target.status.st_size);
    const std::uint64_t start = end < 0 ? readEnd : static_cast<std::uint64_t>(end) - written;
    const std::int64_t others = start > readEnd ? recordsBetween(file, readEnd, start) : 0;
    return target.records + others + 1;
}

// Copies the file's bytes from `from` up to `to` (or its end) into the output, a block at a time.
fallible::Result<void> copyBytes(const batch::InputFile& file, batch::OutputFile& output,
                                 std::uint64_t from, std::optional<std::uint64_t> to) {
    constexpr std::size_t Block = std::size_t{1} << 16;
    while (!to || from < *to) {
        const std::size_t size =
            to ? static_cast<std::size_t>(std::min<std::uint64_t>(Block, *to - from)) : Block;
        const fallible::Result<std::string> bytes = bytesAt(file, from, size);
        if (!bytes)
            return fallible::Failure{bytes.error()};
        if (bytes->empty())
            return fallible::success();
        if (fallible::Result<void> written = output.write(*bytes); !written)
            return written;
        from += bytes->size();
    }
    return fallible::success();
}

// Whether the file was written to, or another file put under its name, since it was read.
bool changedSinceRead(const std::string& path, const batch::InputFile& file,
                      const struct stat& read) {
    struct stat now {};
    struct stat named {};
    return ::fstat(file.descriptor(), &now) != 0 || ::stat(path.c_str(), &named) != 0 ||
           named.st_dev != now.st_dev || named.st_ino != now.st_ino ||
           now.st_size != read.st_size || now.st_mtim.tv_sec != read.st_mtim.tv_sec ||
           now.st_mtim.tv_nsec != read.st_mtim.tv_nsec;
}

// Writes the file anew with `row` in place of the record `old`, its line end and every other byte
// kept, through a temporary file renamed over it; refused when the file changed since it was read.
fallible::Result<void> replaceRow(const std::string& path, const batch::InputFile& file,
                                  const ReadTarget& target, const std::string& row) {
    const batch::CsvRecord& old = *target.sameId;
    const std::size_t endBytes = static_cast<std::size_t>(std::min<std::uint64_t>(2, old.end));
    const fallible::Result<std::string> end = bytesAt(file, old.end - endBytes, endBytes);
    if (!end)
        return fallible::Failure{end.error()};
    std::uint64_t contentEnd = old.end;
    if (end->ends_with("\r\n"))
        contentEnd -= 2;
    else if (!end->empty() && isLineEnd(end->back()))
        contentEnd -= 1;
    fallible::Result<std::unique_ptr<batch::OutputFile>> opened = batch::OutputFile::open(path);
    if (!opened)
        return fallible::Failure{opened.error()};
    batch::OutputFile& output = *opened.value();
    if (fallible::Result<void> before = copyBytes(file, output, 0, old.start); !before)
        return before;
    if (fallible::Result<void> written = output.write(row); !written)
        return written;
    if (fallible::Result<void> after = copyBytes(file, output, contentEnd, std::nullopt); !after)
        return after;
    if (changedSinceRead(path, file, target.status))
        return fallible::Failure{file.subject() +
                                 "は読み込んだ後に変更されたため、行を置き換えませんでした"};
    return output.commit();
}

} // namespace

fallible::Result<std::vector<std::string>> caseCells(const batch::Header& header,
                                                     const Case& inputs) {
    const calc::ExposureInputs read = calc::readExposureInputs(inputs.fields);
    std::vector<std::string> cells;
    for (const batch::InputColumn* column : header.columns) {
        if (column->input == nullptr) {
            // A column without a title, after the last one, stays empty.
            cells.push_back(column->kind == batch::CellKind::PassedThrough ? inputs.id
                                                                           : std::string());
            continue;
        }
        fallible::Result<std::string> cell = batch::fieldCell(
            *column->input, inputs.fields[column->input->input], read, inputs.today);
        if (!cell)
            return fallible::Failure{cell.error()};
        cells.push_back(std::move(cell).value());
    }
    if (fallible::Result<void> same = readsBackTheSame(header, cells, inputs, read); !same)
        return fallible::Failure{same.error()};
    return cells;
}

fallible::Result<std::int64_t> saveCase(const std::string& path, const Case& inputs) {
    batch::Header header = fullHeader();
    fallible::Result<std::vector<std::string>> cells = caseCells(header, inputs);
    if (!cells) {
        // Shares that the usual order cannot give may be given by the other order.
        batch::Header swapped = sharesSwapped(header);
        fallible::Result<std::vector<std::string>> swappedCells = caseCells(swapped, inputs);
        if (!swappedCells)
            return fallible::Failure{cells.error()};
        header = std::move(swapped);
        cells = std::move(swappedCells);
    }
    const std::string bytes = std::string(batch::Utf8ByteOrderMark) + csvLine(header.titles) +
                              "\n" + csvLine(*cells) + "\n";
    if (fallible::Result<void> written = replaceFile(path, bytes); !written)
        return fallible::Failure{written.error()};
    return SavedRowNumber;
}

fallible::Result<std::optional<std::int64_t>> addCase(const std::string& path, const Case& inputs,
                                                      const SameIdQuestion& ask) {
    const fallible::Result<std::unique_ptr<batch::InputFile>> opened =
        batch::InputFile::open(path, batch::InputUse::RegularFileToAppendTo);
    if (!opened)
        return fallible::Failure{opened.error()};
    const batch::InputFile& file = *opened.value();
    const fallible::Result<std::unique_ptr<batch::InputRows>> rows =
        batch::InputRows::open(file.reader(), std::nullopt);
    if (!rows)
        return fallible::Failure{rows.error()};
    const batch::Header& header = rows.value()->header();
    const fallible::Result<std::vector<std::string>> cells = caseCells(header, inputs);
    if (!cells)
        return fallible::Failure{cells.error()};
    const fallible::Result<std::string> row = encodedRow(header, rows.value()->encoding(), *cells);
    if (!row)
        return fallible::Failure{row.error()};
    const fallible::Result<ReadTarget> target = readTarget(file, *rows.value(), inputs.id);
    if (!target)
        return fallible::Failure{target.error()};
    const SameIdAnswer answer =
        target->sameId && ask ? ask(target->sameId->number) : SameIdAnswer::AddAnother;
    if (answer == SameIdAnswer::Cancel)
        return std::optional<std::int64_t>();
    if (answer == SameIdAnswer::Replace) {
        if (fallible::Result<void> replaced = replaceRow(path, file, *target, *row); !replaced)
            return fallible::Failure{replaced.error()};
        return std::optional<std::int64_t>(target->sameId->number);
    }
    const fallible::Result<std::int64_t> appended = appendRow(file, *target, *row);
    if (!appended)
        return fallible::Failure{appended.error()};
    return std::optional<std::int64_t>(*appended);
}

} // namespace cases
