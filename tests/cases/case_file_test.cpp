// A case file is read as halvenor-batch reads its input: the same rows with the same numbers, the
// same refusals in the same words, from UTF-8 and CP932 alike, and each row, once read, gives the
// calculation the batch gives it.
#include "cases/case_file.h"

#include "batch/columns.h"
#include "batch/csv_reader.h"
#include "batch/result_writer.h"
#include "calc/calculator.h"

#include "tests/batch/memory_input.h"
#include "tests/support/utf8_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using texttest::utf8;

constexpr year_month_day Today = year(2024) / June / 1;
const fs::path Docs = HALVENOR_DOCS_DIR;

std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

cases::CaseFile fileOf(const std::string& text) {
    fallible::Result<cases::CaseFile> file =
        cases::CaseFile::readFrom(batchtest::memoryInput(text));
    if (!file)
        throw std::runtime_error(file.error());
    return std::move(file).value();
}

cases::CaseFile exampleFile(const char* name) {
    fallible::Result<cases::CaseFile> file = cases::CaseFile::read((Docs / name).string());
    if (!file)
        throw std::runtime_error(file.error());
    return std::move(file).value();
}

// The lines of the batch's example output after its header, as they stand in the file.
std::vector<std::string> exampleOutputRows() {
    std::istringstream lines(contentOf(Docs / "batch-example-output.csv"));
    std::vector<std::string> rows;
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line))
        rows.push_back(line);
    return rows;
}

// The output line halvenor-batch writes for a row read from a case file.
std::string batchLineOf(const cases::CaseFile& file, const cases::CaseRow& row) {
    std::string output;
    batch::ResultWriter writer([&output](std::string_view bytes) {
        output += bytes;
        return fallible::success();
    });
    const fallible::Result<batch::RowReading> reading = file.readRow(row, Today);
    if (!reading)
        writer.writeUnread(row.id, reading.error());
    else
        writer.writeCalculated(reading->id, calc::runCalculation(reading->fields, {}));
    EXPECT_TRUE(writer.flush().ok());
    return output.substr(0, output.find('\n'));
}

TEST(CaseFile, ListsTheExampleRowsByIdAndRowNumber) {
    const cases::CaseFile file = exampleFile("batch-example.csv");
    std::vector<std::string> listed;
    for (const cases::CaseRow& row : file.rows())
        listed.push_back(std::to_string(row.number) + " " + row.id);
    EXPECT_EQ(listed,
              (std::vector<std::string>{"2 山田 太郎", "3 山田 花子", "4 佐藤 一郎", "5 鈴木, 美咲",
                                        "6 高橋 健", "7 田中 誠", "8 伊藤 陽子"}));
}

TEST(CaseFile, EachExampleRowGivesTheBatchsOutputLine) {
    const cases::CaseFile file = exampleFile("batch-example.csv");
    const std::vector<std::string> expected = exampleOutputRows();
    ASSERT_EQ(file.rows().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(utf8(batchLineOf(file, file.rows()[i])), utf8(expected[i])) << "row " << i + 2;
}

TEST(CaseFile, Cp932FileGivesTheSameRows) {
    const cases::CaseFile utf8File = exampleFile("batch-example.csv");
    const cases::CaseFile cp932File = exampleFile("batch-example-cp932.csv");
    EXPECT_EQ(utf8File.encoding(), batch::Encoding::Utf8);
    EXPECT_EQ(cp932File.encoding(), batch::Encoding::Cp932);
    ASSERT_EQ(cp932File.rows().size(), utf8File.rows().size());
    for (std::size_t i = 0; i < utf8File.rows().size(); ++i) {
        EXPECT_EQ(utf8(cp932File.rows()[i].id), utf8(utf8File.rows()[i].id));
        EXPECT_EQ(utf8(batchLineOf(cp932File, cp932File.rows()[i])),
                  utf8(batchLineOf(utf8File, utf8File.rows()[i])));
    }
}

TEST(CaseFile, CellsWithCommasQuotesAndLineBreaksComeBackWhole) {
    const cases::CaseFile file =
        fileOf("id,age,iodine_water\n\"a,b \"\"c\"\"\nd\",,\"x\r\n1\"\n\"\",7,\n");
    ASSERT_EQ(file.rows().size(), 2u);
    EXPECT_EQ(utf8(file.rows()[0].id), utf8("a,b \"c\"\nd"));
    const fallible::Result<batch::RowReading> first = file.readRow(file.rows()[0], Today);
    ASSERT_FALSE(first.ok());
    EXPECT_EQ(utf8(first.error()), utf8("2行目 iodine_water: \"x\r\n1\" は数値として読めません"));
    EXPECT_EQ(file.rows()[1].number, 3) << "rows are numbered as a spreadsheet shows them";
    const fallible::Result<batch::RowReading> second = file.readRow(file.rows()[1], Today);
    ASSERT_TRUE(second.ok()) << second.error();
    EXPECT_EQ(utf8(second->fields[calc::Input::Age].text), utf8("7"));
    EXPECT_EQ(utf8(second->fields[calc::Input::IodineWater].text), utf8(""));
}

struct RowErrorCase {
    const char* name;
    std::string file;
    std::string error; // of the first data row, in the batch's words
};

void PrintTo(const RowErrorCase& c, std::ostream* out) {
    *out << c.name;
}

class RowsThatAreNotWhole : public testing::TestWithParam<RowErrorCase> {};

// The row is listed, by its number, with what is wrong; the next one reads.
TEST_P(RowsThatAreNotWhole, AreListedWithTheBatchsMessage) {
    const cases::CaseFile file = fileOf(GetParam().file + "\nnext,20\n");
    ASSERT_GE(file.rows().size(), 1u);
    const cases::CaseRow& row = file.rows().front();
    EXPECT_EQ(row.number, 2);
    EXPECT_EQ(utf8(row.id), utf8(""));
    ASSERT_FALSE(row.checked.ok());
    EXPECT_EQ(utf8(row.checked.error()), utf8(GetParam().error));
    const fallible::Result<batch::RowReading> refused = file.readRow(row, Today);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(utf8(refused.error()), utf8(GetParam().error));
    if (file.rows().size() > 1) {
        const fallible::Result<batch::RowReading> next = file.readRow(file.rows()[1], Today);
        EXPECT_TRUE(next.ok()) << next.error();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RowsThatAreNotWhole,
    testing::Values(RowErrorCase{"TooFewCells", "ID,年齢\nalone",
                                 "2行目: 列の数が1で、見出しの2と違います"},
                    RowErrorCase{"CellNotInTheFilesEncoding", "\xEF\xBB\xBFID,年齢\n\xE5\xB9,20",
                                 "2行目 ID: 文字コードUTF-8として読めません"},
                    RowErrorCase{"NulByte", std::string("ID,年齢\nx,2") + '\0' + "0",
                                 "2行目 年齢: NUL 文字があります"},
                    RowErrorCase{"UnclosedQuote", "ID,年齢\n\"x,20",
                                 "2行目: 引用符が閉じられないまま入力が終わっています"}),
    [](const auto& info) { return std::string(info.param.name); });

struct FileErrorCase {
    const char* name;
    std::string file;
    std::string error;
};

void PrintTo(const FileErrorCase& c, std::ostream* out) {
    *out << c.name;
}

class FilesThatDoNotRead : public testing::TestWithParam<FileErrorCase> {};

TEST_P(FilesThatDoNotRead, AreRefusedInTheBatchsWords) {
    const fallible::Result<cases::CaseFile> file =
        cases::CaseFile::readFrom(batchtest::memoryInput(GetParam().file));
    ASSERT_FALSE(file.ok());
    EXPECT_EQ(utf8(file.error()), utf8(GetParam().error));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FilesThatDoNotRead,
    testing::Values(
        FileErrorCase{"Empty", "", "見出し行がありません"},
        FileErrorCase{"UnknownColumn", "ID,年令\nx,20\n",
                      batch::readHeader(std::vector<std::string>{"ID", "年令"}).error()},
        FileErrorCase{"ColumnTwice", "age,年齢\n1,2\n",
                      batch::readHeader(std::vector<std::string>{"age", "年齢"}).error()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CaseFile, MissingFileOrAFolderIsNamedWithTheReason) {
    const std::string missing = (Docs / "no-such-file.csv").string();
    const fallible::Result<cases::CaseFile> absent = cases::CaseFile::read(missing);
    ASSERT_FALSE(absent.ok());
    EXPECT_EQ(utf8(absent.error()), utf8("入力ファイル " + missing +
                                         " を開けません: ファイルまたはフォルダがありません"));
    const fallible::Result<cases::CaseFile> folder = cases::CaseFile::read(Docs.string());
    ASSERT_FALSE(folder.ok());
    EXPECT_EQ(utf8(folder.error()), utf8("入力ファイル " + Docs.string() + " はフォルダです"));
}

} // namespace
