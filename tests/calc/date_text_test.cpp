// Dates as the window and the report write them, and the date a day offset stands for.
#include "calc/date_text.h"
#include "tests/support/utf8_text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

namespace {

using namespace std::chrono;
using texttest::utf8;

// Month and day have no leading zeros. An impossible date, such as 30 February, gives an empty
// string.
TEST(DateText, YearMonthAndDayWithoutLeadingZeros) {
    EXPECT_EQ(utf8(calc::dateText(2011y / March / 11)), utf8("2011年3月11日"));
    EXPECT_EQ(utf8(calc::dateText(2026y / December / 1)), utf8("2026年12月1日"));
    EXPECT_EQ(utf8(calc::monthText(2012y, February)), utf8("2012年2月"));
    EXPECT_EQ(calc::dateText(2011y / February / 30), "");
}

struct OffsetCase {
    const char* name;
    double offset;
    year_month_day date;
};

class DateAtOffset : public testing::TestWithParam<OffsetCase> {};

TEST_P(DateAtOffset, MovesTheDayByTheOffsetsWholeDays) {
    const OffsetCase& c = GetParam();
    EXPECT_EQ(calc::dateAtOffset(2026y / December / 13, c.offset), c.date) << c.name;
}

// -5756 is traced as 15 years with four leap days (5479) plus 277 days from 11 March to 13
// December. 78 is 18 days to the end of December, 31 in January and 28 in February, landing on 1
// March. Fractions move down to the whole day below: 1.5 gives +1, and -0.5 gives -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, DateAtOffset,
    testing::Values(OffsetCase{"today", 0, 2026y / December / 13},
                    OffsetCase{"the accident day", -5756, 2011y / March / 11},
                    OffsetCase{"across a leap day", 78, 2027y / March / 1},
                    OffsetCase{"part of a day counts in its day", 1.5, 2026y / December / 14},
                    OffsetCase{"part of a day back", -0.5, 2026y / December / 12}));

// No date is returned for these huge, infinite or NaN offsets, nor for an impossible starting
// date.
TEST(DateAtOffset, NoDateForOffsetsBeyondAnyCalendar) {
    const year_month_day today = 2026y / December / 13;
    for (const double offset : {1e6, -1e6, 1e300, std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_FALSE(calc::dateAtOffset(today, offset).has_value()) << offset;
    }
    EXPECT_FALSE(calc::dateAtOffset(2011y / February / 30, 0).has_value());
}

} // namespace
