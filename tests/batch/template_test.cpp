// docs/batch-template.csv, the empty sheet users start from: it must title exactly the columns the
// batch reads, in their order, so a new input of the calculation fails here until the template
// names it, and the batch must read it as it stands.
#include "batch/batch_run.h"
#include "batch/columns.h"
#include "batch/csv_reader.h"
#include "batch/text_encoding.h"
#include "memory_input.h"

#include "tests/support/utf8_text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using texttest::utf8;

const std::string& templateBytes() {
    static const std::string bytes = [] {
        std::ifstream file(HALVENOR_DOCS_DIR "/batch-template.csv", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }();
    return bytes;
}

TEST(BatchTemplate, StartsWithAByteOrderMarkSoSpreadsheetsReadItAsUtf8) {
    EXPECT_TRUE(templateBytes().starts_with(batch::Utf8ByteOrderMark));
}

TEST(BatchTemplate, TitlesEveryColumnInTheTablesOrderAndHasNoDataRow) {
    batch::CsvReader reader(
        batchtest::memoryInput(templateBytes().substr(batch::Utf8ByteOrderMark.size())));
    batch::CsvRecord record;
    ASSERT_TRUE(reader.next(record));
    const std::vector<std::string> titles(record.cells.begin(), record.cells.end());
    std::vector<std::string> expected;
    for (const batch::InputColumn& column : batch::inputColumns())
        expected.emplace_back(column.japanese);
    EXPECT_EQ(utf8(titles), utf8(expected));
    EXPECT_FALSE(reader.next(record)) << "a row after the titles";
}

TEST(BatchTemplate, IsReadByTheBatch) {
    std::string output;
    const fallible::Result<batch::BatchCounts> run =
        batch::runBatch(batchtest::memoryInput(templateBytes()),
                        {std::chrono::year(2024) / 6 / 1, {}}, batchtest::appendingTo(output));
    ASSERT_TRUE(run.ok()) << run.error();
    EXPECT_EQ(run->rows, 0);
}

} // namespace
