// The window's inputs written as a row of a case file: halvenor-batch reads back the values the
// window's calculation used, a file lands whole or not at all, and a row added to a town's file
// keeps that file's encoding, column order and line ends. Today is 1 June 2024 throughout.
#include "cases/case_file.h"
#include "cases/case_store.h"

#include "batch/columns.h"
#include "batch/csv_reader.h"
#include "batch/text_encoding.h"
#include "calc/calculator.h"
#include "calc/inputs.h"
#include "calc/life.h"
#include "dates/day_count.h"
#include "dates/time_points.h"

#include "tests/batch/memory_input.h"
#include "tests/support/utf8_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <grp.h>
#include <map>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using texttest::utf8;

constexpr year_month_day Today = year(2024) / June / 1;

std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The window's fields as at start-up on Today, time point 1 on the accident day.
calc::CalculationFields startUp() {
    calc::CalculationFields fields = calc::startUpFields();
    fields[calc::Input::FirstPointDay].day =
        static_cast<std::int32_t>(dates::DayCountBetween(Today, dates::AccidentBaseline()));
    fields.accidentDay = fields[calc::Input::FirstPointDay].day;
    return fields;
}

using Change = std::function<void(calc::CalculationFields&)>;

cases::Case caseOf(const Change& change, std::string id = "case") {
    calc::CalculationFields fields = startUp();
    change(fields);
    return {std::move(id), fields, Today};
}

// What the calculation reads from each input its method reads: the values a saved row must give
// back.
std::vector<std::string> valuesRead(const calc::CalculationFields& fields) {
    const calc::ExposureInputs read = calc::readExposureInputs(fields);
    std::vector<std::string> values;
    for (const calc::InputDescription& input : calc::Inputs) {
        if (!input.readBy(read.Method))
            continue;
        std::ostringstream value;
        value.precision(17);
        value << input.title << " = ";
        // The days of a last day of stay not given are not read.
        if (input.given == nullptr || read.*input.given)
            value << calc::numberRead(input, read);
        else
            value << "none";
        values.push_back(value.str());
    }
    return values;
}

// The last row of a case file, as the batch reads it on Today; a row that does not read fails the
// test with its error.
batch::RowReading lastRowOf(const fs::path& path) {
    const fallible::Result<cases::CaseFile> file = cases::CaseFile::read(path.string());
    if (!file)
        throw std::runtime_error(file.error());
    fallible::Result<batch::RowReading> row = file->readRow(file->rows().back(), Today);
    if (!row)
        throw std::runtime_error(row.error());
    return std::move(row).value();
}

// The cells of a file's first data row by the header's titles; the file in UTF-8.
std::map<std::string, std::string> savedCells(const std::string& bytes) {
    batch::CsvReader reader(batchtest::memoryInput(bytes.substr(batch::Utf8ByteOrderMark.size())));
    batch::CsvRecord record;
    reader.next(record);
    const std::vector<std::string> titles(record.cells.begin(), record.cells.end());
    reader.next(record);
    std::map<std::string, std::string> cells;
    for (std::size_t i = 0; i < titles.size(); ++i)
        cells[titles[i]] = record.cells[i];
    return cells;
}

class CaseStore : public testing::Test {
  protected:
    void SetUp() override {
        std::string name = "halvenor-cases-test-" + std::to_string(::getpid()) + "-" +
                           testing::UnitTest::GetInstance()->current_test_info()->name();
        // A parameterised test's name holds a slash.
        std::replace(name.begin(), name.end(), '/', '-');
        folder_ = fs::temp_directory_path() / name;
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        path_ = folder_ / "cases.csv";
    }
    void TearDown() override {
        fs::permissions(folder_, fs::perms::owner_all);
        fs::remove_all(folder_);
    }

    std::vector<std::string> filesInFolder() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder_;
    fs::path path_;
};

TEST_F(CaseStore, SavedFileIsTheBatchsInputWithEveryColumnTitled) {
    const fallible::Result<std::int64_t> saved =
        cases::saveCase(path_.string(), caseOf([](calc::CalculationFields&) {}, "山田 太郎"));
    ASSERT_TRUE(saved.ok()) << saved.error();
    EXPECT_EQ(*saved, 2);
    EXPECT_EQ(utf8(contentOf(path_)),
              utf8("\xEF\xBB\xBF"
                   "ID,計算方法,核種１ 半減期,核種１ 半減期の単位,核種１ 割合(%),核種2 半減期,"
                   "核種2 半減期の単位,核種2 割合(%),時間指定１,時間指定１ 放射線量,"
                   "時間指定１ 放射線量の単位,時間指定２,時間指定２ 放射線量,"
                   "時間指定２ 放射線量の単位,最終滞在日,自然放射線,計算閾値,年齢,性別,推定余命,"
                   "ヨウ素131 野菜(Bq/kg),ヨウ素131 水(Bq/kg),セシウム137 野菜(Bq/kg),"
                   "セシウム137 水(Bq/kg),プルトニウム 野菜(Bq/kg),プルトニウム 水(Bq/kg),"
                   "屋外にいる時間,屋内の遮蔽係数,食品の線量係数\n"
                   "山田 太郎,指定半減期,8.0207,日,100,30.07,年,0,2011-03-11,0.15,μSV/h,"
                   "2024-06-01,0.1,μSV/h,,0.05,0.0001,20,男,58.87,,,,,,,,,成人の係数\n"));
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"cases.csv"});
}

struct RoundTripCase {
    const char* name;
    Change change;
    std::string column; // a column whose cell the case is about, by its title
    std::string cell;   // that cell as saved
};

void PrintTo(const RoundTripCase& c, std::ostream* out) {
    *out << c.name;
}

class SavedInputs : public CaseStore, public testing::WithParamInterface<RoundTripCase> {};

// The batch reads back, for every input the method reads, the value the window's calculation
// used, and so calculates the same texts.
TEST_P(SavedInputs, ReadBackAsTheCalculationReadThem) {
    const cases::Case inputs = caseOf(GetParam().change, "a,\"b\"\nc");
    const fallible::Result<std::int64_t> saved = cases::saveCase(path_.string(), inputs);
    ASSERT_TRUE(saved.ok()) << saved.error();
    EXPECT_EQ(utf8(savedCells(contentOf(path_)).at(GetParam().column)), utf8(GetParam().cell));
    const batch::RowReading back = lastRowOf(path_);
    EXPECT_EQ(utf8(back.id), utf8(inputs.id));
    EXPECT_EQ(valuesRead(back.fields), valuesRead(inputs.fields));
    const calc::CalculationOutcome window = calc::runCalculation(inputs.fields, {});
    const calc::CalculationOutcome batch = calc::runCalculation(back.fields, {});
    ASSERT_EQ(batch.writes.size(), window.writes.size());
    for (std::size_t i = 0; i < window.writes.size(); ++i)
        EXPECT_EQ(utf8(batch.writes[i].text), utf8(window.writes[i].text)) << "write " << i;
}

using F = calc::CalculationFields;

INSTANTIATE_TEST_SUITE_P(
    Cases, SavedInputs,
    testing::Values(
        RoundTripCase{"StartUpValues", [](F&) {}, "時間指定１", "2011-03-11"},
        RoundTripCase{"UnreadableNumberIsTheValueUsed",
                      [](F& f) { f[calc::Input::Background].text = "0,2"; }, "自然放射線", "0.04"},
        RoundTripCase{"EmptyLifeExpectancyIsTheValueUsedNotLookedUp",
                      [](F& f) {
                          f[calc::Input::Age].text = "7";
                          f[calc::Input::LifeExpectancy].text = "";
                      },
                      "推定余命", "58.87"},
        RoundTripCase{"EmptyContaminationStaysEmpty",
                      [](F& f) { f[calc::Input::CaesiumWater].text = ""; }, "セシウム137 水(Bq/kg)",
                      ""},
        RoundTripCase{"UnreadableContaminationIsNone",
                      [](F& f) { f[calc::Input::IodineWater].text = "たくさん"; },
                      "ヨウ素131 水(Bq/kg)", "0"},
        RoundTripCase{"AgeWithAFractionIsTheWholeAgeUsed",
                      [](F& f) { f[calc::Input::Age].text = "20.5"; }, "年齢", "20"},
        RoundTripCase{"FullWidthDigitsAsTyped",
                      [](F& f) { f[calc::Input::FirstReading].text = "０．２"; },
                      "時間指定１ 放射線量", "０．２"},
        RoundTripCase{"DatesAfterToday",
                      [](F& f) {
                          f[calc::Input::Method].item = 1;
                          f[calc::Input::FirstPointDay].day = 3;
                          f[calc::Input::SecondPointDay].day = 40;
                          f[calc::Input::StayEnd].checked = true;
                          f[calc::Input::StayEnd].text = "45";
                      },
                      "最終滞在日", "2024-07-16"},
        RoundTripCase{"UnreadableLastDayOfStayIsToday",
                      [](F& f) {
                          f[calc::Input::StayEnd].checked = true;
                          f[calc::Input::StayEnd].text = "いつか";
                      },
                      "最終滞在日", "2024-06-01"},
        RoundTripCase{"LastDayOfStayNotGiven",
                      [](F& f) {
                          f[calc::Input::StayEnd].checked = false;
                          f[calc::Input::StayEnd].text = "12.5";
                      },
                      "最終滞在日", ""},
        RoundTripCase{"SexOutsideTheListIsTheOneUsed", [](F& f) { f[calc::Input::Sex].item = -1; },
                      "性別", "女"},
        RoundTripCase{"EveryUnit",
                      [](F& f) {
                          f[calc::Input::Method].item = 3;
                          f[calc::Input::HalfLife1Unit].item = 0;
                          f[calc::Input::HalfLife2Unit].item = 1;
                          f[calc::Input::FirstReadingUnit].item = 4;
                          f[calc::Input::SecondReadingUnit].item = 3;
                      },
                      "時間指定１ 放射線量の単位", "nGy/h"},
        RoundTripCase{"LivingConditionsOn",
                      [](F& f) {
                          f[calc::Input::HoursOutdoors].text = "8";
                          f[calc::Input::Shielding].text = "0.4";
                          f[calc::Input::FoodCoefficients].item = 1;
                          f[calc::Input::Age].text = "7";
                      },
                      "屋内の遮蔽係数", "0.4"},
        RoundTripCase{"SecondShareTypedLast",
                      [](F& f) {
                          f[calc::Input::Method].item = 3;
                          f[calc::Input::Percent2].text = "33.3";
                          f[calc::Input::Percent1].text = "66.7";
                      },
                      "核種2 割合(%)", "33.3"},
        // Typing the first share wrote a rounded complement that gives back another first share:
        // the file puts the second share first, so that the first one's text stands.
        RoundTripCase{"FirstShareTypedLastWithMoreDigitsThanItsComplement",
                      [](F& f) {
                          f[calc::Input::Method].item = 3;
                          f[calc::Input::Percent1].text = "1.23456";
                          f[calc::Input::Percent2].text = "98.7654";
                      },
                      "核種１ 割合(%)", "1.23456"},
        RoundTripCase{"FirstShareAboveAHundred",
                      [](F& f) {
                          f[calc::Input::Method].item = 3;
                          f[calc::Input::Percent1].text = "150";
                          f[calc::Input::Percent2].text = "0";
                      },
                      "核種１ 割合(%)", "150"}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    Change change;
    std::string error;
};

void PrintTo(const RefusedCase& c, std::ostream* out) {
    *out << c.name;
}

class ValuesNoRowCanHold : public CaseStore, public testing::WithParamInterface<RefusedCase> {};

TEST_P(ValuesNoRowCanHold, AreRefusedAndNothingIsWritten) {
    const fallible::Result<std::int64_t> saved =
        cases::saveCase(path_.string(), caseOf(GetParam().change));
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(utf8(saved.error()), utf8(GetParam().error));
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ValuesNoRowCanHold,
    testing::Values(
        RefusedCase{"LastDayOfStayInsideADay",
                    [](F& f) {
                        f[calc::Input::StayEnd].checked = true;
                        f[calc::Input::StayEnd].text = "10.5";
                    },
                    "最終滞在日: 日数「10.5」は日付で表せません"},
        // The constant rate shows the first reading's text as the second reading:
        // the value used would show another text.
        RefusedCase{"UnreadableReadingShownAsTyped",
                    [](F& f) {
                        f[calc::Input::Method].item = 0;
                        f[calc::Input::FirstReading].text = "たくさん";
                    },
                    "時間指定１ 放射線量: 「たくさん」は数値として読めないため書けません"},
        RefusedCase{"TimePointPastTheYear9999",
                    [](F& f) { f[calc::Input::FirstPointDay].day = 3'000'000; },
                    "時間指定１: 日付が1年から9999年までの範囲にありません"},
        RefusedCase{"TimePointBeforeTheYear1",
                    [](F& f) { f[calc::Input::SecondPointDay].day = -800'000; },
                    "時間指定２: 日付が1年から9999年までの範囲にありません"},
        // Both shares cannot be given by one row in either order.
        RefusedCase{"SharesNoColumnOrderGives",
                    [](F& f) {
                        f[calc::Input::Method].item = 3;
                        f[calc::Input::Percent1].text = "abc";
                        f[calc::Input::Percent2].text = "100";
                    },
                    "核種１ 割合(%): 「abc」が「0」と読まれ、計算が変わるため書けません"}),
    [](const auto& info) { return std::string(info.param.name); });

struct TownFile {
    const char* name;
    std::string bytes;
    batch::Encoding encoding;
    std::string lineEnd;       // that a row added gets
    std::int64_t addedRow = 0; // the added row's number
};

void PrintTo(const TownFile& c, std::ostream* out) {
    *out << c.name;
}

// Every column, by the window's title, in the file's encoding.
std::string fullHeader(batch::Encoding encoding) {
    return *batch::encodeAs(
        encoding, "ID,計算方法,核種１ 半減期,核種１ 半減期の単位,核種１ 割合(%),核種2 半減期,"
                  "核種2 半減期の単位,核種2 割合(%),時間指定１,時間指定１ 放射線量,"
                  "時間指定１ 放射線量の単位,時間指定２,時間指定２ 放射線量,"
                  "時間指定２ 放射線量の単位,最終滞在日,自然放射線,計算閾値,年齢,性別,推定余命,"
                  "ヨウ素131 野菜(Bq/kg),ヨウ素131 水(Bq/kg),セシウム137 野菜(Bq/kg),"
                  "セシウム137 水(Bq/kg),プルトニウム 野菜(Bq/kg),プルトニウム 水(Bq/kg)");
}

const std::string Cp932Row =
    *batch::encodeAs(batch::Encoding::Cp932, "佐藤 一郎,2点補完,,,,,,,2024-04-01,0.62,μSV/h,"
                                             "2024-05-20,0.48,,,2024-12-31,0.04,,30,男,,,,,,,");
const std::string AsciiHeader =
    "plutonium_water,plutonium_vegetables,caesium_water,caesium_vegetables,iodine_water,"
    "iodine_vegetables,life_expectancy,sex,age,threshold,background,stay_end,reading2_unit,"
    "reading2,date2,reading1_unit,reading1,date1,percent2,half_life2_unit,half_life2,percent1,"
    "half_life1_unit,half_life1,method,id";

class AddedRow : public CaseStore, public testing::WithParamInterface<TownFile> {};

// The file's bytes stay as they were, the row follows them in the file's own form, and the batch
// reads it back as the calculation read the window.
TEST_P(AddedRow, KeepsTheFilesEncodingColumnOrderAndLineEnds) {
    const TownFile& town = GetParam();
    writeFile(path_, town.bytes);
    const cases::Case inputs = caseOf(
        [](F& f) {
            f[calc::Input::Method].item = 3;
            f[calc::Input::Percent1].text = "60";
            f[calc::Input::Percent2].text = "40";
            f[calc::Input::IodineVegetables].text = "１２０";
        },
        "新しい 行");
    const auto added = cases::addCase(path_.string(), inputs);
    ASSERT_TRUE(added.ok()) << added.error();
    EXPECT_EQ(*added, town.addedRow);
    const std::string bytes = contentOf(path_);
    ASSERT_TRUE(bytes.starts_with(town.bytes)) << "the file's bytes before the row are kept";
    std::string row = bytes.substr(town.bytes.size());
    if (!town.bytes.ends_with('\n') && !town.bytes.ends_with('\r')) {
        ASSERT_TRUE(row.starts_with(town.lineEnd)) << "the last row is ended first: " << row;
        row.erase(0, town.lineEnd.size());
    }
    EXPECT_TRUE(row.ends_with(town.lineEnd)) << row;
    EXPECT_EQ(row.find(town.lineEnd), row.size() - town.lineEnd.size())
        << "one line end, at the end: " << row;
    const fallible::Result<cases::CaseFile> file = cases::CaseFile::read(path_.string());
    ASSERT_TRUE(file.ok()) << file.error();
    EXPECT_EQ(file->encoding(), town.encoding);
    EXPECT_EQ(file->rows().back().number, town.addedRow);
    const fallible::Result<batch::RowReading> back = file->readRow(file->rows().back(), Today);
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_EQ(utf8(back->id), utf8("新しい 行"));
    EXPECT_EQ(valuesRead(back->fields), valuesRead(inputs.fields));
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"cases.csv"});
}

INSTANTIATE_TEST_SUITE_P(
    Files, AddedRow,
    testing::Values(
        TownFile{"Utf8WithItsMarkAndLf",
                 "\xEF\xBB\xBF" + fullHeader(batch::Encoding::Utf8) +
                     "\nA,,,,,,,,,,,,,,,,,,,,,,,,,\n",
                 batch::Encoding::Utf8, "\n", 3},
        TownFile{"Cp932WithCrLf", fullHeader(batch::Encoding::Cp932) + "\r\n" + Cp932Row + "\r\n",
                 batch::Encoding::Cp932, "\r\n", 3},
        TownFile{"Cp932WithoutALastLineEnd", fullHeader(batch::Encoding::Cp932) + "\r\n" + Cp932Row,
                 batch::Encoding::Cp932, "\r\n", 3},
        TownFile{"OldMacLineEnds", fullHeader(batch::Encoding::Utf8) + "\r", batch::Encoding::Utf8,
                 "\r", 2},
        // Untitled columns after the last title, as spreadsheets save them, stay empty.
        TownFile{"TrailingUntitledColumns",
                 "\xEF\xBB\xBF" + fullHeader(batch::Encoding::Utf8) + ",,\nA" +
                     std::string(27, ',') + "\n",
                 batch::Encoding::Utf8, "\n", 3},
        TownFile{"AsciiNamesInAnotherOrderAndBlankLines",
                 AsciiHeader + "\n\"a row\nof two lines\",,,,,,,,,,,,,,,,,,,,,,,,,\n\n\n",
                 batch::Encoding::Utf8, "\n", 5}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusedFile {
    const char* name;
    std::string bytes;
    std::string id;
    std::string error;
    Change change = [](F&) {};
};

void PrintTo(const RefusedFile& c, std::ostream* out) {
    *out << c.name;
}

// Shares that only the order of the inputs, the second share first, can give.
void sharesOfTheFirstTypedLast(F& f) {
    f[calc::Input::Method].item = 3;
    f[calc::Input::Percent1].text = "1.23456";
    f[calc::Input::Percent2].text = "98.7654";
}

class FilesNotAddedTo : public CaseStore, public testing::WithParamInterface<RefusedFile> {};

TEST_P(FilesNotAddedTo, StayAsTheyWere) {
    writeFile(path_, GetParam().bytes);
    const cases::Case inputs = caseOf(GetParam().change, GetParam().id);
    const auto added = cases::addCase(path_.string(), inputs);
    ASSERT_FALSE(added.ok());
    EXPECT_EQ(utf8(added.error()), utf8(GetParam().error));
    EXPECT_EQ(contentOf(path_), GetParam().bytes);
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"cases.csv"});
}

INSTANTIATE_TEST_SUITE_P(
    Files, FilesNotAddedTo,
    testing::Values(
        // Columns the file leaves out take the batch's start-up values: those of the case that
        // are not those, and the life expectancy the batch would look up from the age, are needed.
        RefusedFile{"MissingColumnsTheCaseNeeds", "ID,計算方法,時間指定１,年齢\nx,,,20\n", "y",
                    "見出し行に次の列がありません: 計算閾値、推定余命、ヨウ素131 水(Bq/kg)",
                    [](F& f) {
                        f[calc::Input::Threshold].text = "0.001";
                        f[calc::Input::LifeExpectancy].text = "40";
                        f[calc::Input::IodineWater].text = "10";
                    }},
        RefusedFile{"NoIdColumnForTheId", AsciiHeader.substr(0, AsciiHeader.size() - 3) + "\n", "y",
                    "見出し行に次の列がありません: ID"},
        RefusedFile{"UnknownColumn", "ID,年令\nx,20\n", "y",
                    batch::readHeader(std::vector<std::string>{"ID", "年令"}).error()},
        RefusedFile{"NoHeader", "", "y", "見出し行がありません"},
        RefusedFile{"CharacterCp932HasNot", fullHeader(batch::Encoding::Cp932) + "\r\n", "山田 😀",
                    "ID: 文字コードCP932で書けない文字があります"},
        RefusedFile{"LastRowInsideQuotes",
                    fullHeader(batch::Encoding::Utf8) + "\n\"unfinished,,,,,,,,,,,,,,,,,,,,,,,,,\n",
                    "y", "最後の行の引用符が閉じられていません"},
        // In this file's order the second share's cell would rewrite the first.
        RefusedFile{"SharesTheFilesOrderCannotGive", fullHeader(batch::Encoding::Utf8) + "\n", "y",
                    "核種１ 割合(%): 「1.23456」が「1.2346」と読まれ、計算が変わるため書けません",
                    sharesOfTheFirstTypedLast}),
    [](const auto& info) { return std::string(info.param.name); });

// The batch's example leaves out the shares, the threshold and more: a case with their start-up
// values is added all the same.
TEST_F(CaseStore, AddedToAFileOfFewColumnsWhereTheyAreTheStartUpValues) {
    const std::string example = contentOf(fs::path(HALVENOR_DOCS_DIR) / "batch-example.csv");
    writeFile(path_, example);
    // Its rows look the life expectancy up from the age, as the window does when an age is typed.
    const cases::Case inputs = caseOf(
        [](F& f) {
            f[calc::Input::Age].text = "45";
            f[calc::Input::LifeExpectancy].text =
                calc::lookUpLifeExpectancy("45", calc::Sex::Male)->remainingYears;
            f[calc::Input::FirstReading].text = "0.4";
            f[calc::Input::CaesiumWater].text = "3";
        },
        "追加");
    const auto added = cases::addCase(path_.string(), inputs);
    ASSERT_TRUE(added.ok()) << added.error();
    EXPECT_EQ(*added, 9);
    const batch::RowReading back = lastRowOf(path_);
    EXPECT_EQ(valuesRead(back.fields), valuesRead(inputs.fields));
    EXPECT_TRUE(
        contentOf(path_).ends_with("\n追加,指定半減期,2011-03-11,0.4,μSV/h,2024-06-01,0.1,8.0207,"
                                   "日,,0.05,45,男,,,3\n"));
}

TEST_F(CaseStore, MissingFileIsNamedWithTheReason) {
    const auto added = cases::addCase(path_.string(), caseOf([](F&) {}));
    ASSERT_FALSE(added.ok());
    EXPECT_EQ(utf8(added.error()), utf8("入力ファイル " + path_.string() +
                                        " を開けません: ファイルまたはフォルダがありません"));
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{});
}

// A write that fails half-way, as it does on a full disk: the file size limit stops it where the
// disk would, for the superuser too.
class WriteStoppedHalfWay {
  public:
    explicit WriteStoppedHalfWay(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, before_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~WriteStoppedHalfWay() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    WriteStoppedHalfWay(const WriteStoppedHalfWay&) = delete;
    WriteStoppedHalfWay& operator=(const WriteStoppedHalfWay&) = delete;

  private:
    rlimit before_{};
    void (*previousHandler_)(int) = SIG_DFL;
};

TEST_F(CaseStore, FailedWriteLeavesTheEarlierFileAndNoOther) {
    const std::string earlier =
        fullHeader(batch::Encoding::Utf8) + "\nA,,,,,,,,,,,,,,,,,,,,,,,,,\n";
    writeFile(path_, earlier);
    {
        const WriteStoppedHalfWay stop(earlier.size() + 10);
        const auto added = cases::addCase(path_.string(), caseOf([](F&) {}));
        ASSERT_FALSE(added.ok());
        EXPECT_TRUE(added.error().ends_with("に書き込めません: ファイルの大きさの上限を超えます"))
            << added.error();
        const fallible::Result<std::int64_t> saved =
            cases::saveCase(path_.string(), caseOf([](F&) {}));
        ASSERT_FALSE(saved.ok());
    }
    EXPECT_EQ(contentOf(path_), earlier);
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"cases.csv"});
}

// Runs `operation` as the user "nobody", in a child process whose superuser rights, if any, are
// dropped there only, so that file permissions bind it; returns what it returned.
std::string asOrdinaryUser(const std::function<std::string()>& operation) {
    if (::geteuid() != 0)
        return operation();
    std::array<int, 2> pipe{-1, -1};
    if (::pipe(pipe.data()) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        constexpr uid_t Nobody = 65534;
        if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
            ::_exit(3);
        const std::string said = operation();
        const bool written =
            ::write(pipe[1], said.data(), said.size()) == static_cast<ssize_t>(said.size());
        ::_exit(written ? 0 : 4);
    }
    ::close(pipe[1]);
    std::string said;
    std::array<char, 4096> block{};
    ssize_t got = 0;
    while ((got = ::read(pipe[0], block.data(), block.size())) > 0)
        said.append(block.data(), static_cast<std::size_t>(got));
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "the child failed: " + std::to_string(status);
    return said;
}

template <typename Value> std::string outcomeText(const fallible::Result<Value>& outcome) {
    return outcome ? std::string("written") : outcome.error();
}

// The window's saving and adding, as its user runs them.
std::string savedAsOrdinaryUser(const fs::path& path) {
    return asOrdinaryUser(
        [&] { return outcomeText(cases::saveCase(path.string(), caseOf([](F&) {}))); });
}

std::string addedAsOrdinaryUser(const fs::path& path) {
    return asOrdinaryUser(
        [&] { return outcomeText(cases::addCase(path.string(), caseOf([](F&) {}))); });
}

const std::string SmallFile = "ID,自然放射線\nA,0.04\n";

// A rename needs only the folder's permission: a file its user may not write is refused all the
// same, by saving and adding alike.
TEST_F(CaseStore, ReadOnlyFileIsRefusedAndKept) {
    writeFile(path_, SmallFile);
    fs::permissions(path_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(folder_, fs::perms::all);
    EXPECT_EQ(
        utf8(savedAsOrdinaryUser(path_)),
        utf8("出力ファイル " + path_.string() + " に書き込めません: アクセスが許可されていません"));
    EXPECT_EQ(
        utf8(addedAsOrdinaryUser(path_)),
        utf8("入力ファイル " + path_.string() + " に書き込めません: アクセスが許可されていません"));
    EXPECT_EQ(contentOf(path_), SmallFile);
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"cases.csv"});
}

// In a folder that takes no new file, a row is still added, in place at the file's end; saving,
// which would rewrite the file in place and could leave it half-written, is refused saying why.
TEST_F(CaseStore, WritableFileInAReadOnlyFolder) {
    writeFile(path_, SmallFile);
    fs::permissions(path_, fs::perms::all);
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
    EXPECT_EQ(utf8(savedAsOrdinaryUser(path_)),
              utf8("出力ファイル " + path_.string() +
                   " を置き換えられません: フォルダに一時ファイルを作れません "
                   "(アクセスが許可されていません)。途中で失敗しても書きかけのファイルが残らない"
                   "よう、その場では書き換えません"));
    EXPECT_EQ(contentOf(path_), SmallFile);
    EXPECT_EQ(addedAsOrdinaryUser(path_), "written");
    EXPECT_TRUE(contentOf(path_).starts_with(SmallFile + "case,"));
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"cases.csv"});
}

ino_t inodeOf(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0);
    return status.st_ino;
}

// The row is appended to the file itself: its other names see it, and a row another program
// appends while the window is at it (here, while the window asks about the id) is kept, the added
// row numbered after it.
TEST_F(CaseStore, AddedRowKeepsTheFilesLinksAndWhatOthersAppend) {
    writeFile(path_, SmallFile);
    fs::create_hard_link(path_, folder_ / "other-name.csv");
    const ino_t inode = inodeOf(path_);
    const std::string othersRow = "B,0.06\n";
    const cases::SameIdQuestion appendMeanwhile = [&](std::int64_t row) {
        EXPECT_EQ(row, 2);
        std::ofstream(path_, std::ios::binary | std::ios::app) << othersRow;
        return cases::SameIdAnswer::AddAnother;
    };
    const auto added = cases::addCase(path_.string(), caseOf([](F&) {}, "A"), appendMeanwhile);
    ASSERT_TRUE(added.ok()) << added.error();
    EXPECT_EQ(*added, 4);
    const std::string content = contentOf(path_);
    EXPECT_TRUE(content.starts_with(SmallFile + othersRow + "A,")) << content;
    EXPECT_EQ(contentOf(folder_ / "other-name.csv"), content);
    EXPECT_EQ(inodeOf(path_), inode);
    EXPECT_EQ(lastRowOf(path_).id, "A");
}

struct SameIdCase {
    const char* name;
    cases::SameIdAnswer answer;
    std::optional<std::int64_t> row; // written
    // What the file holds after: its bytes before the row of the id, and those after it.
    bool replaced;
    bool added;
};

void PrintTo(const SameIdCase& c, std::ostream* out) {
    *out << c.name;
}

class SameId : public CaseStore, public testing::WithParamInterface<SameIdCase> {};

// A town's file in CP932 with CRLF line ends, an old row of the id between two others, and no line
// end after the last row: replacing rewrites that row alone, every other byte kept.
TEST_P(SameId, IsAskedAboutAndAnsweredAsChosen) {
    const SameIdCase& c = GetParam();
    const std::string before = fullHeader(batch::Encoding::Cp932) + "\r\n" + Cp932Row + "\r\n";
    const std::string oldRow = *batch::encodeAs(
        batch::Encoding::Cp932, "山田 花子,指定半減期,,,,,,,2024-04-01,9.9,,,,,,,,,,,,,,,,");
    const std::string after = "\r\n" + Cp932Row;
    writeFile(path_, before + oldRow + after);
    std::vector<std::int64_t> asked;
    const cases::SameIdQuestion ask = [&](std::int64_t row) {
        asked.push_back(row);
        return c.answer;
    };
    const cases::Case inputs =
        caseOf([](F& f) { f[calc::Input::FirstReading].text = "0.3"; }, "山田 花子");
    const auto written = cases::addCase(path_.string(), inputs, ask);
    ASSERT_TRUE(written.ok()) << written.error();
    EXPECT_EQ(asked, std::vector<std::int64_t>{3});
    EXPECT_EQ(*written, c.row);
    const std::string content = contentOf(path_);
    if (c.replaced) {
        ASSERT_TRUE(content.starts_with(before)) << content;
        ASSERT_TRUE(content.ends_with(after)) << content;
        const std::string row =
            content.substr(before.size(), content.size() - before.size() - after.size());
        EXPECT_EQ(row.find_first_of("\r\n"), std::string::npos) << row;
        const fallible::Result<cases::CaseFile> file = cases::CaseFile::read(path_.string());
        ASSERT_TRUE(file.ok()) << file.error();
        ASSERT_EQ(file->rows().size(), 3u);
        const fallible::Result<batch::RowReading> back = file->readRow(file->rows()[1], Today);
        ASSERT_TRUE(back.ok()) << back.error();
        EXPECT_EQ(valuesRead(back->fields), valuesRead(inputs.fields));
    } else if (c.added) {
        EXPECT_TRUE(content.starts_with(before + oldRow + after + "\r\n")) << content;
        EXPECT_EQ(utf8(lastRowOf(path_).id), utf8("山田 花子"));
    } else {
        EXPECT_EQ(content, before + oldRow + after);
    }
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"cases.csv"});
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SameId,
    testing::Values(SameIdCase{"Replace", cases::SameIdAnswer::Replace, 3, true, false},
                    SameIdCase{"AddAnother", cases::SameIdAnswer::AddAnother, 5, false, true},
                    SameIdCase{"Cancel", cases::SameIdAnswer::Cancel, std::nullopt, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A row another program appends while the window asks is not lost by replacing, nor a file it
// saves in the file's place (as spreadsheet programs save): the file is left as that program left
// it.
TEST_F(CaseStore, ReplacingAFileChangedWhileAskedIsRefused) {
    const std::string othersRow = "B,0.06\n";
    const std::function<void(const fs::path&)> changes[] = {
        [&](const fs::path& path) {
            std::ofstream(path, std::ios::binary | std::ios::app) << othersRow;
        },
        [&](const fs::path& path) {
            const fs::path saved = path.parent_path() / "saved-elsewhere.csv";
            writeFile(saved, SmallFile + othersRow);
            fs::rename(saved, path);
        }};
    for (const auto& change : changes) {
        writeFile(path_, SmallFile);
        const cases::SameIdQuestion changeMeanwhile = [&](std::int64_t) {
            change(path_);
            return cases::SameIdAnswer::Replace;
        };
        const auto replaced =
            cases::addCase(path_.string(), caseOf([](F&) {}, "A"), changeMeanwhile);
        ASSERT_FALSE(replaced.ok());
        EXPECT_EQ(utf8(replaced.error()),
                  utf8("入力ファイル " + path_.string() +
                       " は読み込んだ後に変更されたため、行を置き換えませんでした"));
        EXPECT_EQ(contentOf(path_), SmallFile + othersRow);
        EXPECT_EQ(filesInFolder(), std::vector<std::string>{"cases.csv"});
    }
}

// What is no regular file is refused before it is opened: a FIFO nobody writes to would hold the
// window for ever. Were it opened, a writer releases it so that the test ends.
TEST_F(CaseStore, SpecialFilesAreRefusedWithoutBlocking) {
    const fs::path fifo = folder_ / "cases.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directories(folder_ / "folder");
    const auto refusedWithin = [&fifo](const std::function<std::string()>& operation) {
        std::future<std::string> said = std::async(std::launch::async, operation);
        while (said.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            ADD_FAILURE() << "blocked on the FIFO";
            const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
        }
        return said.get();
    };
    const std::string notRegular =
        " は通常のファイルではありません (FIFO・デバイスなどは開けません)";
    for (const auto& [path, why] :
         {std::pair{fifo, notRegular},
          std::pair{folder_ / "folder", std::string(" はフォルダです")}}) {
        const std::string name = "入力ファイル " + path.string();
        EXPECT_EQ(utf8(refusedWithin([&] {
                      return outcomeText(cases::addCase(path.string(), caseOf([](F&) {})));
                  })),
                  utf8(name + why));
        EXPECT_EQ(
            utf8(refusedWithin([&] { return outcomeText(cases::CaseFile::read(path.string())); })),
            utf8(name + why));
    }
}

} // namespace
