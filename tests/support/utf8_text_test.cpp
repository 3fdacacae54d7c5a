// How a text prints when an assertion on it fails.
#include "tests/support/utf8_text.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace texttest {
namespace {

// One table row: name labels the test case, text is the input, and printed is the exact expected
// output of PrintToString.
struct PrintCase {
    const char* name;
    std::string text;
    const char* printed;
};

// Lets GoogleTest report a parameter by its name instead of printing the whole row.
void PrintTo(const PrintCase& c, std::ostream* out) {
    *out << c.name;
}

class Printed : public testing::TestWithParam<PrintCase> {};

// Compares the whole printed form, quotes and code point list together, with the row's
// expectation.
TEST_P(Printed, ShowsTheTextAndItsCodePoints) {
    EXPECT_EQ(testing::PrintToString(utf8(GetParam().text)), GetParam().printed);
}

// Rows cover each sequence length, each escape and each kind of malformed input that
// frontCodePoint rejects; the lambda makes each row's name the suffix of its test's name.
INSTANTIATE_TEST_SUITE_P(
    Texts, Printed,
    testing::Values(
        PrintCase{"Ascii", "mSV", R"("mSV" (U+006D U+0053 U+0056))"},
        PrintCase{"TwoByteSequence", "μSV", R"("μSV" (U+03BC U+0053 U+0056))"},
        PrintCase{"ThreeByteSequence", "-∞", R"("-∞" (U+002D U+221E))"},
        PrintCase{"Japanese", "日前", R"("日前" (U+65E5 U+524D))"},
        PrintCase{"FourByteSequence", "\U0001F600", "\"\U0001F600\" (U+1F600)"},
        PrintCase{"Empty", "", R"("")"},
        PrintCase{"QuoteAndBackslashEscaped", "a\"\\", R"("a\"\\" (U+0061 U+0022 U+005C))"},
        PrintCase{"ControlsEscaped", "\n\t\x01", R"("\n\t\u0001" (U+000A U+0009 U+0001))"},
        PrintCase{"StrayContinuationByte", "a\x80z", R"("a\x80z" (U+0061 <80> U+007A))"},
        PrintCase{"SequenceCutShort", "\xE6\x97", R"("\xE6\x97" (<E6> <97>))"},
        PrintCase{"CutShortBeforeAscii", std::string("\xE6") + "a", R"("\xE6a" (<E6> U+0061))"},
        PrintCase{"OverlongSlash", "\xC0\xAF", R"("\xC0\xAF" (<C0> <AF>))"},
        PrintCase{"Surrogate", "\xED\xA0\x80", R"("\xED\xA0\x80" (<ED> <A0> <80>))"},
        PrintCase{"BeyondUnicode", "\xF4\x90\x80\x80",
                  R"("\xF4\x90\x80\x80" (<F4> <90> <80> <80>))"},
        PrintCase{"NoLeadByteAtAll", "\xFF", R"("\xFF" (<FF>))"}),
    [](const auto& info) { return std::string(info.param.name); });

// The defaulted equality compares the optionals, so an absent text equals only another absent one
// and differs from an empty string.
TEST(Utf8Text, AbsentTextPrintsAsSuchAndDiffersFromEmpty) {
    EXPECT_EQ(testing::PrintToString(utf8(std::optional<std::string>())), "(no text)");
    EXPECT_EQ(utf8(std::optional<std::string>()), utf8(std::optional<std::string>()));
    EXPECT_NE(utf8(std::optional<std::string>()), utf8(""));
    EXPECT_EQ(utf8(std::optional<std::string>("μSV")), utf8("μSV"));
}

// EXPECT_NONFATAL_FAILURE checks that the failure message contains the given substring, so each
// side's printed form needs its own check.
TEST(Utf8Text, MismatchShowsBothTextsWithCodePoints) {
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(utf8(std::string("μSV")), utf8("mSV")),
                            R"("μSV" (U+03BC U+0053 U+0056))");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(utf8(std::string("μSV")), utf8("mSV")),
                            R"("mSV" (U+006D U+0053 U+0056))");
}

} // namespace
} // namespace texttest
