// One row read into the fields the window gathers: each column's cells that read, handed on
// unchanged, and those that do not, refused with a message naming the row, the column and the
// text. Today is 1 June 2024 throughout.
#include "batch/columns.h"
#include "batch/input_cells.h"
#include "batch/row_reader.h"
#include "calc/inputs.h"
#include "calc/life.h"
#include "calc/living.h"

#include "tests/support/utf8_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using texttest::utf8;

using calc::CalculationFields;
using namespace std::chrono;

// Every RowReader in these tests gets this date, so each day offset expected below is counted from
// 1 June 2024. For example, 2024-05-31 reads as -1 and 2024-06-11 as 10.
constexpr year_month_day Today = year(2024) / June / 1;
// 11 March 2011, the start value of time point 1, as a day offset from Today.
constexpr std::int32_t AccidentDayOffset = -4831;

// Turns a refused header into an exception, so a test with a bad title fails at once instead of
// reading a row against a header that never formed.
batch::Header headerOf(const std::vector<std::string>& titles) {
    fallible::Result<batch::Header> header = batch::readHeader(titles);
    if (!header)
        throw std::runtime_error(header.error());
    // The Header is moved out of the Result, which is a temporary here, and returned by value.
    return std::move(header).value();
}

// The row's fields and id, or its error.
fallible::Result<batch::RowReading> readRow(const std::vector<std::string>& titles,
                                            const std::vector<std::string>& cells,
                                            std::int64_t rowNumber = 2) {
    // Each call reads its own header, so no case depends on another case's column positions.
    const batch::Header header = headerOf(titles);
    // Starts default-constructed and is filled in place by read. It is returned only when the read
    // succeeds, so a refused row's id and kept cells are dropped here. The OtherColumns tests call
    // read directly to see them.
    batch::RowReading row;
    // The row number defaults to 2, the first data row under a one-line header. It shows up only
    // in messages, as the "N行目" prefix.
    if (fallible::Result<void> read = batch::RowReader(header, Today).read(cells, rowNumber, row);
        !read)
        return fallible::Failure{read.error()};
    return row;
}

// The row's error, "" for a row that reads: for tables that list both.
std::string errorOf(const fallible::Result<batch::RowReading>& row) {
    // A readable row maps to "" and a refused one to its message, so a table can hold both
    // outcomes in one string column.
    return row ? "" : row.error();
}

// A value of the gathered fields, as text, to compare with the expected one.
using FieldValue = std::function<std::string(const CalculationFields&)>;

// The field's text exactly as the reader stored it. Numbers are passed on as typed, so full-width
// digits, spaces and exponents survive here.
FieldValue textOf(calc::Input input) {
    return [input](const CalculationFields& f) { return f[input].text; };
}
// The chosen entry's index in a list input such as method, a unit or sex, as decimal text. The
// expected numbers are those indexes, not values.
FieldValue itemOf(calc::Input input) {
    return [input](const CalculationFields& f) { return std::to_string(f[input].item); };
}
// A date input's day offset from Today, as decimal text. Today itself is 0.
FieldValue dayOf(calc::Input input) {
    return [input](const CalculationFields& f) { return std::to_string(f[input].day); };
}
// Folds the box and its text into one string, so "clear" and "checked 10" can be compared
// directly. The text is looked at only when the box is checked, and it holds the offset from
// Today, so 2024-06-11 gives 10 and 2024-05-22 gives -10.
FieldValue stayEnd() {
    return [](const CalculationFields& f) {
        return f[calc::Input::StayEnd].checked ? "checked " + f[calc::Input::StayEnd].text
                                               : "clear";
    };
}

// One column and one cell. The title picks the column by its ASCII name or its window title, value
// picks what to read back, and expected is that value as text.
struct ReadCase {
    const char* name;
    std::string title;
    std::string cell;
    FieldValue value;
    std::string expected;
};

class CellsThatRead : public testing::TestWithParam<ReadCase> {};

TEST_P(CellsThatRead, FillTheWindowsField) {
    const ReadCase& c = GetParam();
    // A one-column header, so every input other than the tested one keeps what the reader gives by
    // default.
    const fallible::Result<batch::RowReading> row = readRow({c.title}, {c.cell});
    // ASSERT rather than EXPECT, so a refused row stops the case before row-> is dereferenced.
    ASSERT_EQ(utf8(errorOf(row)), utf8(""));
    EXPECT_EQ(utf8(c.value(row->fields)), utf8(c.expected));
}

// Numbers are kept as typed, list cells become item indexes, and dates become offsets from Today.
// For example, 2024/6/2 gives 1, and 2024-02-29 gives -93: 1 day to 1 March, then 31, 30 and 31
// days to 1 June. Empty cells mean the start-up item, today (0), an empty field or the start-up
// life expectancy 58.87, depending on the column. The name lambda turns each case's name into the
// test name.
INSTANTIATE_TEST_SUITE_P(
    Columns, CellsThatRead,
    testing::Values(
        ReadCase{"FullWidthNumberHandedOnUnchanged", "reading1", "０．２",
                 textOf(calc::Input::FirstReading), "０．２"},
        ReadCase{"SpacesAroundANumberKept", "時間指定１ 放射線量", " 0.2 ",
                 textOf(calc::Input::FirstReading), " 0.2 "},
        ReadCase{"ExponentNumber", "iodine_water", "1.5e3", textOf(calc::Input::IodineWater),
                 "1.5e3"},
        ReadCase{"FullWidthAge", "年齢", "７", textOf(calc::Input::Age), "７"},
        ReadCase{"AsciiMethod", "method", "two-point-mix", itemOf(calc::Input::Method), "4"},
        ReadCase{"JapaneseMethod", "計算方法", "減衰なし", itemOf(calc::Input::Method), "0"},
        ReadCase{"EmptyMethodKeepsTheStartUpItem", "method", "", itemOf(calc::Input::Method), "2"},
        ReadCase{"WindowRateUnit", "reading1_unit", "nGy/h", itemOf(calc::Input::FirstReadingUnit),
                 "4"},
        ReadCase{"AsciiMicroRateUnit", "reading2_unit", "uSv/h",
                 itemOf(calc::Input::SecondReadingUnit), "1"},
        ReadCase{"JapaneseTimeUnit", "核種１ 半減期の単位", "年",
                 itemOf(calc::Input::HalfLife1Unit), "2"},
        ReadCase{"AsciiTimeUnit", "half_life2_unit", "hours", itemOf(calc::Input::HalfLife2Unit),
                 "0"},
        ReadCase{"JapaneseSex", "性別", "女", itemOf(calc::Input::Sex), "1"},
        ReadCase{"AsciiSex", "sex", "male", itemOf(calc::Input::Sex), "0"},
        ReadCase{"DateYesterday", "date1", "2024-05-31", dayOf(calc::Input::FirstPointDay), "-1"},
        ReadCase{"SlashDateTomorrow", "date1", "2024/6/2", dayOf(calc::Input::FirstPointDay), "1"},
        ReadCase{"LeapDay", "date2", "2024-02-29", dayOf(calc::Input::SecondPointDay), "-93"},
        ReadCase{"EmptySecondDateIsToday", "date2", "", dayOf(calc::Input::SecondPointDay), "0"},
        ReadCase{"EmptyNumberTheMethodDoesNotReadIsAnEmptyField", "reading2", "",
                 textOf(calc::Input::SecondReading), ""},
        ReadCase{"EmptyFoodIsAnEmptyField", "caesium_water", "", textOf(calc::Input::CaesiumWater),
                 ""},
        ReadCase{"EmptyLifeExpectancyKeepsTheStartUpValue", "life_expectancy", "",
                 textOf(calc::Input::LifeExpectancy), "58.87"},
        ReadCase{"StayEndChecksTheBox", "最終滞在日", "2024-06-11", stayEnd(), "checked 10"},
        ReadCase{"StayEndInThePast", "stay_end", "2024-05-22", stayEnd(), "checked -10"},
        ReadCase{"EmptyStayEndLeavesTheBoxClear", "stay_end", "", stayEnd(), "clear"},
        ReadCase{"GivenLifeExpectancyKept", "life_expectancy", "40.5",
                 textOf(calc::Input::LifeExpectancy), "40.5"}),
    [](const auto& info) { return std::string(info.param.name); });

// A one-column cell that does not read, with the whole message the row must fail with.
struct ErrorCase {
    const char* name;
    std::string title;
    std::string cell;
    std::string message;
};

class CellsThatDoNotRead : public testing::TestWithParam<ErrorCase> {};

TEST_P(CellsThatDoNotRead, AreAnErrorOfTheRow) {
    const ErrorCase& c = GetParam();
    // An id column comes first and the row is numbered 3, so every message starts "3行目". A read
    // error names the column by the title the header used, whether that title is ASCII or
    // Japanese.
    EXPECT_EQ(utf8(errorOf(readRow({"id", c.title}, {"p1", c.cell}, 3))), utf8(c.message));
}

// The cell is quoted with its spaces. Numbers refuse decimal commas, units after the digits,
// overflow (1e999) and blanks. Age must be an integer, and 111 and -1 read as integers but fail
// the value check. Methods, units and sex accept only their listed words, so a bare "M" fails.
// Dates need a real calendar day with a four-digit year from 0001.
INSTANTIATE_TEST_SUITE_P(
    Columns, CellsThatDoNotRead,
    testing::Values(
        ErrorCase{"DecimalComma", "reading1", "0,2",
                  "3行目 reading1: \"0,2\" は数値として読めません"},
        ErrorCase{"UnitAfterTheNumber", "時間指定１ 放射線量", "0.2μSv",
                  "3行目 時間指定１ 放射線量: \"0.2μSv\" は数値として読めません"},
        ErrorCase{"OverflowingNumber", "background", "1e999",
                  "3行目 background: \"1e999\" は数値として読めません"},
        ErrorCase{"OnlySpaces", "percent1", "  ", "3行目 percent1: \"  \" は数値として読めません"},
        ErrorCase{"FractionalAge", "age", "20.5", "3行目 age: \"20.5\" は整数として読めません"},
        ErrorCase{"AgeOutsideTheLifeTables", "age", "111", "3行目 age: \"111\" 値が不正です"},
        ErrorCase{"NegativeAge", "年齢", "-1", "3行目 年齢: \"-1\" 値が不正です"},
        ErrorCase{"UnknownMethod", "method", "exponential",
                  "3行目 method: \"exponential\" は計算方法として読めません"},
        ErrorCase{"RateUnitWithoutPerHour", "reading1_unit", "mSv",
                  "3行目 reading1_unit: \"mSv\" は単位として読めません"},
        ErrorCase{"UnknownTimeUnit", "half_life1_unit", "weeks",
                  "3行目 half_life1_unit: \"weeks\" は単位として読めません"},
        ErrorCase{"SexLetter", "sex", "M", "3行目 sex: \"M\" は性別として読めません"},
        ErrorCase{"NoSuchDay", "date1", "2024-02-30",
                  "3行目 date1: \"2024-02-30\" は日付(YYYY-MM-DD)として読めません"},
        ErrorCase{"TwoDigitYear", "date2", "24-06-01",
                  "3行目 date2: \"24-06-01\" は日付(YYYY-MM-DD)として読めません"},
        ErrorCase{"YearZero", "stay_end", "0000-01-01",
                  "3行目 stay_end: \"0000-01-01\" は日付(YYYY-MM-DD)として読めません"},
        ErrorCase{"DateWithoutDay", "date1", "2024-06",
                  "3行目 date1: \"2024-06\" は日付(YYYY-MM-DD)として読めません"}),
    [](const auto& info) { return std::string(info.param.name); });

// Entering one share of a nuclide mix writes the rest to 100 into the other, in column order.
TEST(MixShares, EachShareEnteredWritesTheOthersComplement) {
    // percent1 is 60, so 100 - 60 = 40 is written into Percent2.
    EXPECT_EQ(readRow({"percent1"}, {"60"})->fields[calc::Input::Percent2].text, "40");
    // The Japanese title names percent2, and its 30 writes 100 - 30 = 70 into Percent1.
    EXPECT_EQ(readRow({"核種2 割合(%)"}, {"30"})->fields[calc::Input::Percent1].text, "70");
    // Columns are applied left to right. percent1's 60 first sets Percent2 to 40, then percent2's
    // 30 overwrites it and sets Percent1 to 70. The given 60 does not survive.
    const fallible::Result<batch::RowReading> both =
        readRow({"percent1", "percent2"}, {"60", "30"});
    EXPECT_EQ(both->fields[calc::Input::Percent1].text, "70");
    EXPECT_EQ(both->fields[calc::Input::Percent2].text, "30");
}

// An empty share beside a given one gets its complement, in either column order.
TEST(MixShares, AnEmptyShareIsTheRestOfTheOther) {
    // With method mix, an empty share on its own is refused (see EmptyCells). Here its partner is
    // given, so the empty share takes 100 - 30 = 70 whichever share column comes first.
    for (const auto& [titles, cells] :
         std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>>{
             {{"method", "percent1", "percent2"}, {"mix", "30", ""}},
             {{"method", "percent2", "percent1"}, {"mix", "", "30"}},
         }) {
        const fallible::Result<batch::RowReading> row = readRow(titles, cells);
        ASSERT_EQ(utf8(errorOf(row)), utf8(""));
        EXPECT_EQ(row->fields[calc::Input::Percent1].text, "30");
        EXPECT_EQ(row->fields[calc::Input::Percent2].text, "70");
    }
}

// A present but empty cell is an error of its row where the window would mark the field as not
// read and go on with a value nobody gave, and for time point 1's date; every other empty cell
// means what it means in the window (none, today, off, the start-up item, the lookup).
struct EmptyCellCase {
    const char* name;
    // Several columns let a case choose the method that decides whether an empty cell is needed.
    std::vector<std::string> titles;
    std::vector<std::string> cells;
    std::string error; // empty where the row reads
};

class EmptyCells : public testing::TestWithParam<EmptyCellCase> {};

TEST_P(EmptyCells, AreAnErrorOnlyWhereTheCalculationNeedsTheValue) {
    const EmptyCellCase& c = GetParam();
    // Row 8, so messages start "8行目". Unlike read errors, empty-cell messages name columns by
    // their window title even when the header used the ASCII name: reading1 becomes 時間指定１ 放射線量.
    EXPECT_EQ(utf8(errorOf(readRow(c.titles, c.cells, 8))), utf8(c.error));
}

// Every needed empty cell is reported in one message, joined by 、 in column order, while empty
// food cells are left out. If any cell fails to read, that error is given instead, even when it
// stands after the empty one. A date1 cell of spaces counts as empty. An empty half-life, second
// reading or share is needed only under a method that uses it, and date2, stay_end, lists, life
// expectancy, living conditions and the id may be empty.
INSTANTIATE_TEST_SUITE_P(
    Columns, EmptyCells,
    testing::Values(
        EmptyCellCase{"Reading", {"reading1"}, {""}, "8行目 時間指定１ 放射線量: 空欄です"},
        EmptyCellCase{"FirstDate", {"date1"}, {""}, "8行目 時間指定１: 空欄です"},
        EmptyCellCase{"FirstDateOfSpaces", {"時間指定１"}, {" "}, "8行目 時間指定１: 空欄です"},
        EmptyCellCase{"Background", {"background"}, {""}, "8行目 自然放射線: 空欄です"},
        EmptyCellCase{"Threshold", {"threshold"}, {""}, "8行目 計算閾値: 空欄です"},
        EmptyCellCase{"Age", {"age", "sex"}, {"", "女"}, "8行目 年齢: 空欄です"},
        EmptyCellCase{
            "HalfLifeOfTheGivenHalfLife", {"half_life1"}, {""}, "8行目 核種１ 半減期: 空欄です"},
        EmptyCellCase{"SecondHalfLifeOfAMix",
                      {"method", "half_life2"},
                      {"two-point-mix", ""},
                      "8行目 核種2 半減期: 空欄です"},
        EmptyCellCase{"SecondReadingOfTwoPoints",
                      {"method", "reading2"},
                      {"two-point", ""},
                      "8行目 時間指定２ 放射線量: 空欄です"},
        EmptyCellCase{"BothSharesOfAMix",
                      {"method", "percent1", "percent2"},
                      {"mix", "", ""},
                      "8行目 核種１ 割合(%)、核種2 割合(%): 空欄です"},
        EmptyCellCase{"TheOnlyShareOfAMix",
                      {"method", "percent2"},
                      {"mix", ""},
                      "8行目 核種2 割合(%): 空欄です"},
        EmptyCellCase{"EveryEmptyNeededCellInColumnOrder",
                      {"age", "id", "reading1", "caesium_water"},
                      {"", "p", "", ""},
                      "8行目 年齢、時間指定１ 放射線量: 空欄です"},
        EmptyCellCase{"ANeededCellThatDoesNotReadComesFirst",
                      {"reading1", "age"},
                      {"", "x"},
                      "8行目 age: \"x\" は整数として読めません"},
        EmptyCellCase{"SecondReadingTheMethodDoesNotRead", {"reading2"}, {""}, ""},
        EmptyCellCase{"HalfLifeWithoutDecay", {"method", "half_life1"}, {"none", ""}, ""},
        EmptyCellCase{"HalfLifeOfTwoPoints", {"method", "half_life1"}, {"two-point", ""}, ""},
        EmptyCellCase{"SharesTheMethodSolves",
                      {"method", "percent1", "percent2"},
                      {"two-point-mix", "", ""},
                      ""},
        EmptyCellCase{"SharesOfTheGivenHalfLife", {"percent1", "percent2"}, {"", ""}, ""},
        EmptyCellCase{"SecondDate", {"date2"}, {""}, ""},
        EmptyCellCase{"LastDayOfStay", {"stay_end"}, {""}, ""},
        EmptyCellCase{"LifeExpectancy", {"life_expectancy"}, {""}, ""},
        EmptyCellCase{"Food",
                      {"iodine_vegetables", "iodine_water", "caesium_vegetables", "caesium_water",
                       "plutonium_vegetables", "plutonium_water"},
                      {"", "", "", "", "", ""},
                      ""},
        EmptyCellCase{"LivingConditions",
                      {"hours_outdoors", "shielding", "food_coefficients"},
                      {"", "", ""},
                      ""},
        EmptyCellCase{
            "Lists", {"method", "half_life1_unit", "reading1_unit", "sex"}, {"", "", "", ""}, ""},
        EmptyCellCase{"Id", {"id"}, {""}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Hours outdoors without a shielding factor, or the reverse, would correct nothing: the row is
// refused rather than calculated as a day wholly outdoors.
struct LivingPairCase {
    const char* name;
    std::vector<std::string> titles;
    std::vector<std::string> cells;
    bool refused;
};

class LivingConditionsPair : public testing::TestWithParam<LivingPairCase> {};

TEST_P(LivingConditionsPair, IsGivenWholeOrNotAtAll) {
    const LivingPairCase& c = GetParam();
    // Whichever half is given or missing, the refusal names both columns by window title and then
    // adds calc's shared message.
    const std::string refusal = "4行目 屋外にいる時間、屋内の遮蔽係数: " +
                                std::string(calc::LivingConditionsHalfGivenMessage);
    EXPECT_EQ(utf8(errorOf(readRow(c.titles, c.cells, 4))), utf8(c.refused ? refusal : ""));
}

// A half-given pair can be an empty partner cell, a partner of spaces only, or a partner column
// the header lacks. Both given, or both present and empty, reads.
INSTANTIATE_TEST_SUITE_P(
    Cases, LivingConditionsPair,
    testing::Values(
        LivingPairCase{"Both", {"hours_outdoors", "shielding"}, {"8", "0.4"}, false},
        LivingPairCase{"Neither", {"hours_outdoors", "shielding"}, {"", ""}, false},
        LivingPairCase{"HoursWithAnEmptyFactor", {"hours_outdoors", "shielding"}, {"8", ""}, true},
        LivingPairCase{
            "FactorWithEmptyHours", {"屋外にいる時間", "屋内の遮蔽係数"}, {"", "0.4"}, true},
        LivingPairCase{"HoursWithoutAFactorColumn", {"hours_outdoors"}, {"8"}, true},
        LivingPairCase{"FactorWithoutAnHoursColumn", {"shielding"}, {"0.4"}, true},
        LivingPairCase{
            "FactorOfSpacesIsEmpty", {"hours_outdoors", "shielding"}, {"24", " "}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Columns that are no input of the calculation: kept ones carried as they are, and untitled ones
// after the last title, as spreadsheets save them, which hold nothing.
TEST(OtherColumns, KeptCellsComeInTheOrderAsked) {
    // The kept names are asked as address, then 住所, so the kept cells come out in that order
    // rather than in header order.
    const fallible::Result<batch::Header> header = batch::readHeader(
        std::vector<std::string>{"住所", "id", "address", "age"}, {{"address", "住所"}, true});
    ASSERT_TRUE(header.ok()) << header.error();
    batch::RowReading row;
    const fallible::Result<void> read =
        batch::RowReader(*header, Today)
            .read(std::vector<std::string>{"東京", "p", "=1", "30"}, 2, row);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(utf8(row.kept), utf8(std::vector<std::string>{"=1", "東京"}));
    // Kept columns do not shift the inputs: age, last in the header, still fills Age.
    EXPECT_EQ(row.fields[calc::Input::Age].text, "30");
}

// The output line of a refused row names it by its id and carries its kept cells, whether the
// cell that fails stands before or after them.
TEST(OtherColumns, ARefusedRowKeepsItsIdAndKeptCells) {
    // The failing age cell stands before the kept column in the first header and after it in the
    // second.
    for (const auto& [titles, cells] :
         std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>>{
             {{"age", "id", "住所"}, {"abc", "p1", "東京"}},
             {{"住所", "id", "age"}, {"東京", "p1", "abc"}},
         }) {
        const fallible::Result<batch::Header> header = batch::readHeader(titles, {{"住所"}, true});
        ASSERT_TRUE(header.ok()) << header.error();
        batch::RowReading row;
        // read is called directly rather than through readRow, so the RowReading can be inspected
        // after the failure.
        const fallible::Result<void> read = batch::RowReader(*header, Today).read(cells, 2, row);
        ASSERT_FALSE(read.ok()) << titles.front();
        EXPECT_EQ(utf8(read.error()), utf8("2行目 age: \"abc\" は整数として読めません"));
        // The id and kept cells are filled even though the row was refused, whether they come
        // before or after the failing cell.
        EXPECT_EQ(row.id, "p1") << titles.front();
        EXPECT_EQ(utf8(row.kept), utf8(std::vector<std::string>{"東京"})) << titles.front();
    }
}

struct UnnamedCase {
    const char* name;
    std::vector<std::string> cells;
    std::string error;
};

class UnnamedColumns : public testing::TestWithParam<UnnamedCase> {};

TEST_P(UnnamedColumns, HoldNothing) {
    // Two untitled columns, one empty and one of a space, follow the last title. The header
    // accepts them, but their cells must hold nothing.
    const std::vector<std::string> titles{"id", "age", "", " "};
    EXPECT_EQ(utf8(errorOf(readRow(titles, GetParam().cells, 6))), utf8(GetParam().error));
}

// A single space is a value here, although spaces alone count as empty for a needed input. Columns
// are counted from 1, so the fourth cell is "4列目".
INSTANTIATE_TEST_SUITE_P(
    Cases, UnnamedColumns,
    testing::Values(UnnamedCase{"Empty", {"p", "30", "", ""}, ""},
                    UnnamedCase{"AValue",
                                {"p", "30", "", "x"},
                                "6行目 4列目: 見出しのない列に \"x\" があります"},
                    UnnamedCase{"ASpace",
                                {"p", "30", " ", ""},
                                "6行目 3列目: 見出しのない列に \" \" があります"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RowShape, AWrongNumberOfCellsIsAnErrorNamingBothCounts) {
    const fallible::Result<batch::RowReading> row =
        readRow({"id", "age"}, {"p7", "20", "extra"}, 5);
    EXPECT_EQ(utf8(errorOf(row)), utf8("5行目: 列の数が3で、見出しの2と違います"));
}

TEST(RowDefaults, AnEmptyRowHasTheStartUpValuesExceptItsEmptyFields) {
    // A row with only an id shows what read leaves in every field it was not given.
    const fallible::Result<batch::RowReading> row = readRow({"id"}, {"p1"});
    ASSERT_EQ(errorOf(row), "");
    EXPECT_EQ(row->id, "p1");
    // Start from the window's start-up fields with time point 1's day set to AccidentDayOffset,
    // which is the day an id-only row must carry.
    CalculationFields expected = calc::startUpFields();
    expected[calc::Input::FirstPointDay].day = AccidentDayOffset;
    EXPECT_EQ(row->fields[calc::Input::FirstReading].text,
              expected[calc::Input::FirstReading].text);
    EXPECT_EQ(row->fields[calc::Input::HalfLife1].text, expected[calc::Input::HalfLife1].text);
    EXPECT_EQ(row->fields[calc::Input::LifeExpectancy].text, "58.87");
    EXPECT_EQ(row->fields[calc::Input::FirstPointDay].day,
              expected[calc::Input::FirstPointDay].day);
    // Time point 2 is Today itself, offset 0, and the stay-end box stays clear.
    EXPECT_EQ(row->fields[calc::Input::SecondPointDay].day, 0);
    EXPECT_FALSE(row->fields[calc::Input::StayEnd].checked);
}

// The window looks the life expectancy up whenever age or sex changes; its start-up text is not
// what the lookup gives for age 20, male.
struct LookUpCase {
    const char* name;
    std::vector<std::string> titles;
    std::vector<std::string> cells;
    // What is handed to calc's lookup to compute the expected value. It repeats the row's age and
    // sex, or uses the start-up 20 and male where the row leaves them out.
    std::string ageText;
    calc::Sex sex;
};

class LifeExpectancyLookUp : public testing::TestWithParam<LookUpCase> {};

TEST_P(LifeExpectancyLookUp, IsTheWindowsLookUpOfAgeAndSex) {
    const fallible::Result<batch::RowReading> row = readRow(GetParam().titles, GetParam().cells);
    ASSERT_EQ(errorOf(row), "");
    // The expected text comes from calc's own lookup, so the test follows the life tables instead
    // of a copied number.
    const auto lookup = calc::lookUpLifeExpectancy(GetParam().ageText, GetParam().sex);
    ASSERT_TRUE(lookup.ok());
    EXPECT_EQ(row->fields[calc::Input::LifeExpectancy].text, lookup->remainingYears);
    // Also differs from the start-up 58.87, which shows that the lookup ran rather than the
    // default being kept.
    EXPECT_NE(row->fields[calc::Input::LifeExpectancy].text, "58.87");
}

// Any given age or sex triggers the lookup, even the start-up age 20 typed again. An empty
// life_expectancy cell does not stop the lookup, whichever side of age it stands.
INSTANTIATE_TEST_SUITE_P(
    Cases, LifeExpectancyLookUp,
    testing::Values(LookUpCase{"AgeAndSex",
                               {"age", "sex", "life_expectancy"},
                               {"７", "女", ""},
                               "７",
                               calc::Sex::Female},
                    LookUpCase{"SexOnly", {"sex"}, {"男"}, "20", calc::Sex::Male},
                    LookUpCase{"StartUpAgeTypedAgain", {"年齢"}, {"20"}, "20", calc::Sex::Male},
                    LookUpCase{"AgeOnlyWithAnEmptyLifeExpectancy",
                               {"life_expectancy", "age"},
                               {"", "7"},
                               "7",
                               calc::Sex::Male}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RowDefaults, EmptySexCellChangesNothing) {
    // An empty sex cell is no change, so no lookup runs and 58.87 stays.
    EXPECT_EQ(readRow({"sex"}, {""})->fields[calc::Input::LifeExpectancy].text, "58.87");
}

TEST(RowDefaults, AGivenLifeExpectancyNeedsNoLookUp) {
    // Age 111 alone is refused (see CellsThatDoNotRead). With a life expectancy given, no lookup
    // is needed and the row reads, so that refusal comes from the lookup's range.
    EXPECT_EQ(errorOf(readRow({"age", "life_expectancy"}, {"111", "3"})), "");
}

// The columns are the row's id and the calculation's inputs, titled as the window titles them.
TEST(Columns, AreTheIdAndEveryInputInTheWindowsOrder) {
    std::vector<std::string> names;
    // Joins each column's ASCII name and window title, so one list checks both names and their
    // order against the window.
    for (const batch::InputColumn& column : batch::inputColumns())
        names.push_back(std::string(column.ascii) + " " + column.japanese);
    EXPECT_EQ(utf8(names), utf8(std::vector<std::string>{
                               "id ID",
                               "method 計算方法",
                               "half_life1 核種１ 半減期",
                               "half_life1_unit 核種１ 半減期の単位",
                               "percent1 核種１ 割合(%)",
                               "half_life2 核種2 半減期",
                               "half_life2_unit 核種2 半減期の単位",
                               "percent2 核種2 割合(%)",
                               "date1 時間指定１",
                               "reading1 時間指定１ 放射線量",
                               "reading1_unit 時間指定１ 放射線量の単位",
                               "date2 時間指定２",
                               "reading2 時間指定２ 放射線量",
                               "reading2_unit 時間指定２ 放射線量の単位",
                               "stay_end 最終滞在日",
                               "background 自然放射線",
                               "threshold 計算閾値",
                               "age 年齢",
                               "sex 性別",
                               "life_expectancy 推定余命",
                               "iodine_vegetables ヨウ素131 野菜(Bq/kg)",
                               "iodine_water ヨウ素131 水(Bq/kg)",
                               "caesium_vegetables セシウム137 野菜(Bq/kg)",
                               "caesium_water セシウム137 水(Bq/kg)",
                               "plutonium_vegetables プルトニウム 野菜(Bq/kg)",
                               "plutonium_water プルトニウム 水(Bq/kg)",
                               "hours_outdoors 屋外にいる時間",
                               "shielding 屋内の遮蔽係数",
                               "food_coefficients 食品の線量係数",
                           }));
}

// A header refused names everything wrong with it in one message; when a column is unknown, the
// message ends by listing the accepted names (checked apart, below).
struct HeaderCase {
    const char* name;
    std::vector<std::string> titles;
    std::string error; // up to the list of accepted names; empty for a header that reads
};

// Marks where a refusal's list of accepted names begins. The tests compare only the text before
// it.
constexpr std::string_view AcceptedListStart = "。使える列: ";

class Headers : public testing::TestWithParam<HeaderCase> {};

TEST_P(Headers, AreReadOrRefused) {
    const fallible::Result<batch::Header> header = batch::readHeader(GetParam().titles);
    if (GetParam().error.empty()) {
        EXPECT_TRUE(header.ok()) << header.error();
        return;
    }
    ASSERT_FALSE(header.ok());
    const std::string& message = header.error();
    // When the list is absent this is npos, and substr(0, npos) keeps the whole message.
    const std::size_t listAt = message.find(AcceptedListStart);
    EXPECT_EQ(utf8(message.substr(0, listAt)), utf8(GetParam().error));
    // The list must be present exactly when the expected text reports an unknown column. A refusal
    // only for a repeated column carries no list.
    EXPECT_EQ(listAt != std::string::npos,
              GetParam().error.find("という列はありません") != std::string::npos)
        << "the accepted names are listed exactly when a column is unknown: " << message;
}

// Titles match with digits and brackets of either width and with surrounding spaces trimmed,
// including the ideographic space. Unknown titles are named once each in header order, with a near
// name when there is one, even in another case. For a repeated column, the later title is named.
// Untitled columns are allowed only after the last title; one before a title is reported as the
// unknown name "".
INSTANTIATE_TEST_SUITE_P(
    Cases, Headers,
    testing::Values(
        HeaderCase{"WindowTitles", {"ID", "核種１ 半減期", "核種2 割合(%)", "性別"}, ""},
        HeaderCase{"AsciiNames", {"id", "half_life1", "percent2", "sex"}, ""},
        HeaderCase{"DigitsAndBracketsEitherWidth", {"核種1 半減期", "核種２ 割合（％）"}, ""},
        HeaderCase{"SpacesAroundTitles", {" id ", "\u3000年齢"}, ""},
        HeaderCase{"UnknownColumnNearAnAsciiName",
                   {"id", "agee"},
                   "見出し行: \"agee\" (近いのは age) という列はありません"},
        HeaderCase{"UnknownColumnInAnotherCase",
                   {"Stay_End"},
                   "見出し行: \"Stay_End\" (近いのは stay_end) という列はありません"},
        HeaderCase{
            "EveryUnknownColumnAtOnceInHeaderOrder",
            {"id", "agee", "weight", "age", "reading", "sexx"},
            "見出し行: \"agee\" (近いのは age)、\"weight\"、\"reading\" (近いのは reading1)、"
            "\"sexx\" (近いのは sex) という列はありません"},
        HeaderCase{"JapaneseTitleWithAKanjiVariant",
                   {"年令"},
                   "見出し行: \"年令\" (近いのは 年齢) という列はありません"},
        HeaderCase{"JapaneseTitleMissingACharacter",
                   {"時間指定１ 放射線", "核種1半減期"},
                   "見出し行: \"時間指定１ 放射線\" (近いのは 時間指定１ 放射線量)、"
                   "\"核種1半減期\" (近いのは 核種１ 半減期) という列はありません"},
        HeaderCase{"NothingClose", {"id", "weight"}, "見出し行: \"weight\" という列はありません"},
        HeaderCase{"UnknownColumnRepeatedIsNamedOnce",
                   {"weight", "weight"},
                   "見出し行: \"weight\" という列はありません"},
        HeaderCase{"SameColumnTwice", {"age", "年齢"}, "見出し行: \"年齢\" の列が二つあります"},
        HeaderCase{"UnknownAndRepeatedColumnsTogether",
                   {"age", "agee", "年齢", "性別", "sex"},
                   "見出し行: \"agee\" (近いのは age) という列はありません。\"年齢\"、\"sex\" "
                   "の列が二つあります"},
        HeaderCase{"EmptyHeader", {""}, "見出し行に列名がありません"},
        HeaderCase{"OnlyUntitledColumns", {"", " ", ""}, "見出し行に列名がありません"},
        HeaderCase{"UntitledColumnsAfterTheLastTitle", {"id", "age", "", "\u3000"}, ""},
        HeaderCase{"UntitledColumnBeforeATitle",
                   {"id", "", "age", ""},
                   "見出し行: \"\" という列はありません"}),
    [](const auto& info) { return std::string(info.param.name); });

// Headers beside the columns halvenor-batch is asked to keep (--keep).
struct KeptHeaderCase {
    const char* name;
    std::vector<std::string> titles;
    std::vector<std::string> kept;
    std::string error; // up to the list of accepted names; empty for a header that reads
};

class KeptHeaders : public testing::TestWithParam<KeptHeaderCase> {};

TEST_P(KeptHeaders, AreReadOrRefused) {
    const fallible::Result<batch::Header> header =
        batch::readHeader(GetParam().titles, {GetParam().kept, true});
    if (GetParam().error.empty()) {
        EXPECT_TRUE(header.ok()) << header.error();
        return;
    }
    ASSERT_FALSE(header.ok());
    // The same cut at the accepted list as in Headers, without checking whether the list is there.
    EXPECT_EQ(utf8(header.error().substr(0, header.error().find(AcceptedListStart))),
              utf8(GetParam().error));
}

// A kept title matches after trimming, including the ideographic space. Every kept name the header
// lacks is reported in one message. An unknown column always gets the --keep hint, whether or not
// any names were kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeptHeaders,
    testing::Values(
        KeptHeaderCase{"KeptTitleWrittenOtherwise", {"id", "\u3000住所 "}, {"住所"}, ""},
        KeptHeaderCase{"KeptColumnMissing",
                       {"id", "age"},
                       {"address", "age2"},
                       "見出し行: --keep の \"address\"、\"age2\" という列がありません"},
        KeptHeaderCase{"KeptColumnTwice",
                       {"address", "address"},
                       {"address"},
                       "見出し行: \"address\" の列が二つあります"},
        KeptHeaderCase{"UnknownColumnPointsToKeep",
                       {"address", "weight"},
                       {"address"},
                       "見出し行: \"weight\" という列はありません。"
                       "計算の入力でない列は --keep 列名 で出力に写せます"},
        KeptHeaderCase{"UnknownColumnWithoutKeep",
                       {"id", "address"},
                       {},
                       "見出し行: \"address\" という列はありません。"
                       "計算の入力でない列は --keep 列名 で出力に写せます"}),
    [](const auto& info) { return std::string(info.param.name); });

// The list that ends the message names every column of the table by its title and ASCII name, in
// the table's order, so a new input is offered as soon as it is described.
TEST(Headers, RefusalListsEveryAcceptedColumnInOrder) {
    // One unknown title is enough to get the full list of accepted names.
    const fallible::Result<batch::Header> header = batch::readHeader(std::vector<std::string>{"x"});
    ASSERT_FALSE(header.ok());
    const std::string& message = header.error();
    const std::size_t listAt = message.find(AcceptedListStart);
    ASSERT_NE(listAt, std::string::npos) << message;
    // Each entry is searched for from where the previous one ended, so an entry that is missing or
    // out of order fails.
    std::size_t at = listAt;
    for (const batch::InputColumn& column : batch::inputColumns()) {
        const std::string entry = std::string(column.japanese) + " / " + column.ascii;
        const std::size_t found = message.find(entry, at);
        ASSERT_NE(found, std::string::npos) << entry << " missing or out of order";
        at = found + entry.size();
    }
    // The message must end with the last column's entry.
    EXPECT_EQ(at, message.size()) << message.substr(at);
}

TEST(Dates, ReadCalendarDatesOnly) {
    // Years 0001 to 9999 with ASCII digits in YYYY-MM-DD form read. Full-width digits, trailing
    // text and a sign in a field are refused, and so is 29 February of 2023, which is not a leap
    // year.
    EXPECT_EQ(batch::readDate("9999-12-31"), year(9999) / December / 31);
    EXPECT_EQ(batch::readDate("0001-01-01"), year(1) / January / 1);
    EXPECT_EQ(batch::readDate("２０２４-０６-０１"), std::nullopt);
    EXPECT_EQ(batch::readDate("2024-06-01x"), std::nullopt);
    EXPECT_EQ(batch::readDate("2024-+6-01"), std::nullopt);
    EXPECT_EQ(batch::readDate("2023-02-29"), std::nullopt);
}

} // namespace
