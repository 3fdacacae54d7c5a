#include "batch/result_writer.h"

#include "batch/input_echo.h"
#include "batch/text_encoding.h"
#include "calc/inputs.h"
#include "calc/parse.h"
#include "calc/shown_results.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <vector>

namespace batch {
namespace {

using calc::Output;

constexpr std::size_t FlushSize = 1 << 16;

// A dose in full precision, tied to the output whose text shows it: the number is given exactly
// when that text was written.
struct DoseColumn {
    const char* name;
    Output shownIn;
    double calc::ExposureResults::*dose;
    double toMilliSievert;
};
constexpr double MilliSievertPerSievert = 1000;
constexpr std::array<DoseColumn, 8> DoseColumns{{
    {"two_point_dose_msv", Output::TwoPointDose, &calc::ExposureResults::TwoPointDose, 1},
    {"two_week_dose_msv", Output::TwoWeekDose, &calc::ExposureResults::TwoWeekDose, 1},
    {"annual_dose_msv", Output::AnnualDose, &calc::ExposureResults::AnnualDose, 1},
    {"lifetime_dose_msv", Output::LifetimeDose, &calc::ExposureResults::LifetimeDose, 1},
    {"iodine_food_dose_msv", Output::IodineFoodDose, &calc::ExposureResults::IodineFoodDose,
     MilliSievertPerSievert},
    {"caesium_food_dose_msv", Output::CaesiumFoodDose, &calc::ExposureResults::CaesiumFoodDose,
     MilliSievertPerSievert},
    {"plutonium_food_dose_msv", Output::PlutoniumFoodDose,
     &calc::ExposureResults::PlutoniumFoodDose, MilliSievertPerSievert},
    {"food_annual_dose_msv", Output::FoodAnnualDose, &calc::ExposureResults::FoodAnnualDose,
     MilliSievertPerSievert},
}};

// Every output the window shows as a text or a list item; the enabling of a button is not one.
std::vector<Output> shownOutputs() {
    std::vector<Output> outputs;
    for (std::size_t i = 0; i < calc::OutputCount; ++i) {
        const auto output = static_cast<Output>(i);
        if (output != Output::BackCalculationEnabled)
            outputs.push_back(output);
    }
    return outputs;
}

const std::vector<Output>& ShownOutputs() {
    static const std::vector<Output> outputs = shownOutputs();
    return outputs;
}

// "HalfLife1Unit" -> "half_life1_unit".
std::string snakeCase(std::string_view name) {
    std::string out;
    for (const char c : name) {
        if (std::isupper(static_cast<unsigned char>(c))) {
            if (!out.empty())
                out += '_';
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else {
            out += c;
        }
    }
    return out;
}

std::vector<std::string> columnNames() {
    std::vector<std::string> names{"id", "status"};
    for (const Output output : ShownOutputs())
        names.push_back(snakeCase(calc::outputName(output)));
    names.emplace_back("verdict_colour");
    for (const DoseColumn& column : DoseColumns)
        names.emplace_back(column.name);
    names.emplace_back("caution");
    for (const char* name :
         {"next_year_added_msv", "until_18_added_msv", "reference_band", "answer"})
        names.emplace_back(name);
    return names;
}

const char* colourName(calc::VerdictColour colour) {
    switch (colour) {
    case calc::VerdictColour::Orange:
        return "orange";
    case calc::VerdictColour::Red:
        return "red";
    case calc::VerdictColour::WindowText:
        break;
    }
    return "normal";
}

// A text a row brought with it, made safe for spreadsheets: an apostrophe in front makes them show
// a formula-like text as it is, and is not shown itself.
void appendRowText(std::string& out, std::string_view text) {
    if (!looksLikeFormula(text)) {
        appendCsvField(out, text);
        return;
    }
    std::string guarded = "'";
    guarded += text;
    appendCsvField(out, guarded);
}

} // namespace

std::string numberText(double value) {
    std::array<char, 32> digits{};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc())
        return {};
    return std::string(digits.data(), end);
}

std::span<const std::string> outputColumnNames() {
    static const std::vector<std::string> names = columnNames();
    return names;
}

std::vector<std::string> writtenColumnNames(const OutputLayout& layout, bool echoInputs) {
    const std::span<const std::string> results = outputColumnNames();
    std::vector<std::string> names{results.front()};
    names.insert(names.end(), layout.kept.begin(), layout.kept.end());
    names.push_back(results[1]);
    if (echoInputs)
        for (std::string& name : inputEchoColumnNames())
            names.push_back(std::move(name));
    names.insert(names.end(), results.begin() + 2, results.end());
    return names;
}

fallible::Result<std::vector<std::size_t>> pickedColumns(const OutputLayout& layout,
                                                         bool echoInputs) {
    if (layout.columns.empty())
        return std::vector<std::size_t>{};
    const std::vector<std::string> names = writtenColumnNames(layout, echoInputs);
    const std::size_t status = 1 + layout.kept.size();
    std::vector<std::size_t> picked{0, status};
    std::string unknown;
    for (const std::string& name : layout.columns) {
        const auto found = std::find(names.begin(), names.end(), name);
        const auto at = static_cast<std::size_t>(found - names.begin());
        if (found == names.end())
            unknown += (unknown.empty() ? "\"" : "、\"") + name + "\"";
        else if (std::find(picked.begin() + 2, picked.end(), at) != picked.end())
            return fallible::Failure{"--columns に \"" + name + "\" が二度あります"};
        else if (at != 0 && at != status)
            picked.push_back(at);
    }
    if (!unknown.empty()) {
        std::string accepted;
        for (const std::string& name : names)
            accepted += (accepted.empty() ? "" : "、") + name;
        return fallible::Failure{"--columns の " + unknown +
                                 " という列はありません。使える列: " + accepted};
    }
    return picked;
}

void appendCsvField(std::string& out, std::string_view text) {
    const auto special = [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; };
    if (std::none_of(text.begin(), text.end(), special)) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

bool looksLikeFormula(std::string_view text) {
    if (text.empty())
        return false;
    switch (text.front()) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r':
        return !calc::parseNumber(text);
    default:
        return false;
    }
}

ResultWriter::ResultWriter(WriteBytes write, std::optional<InputEcho> echo, OutputLayout layout)
    : write_(std::move(write)), echo_(echo), layout_(std::move(layout)),
      picked_(pickedColumns(layout_, echo_.has_value()).value()) {
    buffer_.reserve(FlushSize * 2);
}

void ResultWriter::writeHeader() {
    // The byte order mark lets spreadsheet programs read the file as UTF-8, not as the locale's
    // Shift_JIS.
    buffer_ += Utf8ByteOrderMark;
    rowStart_ = buffer_.size();
    bool first = true;
    for (const std::string& name : writtenColumnNames(layout_, echo_.has_value())) {
        if (!first)
            buffer_ += ',';
        first = false;
        // A kept column's name comes from the input.
        appendRowText(buffer_, name);
    }
    endRow();
}

// Rows begin alike: the texts the row brought, made safe for spreadsheets.
void ResultWriter::appendIdAndStatus(std::string_view id, std::span<const std::string> kept,
                                     std::string_view status) {
    appendRowText(buffer_, id);
    for (std::size_t i = 0; i < layout_.kept.size(); ++i) {
        buffer_ += ',';
        if (i < kept.size())
            appendRowText(buffer_, kept[i]);
    }
    buffer_ += ',';
    appendRowText(buffer_, status);
}

void ResultWriter::writeCalculated(std::string_view id, const calc::CalculationOutcome& outcome,
                                   std::span<const std::string> kept) {
    appendIdAndStatus(
        id, kept, outcome.ending == calc::Ending::Completed ? CompletedStatus : outcome.message);
    if (echo_)
        appendInputsRead(buffer_, outcome.inputs, echo_->today);
    const calc::ShownResults shown(outcome.writes);
    for (const Output output : ShownOutputs()) {
        buffer_ += ',';
        if (calc::itemListOf(output) != calc::ItemList::None) {
            if (const auto item = shown.itemText(output))
                appendCsvField(buffer_, *item);
        } else if (const auto& text = shown[output].text) {
            appendCsvField(buffer_, *text);
        }
    }
    buffer_ += ',';
    if (shown[Output::Verdict].text)
        buffer_ += colourName(shown[Output::Verdict].colour);
    for (const DoseColumn& column : DoseColumns) {
        buffer_ += ',';
        if (shown[column.shownIn].text)
            buffer_ += numberText(outcome.results.*column.dose * column.toMilliSievert);
    }
    buffer_ += ',';
    appendCsvField(buffer_, outcome.caution);
    appendAnswer(outcome.answer);
    endRow();
}

// The added doses in full precision, the until-18 dose empty from the age of 18 on, the band and
// the paragraph; all empty for a calculation that did not complete.
void ResultWriter::appendAnswer(const std::optional<calc::PlainAnswer>& answer) {
    if (!answer) {
        emptyCells(AnswerColumns);
        return;
    }
    buffer_ += ',';
    buffer_ += numberText(answer->nextYearAddedMilliSv);
    buffer_ += ',';
    if (answer->until18AddedMilliSv)
        buffer_ += numberText(*answer->until18AddedMilliSv);
    buffer_ += ',';
    buffer_ += calc::referenceBandName(answer->band);
    buffer_ += ',';
    appendCsvField(buffer_, answer->text);
}

void ResultWriter::writeUnread(std::string_view id, std::string_view error,
                               std::span<const std::string> kept) {
    appendIdAndStatus(id, kept, error);
    // A row that did not read has no inputs to echo, as it has no results.
    emptyCells(outputColumnNames().size() - 2 + (echo_ ? calc::InputCount : 0));
    endRow();
}

void ResultWriter::emptyCells(std::size_t count) {
    buffer_.append(count, ',');
}

void ResultWriter::endRow() {
    if (!picked_.empty())
        keepPickedCells();
    buffer_ += '\n';
    if (buffer_.size() >= FlushSize)
        handOn();
    rowStart_ = buffer_.size();
}

// The row just written, cut into its cells (a comma inside quotes is a cell's own) and written
// again with the picked cells only, in their order. Working on the row as written keeps the
// picking apart from how each column is made.
void ResultWriter::keepPickedCells() {
    row_.assign(buffer_, rowStart_);
    cells_.clear();
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < row_.size(); ++i) {
        if (row_[i] == '"') {
            quoted = !quoted;
        } else if (row_[i] == ',' && !quoted) {
            cells_.emplace_back(row_.data() + start, i - start);
            start = i + 1;
        }
    }
    cells_.emplace_back(row_.data() + start, row_.size() - start);
    buffer_.resize(rowStart_);
    for (std::size_t i = 0; i < picked_.size(); ++i) {
        if (i > 0)
            buffer_ += ',';
        buffer_ += cells_.at(picked_[i]);
    }
}

void ResultWriter::handOn() {
    if (!failure_ && !buffer_.empty()) {
        if (fallible::Result<void> written = write_(buffer_); !written)
            failure_ = written.error();
    }
    buffer_.clear();
    rowStart_ = 0;
}

fallible::Result<void> ResultWriter::flush() {
    handOn();
    if (failure_)
        return fallible::Failure{*failure_};
    return fallible::success();
}

} // namespace batch
