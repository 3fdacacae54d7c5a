// The CSV reader: quoting, line ends, record numbers and the end of the input, read with blocks
// of every size so that a record cut between two blocks reads the same.
#include "batch/csv_reader.h"
#include "memory_input.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Records = std::vector<std::vector<std::string>>;

// What a whole read yields: each record's cells, its record number, and whether any record ended
// inside an unclosed quote.
struct ReadResult {
    Records records;
    std::vector<std::int64_t> numbers;
    bool unclosedQuote = false;
};

// The cells are copied into strings at each step because the same CsvRecord is filled again by
// every call to next(); reading stops when next() returns false.
ReadResult readAll(const std::string& input, std::size_t blockSize) {
    batch::CsvReader reader(batchtest::memoryInput(input), blockSize);
    ReadResult result;
    batch::CsvRecord record;
    while (reader.next(record)) {
        result.records.emplace_back(record.cells.begin(), record.cells.end());
        result.numbers.push_back(record.number);
        // The flag is ORed over all records, so an open quote in any record, here the last one, is
        // reported.
        result.unclosedQuote = result.unclosedQuote || record.unclosedQuote;
    }
    return result;
}

struct CsvCase {
    const char* name;
    std::string input;
    Records expected;
    bool unclosedQuote = false;
};

// Each case runs with several block sizes, the number of bytes the reader asks its input for at a
// time.
class CsvReading : public testing::TestWithParam<std::tuple<CsvCase, std::size_t>> {};

TEST_P(CsvReading, ReadsTheRecordsWhateverTheBlockSize) {
    const auto& [csv, blockSize] = GetParam();
    const ReadResult result = readAll(csv.input, blockSize);
    EXPECT_EQ(result.records, csv.expected);
    EXPECT_EQ(result.unclosedQuote, csv.unclosedQuote);
}

// A lone \r ends a record like \n does. Text after a closing quote joins the field, and a quote
// inside an unquoted field is kept as it is. A blank line is one record with one empty cell, and
// bytes pass through undecoded. Empty input gives no records.
const CsvCase CsvCases[] = {
    {"LineFeeds", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
    {"CarriageReturnLineFeeds", "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}},
    {"CarriageReturnsAlone", "a,b\r1,2\r", {{"a", "b"}, {"1", "2"}}},
    {"NoLineEndAtTheEnd", "a,b\n1,2", {{"a", "b"}, {"1", "2"}}},
    {"CommaInQuotes", "\"x,y\",z\n", {{"x,y", "z"}}},
    {"DoubledQuotes", "\"say \"\"hi\"\"\",\"\"\"\"\n", {{"say \"hi\"", "\""}}},
    {"LineBreaksInQuotes", "\"l1\r\nl2\nl3\",b\r\n", {{"l1\r\nl2\nl3", "b"}}},
    {"EmptyFields", ",,\n\"\",x\n", {{"", "", ""}, {"", "x"}}},
    {"TrailingComma", "a,\n", {{"a", ""}}},
    {"BlankLineInTheMiddle", "a\n\nb\n", {{"a"}, {""}, {"b"}}},
    {"TextAfterAClosingQuoteIsKept", "\"ab\"c,d\n", {{"abc", "d"}}},
    {"QuoteInsideAnUnquotedField", "5\"3,d\n", {{"5\"3", "d"}}},
    {"MultibyteTextPassesThrough", "\xE5\xB9\xB4\xE9\xBD\xA2,\x92j\n", {{"年齢", "\x92j"}}},
    {"UnclosedQuoteAtTheEnd", "a,\"open\nstill", {{"a", "open\nstill"}}, true},
    {"NothingAtAll", "", {}},
};

// Blocks of 1, 2 and 3 bytes split every quote, \r\n pair and doubled quote across two reads,
// while 1 << 16 (65536) bytes reads each input in one block.
INSTANTIATE_TEST_SUITE_P(Cases, CsvReading,
                         testing::Combine(testing::ValuesIn(CsvCases),
                                          testing::Values(std::size_t{1}, std::size_t{2},
                                                          std::size_t{3}, std::size_t{1} << 16)),
                         [](const auto& info) {
                             // A name looks like "LineFeeds_Block3".
                             return std::string(std::get<0>(info.param).name) + "_Block" +
                                    std::to_string(std::get<1>(info.param));
                         });

// The input has five lines: "h", a quoted field spanning two lines, a blank line and "last". The
// numbers are 1 to 4, because the line break inside quotes does not start a record and the blank
// line is one. Blocks of 4 bytes cut the quoted field.
TEST(CsvRecordNumbers, CountRecordsNotLines) {
    const ReadResult result = readAll("h\n\"two\nlines\"\n\nlast\n", 4);
    EXPECT_EQ(result.numbers, (std::vector<std::int64_t>{1, 2, 3, 4}));
}

// A record read under limits: what was kept and what was counted.
struct LimitedRecord {
    std::vector<std::string> cells; // not compared for a record past its limit
    // The number of fields the record had, including those past the kept-field limit.
    std::size_t fieldCount;
    // The index of the field cut at the field limit, empty when none was cut: in "ab,abcdef,c"
    // with fieldLimit(4) it is 1.
    std::optional<std::size_t> longField;
    // True when the record passed the record limit; its cells are then cleared before comparing.
    bool longRecord = false;

    bool operator==(const LimitedRecord&) const = default;
};

// Lets gtest print a mismatched LimitedRecord readably.
std::ostream& operator<<(std::ostream& out, const LimitedRecord& record) {
    out << "{";
    for (const std::string& cell : record.cells)
        out << '"' << cell << "\" ";
    out << "fields " << record.fieldCount << ", long field "
        << (record.longField ? std::to_string(*record.longField) : "none") << ", long record "
        << record.longRecord << "}";
    return out;
}

struct LimitCase {
    const char* name;
    std::string input;
    batch::CsvLimits limits;
    std::vector<LimitedRecord> expected;
};

// Each helper sets one limit and leaves the other two at CsvLimits::None; the fields are in the
// order field bytes, record bytes, kept fields.
batch::CsvLimits fieldLimit(std::size_t bytes) {
    return {bytes, batch::CsvLimits::None, batch::CsvLimits::None};
}
batch::CsvLimits recordLimit(std::size_t bytes) {
    return {batch::CsvLimits::None, bytes, batch::CsvLimits::None};
}
batch::CsvLimits keptFields(std::size_t count) {
    return {batch::CsvLimits::None, batch::CsvLimits::None, count};
}

class CsvLimitsReading : public testing::TestWithParam<std::tuple<LimitCase, std::size_t>> {};

// The record after each limited one must read whole, so reading stops at the real end of an
// over-limit record, not where the limit was reached.
TEST_P(CsvLimitsReading, KeepsWhatTheLimitsAllowAndReadsTheNextRecordWhole) {
    const auto& [c, blockSize] = GetParam();
    batch::CsvReader reader(batchtest::memoryInput(c.input), blockSize);
    reader.setLimits(c.limits);
    std::vector<LimitedRecord> records;
    batch::CsvRecord record;
    while (reader.next(record)) {
        LimitedRecord& read =
            records.emplace_back(LimitedRecord{{record.cells.begin(), record.cells.end()},
                                               record.fieldCount,
                                               record.longField,
                                               record.longRecord});
        // A record past its limit is compared only by its counts and flag, so the test claims
        // nothing about the cells it keeps.
        if (read.longRecord)
            read.cells.clear();
    }
    EXPECT_EQ(records, c.expected);
}

// fieldLimit(4) cuts "abcdefgh" to "abcd" but leaves a field of exactly 4 bytes whole.
// fieldLimit(3) counts bytes after the quotes are undone, keeping a"b. Line breaks in a cut quoted
// field still do not end the record. "aa,bb,cc" is 8 bytes with its commas and fits
// recordLimit(8), while "aa,bb,cc,dd" is 11 and does not. Ten commas pass recordLimit(5) and make
// 11 fields.
const LimitCase LimitCases[] = {
    {"FieldCutAtItsLimitKeepsItsStart",
     "abcdefgh,xy\nnext\n",
     fieldLimit(4),
     {{{"abcd", "xy"}, 2, 0}, {{"next"}, 1, {}}}},
    {"FieldAtItsLimitIsWhole",
     "abcd\nabcd\n",
     fieldLimit(4),
     {{{"abcd"}, 1, {}}, {{"abcd"}, 1, {}}}},
    {"LaterFieldCut", "ab,abcdef,c\n", fieldLimit(4), {{{"ab", "abcd", "c"}, 3, 1}}},
    {"QuotedFieldCutAmongDoubledQuotes",
     "\"a\"\"b\"\"c\",d\nx\n",
     fieldLimit(3),
     {{{"a\"b", "d"}, 2, 0}, {{"x"}, 1, {}}}},
    {"LineBreaksInACutFieldDoNotEndTheRecord",
     "\"abc\ndef\r\nghi\",z\nx\n",
     fieldLimit(2),
     {{{"ab", "z"}, 2, 0}, {{"x"}, 1, {}}}},
    {"RecordPastItsLimit",
     "aa,bb,cc,dd\nnext\n",
     recordLimit(8),
     {{{}, 4, {}, true}, {{"next"}, 1, {}}}},
    {"CommasAlonePassTheRecordLimit",
     ",,,,,,,,,,\nnext\n",
     recordLimit(5),
     {{{}, 11, {}, true}, {{"next"}, 1, {}}}},
    {"RecordAtItsLimitIsWhole", "aa,bb,cc\n", recordLimit(8), {{{"aa", "bb", "cc"}, 3, {}}}},
    {"FieldsPastTheKeptOnesAreCounted",
     "a,b,c,d\nx\n",
     keptFields(2),
     {{{"a", "b"}, 4, {}}, {{"x"}, 1, {}}}},
};

// Blocks of 1 and 3 bytes cut records at their limits across reads; 65536 reads each input at
// once.
INSTANTIATE_TEST_SUITE_P(Cases, CsvLimitsReading,
                         testing::Combine(testing::ValuesIn(LimitCases),
                                          testing::Values(std::size_t{1}, std::size_t{3},
                                                          std::size_t{1} << 16)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_Block" +
                                    std::to_string(std::get<1>(info.param));
                         });

// The input hands out "a\nb" on its first read and fails on every later one.
TEST(CsvReadFailure, EndsTheRecordsAndSaysWhy) {
    int calls = 0;
    batch::CsvReader reader([&calls](char* buffer, std::size_t) -> fallible::Result<std::size_t> {
        if (calls++ > 0)
            return fallible::Failure{"入力を読めません: 入出力エラーです"};
        std::memcpy(buffer, "a\nb", 3);
        return std::size_t{3};
    });
    batch::CsvRecord record;
    // "a" ends at its line feed, so it comes back before any failure.
    ASSERT_TRUE(reader.next(record));
    EXPECT_TRUE(reader.status().ok());
    // "b" has no line end; the failed read ends it, and it is still returned as a record.
    ASSERT_TRUE(reader.next(record)) << "the record read before the failure";
    // Only the call after that returns false, and status() then carries the failure's message
    // unchanged.
    EXPECT_FALSE(reader.next(record));
    ASSERT_FALSE(reader.status().ok());
    EXPECT_EQ(reader.status().error(), "入力を読めません: 入出力エラーです");
}

} // namespace
