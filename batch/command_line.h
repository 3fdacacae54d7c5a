#pragma once
// The command line of halvenor-batch:
//   halvenor-batch [--today YYYY-MM-DD] [--encoding utf-8|cp932] [--echo-inputs]
//                  [--keep COLUMN]... [--columns LIST] [-o OUT.csv] IN.csv
#include "batch/text_encoding.h"
#include "fallible/result.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace batch {

struct CommandLine {
    std::string input;                 // "-" reads standard input
    std::optional<std::string> output; // none or "-": standard output
    std::optional<Encoding> encoding;
    std::optional<std::chrono::year_month_day> today;
    bool echoInputs = false;
    std::vector<std::string> keep;    // input columns carried into the output, in this order
    std::vector<std::string> columns; // the output columns picked, in this order; empty: all
    bool help = false;
    bool version = false;
};

// The command line, or one line of Japanese that says why it is not usable.
fallible::Result<CommandLine> readCommandLine(const std::vector<std::string>& arguments);

// The text --help prints.
std::string usageText();

} // namespace batch
