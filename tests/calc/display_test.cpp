/*
 * Checks the text rules that turn doses, rates, risk percents and half-lives into what the window
 * and report show. Each rule gets a table of input values and the exact text, and often the unit
 * list item, it must produce, run through one parameterized test. Unit conversions that leave the
 * double range must throw a FloatingPointFault of kind Overflow. The rate rule's readout form must
 * instead return nothing. Expected and actual strings both pass through texttest::utf8 before they
 * are compared.
 */
#include "calc/display.h"

#include "calc/fault.h"
#include "tests/support/utf8_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>

namespace calc {
namespace {

using texttest::utf8;

// Positive infinity, for inputs already beyond every unit step.
constexpr double Infinity = std::numeric_limits<double>::infinity();

// Gives each parameterized case its own name as the test name suffix. gtest requires these names
// to be unique and made of letters, digits and underscores, so every case name is written as an
// identifier.
template <typename Case> std::string caseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

// A value and the exact text expected for it; the rounded-text table reuses this shape.
struct GeneralCase {
    std::string name;
    double value;
    std::string expected;
};

class GeneralTextRule : public testing::TestWithParam<GeneralCase> {};

TEST_P(GeneralTextRule, Writes) {
    EXPECT_EQ(utf8(generalText(GetParam().value)), utf8(GetParam().expected));
}

// Fixed notation holds from 0.00001 up to 999999999999999; outside that the text turns scientific
// with a capital E and no plus sign. Fifteen significant digits hide noise such as 0.1 + 0.2 yet
// show 58.87f widened to double. Rounding the largest double would give 1.79769313486232E308,
// above range, so its last digit is cut.
INSTANTIATE_TEST_SUITE_P(
    Values, GeneralTextRule,
    testing::Values(GeneralCase{"Zero", 0, "0"}, GeneralCase{"NegativeZero", -0.0, "0"},
                    GeneralCase{"Whole", 30, "30"}, GeneralCase{"NoTrailingZeros", 2.5, "2.5"},
                    GeneralCase{"Negative", -0.00002, "-0.00002"},
                    GeneralCase{"FifteenDigits", 1.0 / 3, "0.333333333333333"},
                    GeneralCase{"RoundsAwayBinaryNoise", 0.1 + 0.2, "0.3"},
                    GeneralCase{"SinglePrecisionDigitsShow", static_cast<double>(58.87f),
                                "58.8699989318848"},
                    GeneralCase{"SmallestFixed", 0.00001, "0.00001"},
                    GeneralCase{"BelowFixedIsScientific", 0.0000015, "1.5E-6"},
                    GeneralCase{"LargestFixed", 999999999999999, "999999999999999"},
                    GeneralCase{"TenToFifteenIsScientific", 1e15, "1E15"},
                    GeneralCase{"RoundingUpToTenToFifteen", 999999999999999.9, "1E15"},
                    GeneralCase{"LargeScientific", 1.25e20, "1.25E20"},
                    GeneralCase{"NegativeScientific", -3e-7, "-3E-7"},
                    GeneralCase{"LargestDoubleCutToStayInRange", std::numeric_limits<double>::max(),
                                "1.79769313486231E308"},
                    GeneralCase{"Infinite", Infinity, "∞"},
                    GeneralCase{"NegativeInfinite", -Infinity, "-∞"}),
    caseName<GeneralCase>);

// The rounded text keeps four significant digits but every digit of the whole part. So 114.597…
// gives 114.6, 0.000123456 gives 0.0001235 and 168443.56 gives 168444; trailing zeros drop, and
// 9.99996 rounds up to 10.
class RoundedTextRule : public testing::TestWithParam<GeneralCase> {};

TEST_P(RoundedTextRule, Writes) {
    EXPECT_EQ(utf8(roundedText(GetParam().value)), utf8(GetParam().expected));
}

// A figure the program worked out, as the report prints it.
INSTANTIATE_TEST_SUITE_P(
    Values, RoundedTextRule,
    testing::Values(GeneralCase{"LifeExpectancy", 81.486003112793, "81.49"},
                    GeneralCase{"ExtinctionTime", 114.597454682658, "114.6"},
                    GeneralCase{"WholePartKept", 168443.555693222, "168444"},
                    GeneralCase{"SmallKeepsFourDigits", 0.000123456, "0.0001235"},
                    GeneralCase{"NoTrailingZeros", 0.0001, "0.0001"},
                    GeneralCase{"RoundsUpToAWholeNumber", 9.99996, "10"},
                    GeneralCase{"Negative", -2.71828, "-2.718"}, GeneralCase{"Zero", 0, "0"},
                    GeneralCase{"Infinite", std::numeric_limits<double>::infinity(), "∞"},
                    GeneralCase{"Huge", 1e20, "1E20"}),
    caseName<GeneralCase>);

// One interval dose in mSv with its natural share and natural style. It also holds the expected
// unit item (0 Sv, 1 mSv, 2 μSv), value text and natural text.
struct IntervalCase {
    std::string name;
    double dose;
    double natural;
    NaturalStyle style;
    int unitItem;
    std::string value;
    std::string naturalText;
};

class IntervalDoseRule : public testing::TestWithParam<IntervalCase> {};

// The unit is chosen from the dose alone, and the natural share is written in that same unit.
TEST_P(IntervalDoseRule, ChoosesUnitFromDoseAndCutsDigits) {
    const IntervalCase& c = GetParam();
    const IntervalDoseText shown = FormatIntervalDose(c.dose, c.natural, c.style);
    EXPECT_EQ(shown.unitItem, c.unitItem);
    EXPECT_EQ(utf8(shown.value), utf8(c.value));
    EXPECT_EQ(utf8(shown.natural), utf8(c.naturalText));
}

// From 1000 mSv doses go to sieverts, from 1 mSv to millisieverts, else microsieverts, with two
// decimals cut: 1.999 gives 1.99. Below 1 μSv, zero and negatives included, the dose takes general
// text and the style shapes the natural: General 16.8017, Integer 16. Counts past 32-bit int range
// are written in full without hundredths.
INSTANTIATE_TEST_SUITE_P(
    Doses, IntervalDoseRule,
    testing::Values(
        IntervalCase{"SievertsCutNotRounded", 1234.5, 16.8, NaturalStyle::Integer, 0, "1.23",
                     "0.01"},
        IntervalCase{"ExactlyOneSievert", 1000, 0, NaturalStyle::Integer, 0, "1.00", "0.00"},
        IntervalCase{"JustBelowOneSievert", 999.999, 0.5, NaturalStyle::Integer, 1, "999.99",
                     "0.50"},
        IntervalCase{"MilliSievertsNeverRoundUp", 1.999, 0.0168, NaturalStyle::Integer, 1, "1.99",
                     "0.01"},
        IntervalCase{"NaturalFollowsDoseUnit", 2.5, 0.0168017, NaturalStyle::Integer, 1, "2.50",
                     "0.01"},
        IntervalCase{"ExactlyOneMilliSievert", 1, 0, NaturalStyle::General, 1, "1.00", "0.00"},
        IntervalCase{"MicroSieverts", 0.5, 0.0168017, NaturalStyle::Integer, 2, "500.00", "16.80"},
        IntervalCase{"ExactlyOneMicroSievert", 0.001, 0, NaturalStyle::Integer, 2, "1.00", "0.00"},
        IntervalCase{"BelowOneMicroSievertGeneral", 0.0005, 0.0168017, NaturalStyle::General, 2,
                     "0.5", "16.8017"},
        IntervalCase{"BelowOneMicroSievertInteger", 0.0005, 0.0168017, NaturalStyle::Integer, 2,
                     "0.5", "16"},
        IntervalCase{"Zero", 0, 4.5, NaturalStyle::Integer, 2, "0", "4500"},
        IntervalCase{"NegativeTwoPoint", -0.4, -0.25, NaturalStyle::Integer, 2, "-400", "-250"},
        IntervalCase{"NegativeNaturalSignOnce", 2.5, -1.5, NaturalStyle::Integer, 1, "2.50",
                     "-1.50"},
        IntervalCase{"NegativeNaturalBelowOne", 2.5, -0.5, NaturalStyle::Integer, 1, "2.50",
                     "-0.50"},
        IntervalCase{"WholePartBeyondInt32", 3e12, 5e12, NaturalStyle::Integer, 0, "3000000000",
                     "5000000000"},
        IntervalCase{"MilliPartBeyondInt32", 2.5e9, 1, NaturalStyle::Integer, 0, "2500000", "0.00"},
        IntervalCase{"NaturalBeyondInt32InMicro", 0.5, 3e7, NaturalStyle::Integer, 2, "500.00",
                     "30000000000"},
        IntervalCase{"IntegerNaturalBeyondInt32", 0.0001, 1e7, NaturalStyle::Integer, 2, "0.1",
                     "10000000000"},
        // Just below a step, the products for the whole part and for the hundredths round to
        // different sides of it; both parts must come from one count.
        IntervalCase{"SievertsJustBelowAStepKeepTheirWholePart", 64999.99999999999, 0,
                     NaturalStyle::Integer, 0, "64.99", "0.00"},
        IntervalCase{"MicroSievertsJustBelowAStepKeepTheirHundredths", 0.020999999999999998, 0,
                     NaturalStyle::Integer, 2, "21.00", "0.00"}),
    caseName<IntervalCase>);

// A value with a background that only the dose rate rule reads, and the text and unit item
// expected.
struct UnitCase {
    std::string name;
    double value;
    double background;
    std::string text;
    int unitItem;
};

class FoodDoseRule : public testing::TestWithParam<UnitCase> {};

TEST_P(FoodDoseRule, ScalesWithStrictSteps) {
    const UnitText shown = formatFoodDose(GetParam().value);
    EXPECT_EQ(utf8(shown.text), utf8(GetParam().text));
    EXPECT_EQ(shown.unitItem, GetParam().unitItem);
}

// Food doses are in Sv and step down unless strictly above a unit's start. 2.5 Sv stays 2.5 (item
// 0), exactly 1 Sv reads 1000 mSv (item 1), and exactly 0.001 Sv reads 1000 μSv (item 2). Zero and
// negatives fall through to μSv.
INSTANTIATE_TEST_SUITE_P(Doses, FoodDoseRule,
                         testing::Values(UnitCase{"Sieverts", 2.5, 0, "2.5", 0},
                                         UnitCase{"ExactlyOneSievert", 1, 0, "1000", 1},
                                         UnitCase{"MilliSieverts", 0.005, 0, "5", 1},
                                         UnitCase{"ExactlyOneMilliSievert", 0.001, 0, "1000", 2},
                                         UnitCase{"MicroSieverts", 0.0005, 0, "500", 2},
                                         UnitCase{"Tiny", 0.0000004, 0, "0.4", 2},
                                         UnitCase{"Zero", 0, 0, "0", 2},
                                         UnitCase{"Negative", -0.002, 0, "-2000", 2}),
                         caseName<UnitCase>);

class DoseRateRule : public testing::TestWithParam<UnitCase> {};

TEST_P(DoseRateRule, ChoosesUnitFromExcessAndShowsTotal) {
    const UnitText shown = FormatDoseRate(GetParam().value, GetParam().background);
    EXPECT_EQ(utf8(shown.text), utf8(GetParam().text));
    EXPECT_EQ(shown.unitItem, GetParam().unitItem);
    // The readout's form of the rule writes the same.
    const std::optional<UnitText> readout =
        DoseRateTextIfFinite(GetParam().value, GetParam().background);
    ASSERT_TRUE(readout.has_value());
    EXPECT_EQ(readout->text, shown.text);
    EXPECT_EQ(readout->unitItem, shown.unitItem);
}

// The unit follows the excess in mSv/h: at least 1 gives mSv/h, at least 0.001 gives μSv/h, else
// nSv/h. The text shows excess plus background in that unit, so 0.0009 + 0.5 = 0.5009 mSv/h
// becomes 500900 nSv/h.
INSTANTIATE_TEST_SUITE_P(
    Rates, DoseRateRule,
    testing::Values(UnitCase{"MilliSievertsAtOne", 1, 0.5, "1.5", 0},
                    UnitCase{"MicroSievertsAtOneThousandth", 0.001, 0.00005, "1.05", 1},
                    UnitCase{"NanoSievertsBelow", 0.0004, 0.00005, "450", 2},
                    UnitCase{"BackgroundDoesNotChooseUnit", 0.0009, 0.5, "500900", 2}),
    caseName<UnitCase>);

// A value too large for a double, given or once written in the rule's unit, is an overflow like
// every other overflow of the calculation, rather than a text such as "∞".
struct OverflowCase {
    std::string name;
    // A call that must throw, its arguments sized so a value, or its product once converted to the
    // rule's unit, exceeds the double range.
    std::function<void()> format;
};

class UnitOverflow : public testing::TestWithParam<OverflowCase> {};

// Passes only on a FloatingPointFault of kind Overflow; any other exception escapes the catch and
// gtest fails the test.
TEST_P(UnitOverflow, IsAFloatingPointFault) {
    try {
        GetParam().format();
        ADD_FAILURE() << "no fault";
    } catch (const FloatingPointFault& fault) {
        EXPECT_EQ(fault.kind(), FaultKind::Overflow);
    }
}

// At 0.5 mSv the unit is μSv, so a natural of 1e306 becomes 1e309, and −1e305 Sv of food becomes
// −1e311 μSv. The sum 1e308 + 1e308 overflows by itself. A 1e305 mSv/h background over zero excess
// is shown in nSv/h as 1e311.
INSTANTIATE_TEST_SUITE_P(
    Rules, UnitOverflow,
    testing::Values(OverflowCase{"NaturalInMicroSieverts",
                                 [] { FormatIntervalDose(0.5, 1e306, NaturalStyle::General); }},
                    OverflowCase{"NegativeDoseInMicroSieverts",
                                 [] { FormatIntervalDose(-1e306, 0, NaturalStyle::Integer); }},
                    OverflowCase{"NegativeFoodDoseInMicroSieverts", [] { formatFoodDose(-1e305); }},
                    OverflowCase{"RatePlusBackground", [] { FormatDoseRate(1e308, 1e308); }},
                    OverflowCase{"BackgroundInNanoSieverts", [] { FormatDoseRate(0, 1e305); }},
                    OverflowCase{"InfiniteRate", [] { FormatDoseRate(Infinity, 0); }},
                    OverflowCase{"InfiniteNatural",
                                 [] { FormatIntervalDose(1, Infinity, NaturalStyle::General); }},
                    OverflowCase{"InfiniteFoodDose", [] { formatFoodDose(Infinity); }}),
    caseName<OverflowCase>);

// Where FormatDoseRate faults, the readout's form of the rule gives nothing and never throws.
TEST(DoseRateTextIfFinite, NothingWhereTheRuleFaults) {
    EXPECT_FALSE(DoseRateTextIfFinite(1e308, 1e308));
    EXPECT_FALSE(DoseRateTextIfFinite(0, 1e305));
    // A negative excess picks nanosieverts, so −1e305 mSv/h overflows on conversion.
    EXPECT_FALSE(DoseRateTextIfFinite(-1e305, 0));
    EXPECT_FALSE(DoseRateTextIfFinite(Infinity, 0));
    // NaN must also give nothing rather than text or an exception.
    EXPECT_FALSE(DoseRateTextIfFinite(std::numeric_limits<double>::quiet_NaN(), 0));
}

// A risk in percent and the text expected for it.
struct RiskCase {
    std::string name;
    double percent;
    std::string expected;
};

class RiskValueRule : public testing::TestWithParam<RiskCase> {};

TEST_P(RiskValueRule, Writes) {
    EXPECT_EQ(utf8(FormatRiskValue(GetParam().percent)), utf8(GetParam().expected));
}

// Risks below one millionth, negatives included, read 0, and one millionth itself is cut to
// 0.00000. Below ten million the text is cut to seven characters, keeping a trailing point as in
// 123456. From ten million on it shows four significant digits, cut, as 1.234+e7.
INSTANTIATE_TEST_SUITE_P(
    Percents, RiskValueRule,
    testing::Values(RiskCase{"BelowOneMillionth", 0.0000009, "0"}, RiskCase{"Negative", -5, "0"},
                    RiskCase{"Zero", 0, "0"}, RiskCase{"OneMillionth", 0.000001, "0.00000"},
                    RiskCase{"FiveHundredThousandths", 0.00005, "0.00005"},
                    RiskCase{"OneTenThousandth", 0.0001, "0.0001"},
                    RiskCase{"CutToSeven", 3.14159265, "3.14159"},
                    RiskCase{"CutKeepsPoint", 123456.7, "123456."},
                    RiskCase{"JustBelowTenMillion", 1234567.8, "1234567"},
                    // 15 digits round it to 10000000; a cut to seven
                    // characters would read a tenth of it.
                    RiskCase{"RoundsToTenMillion", 9999999.999999998, "10000000"},
                    RiskCase{"TenMillion", 10000000, "1.000+e7"},
                    RiskCase{"Large", 12345678, "1.234+e7"},
                    RiskCase{"Larger", 123456789, "1.234+e8"}, RiskCase{"Infinite", Infinity, "∞"}),
    caseName<RiskCase>);

// NaN fails every comparison, so the rule must still reach an end and return some text.
TEST(RiskValueRule, NotANumberEndsWithoutLooping) {
    EXPECT_FALSE(FormatRiskValue(std::numeric_limits<double>::quiet_NaN()).empty());
}

struct ClipCase {
    std::string name;
    std::string text;
    std::string expected;
};

class ClipToSevenRule : public testing::TestWithParam<ClipCase> {};

TEST_P(ClipToSevenRule, Keeps) {
    EXPECT_EQ(utf8(clipToSeven(GetParam().text)), utf8(GetParam().expected));
}

// Seven code points are kept, not bytes, so nine ∞ signs leave seven. Text with an exponent, ASCII
// E or full-width Ｅ, stays whole. A whole part longer than seven characters, minus sign counted,
// is kept whole with its fraction dropped.
INSTANTIATE_TEST_SUITE_P(
    Texts, ClipToSevenRule,
    testing::Values(ClipCase{"Short", "0.15", "0.15"}, ClipCase{"Seven", "1234567", "1234567"},
                    ClipCase{"Long", "0.123456789", "0.12345"},
                    ClipCase{"CountsCodePoints", "∞∞∞∞∞∞∞∞∞", "∞∞∞∞∞∞∞"},
                    ClipCase{"ExponentKeptWhole", "1.23456789E-6", "1.23456789E-6"},
                    ClipCase{"FullWidthExponentKeptWhole", "１．２３４５６７Ｅ３",
                             "１．２３４５６７Ｅ３"},
                    ClipCase{"WholePartLongerThanSevenKeptWhole", "12345678.9", "12345678"},
                    ClipCase{"NegativeWholePartKeptWhole", "-1234567.8", "-1234567"},
                    ClipCase{"Empty", "", ""}),
    caseName<ClipCase>);

// A half-life as the half-life fields show it, derived or taken from the list.
struct HalfLifeUnitCase {
    const char* name;
    double days;
    double value;
    TimeUnit unit;
};

class HalfLifeUnit : public testing::TestWithParam<HalfLifeUnitCase> {};

// EXPECT_DOUBLE_EQ allows a few units in the last place, since hour and year values come from
// division.
TEST_P(HalfLifeUnit, PicksHoursDaysOrYears) {
    const auto& c = GetParam();
    const HalfLifeInUnit shown = halfLifeInBestUnit(c.days);
    EXPECT_DOUBLE_EQ(shown.value, c.value);
    EXPECT_EQ(shown.unit, c.unit);
}

// Below 1 day the value is in hours (0.5 gives 12). From 1 day up to, but not including, 365.24 it
// stays in days. From 365.24 it is in years, so 373.6 / 365.24 ≈ 1.02289.
INSTANTIATE_TEST_SUITE_P(
    BestUnit, HalfLifeUnit,
    testing::Values(HalfLifeUnitCase{"underADayInHours", 0.5, 12, TimeUnit::Hours},
                    HalfLifeUnitCase{"oneDayInDays", 1, 1, TimeUnit::Days},
                    HalfLifeUnitCase{"hoursEntryOverADayInDays", 38.83 / 24, 1.6179166666666667,
                                     TimeUnit::Days},
                    HalfLifeUnitCase{"justUnderAYearInDays", 365.23, 365.23, TimeUnit::Days},
                    HalfLifeUnitCase{"oneYearInYears", 365.24, 1, TimeUnit::Years},
                    HalfLifeUnitCase{"daysEntryOverAYearInYears", 373.6, 1.0228890592487132,
                                     TimeUnit::Years}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace calc
