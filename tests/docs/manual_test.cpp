// Every number the manual quotes for the calculation is marked with data-value="Name"; each one
// must read back as the constant the calculation uses. The verdict rows, the message texts, the
// caution, the note on the verdict's third step and the statement of what the model leaves out
// and which way it errs are checked the same way, and so are the CSV file's columns and the
// example run through halvenor-batch.
#include "batch/batch_run.h"
#include "batch/columns.h"
#include "batch/csv_reader.h"
#include "calc/calculator.h"
#include "calc/caution.h"
#include "calc/fault.h"
#include "calc/food.h"
#include "calc/inputs.h"
#include "calc/life.h"
#include "calc/limitations.h"
#include "calc/living.h"
#include "calc/mix_percent.h"
#include "calc/risks.h"
#include "memory_input.h"
#include "tests/support/utf8_text.h"
#include "version/version.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using texttest::utf8;

// The manual is read once, on first use, and kept for every test; a file that cannot be opened
// yields an empty text, so the searches find nothing and the tests fail on missing marks.
const std::string& manual() {
    static const std::string text = [] {
        std::ifstream file(HALVENOR_MANUAL, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }();
    return text;
}

// Drops everything from each '<' to the next '>' and keeps only the text between tags; entities
// such as &amp; are left as they are.
std::string withoutTags(const std::string& html) {
    std::string text;
    bool inTag = false;
    for (const char c : html) {
        if (c == '<')
            inTag = true;
        else if (c == '>')
            inTag = false;
        else if (!inTag)
            text += c;
    }
    return text;
}

// The next search starts after the text just inserted, so a replacement is never matched again:
// with from "&amp;" and to "&", the text "&amp;amp;" becomes "&amp;", not "&".
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// "2.2×10<sup>-8</sup>" reads as 2.2e-8; plain decimals read as they are. Anything else that
// is left over makes the reading fail.
bool readNumber(const std::string& html, double& value) {
    // "2.2×10<sup>−8</sup>" loses its tags to become "2.2×10−8", then turns into "2.2e−8" and
    // finally "2.2e-8" before strtod reads it.
    std::string text = withoutTags(html);
    replaceAll(text, "×10", "e");
    replaceAll(text, "−", "-");
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    // Reading succeeds only when strtod consumed the whole text, so a trailing unit, word or
    // second number makes it fail; an empty text is rejected separately, since strtod would leave
    // end on its terminating zero.
    return !text.empty() && *end == '\0';
}

// The inner HTML of every element whose `attribute` is `value`, in order. Marked elements hold no
// element of their own kind, so each ends at the first closing tag of its kind.
std::vector<std::string> markedElements(const std::string& attribute, const std::string& value) {
    const std::string& html = manual();
    std::vector<std::string> found;
    // The leading space keeps the mark from matching the end of a longer attribute name, such as
    // one that ends in the same word.
    const std::string marker = " " + attribute + "=\"" + value + "\"";
    for (std::size_t at = html.find(marker); at != std::string::npos;
         at = html.find(marker, at + 1)) {
        // The element's tag name runs from the '<' before the mark to the first space after that
        // '<', and its content runs from the '>' after the mark to the first closing tag of that
        // name.
        const std::size_t open = html.rfind('<', at);
        const std::string tag = html.substr(open + 1, html.find(' ', open) - open - 1);
        const std::size_t start = html.find('>', at) + 1;
        found.push_back(html.substr(start, html.find("</" + tag + ">", start) - start));
    }
    return found;
}

// Every value the attribute takes anywhere in the manual.
std::vector<std::string> markedValues(const std::string& attribute) {
    const std::string& html = manual();
    std::vector<std::string> values;
    // Values are collected in document order, with repeats kept, each ending at the next double
    // quote.
    const std::string marker = " " + attribute + "=\"";
    for (std::size_t at = html.find(marker); at != std::string::npos;
         at = html.find(marker, at + 1)) {
        const std::size_t start = at + marker.size();
        values.push_back(html.substr(start, html.find('"', start) - start));
    }
    return values;
}

struct QuotedNumber {
    const char* name; // the data-value mark in the manual
    double used;      // what the calculation uses
    // When set, both sides are compared as float, so the manual's figure need only agree at float
    // precision.
    bool singlePrecision = false;
};

// Lets googletest print a parameter by its name.
std::ostream& operator<<(std::ostream& out, const QuotedNumber& number) {
    return out << number.name;
}

// These inputs are read from default, empty fields, so they hold the values the calculation falls
// back on when a field cannot be read.
const calc::ExposureInputs unreadable = calc::readExposureInputs(calc::CalculationFields{});

// Each name is also used as a test name, so the names must stay unique and usable as googletest
// parameter names; a numeric suffix matches the same index in the table it quotes.
const QuotedNumber QuotedNumbers[] = {
    {"DaysPerYear", calc::DaysPerYear},
    {"DefaultThresholdFraction", calc::describe(calc::Input::Threshold).fallback},
    {"UnreadableBackgroundMicroSvPerHour", unreadable.BackgroundMicroSvPerHour},
    {"UnreadableAge", static_cast<double>(unreadable.AgeYears)},
    {"MaleLifeExpectancyAt20", *calc::lifeExpectancyYears(20, calc::Sex::Male), true},
    {"AdultRiskPerMilliSv", calc::AdultRiskPerMilliSv},
    {"ChildRiskPerMilliSv", calc::ChildRiskPerMilliSv},
    {"AdultTwoWeekRiskPerMilliSv", calc::AdultTwoWeekRiskPerMilliSv},
    {"ChildTwoWeekRiskPerMilliSv", calc::ChildTwoWeekRiskPerMilliSv},
    {"FirstYearMaxRestWeight", calc::FirstYearMaxRestWeight},
    {"EstimatedRiskShare", calc::EstimatedRiskShare},
    {"EstimatedRiskThreshold", calc::EstimatedRiskThreshold},
    {"EstimatedRiskPerUnit", calc::EstimatedRiskPerUnit},
    {"VerdictStep0", calc::VerdictLadder[0].aboveNaturalMilliSv},
    {"VerdictStep1", calc::VerdictLadder[1].aboveNaturalMilliSv},
    {"VerdictStep2", calc::VerdictLadder[2].aboveNaturalMilliSv},
    {"VerdictStep3", calc::VerdictLadder[3].aboveNaturalMilliSv},
    {"VerdictStep4", calc::VerdictLadder[4].aboveNaturalMilliSv},
    {"VerdictStep5", calc::VerdictLadder[5].aboveNaturalMilliSv},
    {"VegetableIntakeKgPerDay", calc::VegetableIntakeKgPerDay},
    {"MaleWaterIntakeKgPerDay", calc::MaleWaterIntakeKgPerDay},
    {"FemaleWaterIntakeKgPerDay", calc::FemaleWaterIntakeKgPerDay},
    {"IodineSvPerBq", calc::IodineSvPerBq},
    {"CaesiumSvPerBq", calc::CaesiumSvPerBq},
    {"PlutoniumSvPerBq", calc::PlutoniumSvPerBq},
    {"Icrp72Iodine0", calc::Icrp72IngestionCoefficients[0].svPerBq.iodine},
    {"Icrp72Iodine1", calc::Icrp72IngestionCoefficients[1].svPerBq.iodine},
    {"Icrp72Iodine2", calc::Icrp72IngestionCoefficients[2].svPerBq.iodine},
    {"Icrp72Iodine3", calc::Icrp72IngestionCoefficients[3].svPerBq.iodine},
    {"Icrp72Iodine4", calc::Icrp72IngestionCoefficients[4].svPerBq.iodine},
    {"Icrp72Iodine5", calc::Icrp72IngestionCoefficients[5].svPerBq.iodine},
    {"Icrp72Caesium0", calc::Icrp72IngestionCoefficients[0].svPerBq.caesium},
    {"Icrp72Caesium1", calc::Icrp72IngestionCoefficients[1].svPerBq.caesium},
    {"Icrp72Caesium2", calc::Icrp72IngestionCoefficients[2].svPerBq.caesium},
    {"Icrp72Caesium3", calc::Icrp72IngestionCoefficients[3].svPerBq.caesium},
    {"Icrp72Caesium4", calc::Icrp72IngestionCoefficients[4].svPerBq.caesium},
    {"Icrp72Caesium5", calc::Icrp72IngestionCoefficients[5].svPerBq.caesium},
    {"Icrp72Plutonium0", calc::Icrp72IngestionCoefficients[0].svPerBq.plutonium},
    {"Icrp72Plutonium1", calc::Icrp72IngestionCoefficients[1].svPerBq.plutonium},
    {"Icrp72Plutonium2", calc::Icrp72IngestionCoefficients[2].svPerBq.plutonium},
    {"Icrp72Plutonium3", calc::Icrp72IngestionCoefficients[3].svPerBq.plutonium},
    {"Icrp72Plutonium4", calc::Icrp72IngestionCoefficients[4].svPerBq.plutonium},
    {"Icrp72Plutonium5", calc::Icrp72IngestionCoefficients[5].svPerBq.plutonium},
    {"GovernmentHoursOutdoors", calc::LivingPresets[1].hoursOutdoors},
    {"WoodenHouseShielding", calc::LivingPresets[1].shieldingFactor},
    {"BlockHouseHoursOutdoors", calc::LivingPresets[2].hoursOutdoors},
    {"BlockHouseShielding", calc::LivingPresets[2].shieldingFactor},
    {"ShortHalfLifeDays", calc::ShortHalfLifeDays},
    {"LateReadingDaysAfterAccident", static_cast<double>(calc::LateReadingDaysAfterAccident)},
};

class ManualNumber : public testing::TestWithParam<QuotedNumber> {};

TEST_P(ManualNumber, ReadsAsTheCalculationUsesIt) {
    const QuotedNumber& number = GetParam();
    const std::vector<std::string> shown = markedElements("data-value", number.name);
    // Every occurrence of a mark is checked, and a mark with no occurrence fails instead of
    // passing with nothing to compare.
    ASSERT_FALSE(shown.empty()) << "the manual no longer quotes " << number.name;
    for (const std::string& html : shown) {
        double value = 0;
        ASSERT_TRUE(readNumber(html, value)) << number.name << " reads \"" << html << '"';
        if (number.singlePrecision)
            EXPECT_EQ(static_cast<float>(value), static_cast<float>(number.used)) << html;
        else
            EXPECT_EQ(value, number.used) << html;
    }
}

INSTANTIATE_TEST_SUITE_P(Manual, ManualNumber, testing::ValuesIn(QuotedNumbers),
                         [](const testing::TestParamInfo<QuotedNumber>& info) {
                             return std::string(info.param.name);
                         });

// This is the reverse check: a mark in the manual with no entry in QuotedNumbers fails here, so no
// quoted number goes unchecked.
TEST(ManualNumbers, EveryMarkedNumberIsChecked) {
    std::map<std::string, bool> known;
    for (const QuotedNumber& number : QuotedNumbers)
        known[number.name] = true;
    for (const std::string& name : markedValues("data-value"))
        EXPECT_TRUE(known.count(name)) << "no check for the manual's number " << name;
}

// Each step's row names its message, its colour and whether equality still counts, and the
// row after the last step names the highest verdict in red.
TEST(ManualVerdict, RowsFollowTheLadder) {
    const std::size_t steps = std::size(calc::VerdictLadder);
    for (std::size_t step = 0; step < steps; ++step) {
        const calc::VerdictStep& rule = calc::VerdictLadder[step];
        // Each step must be marked by exactly one row, whose data-verdict is the step's index.
        const std::vector<std::string> rows = markedElements("data-verdict", std::to_string(step));
        ASSERT_EQ(rows.size(), 1u) << "step " << step;
        const std::string& row = rows.front();
        // The message must fill a cell of its own, not just appear inside a cell.
        EXPECT_NE(row.find(std::string("<td>") + rule.message + "</td>"), std::string::npos) << row;
        // The message of a step may itself say 以下; the condition is the one after the limit.
        EXPECT_NE(row.find(std::string("</span> mSv ") + (rule.inclusive ? "以下" : "未満")),
                  std::string::npos)
            << row;
        // The opposite word must not follow the limit, so a row that names both conditions fails.
        EXPECT_EQ(row.find(std::string("</span> mSv ") + (rule.inclusive ? "未満" : "以下")),
                  std::string::npos)
            << row;
        // Orange must be named exactly for the steps whose colour is orange; other colours are not
        // checked per step.
        EXPECT_EQ(row.find("オレンジ") != std::string::npos,
                  rule.colour == calc::VerdictColour::Orange)
            << row;
    }
    // The row marked with the index one past the last step holds the highest verdict and names
    // red.
    const std::vector<std::string> last = markedElements("data-verdict", std::to_string(steps));
    ASSERT_EQ(last.size(), 1u);
    EXPECT_NE(last.front().find(std::string("<td>") + calc::HighestVerdict + "</td>"),
              std::string::npos);
    EXPECT_NE(last.front().find("赤"), std::string::npos);
}

struct QuotedMessage {
    const char* name;
    const char* text;
};

class ManualMessage : public testing::TestWithParam<QuotedMessage> {};

TEST_P(ManualMessage, QuotesTheTextThatIsShown) {
    const std::vector<std::string> cells = markedElements("data-message", GetParam().name);
    // Each message is quoted exactly once, and the cell must equal the whole text, not merely
    // contain it.
    ASSERT_EQ(cells.size(), 1u) << GetParam().name;
    EXPECT_EQ(utf8(cells.front()), utf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Manual, ManualMessage,
    testing::Values(QuotedMessage{"BelowBackground", calc::BelowBackgroundMessage},
                    QuotedMessage{"ReadingIncreases", calc::ReadingIncreasesMessage},
                    QuotedMessage{"MixSharesOutOfRange", calc::MixSharesOutOfRangeMessage},
                    QuotedMessage{"ShortHalfLifeCaution", calc::ShortHalfLifeCaution},
                    QuotedMessage{"EmbryoThresholdNote", calc::EmbryoThresholdNote},
                    QuotedMessage{"MixShareExplanation", calc::MixShareExplanation},
                    QuotedMessage{"InvalidValue", calc::InvalidValueMessage},
                    QuotedMessage{"ZeroDivide", calc::faultMessage(calc::FaultKind::ZeroDivide)},
                    QuotedMessage{"InvalidOperation",
                                  calc::faultMessage(calc::FaultKind::InvalidOperation)},
                    QuotedMessage{"Overflow", calc::faultMessage(calc::FaultKind::Overflow)}),
    [](const testing::TestParamInfo<QuotedMessage>& info) { return std::string(info.param.name); });

// The manual's Pu-239/240 column, read against the Pu-242 coefficients the calculation uses: the
// range by which they lie above, in whole percent, is the range the manual states.
TEST(ManualPlutonium, StatesHowFarPu239And240LieAbovePu242) {
    // least and most start at opposite ends, 100 and 0, and close in on the rounded percentages;
    // for example, a Pu-239 cell 1.2 times the Pu-242 coefficient counts as 20.
    int least = 100;
    int most = 0;
    for (std::size_t group = 0; group < calc::Icrp72IngestionCoefficients.size(); ++group) {
        // Each age group has one marked cell, whose data-plutonium239 is the group's index.
        const std::vector<std::string> cells =
            markedElements("data-plutonium239", std::to_string(group));
        ASSERT_EQ(cells.size(), 1u) << group;
        double pu239 = 0;
        ASSERT_TRUE(readNumber(cells.front(), pu239)) << cells.front();
        const double pu242 = calc::Icrp72IngestionCoefficients.at(group).svPerBq.plutonium;
        const int above = static_cast<int>(std::lround((pu239 / pu242 - 1) * 100));
        least = std::min(least, above);
        most = std::max(most, above);
    }
    const std::string stated =
        "Pu-242 より " + std::to_string(least) + "〜" + std::to_string(most) + " % 高く";
    // The sentence is looked for in the tag-stripped manual, so markup around its numbers does not
    // matter.
    EXPECT_NE(withoutTags(manual()).find(stated), std::string::npos) << stated;
}

// Stated for the start-up settings, and for the government's conversion with the coefficients by
// age, as the manual's example of how the living conditions change the statement.
TEST(ManualLimitations, StatesWhatTheModelLeavesOutInTheSharedWording) {
    // The second statement uses 8 hours outdoors, shielding 0.4 and the by-age food coefficients;
    // each paragraph must equal the text modelLimitations builds for its inputs.
    calc::CalculationFields living = calc::startUpFields();
    living[calc::Input::HoursOutdoors].text = "8";
    living[calc::Input::Shielding].text = "0.4";
    living[calc::Input::FoodCoefficients].item = static_cast<int>(calc::FoodCoefficients::ByAge);
    const std::pair<const char*, calc::CalculationFields> statements[] = {
        {"limitations", calc::startUpFields()}, {"limitations-living", living}};
    for (const auto& [id, fields] : statements) {
        const std::vector<std::string> paragraphs = markedElements("id", id);
        ASSERT_EQ(paragraphs.size(), 1u) << id;
        EXPECT_EQ(utf8(paragraphs.front()),
                  utf8(calc::modelLimitations(calc::readExposureInputs(fields))))
            << id;
    }
}

// The manual's title names the version of the program it comes with, as the window title does.
TEST(ManualTitle, NamesTheProgramsVersion) {
    // The version comes from version::Number, so changing it fails here until the manual's heading
    // is updated to match.
    const std::string title = std::string("<h1>Halvenor v") + version::Number + " 説明書</h1>";
    EXPECT_NE(manual().find(title), std::string::npos) << title;
}

// The table of the CSV file's columns: one row for each column the batch reads, in its order,
// with the window's title, the ASCII name, how the cell reads, and the unit or the names a list
// takes. A new input of the calculation fails here until the manual describes its column.
const char* cellWord(batch::CellKind kind) {
    // Number, whole number, list, date and option cells each have their own word; the three
    // remaining kinds share the plain-text word returned after the switch.
    switch (kind) {
    case batch::CellKind::Number:
        return "数値";
    case batch::CellKind::WholeNumber:
        return "整数";
    case batch::CellKind::List:
        return "選ぶ値";
    case batch::CellKind::Date:
        return "日付";
    case batch::CellKind::Option:
        return "範囲内の数値";
    case batch::CellKind::PassedThrough:
    case batch::CellKind::Kept:
    case batch::CellKind::Unnamed:
        break;
    }
    return "文字";
}

std::vector<std::string> cellsOf(const std::string& row) {
    std::vector<std::string> cells;
    // Only bare <td> tags are found, so a cell opened with attributes would be missed; each cell
    // ends at its first </td>.
    for (std::size_t at = row.find("<td>"); at != std::string::npos;
         at = row.find("<td>", at + 1)) {
        const std::size_t start = at + std::strlen("<td>");
        cells.push_back(row.substr(start, row.find("</td>", start) - start));
    }
    return cells;
}

TEST(ManualColumns, NameEveryColumnOfTheBatchInItsOrder) {
    std::vector<std::string> expected;
    // The lists are compared as a whole, so a column missing, added or moved in either the batch
    // or the manual fails.
    for (const batch::InputColumn& column : batch::inputColumns())
        expected.emplace_back(column.ascii);
    EXPECT_EQ(markedValues("data-column"), expected);
}

TEST(ManualColumns, GiveTitleCellUnitAndListNamesAsTheBatchReadsThem) {
    for (const batch::InputColumn& column : batch::inputColumns()) {
        const std::vector<std::string> rows = markedElements("data-column", column.ascii);
        ASSERT_EQ(rows.size(), 1u) << column.ascii;
        const std::vector<std::string> cells = cellsOf(rows.front());
        // The four cells are the window's title, the ASCII name, the reading word, and the unit or
        // list names.
        ASSERT_EQ(cells.size(), 4u) << rows.front();
        EXPECT_EQ(utf8(cells[0]), utf8(column.japanese));
        EXPECT_EQ(cells[1], column.ascii);
        EXPECT_EQ(utf8(cells[2]), utf8(cellWord(column.kind)));
        // A column without an input description has only its first three cells checked.
        if (column.input == nullptr)
            continue;
        const calc::InputDescription& input = *column.input;
        // The fourth cell need only contain the unit, the batch name of the unit list when there
        // is one, and every Japanese and ASCII list name.
        EXPECT_NE(cells[3].find(input.unit), std::string::npos) << rows.front();
        if (input.unitList) {
            EXPECT_NE(cells[3].find(calc::describe(*input.unitList).batchName), std::string::npos)
                << rows.front();
        }
        const batch::ListNames names = batch::listNamesOf(input.items);
        for (const auto& list : {names.japanese, names.ascii})
            for (const char* name : list)
                EXPECT_NE(cells[3].find(name), std::string::npos) << name << " in " << rows.front();
    }
}

// The example file, run as the manual says, gives the cells the manual shows.
std::string unescaped(std::string html) {
    // &amp; is replaced last, so "&amp;lt;" comes out as the literal "&lt;" and not as "<".
    replaceAll(html, "&quot;", "\"");
    replaceAll(html, "&lt;", "<");
    replaceAll(html, "&gt;", ">");
    replaceAll(html, "&amp;", "&");
    return html;
}

std::map<std::string, std::map<std::string, std::string>> exampleOutput() {
    const std::vector<std::string> input = markedElements("id", "csv-example-input");
    // EXPECT is used rather than ASSERT because this helper returns a value; with no example
    // element, input.at(0) then throws.
    EXPECT_EQ(input.size(), 1u);
    std::string output;
    const fallible::Result<batch::BatchCounts> run =
        batch::runBatch(batchtest::memoryInput(unescaped(input.at(0))),
                        {std::chrono::year(2024) / 6 / 1, {}}, batchtest::appendingTo(output));
    EXPECT_TRUE(run.ok());
    batch::CsvReader reader(batchtest::memoryInput(output.substr(3)));
    batch::CsvRecord record;
    // The first record read is the header, and its cells name the columns of every later row.
    reader.next(record);
    const std::vector<std::string> names(record.cells.begin(), record.cells.end());
    std::map<std::string, std::map<std::string, std::string>> rows;
    // Rows are keyed by their first cell, the id; cells beyond the header's count are ignored, and
    // a repeated id overwrites the earlier row.
    while (reader.next(record))
        for (std::size_t i = 0; i < names.size() && i < record.cells.size(); ++i)
            rows[record.cells[0]][names[i]] = record.cells[i];
    return rows;
}

TEST(ManualExample, ShowsWhatTheBatchWritesForIt) {
    const auto output = exampleOutput();
    const std::vector<std::string> ids = markedValues("data-example-row");
    // The manual must show exactly as many example rows as the batch wrote.
    ASSERT_EQ(ids.size(), output.size());
    const std::vector<std::string> columns{"id",
                                           "status",
                                           "annual_dose",
                                           "annual_dose_unit",
                                           "food_annual_dose",
                                           "food_annual_dose_unit",
                                           "verdict"};
    for (const std::string& id : ids) {
        const std::vector<std::string> rows = markedElements("data-example-row", id);
        ASSERT_EQ(rows.size(), 1u);
        const std::vector<std::string> cells = cellsOf(rows.front());
        // Each example row gives these seven cells in this order, and each is compared as text
        // with what the batch wrote under the same column name.
        ASSERT_EQ(cells.size(), columns.size()) << rows.front();
        ASSERT_TRUE(output.count(id)) << id;
        for (std::size_t i = 0; i < columns.size(); ++i)
            EXPECT_EQ(utf8(cells[i]), utf8(output.at(id).at(columns[i])))
                << id << " " << columns[i];
    }
}

} // namespace
