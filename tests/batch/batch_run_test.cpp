// Whole runs from input bytes to output bytes: the header, encodings, rows that stop or fail
// beside rows that complete, and the output's shape.
#include "batch/batch_run.h"
#include "batch/columns.h"
#include "batch/csv_reader.h"
#include "calc/calculator.h"
#include "calc/caution.h"
#include "memory_input.h"

#include "tests/support/utf8_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using texttest::utf8;

using namespace std::chrono;

constexpr year_month_day Today = year(2024) / June / 1;

struct RunResult {
    batch::BatchCounts counts;
    std::string output;
};

RunResult runOn(const std::string& input, std::optional<batch::Encoding> encoding = std::nullopt,
                bool echoInputs = false) {
    RunResult run;
    const result::Result<batch::BatchCounts> counts =
        batch::runBatch(batchtest::memoryInput(input), {Today, encoding, echoInputs},
                        batchtest::appendingTo(run.output));
    EXPECT_TRUE(counts.ok()) << counts.error();
    if (counts)
        run.counts = *counts;
    return run;
}

// The output read back: one map from column name to cell for each row.
std::vector<std::map<std::string, std::string>> rowsOf(const std::string& output) {
    EXPECT_TRUE(output.starts_with("\xEF\xBB\xBF")) << "the output starts with a byte order mark";
    batch::CsvReader reader(batchtest::memoryInput(output.substr(3)));
    batch::CsvRecord record;
    reader.next(record);
    const std::vector<std::string> names(record.cells.begin(), record.cells.end());
    std::vector<std::map<std::string, std::string>> rows;
    while (reader.next(record)) {
        EXPECT_EQ(record.cells.size(), names.size()) << "row " << record.number;
        auto& row = rows.emplace_back();
        for (std::size_t i = 0; i < names.size() && i < record.cells.size(); ++i)
            row[names[i]] = record.cells[i];
    }
    return rows;
}

TEST(BatchRun, ARowErrorLeavesTheOtherRowsAsTheyAreAlone) {
    const std::string good1 = "a,0.2,2011-03-11\n";
    const std::string bad = "b,0.2 μSv/h,2011-03-11\n";
    const std::string good2 = "c,1.5,2020-01-01\n";
    const std::string header = "id,reading1,date1\n";
    const RunResult all = runOn(header + good1 + bad + good2);
    const auto rows = rowsOf(all.output);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], rowsOf(runOn(header + good1).output)[0]);
    EXPECT_EQ(rows[2], rowsOf(runOn(header + good2).output)[0]);
    EXPECT_EQ(rows[1].at("id"), "b");
    EXPECT_EQ(utf8(rows[1].at("status")),
              utf8("3行目 reading1: \"0.2 μSv/h\" は数値として読めません"));
    EXPECT_EQ(rows[1].at("annual_dose"), "");
    EXPECT_EQ(all.counts.rows, 3);
    EXPECT_EQ(all.counts.completed, 2);
    EXPECT_EQ(all.counts.unread, 1);
}

TEST(BatchRun, CompletedRowShowsEveryResultAndItsNumbers) {
    const auto rows = rowsOf(runOn("id,iodine_vegetables\nx,100\n").output);
    ASSERT_EQ(rows.size(), 1u);
    const auto& row = rows[0];
    EXPECT_EQ(row.at("status"), "完了");
    for (const char* name : {"two_point_dose",      "two_point_dose_unit",
                             "two_point_natural",   "two_week_dose",
                             "annual_dose",         "annual_dose_unit",
                             "annual_natural",      "lifetime_dose",
                             "lifetime_natural",    "estimated_lifetime_risk",
                             "first_year_risk",     "lifetime_risk",
                             "first_year_max_risk", "verdict",
                             "verdict_colour",      "extinction_time",
                             "stay_end_rate",       "iodine_food_dose",
                             "food_annual_dose",    "annual_dose_msv",
                             "food_annual_dose_msv"})
        EXPECT_NE(row.at(name), "") << name;
    EXPECT_EQ(row.at("annual_dose_unit"), "μSV");
    EXPECT_GT(std::stod(row.at("iodine_food_dose_msv")), 0);
}

TEST(BatchRun, InputCheckStopKeepsOnlyWhatTheCalculationWrote) {
    const RunResult run = runOn("id,reading1,background,caesium_water\nlow,0.01,0.05,10\n");
    const auto rows = rowsOf(run.output);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(utf8(rows[0].at("status")), utf8(calc::BelowBackgroundMessage));
    EXPECT_NE(rows[0].at("caesium_food_dose"), "") << "the food doses come before the check";
    EXPECT_NE(rows[0].at("caesium_food_dose_msv"), "");
    EXPECT_EQ(rows[0].at("annual_dose"), "");
    EXPECT_EQ(rows[0].at("annual_dose_msv"), "");
    EXPECT_EQ(rows[0].at("verdict"), "");
    for (const char* name :
         {"next_year_added_msv", "until_18_added_msv", "reference_band", "answer"})
        EXPECT_EQ(rows[0].at(name), "") << name;
    EXPECT_EQ(run.counts.stopped, 1);
    EXPECT_EQ(run.counts.unread + run.counts.faults, 0);
}

// The plain answer after the caution: the added doses in full precision, the until-18 dose only
// under 18, the band and the paragraph, dated from the run's today.
TEST(BatchRun, AnswerColumnsFollowTheCaution) {
    const auto rows = rowsOf(runOn("id,date1,reading1,half_life1,half_life1_unit,age\n"
                                   "child,2024-06-01,2.5,30.07,年,4\n"
                                   "adult,2024-06-01,0.25,30.07,年,18\n")
                                 .output);
    ASSERT_EQ(rows.size(), 2u);
    const auto& child = rows[0];
    EXPECT_GT(std::stod(child.at("next_year_added_msv")), 20);
    EXPECT_GT(std::stod(child.at("until_18_added_msv")),
              std::stod(child.at("next_year_added_msv")));
    EXPECT_EQ(utf8(child.at("reference_band")), utf8("年20 mSv超"));
    EXPECT_TRUE(child.at("answer").starts_with("2024年6月1日の 2.5 μSv/h から"))
        << child.at("answer");
    const auto& adult = rows[1];
    EXPECT_EQ(adult.at("until_18_added_msv"), "");
    EXPECT_LT(std::stod(adult.at("next_year_added_msv")), 20);
    EXPECT_NE(adult.at("answer"), "");
}

TEST(BatchRun, MixSharesOutOfRangeIsTheRowsMessage) {
    // The excess halves in a year: faster than caesium-134, the shorter half-life, can fall.
    const RunResult run = runOn(
        "id,method,half_life1,half_life1_unit,half_life2,half_life2_unit,date1,reading1,date2,"
        "reading2,caesium_water\n"
        "m,two-point-mix,2.0652,年,30.1671,年,2023-06-01,1.05,2024-05-31,0.55,10\n");
    const auto rows = rowsOf(run.output);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(utf8(rows[0].at("status")), utf8(calc::MixSharesOutOfRangeMessage));
    EXPECT_EQ(rows[0].at("percent1"), "");
    EXPECT_EQ(rows[0].at("verdict"), "");
    EXPECT_NE(rows[0].at("caesium_food_dose"), "") << "the food doses come before the check";
    EXPECT_EQ(rows[0].at("caution"), "");
    EXPECT_EQ(run.counts.stopped, 1);
    EXPECT_EQ(run.counts.unread + run.counts.faults, 0);
}

struct CautionColumnCase {
    const char* name;
    std::string row;
    const char* caution;
};

class CautionColumn : public testing::TestWithParam<CautionColumnCase> {};

// Time point 1 counts from the accident day, 2011-03-11, whatever today is.
TEST_P(CautionColumn, HoldsTheCautionBesideTheVerdict) {
    const auto rows =
        rowsOf(runOn("id,date1,half_life1,half_life1_unit\n" + GetParam().row).output);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("status"), "完了");
    EXPECT_EQ(utf8(rows[0].at("caution")), utf8(GetParam().caution));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CautionColumn,
    testing::Values(CautionColumnCase{"IodineOnTheAccidentDay", "a,2011-03-11,8.0207,日\n", ""},
                    CautionColumnCase{"IodineNinetyDaysAfter", "a,2011-06-09,8.0207,日\n", ""},
                    CautionColumnCase{"IodineNinetyOneDaysAfter", "a,2011-06-10,8.0207,日\n",
                                      calc::ShortHalfLifeCaution},
                    CautionColumnCase{"CaesiumYearsAfter", "a,2024-05-01,30.07,年\n", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BatchRun, FaultIsTheRowsStatus) {
    // Equal half-lives leave the two shares of the two-point mix without a solution.
    const RunResult run = runOn("id,method,half_life1,half_life1_unit,date1\n"
                                "f,two-point-mix,30.07,年,2024-05-02\n");
    const auto rows = rowsOf(run.output);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(run.counts.faults, 1);
    EXPECT_NE(rows[0].at("status"), "");
    EXPECT_NE(rows[0].at("status"), "完了");
}

TEST(BatchRun, SameOutputFromUtf8WithOrWithoutMarkAndFromCp932) {
    const std::string utf8 = "ID,性別,年齢\n一,女,7\n";
    // The same as CP932 bytes.
    const std::string cp932 = "ID,\x90\xAB\x95\xCA,\x94\x4E\x97\xEE\n\x88\xEA,\x8F\x97,7\n";
    const std::string expected = runOn(utf8).output;
    EXPECT_EQ(runOn("\xEF\xBB\xBF" + utf8).output, expected);
    EXPECT_EQ(runOn(cp932).output, expected);
    EXPECT_EQ(runOn(cp932, batch::Encoding::Cp932).output, expected);
    EXPECT_EQ(rowsOf(expected).at(0).at("id"), "一");
}

TEST(BatchRun, RowNotInTheChosenEncodingIsAnError) {
    const RunResult run = runOn("id,sex\na,\x92j\n", batch::Encoding::Utf8);
    EXPECT_EQ(utf8(rowsOf(run.output).at(0).at("status")),
              utf8("2行目 sex: 文字コードUTF-8として読めません"));
    EXPECT_EQ(run.counts.unread, 1);
}

TEST(BatchRun, BlankLinesAreSkippedAndRowsKeepTheirNumbers) {
    const auto rows = rowsOf(runOn("id,age\r\n\r\na,abc\r\n").output);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(utf8(rows[0].at("status")), utf8("3行目 age: \"abc\" は整数として読めません"));
}

TEST(BatchRun, IdsNeedingQuotesComeBackWhole) {
    const std::string id = "Sato, \"Hanako\"\nroom 2";
    const auto rows = rowsOf(runOn("id\n\"Sato, \"\"Hanako\"\"\nroom 2\"\n").output);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("id"), id);
}

TEST(BatchRun, UnclosedQuoteIsAnErrorOfTheLastRow) {
    const auto rows = rowsOf(runOn("id,age\na,20\nb,\"20\n").output);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].at("status"), "完了");
    EXPECT_EQ(utf8(rows[1].at("status")),
              utf8("3行目: 引用符が閉じられないまま入力が終わっています"));
}

struct RefusedCase {
    const char* name;
    std::string input;
    std::string message;
};

class RefusedInput : public testing::TestWithParam<RefusedCase> {};

// Every column once, then the first again, then thousands more: refused for the repeat.
std::string manyTitles() {
    std::string header;
    for (const batch::InputColumn& column : batch::inputColumns())
        header += std::string(column.ascii) + ",";
    for (int i = 0; i < 5000; ++i)
        header += "id,";
    return header + "id\n";
}

// Every column once, then more unknown titles than there are columns, each named in the refusal.
std::string everyColumnAndManyUnknown() {
    std::string header;
    for (const batch::InputColumn& column : batch::inputColumns())
        header += std::string(column.ascii) + ",";
    for (std::size_t i = 0; i <= batch::inputColumns().size(); ++i)
        header += "extra" + std::to_string(i) + ",";
    return header + "last\n1\n";
}

std::string namedUnknown() {
    std::string names;
    for (std::size_t i = 0; i <= batch::inputColumns().size(); ++i)
        names += "\"extra" + std::to_string(i) + "\"、";
    return "見出し行: " + names + "\"last\" という列はありません";
}

TEST_P(RefusedInput, StopsBeforeAnyRowIsWritten) {
    std::string output;
    const result::Result<batch::BatchCounts> run = batch::runBatch(
        batchtest::memoryInput(GetParam().input), {Today, {}}, batchtest::appendingTo(output));
    ASSERT_FALSE(run) << "the input was not refused";
    // The list of accepted names that follows an unknown column is checked with the header.
    const std::string message = run.error().substr(0, run.error().find("。使える列: "));
    EXPECT_EQ(utf8(message), utf8(GetParam().message));
    EXPECT_EQ(output, "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedInput,
    testing::Values(RefusedCase{"EmptyInput", "", "見出し行がありません"},
                    RefusedCase{"OnlyAByteOrderMark", "\xEF\xBB\xBF", "見出し行がありません"},
                    RefusedCase{"UnknownColumn", "id,reading,age\n1,2,3\n",
                                "見出し行: \"reading\" (近いのは reading1) という列はありません"},
                    RefusedCase{"MoreUnknownColumnsThanTheTableHas", everyColumnAndManyUnknown(),
                                namedUnknown()},
                    RefusedCase{"HeaderQuoteNeverClosed", "id,\"age\n1,2\n",
                                "見出し行の引用符が閉じられていません"},
                    RefusedCase{"HeaderPastItsLimit",
                                "id," + std::string(batch::MaxHeaderBytes, 'a') + "\n1,2\n",
                                "見出し行が上限の 64 KiB を超えています"},
                    RefusedCase{"NulInTheHeader", std::string("id,a\0ge\n", 9),
                                "見出し行に NUL 文字があります"},
                    RefusedCase{"HeaderWithMoreTitlesThanColumns", manyTitles(),
                                "見出し行: \"id\" の列が二つあります"}),
    [](const auto& info) { return std::string(info.param.name); });

// A row that cannot be read is an error of its own, whatever is wrong with it, and the row after
// it reads normally.
struct RowErrorCase {
    const char* name;
    std::string header;
    std::string row;
    std::string status; // of the row
};

class RowError : public testing::TestWithParam<RowErrorCase> {};

TEST_P(RowError, IsTheRowsStatusAndTheNextRowReads) {
    const RowErrorCase& c = GetParam();
    const std::size_t columns =
        static_cast<std::size_t>(std::count(c.header.begin(), c.header.end(), ',')) + 1;
    const std::string nextRow = "next" + std::string(columns - 1, ',') + "\n";
    const RunResult run = runOn(c.header + "\n" + c.row + "\n" + nextRow);
    const auto rows = rowsOf(run.output);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(utf8(rows[0].at("status")), utf8(c.status));
    EXPECT_EQ(rows[1].at("id"), "next");
    EXPECT_EQ(rows[1].at("status"), "完了");
}

std::string repeated(char c, std::size_t count) {
    return std::string(count, c);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RowError,
    testing::Values(
        RowErrorCase{"NulInACell", "id,age", std::string("a,3\0", 4),
                     "2行目 age: NUL 文字があります"},
        RowErrorCase{"NulInTheId", "ID,age", std::string("a\0b,3", 6),
                     "2行目 ID: NUL 文字があります"},
        RowErrorCase{"CellPastItsLimit", "id,age", repeated('x', batch::MaxCellBytes + 1) + ",3",
                     "2行目 id: セルが上限の 1 MiB を超えています"},
        RowErrorCase{"QuotedCellPastItsLimit", "id,age",
                     "\"" + repeated('\n', batch::MaxCellBytes + 1) + "\",3",
                     "2行目 id: セルが上限の 1 MiB を超えています"},
        RowErrorCase{"RowPastItsLimit", "id,reading1,reading2,background,threshold",
                     repeated('1', batch::MaxCellBytes) + "," + repeated('1', batch::MaxCellBytes) +
                         "," + repeated('1', batch::MaxCellBytes) + "," +
                         repeated('1', batch::MaxCellBytes) + ",1",
                     "2行目: 行が上限の 4 MiB を超えています"},
        RowErrorCase{"RowOfCommasPastItsLimit", "id,age", repeated(',', batch::MaxRowBytes + 1),
                     "2行目: 行が上限の 4 MiB を超えています"},
        RowErrorCase{"MoreCellsThanTheHeaderCounted", "id,age", repeated(',', 100000),
                     "2行目: 列の数が100001で、見出しの2と違います"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BatchRun, CellAtItsLimitReads) {
    const std::string id = repeated('x', batch::MaxCellBytes);
    const auto rows = rowsOf(runOn("id\n" + id + "\n").output);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("status"), "完了");
    EXPECT_EQ(rows[0].at("id"), id);
}

// One Latin-1 byte among UTF-8 Japanese rows: the file still reads as UTF-8, the good rows keep
// their Japanese ids, and the row with the byte is an error with no id, not a garbled 完了.
TEST(BatchRun, StrayLatin1ByteIsAnErrorOfItsRowOnly) {
    const RunResult run = runOn("ID,性別,年齢\n山田 太郎,男,45\nCaf\xE9,女,30\n佐藤 花子,女,30\n");
    const auto rows = rowsOf(run.output);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(utf8(rows[0].at("id")), utf8("山田 太郎"));
    EXPECT_EQ(rows[0].at("status"), "完了");
    EXPECT_EQ(rows[1].at("id"), "");
    EXPECT_EQ(utf8(rows[1].at("status")), utf8("3行目 ID: 文字コードUTF-8として読めません"));
    EXPECT_EQ(utf8(rows[2].at("id")), utf8("佐藤 花子"));
    EXPECT_EQ(rows[2].at("status"), "完了");
}

// ----- Texts a spreadsheet would run -----

struct FormulaCase {
    const char* name;
    std::string id;      // as the CSV cell holds it
    std::string written; // the id as written back
};

class IdWrittenBack : public testing::TestWithParam<FormulaCase> {};

TEST_P(IdWrittenBack, NeverRunsAsAFormula) {
    const FormulaCase& c = GetParam();
    std::string cell;
    batch::appendCsvField(cell, c.id);
    const auto rows = rowsOf(runOn("id,age\n" + cell + ",30\n" + cell + ",old\n").output);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].at("status"), "完了");
    EXPECT_EQ(utf8(rows[0].at("id")), utf8(c.written)) << "a calculated row";
    EXPECT_EQ(utf8(rows[1].at("id")), utf8(c.written)) << "a row with an input error";
}

INSTANTIATE_TEST_SUITE_P(Cases, IdWrittenBack,
                         testing::Values(FormulaCase{"Equals",
                                                     "=HYPERLINK(\"http://example.com/\",\"x\")",
                                                     "'=HYPERLINK(\"http://example.com/\",\"x\")"},
                                         FormulaCase{"Plus", "+1+2", "'+1+2"},
                                         FormulaCase{"At", "@SUM(1+1)", "'@SUM(1+1)"},
                                         FormulaCase{"MinusFormula", "-2+3", "'-2+3"},
                                         FormulaCase{"MinusAlone", "-", "'-"},
                                         FormulaCase{"Tab", "\t=1", "'\t=1"},
                                         FormulaCase{"CarriageReturn", "\r=1", "'\r=1"},
                                         FormulaCase{"NegativeNumberKept", "-5", "-5"},
                                         FormulaCase{"SignedDecimalKept", "+0.5", "+0.5"},
                                         FormulaCase{"ExponentKept", "-1e3", "-1e3"},
                                         FormulaCase{"EqualsInsideKept", "a=1", "a=1"},
                                         FormulaCase{"EmptyKept", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BatchRun, HeaderNamesEveryOutputColumn) {
    const std::string output = runOn("id\n").output;
    const std::string header = output.substr(3, output.find('\n') - 3);
    EXPECT_EQ(header,
              "id,status,iodine_food_dose,iodine_food_dose_unit,caesium_food_dose,"
              "caesium_food_dose_unit,plutonium_food_dose,plutonium_food_dose_unit,"
              "food_annual_dose,food_annual_dose_unit,half_life1,half_life1_unit,percent1,"
              "percent2,extinction_time,second_reading,second_reading_unit,stay_end_rate,"
              "stay_end_rate_unit,two_point_dose,two_point_dose_unit,two_point_natural,"
              "two_week_dose,two_week_dose_unit,two_week_natural,annual_dose,annual_dose_unit,"
              "annual_natural,lifetime_dose,lifetime_dose_unit,lifetime_natural,"
              "estimated_lifetime_risk,first_year_risk,lifetime_risk,first_year_max_risk,"
              "verdict,verdict_colour,two_point_dose_msv,two_week_dose_msv,annual_dose_msv,"
              "lifetime_dose_msv,iodine_food_dose_msv,caesium_food_dose_msv,"
              "plutonium_food_dose_msv,food_annual_dose_msv,caution,next_year_added_msv,"
              "until_18_added_msv,reference_band,answer");
}

// --echo-inputs: what the calculation read from each row, in one column for each input, placed
// after the id and the status.
struct EchoCase {
    const char* name;
    std::string header;
    std::string row;
    std::string column; // the input's ASCII name
    std::string echoed;
};

class EchoedInput : public testing::TestWithParam<EchoCase> {};

TEST_P(EchoedInput, IsTheValueTheCalculationRead) {
    const EchoCase& c = GetParam();
    // An id beside each cell, so that an empty one is not a blank line.
    const std::string input = "id," + c.header + "\nrow," + c.row + "\n";
    const auto rows = rowsOf(runOn(input, std::nullopt, true).output);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("status"), batch::CompletedStatus);
    EXPECT_EQ(utf8(rows[0].at("input:" + c.column)), utf8(c.echoed));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EchoedInput,
    testing::Values(
        EchoCase{"NumberAsWritten", "reading1", "0.2", "reading1", "0.2"},
        EchoCase{"FullWidthNumberAsANumber", "reading1", "０.２５", "reading1", "0.25"},
        EchoCase{"WholeNumberAsAnInteger", "age", "７", "age", "7"},
        EchoCase{"ColumnLeftOutAtItsStartUpValue", "age", "30", "reading1", "0.15"},
        EchoCase{"EmptyNumberCellAtTheValueAnEmptyFieldCountsAs", "background", "", "background",
                 "0.04"},
        EchoCase{"ShareCompletedToAHundred", "method,percent1", "mix,30", "percent2", "70"},
        EchoCase{"LifeExpectancyLookedUpFromAgeAndSex", "age,sex", "20,male", "life_expectancy",
                 "58.8699989318848"},
        EchoCase{"UnitByAsciiNameAsTheWindowNamesIt", "reading1_unit", "uSv/h", "reading1_unit",
                 "μSV/h"},
        EchoCase{"MethodByAsciiNameAsTheWindowNamesIt", "method", "none", "method", "減衰なし"},
        EchoCase{"DateWithSlashes", "date1", "2024/5/1", "date1", "2024-05-01"},
        EchoCase{"EmptyFirstDateIsTheAccidentDay", "date1", "", "date1", "2011-03-11"},
        EchoCase{"EmptySecondDateIsToday", "date2", "", "date2", "2024-06-01"},
        EchoCase{"LastDayOfStayGiven", "stay_end", "2024-12-31", "stay_end", "2024-12-31"},
        EchoCase{"LastDayOfStayNotGiven", "stay_end", "", "stay_end", ""},
        EchoCase{"FoodLeftEmptyIsNone", "caesium_water", "", "caesium_water", "0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EchoedInputs, StandBetweenStatusAndResultsWhichStayAsTheyWere) {
    const std::string input = "id,method,reading1,age\n"
                              "done,half-life,0.2,30\n"
                              "stopped,half-life,0.01,30\n"
                              "unread,half-life,0.2,thirty\n";
    const std::string plain = runOn(input).output;
    const std::string echoed = runOn(input, std::nullopt, true).output;
    EXPECT_TRUE(echoed.starts_with("\xEF\xBB\xBFid,status,input:method,input:half_life1,"))
        << echoed.substr(0, 80);
    const std::string header = echoed.substr(0, echoed.find('\n'));
    EXPECT_LT(header.rfind("input:"), header.find(",iodine_food_dose,")) << header;
    const auto plainRows = rowsOf(plain);
    const auto echoedRows = rowsOf(echoed);
    ASSERT_EQ(plainRows.size(), 3u);
    ASSERT_EQ(echoedRows.size(), 3u);
    for (std::size_t i = 0; i < plainRows.size(); ++i) {
        std::map<std::string, std::string> withoutEcho;
        for (const auto& [column, cell] : echoedRows[i])
            if (!column.starts_with("input:"))
                withoutEcho[column] = cell;
        EXPECT_EQ(withoutEcho, plainRows[i]) << "row " << i;
        EXPECT_EQ(echoedRows[i].size() - withoutEcho.size(), calc::InputCount);
    }
    EXPECT_EQ(echoedRows[1].at("input:reading1"), "0.01") << "a stopped row echoes its inputs";
    EXPECT_EQ(echoedRows[2].at("input:reading1"), "") << "a row that did not read echoes nothing";
}

} // namespace
