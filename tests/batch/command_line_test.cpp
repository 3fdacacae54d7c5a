// The command line: options in either form, the one input, and what is refused.
#include "batch/command_line.h"
#include "batch/result_writer.h"

#include "tests/support/utf8_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using texttest::utf8;

using namespace std::chrono;

// The arguments mix the separate-value form (--today 2024-06-01, -o out.csv), the joined form
// (--encoding=cp932) and a bare flag, so one run checks that both spellings fill the same fields
// and that the one word that is not an option becomes the input.
TEST(CommandLine, ReadsEveryOptionInEitherForm) {
    const auto reading = batch::readCommandLine(
        {"--today", "2024-06-01", "--encoding=cp932", "--echo-inputs", "-o", "out.csv", "in.csv"});
    ASSERT_TRUE(reading) << reading.error();
    const batch::CommandLine& line = *reading;
    EXPECT_TRUE(line.echoInputs);
    EXPECT_EQ(line.input, "in.csv");
    EXPECT_EQ(line.output, "out.csv");
    EXPECT_EQ(line.encoding, batch::Encoding::Cp932);
    // year(2024) / June / 1 is a std::chrono calendar date, so --today must come back parsed as a
    // date, not as its text.
    EXPECT_EQ(line.today, year(2024) / June / 1);
}

// --keep may be repeated and its names pile up in the order given, while --columns takes one
// comma-separated list whose names lose the spaces around them: " address" and "annual_dose_msv "
// come back bare.
TEST(CommandLine, KeepsColumnsInTheOrderGivenAndPicksColumns) {
    const auto reading = batch::readCommandLine({"--keep", "address", "--keep=住所", "--columns",
                                                 "id, address,annual_dose_msv ,住所", "in.csv"});
    ASSERT_TRUE(reading) << reading.error();
    EXPECT_EQ(utf8(reading->keep), utf8(std::vector<std::string>{"address", "住所"}));
    EXPECT_EQ(utf8(reading->columns),
              utf8(std::vector<std::string>{"id", "address", "annual_dose_msv", "住所"}));
}

// A lone "-" is taken as the input name unchanged, and every option left out comes back as
// std::nullopt (or false for --echo-inputs), so an absent option can be told apart from one given.
TEST(CommandLine, DefaultsAndStandardInput) {
    const auto reading = batch::readCommandLine({"-"});
    ASSERT_TRUE(reading) << reading.error();
    EXPECT_EQ(reading->input, "-");
    EXPECT_EQ(reading->output, std::nullopt);
    EXPECT_EQ(reading->encoding, std::nullopt);
    EXPECT_EQ(reading->today, std::nullopt);
    EXPECT_FALSE(reading->echoInputs);
}

// "--" ends the options, so a later word starting with '-' is the input name rather than an
// unknown option.
TEST(CommandLine, InputNamedLikeAnOptionAfterTheEnd) {
    const auto reading = batch::readCommandLine({"--", "-odd.csv"});
    ASSERT_TRUE(reading) << reading.error();
    EXPECT_EQ(reading->input, "-odd.csv");
}

// --help succeeds with no input, although the NoInput case below refuses a line that has none.
TEST(CommandLine, HelpNeedsNoInput) {
    const auto reading = batch::readCommandLine({"--help"});
    ASSERT_TRUE(reading);
    EXPECT_TRUE(reading->help);
}

// name becomes the test's name, and error is the exact message readCommandLine must return for
// arguments.
struct RefusedCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string error;
};

class RefusedCommandLine : public testing::TestWithParam<RefusedCase> {};

// "id、status、iodine_food_dose、…": the columns a run without --keep and --echo-inputs writes.
std::string acceptedColumns() {
    // The list is built from writtenColumnNames with no --keep names and no echoed inputs, so the
    // expected message follows the real written columns; names are joined with '、' and no
    // separator comes first.
    std::string list;
    for (const std::string& name : batch::writtenColumnNames({}, false))
        list += (list.empty() ? "" : "、") + name;
    return list;
}

// Each refused line must give a failed result whose message matches the case's text exactly.
TEST_P(RefusedCommandLine, SaysWhy) {
    const auto reading = batch::readCommandLine(GetParam().arguments);
    ASSERT_FALSE(reading);
    EXPECT_EQ(utf8(reading.error()), utf8(GetParam().error));
}

// An option given last with nothing after it ("in.csv", "--today") counts as missing its value,
// and "--columns=" counts as no list. --keep refuses a column the calculation reads, even "ID",
// and a name an output column already has. In the last case "address" is valid in --columns only
// if it is also kept. Each case's name becomes the test's suffix.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedCommandLine,
    testing::Values(
        RefusedCase{"UnknownOption", {"--verbose", "in.csv"}, "不明なオプションです: --verbose"},
        RefusedCase{"NoInput", {"-o", "out.csv"}, "入力ファイルがありません"},
        RefusedCase{"TwoInputs", {"a.csv", "b.csv"}, "入力ファイルは一つだけ指定してください"},
        RefusedCase{"TodayNotADate",
                    {"--today", "June", "in.csv"},
                    "--today の \"June\" は日付(YYYY-MM-DD)として読めません"},
        RefusedCase{"TodayWithoutValue", {"in.csv", "--today"}, "--today に日付がありません"},
        RefusedCase{"UnknownEncoding",
                    {"--encoding", "latin1", "in.csv"},
                    "--encoding の \"latin1\" は使えません (utf-8 か cp932)"},
        RefusedCase{"OutputWithoutName", {"in.csv", "-o"}, "-o に出力ファイルがありません"},
        RefusedCase{"KeepWithoutName", {"in.csv", "--keep"}, "--keep に列名がありません"},
        RefusedCase{
            "KeepAnInput",
            {"--keep", "時間指定１ 放射線量", "in.csv"},
            "--keep の \"時間指定１ 放射線量\" は計算が読む列です (読んだ値は --echo-inputs "
            "で書き出せます)"},
        RefusedCase{
            "KeepTheId",
            {"--keep", "ID", "in.csv"},
            "--keep の \"ID\" は計算が読む列です (読んだ値は --echo-inputs で書き出せます)"},
        RefusedCase{"KeepAnOutputsName",
                    {"--keep", "verdict", "in.csv"},
                    "--keep の \"verdict\" は出力の列と同じ名前です"},
        RefusedCase{"KeepTwice",
                    {"--keep", "address", "--keep", "address", "in.csv"},
                    "--keep に \"address\" が二度あります"},
        RefusedCase{"ColumnsWithoutList", {"in.csv", "--columns="}, "--columns に列名がありません"},
        RefusedCase{"ColumnsWithAnEmptyName",
                    {"--columns", "id,,verdict", "in.csv"},
                    "--columns に空の列名があります"},
        RefusedCase{"ColumnsKeptWithoutKeep",
                    {"--columns", "address", "in.csv"},
                    "--columns の \"address\" という列はありません。使える列: " +
                        acceptedColumns()}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
