#pragma once
// halvenor-batch's output held beside the main window: the rows the batch writes for an input, on
// the window fixture's fixed today, and where the window shows something else.
#include "tests/support/gui_fixture.h"

#include <QStringList>

#include <map>
#include <string>
#include <vector>

namespace batchtest {

using OutputRow = std::map<std::string, std::string>; // column name, cell

// The output rows of a batch output file (UTF-8 with its byte order mark).
std::vector<OutputRow> outputRows(const std::string& output);
// The output rows halvenor-batch writes for `input` on the fixture's fixed today.
std::vector<OutputRow> batchOutput(const std::string& input);
// Why halvenor-batch refuses `input` as a whole (its header, say), in its own words.
std::string batchRefusal(const std::string& input);

// Where the window differs from a batch row: its status (the message or error box shown, or
// 完了), every output the batch wrote, the caution and, for a completed calculation, the answer,
// which the report of the window's calculation must hold too. A cell the batch left empty is an
// output the calculation did not write, which the window shows from before, and is not compared.
// Empty when they agree.
QStringList differencesFromWindow(const guitest::MainWindowFixture& f, const OutputRow& row);

} // namespace batchtest
