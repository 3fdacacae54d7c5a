// The rules of the dated rows and the half-life list, without any window.
#include "dialogs/day_count.h"
#include "dialogs/half_life.h"
#include "dialogs/time_points.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

namespace {

// Every case table row carries a name; ctest shows it instead of the row's bytes.
template <typename Case>
requires requires(const Case& c) {
    c.name;
}
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();

struct RowTextCase {
    const char* name;
    std::int32_t offset;
    const char* dayField;
    bool after;
};

class RowText : public testing::TestWithParam<RowTextCase> {};

TEST_P(RowText, ShowsTheCountWithoutSignAndItsWording) {
    const auto& c = GetParam();
    const dialogs::RowText text = dialogs::RowTextFor(c.offset);
    EXPECT_EQ(text.dayField.toStdString(), c.dayField);
    EXPECT_EQ(text.wording, c.after ? dialogs::AfterWording() : dialogs::BeforeWording());
}

INSTANTIATE_TEST_SUITE_P(Offsets, RowText,
                         testing::Values(RowTextCase{"future", 12, "12", true},
                                         RowTextCase{"today", 0, "0", false},
                                         RowTextCase{"past", -4600, "4600", false},
                                         RowTextCase{"mostNegative", Int32Min, "2147483648", false},
                                         RowTextCase{"largest", Int32Max, "2147483647", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Wording, IsTheRowText) {
    EXPECT_EQ(dialogs::BeforeWording().toStdString(), "日前の放射線");
    EXPECT_EQ(dialogs::AfterWording().toStdString(), "日後の放射線");
}

struct TypedCase {
    const char* name;
    std::int32_t typed;
    std::int32_t current;
    std::int32_t expected;
};

class TypedDays : public testing::TestWithParam<TypedCase> {};

TEST_P(TypedDays, KeepTheRowsSense) {
    const auto& c = GetParam();
    EXPECT_EQ(dialogs::OffsetFromTypedDays(c.typed, c.current), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Typing, TypedDays,
    testing::Values(TypedCase{"thirtyWhileBefore", 30, -4600, -30},
                    TypedCase{"thirtyWhileToday", 30, 0, -30},
                    TypedCase{"thirtyWhileAfter", 30, 12, 30},
                    TypedCase{"minusThirtyWhileBefore", -30, -4600, 30},
                    TypedCase{"minusThirtyWhileAfter", -30, 12, -30},
                    TypedCase{"zeroAsksForADate", 0, 12, 0},
                    TypedCase{"mostNegativeWhileAfter", Int32Min, 12, Int32Min},
                    TypedCase{"mostNegativeWhileBeforeDoesNotFit", Int32Min, -1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DialogOffsetFromRow, CountsBackOnlyUnderTheBeforeWording) {
    EXPECT_EQ(dialogs::DialogOffsetFromRow(12, dialogs::BeforeWording()), -12);
    EXPECT_EQ(dialogs::DialogOffsetFromRow(12, dialogs::AfterWording()), 12);
    EXPECT_EQ(dialogs::DialogOffsetFromRow(12, QStringLiteral("日後")), 12);
    EXPECT_EQ(dialogs::DialogOffsetFromRow(Int32Min, dialogs::BeforeWording()), 0);
}

TEST(DayOffsetFrom, StopsAtTheEndsOfThe32BitRange) {
    EXPECT_EQ(dialogs::DayOffsetFrom(-4831), -4831);
    EXPECT_EQ(dialogs::DayOffsetFrom(std::int64_t{Int32Max} + 1), Int32Max);
    EXPECT_EQ(dialogs::DayOffsetFrom(std::int64_t{Int32Min} - 1), Int32Min);
}

struct DayCountCase {
    const char* name;
    QDate from;
    QDate to;
    std::int64_t expected;
};

class DayCount : public testing::TestWithParam<DayCountCase> {};

TEST_P(DayCount, IsTheCalendarDayDifference) {
    const auto& c = GetParam();
    EXPECT_EQ(dialogs::DayCountBetween(c.from, c.to), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, DayCount,
    testing::Values(DayCountCase{"sameDay", {2011, 3, 11}, {2011, 3, 11}, 0},
                    DayCountCase{"dayBefore", {2011, 3, 11}, {2011, 3, 10}, -1},
                    DayCountCase{"overLeapDay", {2012, 2, 28}, {2012, 3, 1}, 2},
                    DayCountCase{"accidentFromLaterToday", {2024, 6, 1}, {2011, 3, 11}, -4831},
                    DayCountCase{"acrossCenturies", {1900, 1, 1}, {2100, 1, 1}, 73049}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HalfLifeEntries, AreTheThirtyOneNuclidesInListOrder) {
    const QStringList& entries = dialogs::HalfLifeEntries();
    ASSERT_EQ(entries.size(), 31);
    EXPECT_EQ(entries.front().toStdString(), "ベリリウム7 53.6日");
    EXPECT_EQ(entries.at(14).toStdString(), "ヨウ素131 8.02070日");
    EXPECT_EQ(entries.back().toStdString(), "プルトニウム240 6561年");
    for (const QString& entry : entries)
        EXPECT_GT(dialogs::HalfLifeDaysOfEntry(entry), 0) << entry.toStdString();
}

struct EntryCase {
    const char* name;
    const char* entry;
    double days;
};

class EntryHalfLife : public testing::TestWithParam<EntryCase> {};

TEST_P(EntryHalfLife, IsReadInDays) {
    const auto& c = GetParam();
    EXPECT_EQ(dialogs::HalfLifeDaysOfEntry(QString::fromUtf8(c.entry)), c.days);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, EntryHalfLife,
    testing::Values(EntryCase{"days", "ヨウ素131 8.02070日", 8.0207},
                    EntryCase{"years", "コバルト60 5.2713年", 5.2713 * 365.24},
                    EntryCase{"hours", "砒素77 38.83時", 38.83 * (1.0 / 24)},
                    EntryCase{"minutes", "塩素38 37.24分", 37.24 * (1.0 / 24) * (1.0 / 60)},
                    EntryCase{"noSpace", "ヨウ素131", 0}, EntryCase{"noUnit", "名前 12.5", 0},
                    EntryCase{"unknownUnit", "名前 12.5秒", 0},
                    EntryCase{"noNumber", "名前 約日", 0},
                    EntryCase{"nothingAfterSpace", "名前 ", 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct FieldCase {
    const char* name;
    double days;
    double value;
    calc::TimeUnit unit;
};

class FieldUnit : public testing::TestWithParam<FieldCase> {};

TEST_P(FieldUnit, PicksHoursDaysOrYears) {
    const auto& c = GetParam();
    const dialogs::FieldHalfLife shown = dialogs::FieldHalfLifeFor(c.days);
    EXPECT_DOUBLE_EQ(shown.value, c.value);
    EXPECT_EQ(shown.unit, c.unit);
}

INSTANTIATE_TEST_SUITE_P(
    Units, FieldUnit,
    testing::Values(
        FieldCase{"underADayInHours", 0.5, 12, calc::TimeUnit::Hours},
        FieldCase{"oneDayInDays", 1, 1, calc::TimeUnit::Days},
        FieldCase{"hoursEntryOverADayInDays", 38.83 / 24, 1.6179166666666667, calc::TimeUnit::Days},
        FieldCase{"justUnderAYearInDays", 365.23, 365.23, calc::TimeUnit::Days},
        FieldCase{"oneYearInYears", 365.24, 1, calc::TimeUnit::Years},
        FieldCase{"daysEntryOverAYearInYears", 373.6, 1.0228890592487132, calc::TimeUnit::Years}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
