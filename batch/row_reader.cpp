#include "batch/row_reader.h"

#include "batch/input_cells.h"
#include "calc/display.h"
#include "calc/life.h"
#include "calc/living.h"
#include "calc/mix_percent.h"
#include "calc/unread_inputs.h"
#include "dates/time_points.h"

#include <algorithm>

namespace batch {
namespace {

const char* listWord(calc::ItemList list) {
    switch (list) {
    case calc::ItemList::Method:
        return "計算方法";
    case calc::ItemList::Sex:
        return "性別";
    case calc::ItemList::FoodCoefficients:
        return "係数の選択(adult または by_age)";
    default:
        return "単位";
    }
}

// "0〜24の数値": the range of an option's number.
std::string rangeWord(const calc::InputDescription& input) {
    return calc::generalText(input.least) + "〜" + calc::generalText(input.most) + "の数値";
}

std::string typeWord(const InputColumn& column) {
    switch (column.kind) {
    case CellKind::Option:
        return rangeWord(*column.input);
    case CellKind::Number:
        return "数値";
    case CellKind::WholeNumber:
        return "整数";
    case CellKind::List:
        return listWord(column.input->items);
    case CellKind::Date:
        return "日付(YYYY-MM-DD)";
    case CellKind::PassedThrough:
    case CellKind::Kept:
    case CellKind::Unnamed:
        break;
    }
    return "";
}

std::string cellMessage(std::int64_t rowNumber, const std::string& title, const std::string& cell,
                        std::string_view complaint) {
    return rowLabel(rowNumber) + " " + title + ": \"" + cell + "\" " + std::string(complaint);
}

// "3行目 5列目: 見出しのない列に "x" があります": a column without a title holds nothing.
std::string unnamedCellMessage(std::int64_t rowNumber, std::size_t cell, const std::string& text) {
    return rowLabel(rowNumber) + " " + std::to_string(cell + 1) + "列目: 見出しのない列に \"" +
           text + "\" があります";
}

// "3行目 屋外にいる時間、屋内の遮蔽係数: 片方だけでは…": messages name inputs as the window titles
// them.
std::string inputsMessage(std::int64_t rowNumber, std::string_view titles,
                          std::string_view complaint) {
    return rowLabel(rowNumber) + " " + std::string(titles) + ": " + std::string(complaint);
}

void appendTitle(std::string& titles, calc::Input input) {
    titles += (titles.empty() ? "" : "、") + std::string(calc::describe(input).title);
}

} // namespace

std::string rowLabel(std::int64_t rowNumber) {
    return std::to_string(rowNumber) + "行目";
}

std::string columnCountError(std::int64_t rowNumber, std::size_t cells, std::size_t columns) {
    return rowLabel(rowNumber) + ": 列の数が" + std::to_string(cells) + "で、見出しの" +
           std::to_string(columns) + "と違います";
}

RowReader::RowReader(const Header& header, std::chrono::year_month_day today)
    : header_(header), today_(today), startUp_(calc::startUpFields()) {
    startUp_[calc::Input::FirstPointDay].day =
        dates::DayOffsetOf(dates::AccidentBaseline(), today_);
    startUp_.accidentDay = startUp_[calc::Input::FirstPointDay].day;
    startUp_.today = today_;
    for (std::size_t i = 0; i < header_.columns.size(); ++i)
        if (const calc::InputDescription* input = header_.columns[i]->input)
            inputCells_.at(static_cast<std::size_t>(input->input)) = i;
}

std::optional<std::size_t> RowReader::columnOf(calc::Input input) const {
    return inputCells_.at(static_cast<std::size_t>(input));
}

const std::string* RowReader::cellOf(calc::Input input, std::span<const std::string> cells) const {
    const std::optional<std::size_t> column = columnOf(input);
    return column ? &cells[*column] : nullptr;
}

fallible::Result<void> RowReader::read(std::span<const std::string> cells, std::int64_t rowNumber,
                                       RowReading& out) const {
    // The id and the kept cells are taken before any other cell is read: the output line of a row
    // that does not read shows them too, wherever the cell that fails stands.
    out.id = idOf(header_, cells);
    out.kept.clear();
    out.fields = startUp_;
    if (cells.size() != header_.columns.size()) {
        return fallible::Failure{columnCountError(rowNumber, cells.size(), header_.columns.size())};
    }
    for (const std::size_t cell : header_.kept)
        out.kept.push_back(cells[cell]);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const InputColumn& column = *header_.columns[i];
        if (column.kind == CellKind::Unnamed && !cells[i].empty()) {
            return fallible::Failure{unnamedCellMessage(rowNumber, i, cells[i])};
        }
        if (cells[i].empty() && leavesItsFieldAlone(column, cells))
            continue;
        if (!readCell(column, cells[i], out)) {
            return fallible::Failure{cellMessage(rowNumber, header_.titles[i], cells[i],
                                                 "は" + typeWord(column) + "として読めません")};
        }
    }
    if (const std::string titles = emptyButNeeded(cells, out.fields); !titles.empty()) {
        return fallible::Failure{inputsMessage(rowNumber, titles, "空欄です")};
    }
    if (calc::livingConditionsHalfGiven(out.fields[calc::Input::HoursOutdoors].text,
                                        out.fields[calc::Input::Shielding].text)) {
        std::string titles;
        appendTitle(titles, calc::Input::HoursOutdoors);
        appendTitle(titles, calc::Input::Shielding);
        return fallible::Failure{
            inputsMessage(rowNumber, titles, calc::LivingConditionsHalfGivenMessage)};
    }
    // Without a life expectancy, the window's own lookup fills it as it does when age or sex
    // changes; a row that changes neither keeps the start-up text, as the window does.
    const std::string* lifeExpectancy = cellOf(calc::Input::LifeExpectancy, cells);
    const std::string* sex = cellOf(calc::Input::Sex, cells);
    const std::optional<std::size_t> ageColumn = columnOf(calc::Input::Age);
    const bool lifeExpectancyGiven = lifeExpectancy && !lifeExpectancy->empty();
    const bool sexGiven = sex && !trimmedCell(*sex).empty();
    if (lifeExpectancyGiven || (!ageColumn && !sexGiven))
        return fallible::success();
    const fallible::Result<calc::LifeExpectancyLookup> lookup = calc::lookUpLifeExpectancy(
        out.fields[calc::Input::Age].text,
        calc::listChoice<calc::Sex>(calc::Input::Sex, out.fields[calc::Input::Sex].item));
    if (!lookup) {
        const std::string ageTitle =
            ageColumn ? header_.titles[*ageColumn] : calc::describe(calc::Input::Age).title;
        return fallible::Failure{
            cellMessage(rowNumber, ageTitle, out.fields[calc::Input::Age].text, lookup.error())};
    }
    out.fields[calc::Input::LifeExpectancy].text = lookup->remainingYears;
    return fallible::success();
}

// An empty cell that leaves its field as it stands: the life expectancy, which the lookup fills
// or which keeps its start-up value, and a share beside a given other share, whose complement it
// gets. Every other empty cell empties its field.
bool RowReader::leavesItsFieldAlone(const InputColumn& column,
                                    std::span<const std::string> cells) const {
    if (column.input == nullptr)
        return false;
    if (column.input->input == calc::Input::LifeExpectancy)
        return true;
    const auto complement = calc::complementOf(column.input->input);
    if (!complement)
        return false;
    const std::string* other = cellOf(complement->other, cells);
    return other && !other->empty();
}

// The titles of the inputs whose cells are empty where the window would mark the field as not
// read, so that the calculation would go on with a value nobody gave ("時間指定１ 放射線量、年齢"),
// and of time point 1 without its date; empty when there is none.
std::string RowReader::emptyButNeeded(std::span<const std::string> cells,
                                      const calc::CalculationFields& fields) const {
    // Only a number or a time point can stand for a value nobody gave: an empty food amount or
    // option, list or last day of stay means none, off or the start-up item.
    const auto emptyInput = [&](std::size_t i) {
        const calc::InputDescription* input = header_.columns[i]->input;
        return input != nullptr &&
               (input->kind == calc::InputKind::Number ||
                input->kind == calc::InputKind::WholeNumber ||
                input->kind == calc::InputKind::DayOffset) &&
               trimmedCell(cells[i]).empty();
    };
    std::vector<std::size_t> empty;
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (emptyInput(i))
            empty.push_back(i);
    if (empty.empty())
        return {};
    const std::vector<calc::UnreadInput> unread =
        calc::unreadInputs(fields, calc::readExposureInputs(fields));
    std::string titles;
    for (const std::size_t i : empty) {
        const calc::Input input = header_.columns[i]->input->input;
        const bool marked = std::any_of(unread.begin(), unread.end(),
                                        [input](const auto& u) { return u.input == input; });
        if (marked || input == calc::Input::FirstPointDay)
            appendTitle(titles, input);
    }
    return titles;
}

bool RowReader::readCell(const InputColumn& column, const std::string& cell,
                         RowReading& out) const {
    switch (column.kind) {
    case CellKind::PassedThrough:
    case CellKind::Kept:
    case CellKind::Unnamed:
        return true;
    case CellKind::Number:
    case CellKind::WholeNumber:
    case CellKind::List:
    case CellKind::Date:
    case CellKind::Option:
        break;
    }
    const calc::Input input = column.input->input;
    if (!readInputCell(column.kind, *column.input, cell, out.fields[input], today_))
        return false;
    // Entering one share writes the rest to 100 into the other, as the window does.
    if (const auto complement = calc::complementOf(input); complement && !cell.empty())
        out.fields[complement->other].text =
            calc::complementPercentText(cell, complement->outOfRange);
    return true;
}

} // namespace batch
