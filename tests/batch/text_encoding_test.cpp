// Choosing and decoding the input's encoding: UTF-8 with or without a byte order mark, and
// CP932 as Japanese spreadsheet programs save it.
#include "batch/text_encoding.h"

#include "tests/support/utf8_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using texttest::utf8;

using batch::Encoding;

// "計算方法,男" as CP932 bytes.
const std::string Cp932Header = "\x8C\x76\x8E\x5A\x95\xFB\x96\x40,\x92\x6A";

struct DetectionCase {
    const char* name;
    std::string start;
    // Whether start is the whole input or only a sample from its beginning. This changes how a
    // sequence cut at the very end is judged.
    bool complete;
    Encoding expected;
};

class EncodingDetection : public testing::TestWithParam<DetectionCase> {};

TEST_P(EncodingDetection, ChoosesTheEncoding) {
    EXPECT_EQ(batch::detectEncoding(GetParam().start, GetParam().complete), GetParam().expected);
}

// A multi-byte sequence cut at the end is accepted as UTF-8 only when more input may follow; in a
// complete input it gives CP932. A stray Latin-1 byte among plenty of valid UTF-8 Japanese still
// gives UTF-8, but the same byte with no UTF-8 evidence gives CP932. A broken character among good
// CP932 keeps CP932.
INSTANTIATE_TEST_SUITE_P(
    Cases, EncodingDetection,
    testing::Values(
        DetectionCase{"AsciiIsUtf8", "id,age\n1,20\n", true, Encoding::Utf8},
        DetectionCase{"JapaneseUtf8", "計算方法,年齢\n", true, Encoding::Utf8},
        DetectionCase{"ByteOrderMark",
                      "\xEF\xBB\xBF"
                      "id\n",
                      true, Encoding::Utf8},
        DetectionCase{"ShiftJisHeader", Cp932Header, true, Encoding::Cp932},
        DetectionCase{"Utf8CutAtTheEndOfASample", "年齢,\xE5\xB9", false, Encoding::Utf8},
        DetectionCase{"Utf8CutAtTheEndOfTheInput", "年齢,\xE5\xB9", true, Encoding::Cp932},
        DetectionCase{"StrayLatin1ByteAmongUtf8Japanese",
                      "ID,計算方法,性別\n山田 太郎,指定半減期,男\nCaf\xE9,減衰なし,女\n", true,
                      Encoding::Utf8},
        DetectionCase{"Latin1WithoutAnyUtf8Evidence", "id\nCaf\xE9\n", true, Encoding::Cp932},
        DetectionCase{"ShiftJisWithABrokenCharacter", Cp932Header + ",\x92\n" + Cp932Header + "\n",
                      true, Encoding::Cp932}),
    [](const auto& info) { return std::string(info.param.name); });

struct Utf8Case {
    const char* name;
    std::string text;
    bool valid;
};

class Utf8Validation : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Validation, AcceptsOnlyWellFormedText) {
    EXPECT_EQ(batch::isValidUtf8(GetParam().text), GetParam().valid);
}

// Well-formed sequences of up to four bytes pass. Overlong forms, surrogates, code points beyond
// Unicode, lone continuation bytes and cut sequences fail.
INSTANTIATE_TEST_SUITE_P(Cases, Utf8Validation,
                         testing::Values(Utf8Case{"Ascii", "abc", true},
                                         Utf8Case{"Japanese", "μSV/h 年", true},
                                         Utf8Case{"FourBytes", "\xF0\x9F\x98\x80", true},
                                         Utf8Case{"Overlong", "\xC0\xAF", false},
                                         Utf8Case{"Surrogate", "\xED\xA0\x80", false},
                                         Utf8Case{"BeyondUnicode", "\xF4\x90\x80\x80", false},
                                         Utf8Case{"LoneContinuation", "\x80", false},
                                         Utf8Case{"Cut", "\xE5\xB9", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Cp932Case {
    const char* name;
    std::string bytes;
    std::string utf8;
};

class Cp932Decoding : public testing::TestWithParam<Cp932Case> {};

TEST_P(Cp932Decoding, GivesUtf8) {
    batch::FieldDecoder decoder(Encoding::Cp932);
    std::string text = GetParam().bytes;
    // decode rewrites the string in place, so the parameter is copied into text first.
    ASSERT_TRUE(decoder.decode(text).ok());
    EXPECT_EQ(utf8(text), utf8(GetParam().utf8));
}

// Covers double-byte kanji and full-width characters, single-byte half-width katakana, a circled
// digit specific to CP932, and ASCII passing unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, Cp932Decoding,
    testing::Values(Cp932Case{"Kanji", "\x8C\x76\x8E\x5A\x95\xFB\x96\x40", "計算方法"},
                    Cp932Case{"FullWidthDigits", "\x82\x4F\x81\x44\x82\x51", "０．２"},
                    Cp932Case{"HalfWidthKatakana", "\xB1", "ｱ"},
                    Cp932Case{"CircledDigitOfCp932", "\x87\x40", "①"},
                    Cp932Case{"AsciiUnchanged", "0.15", "0.15"}),
    [](const auto& info) { return std::string(info.param.name); });

// What the window adds to a CP932 file reads back as it was written.
TEST_P(Cp932Decoding, IsWhatEncodingGives) {
    // Runs the same table in reverse: encoding the UTF-8 text must give back exactly the listed
    // bytes.
    const fallible::Result<std::string> encoded = batch::encodeAs(Encoding::Cp932, GetParam().utf8);
    ASSERT_TRUE(encoded.ok());
    EXPECT_EQ(*encoded, GetParam().bytes);
}

TEST(Cp932Encoding, RefusesACharacterCp932HasNot) {
    // The emoji has no CP932 form, so the whole text is refused. The same text encodes as UTF-8
    // unchanged.
    const fallible::Result<std::string> refused = batch::encodeAs(Encoding::Cp932, "山田 😀");
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(utf8(refused.error()), utf8("文字コードCP932で書けない文字があります"));
    EXPECT_EQ(*batch::encodeAs(Encoding::Utf8, "山田 😀"), "山田 😀");
}

TEST(Cp932Decoding, RefusesABrokenCharacterAndKeepsTheText) {
    batch::FieldDecoder decoder(Encoding::Cp932);
    std::string text = "\x92";
    const fallible::Result<void> refused = decoder.decode(text);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(utf8(refused.error()), utf8("文字コードCP932として読めません"));
    // A refused text is left as it was, not partly decoded.
    EXPECT_EQ(text, "\x92");
    // This complete two-byte character follows the refused lone byte. It must decode alone, so
    // nothing from the refused text carries over into the next one.
    std::string next = "\x92\x6A";
    ASSERT_TRUE(decoder.decode(next).ok()) << "a refused text leaves the decoder usable";
    EXPECT_EQ(utf8(next), utf8("男"));
}

TEST(Utf8Decoding, RefusesShiftJisBytes) {
    batch::FieldDecoder decoder(Encoding::Utf8);
    // The CP932 header bytes are not valid UTF-8, so a decoder set to UTF-8 refuses them instead
    // of guessing.
    std::string text = Cp932Header;
    const fallible::Result<void> refused = decoder.decode(text);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(utf8(refused.error()), utf8("文字コードUTF-8として読めません"));
}

TEST(EncodingNames, NameTheTwoEncodings) {
    // Names match regardless of case and hyphen, so utf-8 and UTF8 both give UTF-8. Shift_JIS is
    // taken as CP932, and an unlisted name gives nullopt.
    EXPECT_EQ(batch::encodingNamed("utf-8"), Encoding::Utf8);
    EXPECT_EQ(batch::encodingNamed("UTF8"), Encoding::Utf8);
    EXPECT_EQ(batch::encodingNamed("cp932"), Encoding::Cp932);
    EXPECT_EQ(batch::encodingNamed("Shift_JIS"), Encoding::Cp932);
    EXPECT_EQ(batch::encodingNamed("latin1"), std::nullopt);
}

} // namespace
