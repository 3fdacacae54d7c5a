// Whole runs from input bytes to output bytes: the header, encodings, rows that stop or fail
// beside rows that complete, and the output's shape.
#include "batch/batch_run.h"
#include "batch/columns.h"
#include "batch/csv_reader.h"
#include "batch/input_rows.h"
#include "batch/text_encoding.h"
#include "calc/calculator.h"
#include "calc/caution.h"
#include "memory_input.h"

#include "tests/support/utf8_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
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

RunResult runWith(const std::string& input, const batch::BatchOptions& options) {
    RunResult run;
    const fallible::Result<batch::BatchCounts> counts =
        batch::runBatch(batchtest::memoryInput(input), options, batchtest::appendingTo(run.output));
    EXPECT_TRUE(counts.ok()) << counts.error();
    if (counts)
        run.counts = *counts;
    return run;
}

RunResult runOn(const std::string& input, std::optional<batch::Encoding> encoding = std::nullopt,
                bool echoInputs = false) {
    return runWith(input, {Today, encoding, echoInputs});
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

// A refusal of an unknown column points to the option that carries such a column to the output.
const std::string KeepHint = "。計算の入力でない列は --keep 列名 で出力に写せます";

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
    return "見出し行: " + names + "\"last\" という列はありません" + KeepHint;
}

TEST_P(RefusedInput, StopsBeforeAnyRowIsWritten) {
    std::string output;
    const fallible::Result<batch::BatchCounts> run = batch::runBatch(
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
                                "見出し行: \"reading\" (近いのは reading1) という列はありません" +
                                    KeepHint},
                    RefusedCase{"MoreUnknownColumnsThanTheTableHas", everyColumnAndManyUnknown(),
                                namedUnknown()},
                    RefusedCase{"HeaderQuoteNeverClosed", "id,\"age\n1,2\n",
                                "見出し行の引用符が閉じられていません"},
                    RefusedCase{"HeaderPastItsLimit",
                                "id," + std::string(batch::MaxHeaderBytes, 'a') + "\n1,2\n",
                                "見出し行が上限の 64 KiB を超えています"},
                    RefusedCase{"NulInTheHeader", std::string("id,a\0ge\n", 9),
                                "見出し行に NUL 文字があります"},
                    // UTF-16 as some spreadsheets save "Unicode text": with its byte order mark in
                    // either order, or without one.
                    RefusedCase{"Utf16LittleEndian", std::string("\xFF\xFEi\0d\0\n\0", 8),
                                std::string(batch::Utf16Refusal)},
                    RefusedCase{"Utf16BigEndian", std::string("\xFE\xFF\0i\0d\0\n", 8),
                                std::string(batch::Utf16Refusal)},
                    RefusedCase{"Utf16WithoutItsMark", std::string("i\0d\0,\0a\0g\0e\0\n\0", 14),
                                std::string(batch::Utf16Refusal)},
                    RefusedCase{"HeaderWithMoreTitlesThanColumns", manyTitles(),
                                "見出し行: \"id\" の列が二つあります"}),
    [](const auto& info) { return std::string(info.param.name); });

// An input without a line end (a device of endless bytes, a file of gigabytes) is refused as soon
// as its header passes its limit, not read on to its end: here the input would fail only after
// far more than the limit.
TEST(EndlessHeader, IsRefusedAtItsLimitWithoutReadingOn) {
    struct Endless {
        const char* name;
        std::string start; // then the same byte for ever
        char byte;
    };
    const Endless inputs[] = {{"NulBytes", "", '\0'},
                              {"OneLongTitle", "id,", 'x'},
                              {"QuotedTitle", "\"", 'x'},
                              {"Commas", "id", ','}};
    for (const Endless& input : inputs) {
        std::uint64_t handedOut = 0;
        const batch::ReadBytes endless =
            [&, offset = std::size_t{0}](
                char* buffer, std::size_t size) mutable -> fallible::Result<std::size_t> {
            if (handedOut >= (std::uint64_t{256} << 20))
                return fallible::Failure{std::string("read on to the end")};
            std::memset(buffer, input.byte, size);
            const std::size_t fromStart = std::min(size, input.start.size() - offset);
            std::memcpy(buffer, input.start.data() + offset, fromStart);
            offset += fromStart;
            handedOut += size;
            return size;
        };
        std::string output;
        const fallible::Result<batch::BatchCounts> run =
            batch::runBatch(endless, {Today, {}}, batchtest::appendingTo(output));
        ASSERT_FALSE(run) << input.name;
        EXPECT_EQ(utf8(run.error()), utf8("見出し行が上限の 64 KiB を超えています")) << input.name;
        EXPECT_LE(handedOut, 4 * batch::MaxHeaderBytes) << input.name;
    }
}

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
    std::string nextRow = "next";
    for (std::size_t i = 1; i < columns; ++i)
        nextRow += ",1";
    nextRow += "\n";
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
        RowErrorCase{"RowPastItsLimit", "id,reading1,half_life1,age,life_expectancy",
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
        EchoCase{"EmptyLifeExpectancyAtItsStartUpValue", "life_expectancy", "", "life_expectancy",
                 "58.87"},
        EchoCase{"ShareCompletedToAHundred", "method,percent1", "mix,30", "percent2", "70"},
        EchoCase{"LifeExpectancyLookedUpFromAgeAndSex", "age,sex", "20,male", "life_expectancy",
                 "58.8699989318848"},
        EchoCase{"UnitByAsciiNameAsTheWindowNamesIt", "reading1_unit", "uSv/h", "reading1_unit",
                 "μSV/h"},
        EchoCase{"MethodByAsciiNameAsTheWindowNamesIt", "method", "none", "method", "減衰なし"},
        EchoCase{"DateWithSlashes", "date1", "2024/5/1", "date1", "2024-05-01"},
        EchoCase{"FirstDateLeftOutIsTheAccidentDay", "age", "30", "date1", "2011-03-11"},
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

// --keep: columns of the input that are no input of the calculation, carried after the id in the
// order asked, as they are (made safe for spreadsheets as the id is), whatever became of the row.
TEST(KeptColumns, ComeAfterTheIdInTheOrderAsked) {
    const std::string input = "住所,id,reading1,note\n"
                              "\"東京, 1-2\",a,0.2,=HYPERLINK(1)\n"
                              "大阪,b,0.2 μSv/h,x\n"
                              "京都,c,0.2\n";
    const RunResult run = runWith(input, {.today = Today, .keep = {"note", "住所"}});
    const std::string header = run.output.substr(3, run.output.find('\n') - 3);
    EXPECT_TRUE(header.starts_with("id,note,住所,status,iodine_food_dose,")) << header;
    const auto rows = rowsOf(run.output);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].at("status"), batch::CompletedStatus);
    EXPECT_EQ(utf8(rows[0].at("住所")), utf8("東京, 1-2"));
    EXPECT_EQ(rows[0].at("note"), "'=HYPERLINK(1)");
    EXPECT_EQ(rows[0].at("annual_dose"),
              rowsOf(runOn("id,reading1\na,0.2\n").output)[0].at("annual_dose"));
    EXPECT_EQ(utf8(rows[1].at("住所")), utf8("大阪")) << "a row with an input error keeps them";
    EXPECT_EQ(rows[1].at("note"), "x");
    EXPECT_EQ(rows[2].at("住所"), "") << "a row of the wrong width has none";
    EXPECT_EQ(run.counts.unread, 2);
}

TEST(KeptColumns, MissingFromTheHeaderRefuseTheInput) {
    std::string output;
    const fallible::Result<batch::BatchCounts> run =
        batch::runBatch(batchtest::memoryInput("id,age\n1,30\n"),
                        {.today = Today, .keep = {"address"}}, batchtest::appendingTo(output));
    ASSERT_FALSE(run);
    EXPECT_EQ(utf8(run.error()), utf8("見出し行: --keep の \"address\" という列がありません"));
    EXPECT_EQ(output, "");
}

// --columns: the id and the status, then the columns named, in their order, each cell as the full
// output has it.
struct PickCase {
    const char* name;
    std::vector<std::string> keep;
    bool echoInputs;
    std::vector<std::string> columns;
    std::string header;
};

class PickedColumns : public testing::TestWithParam<PickCase> {};

TEST_P(PickedColumns, HoldTheFullOutputsCells) {
    const PickCase& c = GetParam();
    const std::string input = "id,address,reading1,age\n"
                              "a,\"Main St, 1\",0.2,30\n"
                              "b,\"\"\"quoted\"\"\",\"0,2\",30\n"
                              "c,x,0.01,30\n";
    const RunResult all =
        runWith(input, {.today = Today, .echoInputs = c.echoInputs, .keep = c.keep});
    const RunResult picked = runWith(
        input, {.today = Today, .echoInputs = c.echoInputs, .keep = c.keep, .columns = c.columns});
    EXPECT_EQ(picked.output.substr(3, picked.output.find('\n') - 3), c.header);
    const auto allRows = rowsOf(all.output);
    const auto pickedRows = rowsOf(picked.output);
    ASSERT_EQ(pickedRows.size(), 3u);
    for (std::size_t i = 0; i < pickedRows.size(); ++i)
        for (const auto& [column, cell] : pickedRows[i])
            EXPECT_EQ(utf8(cell), utf8(allRows[i].at(column))) << "row " << i << " " << column;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PickedColumns,
    testing::Values(PickCase{"Results",
                             {"address"},
                             false,
                             {"annual_dose_msv", "verdict"},
                             "id,status,annual_dose_msv,verdict"},
                    PickCase{"IdAndStatusAlwaysFirst",
                             {"address"},
                             false,
                             {"verdict", "status", "address", "id"},
                             "id,status,verdict,address"},
                    PickCase{"KeptEchoedAndResults",
                             {"address"},
                             true,
                             {"address", "input:reading1", "annual_dose", "annual_dose_unit"},
                             "id,status,address,input:reading1,annual_dose,annual_dose_unit"},
                    PickCase{"OnlyIdAndStatus", {"address"}, false, {"status"}, "id,status"}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusedPickCase {
    const char* name;
    bool echoInputs;
    std::vector<std::string> columns;
    std::string error; // up to the list of accepted names
};

class RefusedColumns : public testing::TestWithParam<RefusedPickCase> {};

TEST_P(RefusedColumns, StopBeforeTheInputIsRead) {
    const RefusedPickCase& c = GetParam();
    std::string output;
    const fallible::Result<batch::BatchCounts> run = batch::runBatch(
        batchtest::memoryInput("id,address\n1,x\n"),
        {.today = Today, .echoInputs = c.echoInputs, .keep = {"address"}, .columns = c.columns},
        batchtest::appendingTo(output));
    ASSERT_FALSE(run);
    EXPECT_EQ(utf8(run.error().substr(0, run.error().find("。使える列: "))), utf8(c.error));
    EXPECT_EQ(output, "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedColumns,
    testing::Values(RefusedPickCase{"Unknown",
                                    false,
                                    {"annual_dose", "anual_dose_msv", "x"},
                                    "--columns の \"anual_dose_msv\"、\"x\" という列はありません"},
                    RefusedPickCase{"InputWithoutEcho",
                                    false,
                                    {"input:age"},
                                    "--columns の \"input:age\" という列はありません"},
                    RefusedPickCase{"Twice",
                                    false,
                                    {"verdict", "address", "verdict"},
                                    "--columns に \"verdict\" が二度あります"}),
    [](const auto& info) { return std::string(info.param.name); });

// The list of accepted names is every column the run would write, in its order.
TEST(RefusedColumns, ListEveryColumnTheRunWrites) {
    const batch::OutputLayout layout{{"address"}, {"nothing"}};
    const fallible::Result<std::vector<std::size_t>> picked = batch::pickedColumns(layout, true);
    ASSERT_FALSE(picked);
    std::string list;
    for (const std::string& name : batch::writtenColumnNames(layout, true))
        list += (list.empty() ? "" : "、") + name;
    EXPECT_TRUE(picked.error().ends_with("。使える列: " + list)) << picked.error();
    EXPECT_TRUE(list.starts_with("id、address、status、input:method、")) << list;
}

} // namespace
