#include "cases/case_store.h"

#include "batch/csv_reader.h"
#include "batch/input_file.h"
#include "batch/input_rows.h"
#include "batch/output_file.h"
#include "batch/result_writer.h"
#include "batch/row_reader.h"
#include "batch/text_encoding.h"
#include "calc/inputs.h"
#include "calc/mix_percent.h"
#include "calc/parse.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <span>

namespace cases {
namespace {

namespace chrono = std::chrono;
using calc::InputDescription;
using calc::InputKind;

constexpr std::int64_t SavedRowNumber = 2;

// The shortest text that reads back as the same number.
std::string numberText(double value) {
    std::array<char, 32> digits{};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc() ? std::string(digits.data(), end) : std::string();
}

std::string twoDigits(unsigned value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// "2024-06-01"; the batch reads years of four digits.
std::string dateText(chrono::year_month_day date) {
    const std::string year = std::to_string(static_cast<int>(date.year()));
    return std::string(4 - std::min<std::size_t>(year.size(), 4), '0') + year + "-" +
           twoDigits(static_cast<unsigned>(date.month())) + "-" +
           twoDigits(static_cast<unsigned>(date.day()));
}

// Offsets beyond this many days lie past the years a cell's date may have.
constexpr double DateOffsetLimit = 4'000'000;

result::Result<std::string> dateCell(const InputDescription& input, chrono::year_month_day today,
                                     double offset) {
    const auto outOfRange = [&input] {
        return result::Failure{std::string(input.title) +
                               ": 日付が1年から9999年までの範囲にありません"};
    };
    if (!(std::fabs(offset) < DateOffsetLimit))
        return outOfRange();
    const chrono::year_month_day date(chrono::sys_days(today) +
                                      chrono::days(static_cast<std::int32_t>(offset)));
    if (date.year() < chrono::year(1) || date.year() > chrono::year(9999))
        return outOfRange();
    return dateText(date);
}

// Whether the batch reads a number cell as it stands: empty, or a number of the input's kind.
bool readsAsItStands(const InputDescription& input, const std::string& text) {
    if (text.empty())
        return true;
    return input.kind == InputKind::WholeNumber ? calc::parseInteger(text).has_value()
                                                : calc::parseNumber(text).has_value();
}

// The cell of a number: its text when the batch reads it as the calculation did; otherwise the
// value the calculation used. An empty field stays empty only where the batch reads an empty cell
// as the calculation reads an empty field: for a contamination, which is then none; elsewhere the
// batch would look the value up (the life expectancy) or the window used a default.
std::string numberCell(const InputDescription& input, const std::string& text,
                       const calc::ExposureInputs& read) {
    const bool keepsEmpty = input.kind == InputKind::Amount;
    if ((!text.empty() || keepsEmpty) && readsAsItStands(input, text))
        return text;
    return numberText(calc::numberRead(input, read));
}

result::Result<std::string> inputCell(const InputDescription& input, const Case& inputs,
                                      const calc::ExposureInputs& read) {
    switch (input.kind) {
    case InputKind::Number:
    case InputKind::WholeNumber:
    case InputKind::Amount:
        return numberCell(input, inputs.fields.*input.text, read);
    case InputKind::Option: {
        // Blank is the option off, which the batch reads as the calculation does.
        const std::string& text = inputs.fields.*input.text;
        if (calc::optionReads(input, text))
            return text;
        return numberText(calc::numberRead(input, read));
    }
    case InputKind::List: {
        const std::span<const char* const> names = batch::listNamesOf(input.items).japanese;
        return std::string(calc::itemName(names, calc::itemRead(input, read)).value_or(""));
    }
    case InputKind::DayOffset:
        return dateCell(input, inputs.today, calc::numberRead(input, read));
    case InputKind::OptionalDayOffset: {
        if (!(read.*input.given))
            return std::string();
        const double offset = calc::numberRead(input, read);
        if (offset != std::floor(offset))
            return result::Failure{std::string(input.title) + ": 日数「" +
                                   inputs.fields.*input.text + "」は日付で表せません"};
        return dateCell(input, inputs.today, offset);
    }
    }
    return std::string();
}

// What the batch read back for an input, for a message.
std::string valueText(const InputDescription& input, const calc::CalculationFields& fields,
                      const calc::ExposureInputs& read) {
    if (input.kind != InputKind::OptionalDayOffset && input.text != nullptr)
        return fields.*input.text;
    return numberText(calc::numberRead(input, read));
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
            input->text != nullptr && cells[i] != inputs.fields.*input->text)
            return std::string(input->title) + ": 「" + inputs.fields.*input->text +
                   "」は数値として読めないため書けません";
    }
    return "計算の結果が変わるため書けません";
}

// Reads the cells back as halvenor-batch will, and fails when it would read a value other than the
// one the calculation used, or calculate other texts. A column the header lacks is needed only
// where the batch's start-up value is not the window's: those are named together.
result::Result<void> readsBackTheSame(const batch::Header& header,
                                      const std::vector<std::string>& cells, const Case& inputs,
                                      const calc::ExposureInputs& read) {
    batch::RowReading back;
    batch::RowReader(header, inputs.today).read(cells, SavedRowNumber, back);
    if (!back.error.empty())
        return result::Failure{back.error};
    const calc::ExposureInputs again = calc::ReadExposureInputs(back.fields);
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
        return result::Failure{"見出し行に次の列がありません: " + names};
    }
    if (differing)
        return result::Failure{*differing};
    if (!sameOutcome(calc::runCalculation(inputs.fields, {}),
                     calc::runCalculation(back.fields, {})))
        return result::Failure{replacedTextError(header, cells, inputs)};
    return result::success();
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

result::Result<std::string> wholeFile(const std::string& path) {
    result::Result<std::unique_ptr<batch::InputFile>> file = batch::InputFile::open(path);
    if (!file)
        return result::Failure{file.error()};
    const batch::ReadBytes read = file.value()->reader();
    std::string bytes;
    std::array<char, 1 << 16> block{};
    for (;;) {
        const result::Result<std::size_t> got = read(block.data(), block.size());
        if (!got)
            return result::Failure{got.error()};
        if (*got == 0)
            return bytes;
        bytes.append(block.data(), *got);
    }
}

batch::ReadBytes readerOf(const std::string& bytes) {
    return [&bytes, offset = std::size_t{0}](
               char* buffer, std::size_t size) mutable -> result::Result<std::size_t> {
        const std::size_t count = std::min(size, bytes.size() - offset);
        std::memcpy(buffer, bytes.data() + offset, count);
        offset += count;
        return count;
    };
}

result::Result<void> replaceFile(const std::string& path, std::string_view bytes) {
    result::Result<std::unique_ptr<batch::OutputFile>> opened = batch::OutputFile::open(path);
    if (!opened)
        return result::Failure{opened.error()};
    batch::OutputFile& output = *opened.value();
    if (result::Result<void> written = output.write(bytes); !written)
        return written;
    return output.commit();
}

// How the rows of a file end, from its first line end outside quotes; a file without one gets LF.
struct LineEnds {
    std::string lineEnd = "\n";
    bool endsInsideQuotes = false;
    bool endsWithLineEnd = false;
};

LineEnds lineEndsOf(std::string_view bytes) {
    LineEnds ends;
    bool quoted = false;
    bool found = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && !found && (c == '\r' || c == '\n')) {
            found = true;
            ends.lineEnd = c == '\n'                                      ? "\n"
                           : i + 1 < bytes.size() && bytes[i + 1] == '\n' ? "\r\n"
                                                                          : "\r";
        }
    }
    ends.endsInsideQuotes = quoted;
    ends.endsWithLineEnd = !bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r');
    return ends;
}

// Records of the file, blank lines included, as the batch numbers its rows.
std::int64_t recordCount(const std::string& bytes) {
    batch::CsvReader reader(readerOf(bytes));
    batch::CsvRecord record;
    std::int64_t count = 0;
    while (reader.next(record))
        count = record.number;
    return count;
}

} // namespace

result::Result<std::vector<std::string>> caseCells(const batch::Header& header,
                                                   const Case& inputs) {
    const calc::ExposureInputs read = calc::ReadExposureInputs(inputs.fields);
    std::vector<std::string> cells;
    for (const batch::InputColumn* column : header.columns) {
        if (column->input == nullptr) {
            // A column without a title, after the last one, stays empty.
            cells.push_back(column->kind == batch::CellKind::PassedThrough ? inputs.id
                                                                           : std::string());
            continue;
        }
        result::Result<std::string> cell = inputCell(*column->input, inputs, read);
        if (!cell)
            return result::Failure{cell.error()};
        cells.push_back(std::move(cell).value());
    }
    if (result::Result<void> same = readsBackTheSame(header, cells, inputs, read); !same)
        return result::Failure{same.error()};
    return cells;
}

result::Result<std::int64_t> saveCase(const std::string& path, const Case& inputs) {
    batch::Header header = fullHeader();
    result::Result<std::vector<std::string>> cells = caseCells(header, inputs);
    if (!cells) {
        // Shares that the usual order cannot give may be given by the other order.
        batch::Header swapped = sharesSwapped(header);
        result::Result<std::vector<std::string>> swappedCells = caseCells(swapped, inputs);
        if (!swappedCells)
            return result::Failure{cells.error()};
        header = std::move(swapped);
        cells = std::move(swappedCells);
    }
    const std::string bytes = std::string(batch::Utf8ByteOrderMark) + csvLine(header.titles) +
                              "\n" + csvLine(*cells) + "\n";
    if (result::Result<void> written = replaceFile(path, bytes); !written)
        return result::Failure{written.error()};
    return SavedRowNumber;
}

result::Result<std::int64_t> addCase(const std::string& path, const Case& inputs) {
    const result::Result<std::string> existing = wholeFile(path);
    if (!existing)
        return result::Failure{existing.error()};
    const result::Result<std::unique_ptr<batch::InputRows>> rows =
        batch::InputRows::open(readerOf(*existing), std::nullopt);
    if (!rows)
        return result::Failure{rows.error()};
    const batch::Header& header = rows.value()->header();
    const result::Result<std::vector<std::string>> cells = caseCells(header, inputs);
    if (!cells)
        return result::Failure{cells.error()};
    std::vector<std::string> encoded;
    for (std::size_t i = 0; i < cells->size(); ++i) {
        result::Result<std::string> cell = batch::encodeAs(rows.value()->encoding(), (*cells)[i]);
        if (!cell)
            return result::Failure{header.titles[i] + ": " + cell.error()};
        encoded.push_back(std::move(cell).value());
    }
    const LineEnds ends = lineEndsOf(*existing);
    if (ends.endsInsideQuotes)
        return result::Failure{"最後の行の引用符が閉じられていません"};
    const std::int64_t rowNumber = recordCount(*existing) + 1;
    const std::string bytes =
        *existing + (ends.endsWithLineEnd ? "" : ends.lineEnd) + csvLine(encoded) + ends.lineEnd;
    if (result::Result<void> written = replaceFile(path, bytes); !written)
        return result::Failure{written.error()};
    return rowNumber;
}

} // namespace cases
