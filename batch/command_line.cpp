/*
 * Turns the program's arguments into a CommandLine in one pass. Options are matched and their
 * values converted as they are met; an argument not starting with "-", a lone "-" and everything
 * after "--" are inputs. With --help or --version the pass ends there, without any further check.
 * Otherwise the kept columns are checked, then the picked columns, and exactly one input must
 * remain. Each refusal is a single Japanese message.
 */
#include "batch/command_line.h"

#include "batch/columns.h"
#include "batch/input_cells.h"
#include "batch/result_writer.h"

#include <algorithm>
#include <string_view>

namespace batch {
namespace {

// An option's value, given as "--name VALUE" or "--name=VALUE".
struct OptionValue {
    bool matched = false;
    std::optional<std::string> value;
};

// Matches "--keep note" by taking the next argument as the value and advancing i past it, or
// "--keep=note" by splitting at the '='. "--keepx" matches nothing, because the character after
// the name must be '='. A name given as the last argument is matched with no value, so that the
// caller can refuse it with its own message.
OptionValue optionValue(const std::vector<std::string>& arguments, std::size_t& i,
                        std::string_view longName, std::string_view shortName = {}) {
    const std::string_view argument = arguments[i];
    if (argument == longName || (!shortName.empty() && argument == shortName)) {
        if (i + 1 >= arguments.size())
            return {true, std::nullopt};
        // The value is taken even when it starts with "-", so "--keep -x" keeps a column titled
        // "-x".
        return {true, arguments[++i]};
    }
    if (argument.starts_with(longName) && argument.size() > longName.size() &&
        argument[longName.size()] == '=')
        return {true, std::string(argument.substr(longName.size() + 1))};
    // Not matched: the caller goes on to try the next option name.
    return {};
}

fallible::Failure<std::string> refused(std::string message) {
    return fallible::Failure{std::move(message)};
}

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// "id, status,annual_dose_msv": the names between the commas, without the spaces around them.
std::vector<std::string> listedNames(std::string_view list) {
    // "id, status ,x" gives "id", "status" and "x". Only spaces are trimmed, and ",," or a blank
    // piece yields an empty name, which checkColumns refuses.
    std::vector<std::string> names;
    for (;;) {
        const std::size_t comma = list.find(',');
        std::string_view name = list.substr(0, comma);
        const std::size_t first = name.find_first_not_of(' ');
        name = first == std::string_view::npos
                   ? std::string_view()
                   : name.substr(first, name.find_last_not_of(' ') - first + 1);
        names.emplace_back(name);
        if (comma == std::string_view::npos)
            return names;
        list.remove_prefix(comma + 1);
    }
}

// A kept column is no input of the calculation (those are echoed) and is named once, apart from
// every column the output has.
fallible::Result<void> checkKept(const CommandLine& line) {
    // Kept titles are compared with these names exactly, while input columns are found through
    // inputColumnTitled, which also accepts full-width and space-padded forms.
    const std::vector<std::string> written = writtenColumnNames({}, true);
    for (auto kept = line.keep.begin(); kept != line.keep.end(); ++kept) {
        if (kept->empty())
            return refused("--keep に列名がありません");
        if (inputColumnTitled(*kept) != nullptr)
            return refused("--keep の " + quoted(*kept) +
                           " は計算が読む列です (読んだ値は --echo-inputs で書き出せます)");
        if (std::find(written.begin(), written.end(), *kept) != written.end())
            return refused("--keep の " + quoted(*kept) + " は出力の列と同じ名前です");
        // Searching only the titles before this one refuses the second occurrence of a title, and
        // the message names that title once.
        if (std::find(line.keep.begin(), kept, *kept) != kept)
            return refused("--keep に " + quoted(*kept) + " が二度あります");
    }
    return fallible::success();
}

// Empty names are refused first, so pickedColumns only sees named columns; its own message is
// passed on unchanged.
fallible::Result<void> checkColumns(const CommandLine& line) {
    if (std::any_of(line.columns.begin(), line.columns.end(),
                    [](const std::string& name) { return name.empty(); }))
        return refused("--columns に空の列名があります");
    if (fallible::Result<std::vector<std::size_t>> picked =
            pickedColumns({line.keep, line.columns}, line.echoInputs);
        !picked)
        return refused(picked.error());
    return fallible::success();
}

} // namespace

fallible::Result<CommandLine> readCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    std::vector<std::string> inputs;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A lone "-" is kept as an input name rather than treated as an option.
        if (optionsEnded || argument == "-" || !argument.starts_with("-")) {
            inputs.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            line.help = true;
        } else if (argument == "--version") {
            line.version = true;
        } else if (argument == "--echo-inputs") {
            line.echoInputs = true;
        } else if (const OptionValue today = optionValue(arguments, i, "--today"); today.matched) {
            if (!today.value)
                return refused("--today に日付がありません");
            // When --today is given twice, the later value replaces the earlier one; the same
            // holds for --encoding, --columns and --output.
            line.today = readDate(*today.value);
            if (!line.today)
                return refused("--today の \"" + *today.value +
                               "\" は日付(YYYY-MM-DD)として読めません");
        } else if (const OptionValue encoding = optionValue(arguments, i, "--encoding");
                   encoding.matched) {
            if (!encoding.value)
                return refused("--encoding に文字コードがありません");
            line.encoding = encodingNamed(*encoding.value);
            if (!line.encoding)
                return refused("--encoding の \"" + *encoding.value +
                               "\" は使えません (utf-8 か cp932)");
        } else if (const OptionValue keep = optionValue(arguments, i, "--keep"); keep.matched) {
            // A missing value is stored as an empty title, which checkKept refuses after the pass.
            // Repeated --keep options accumulate in the order given.
            line.keep.push_back(keep.value.value_or(""));
        } else if (const OptionValue columns = optionValue(arguments, i, "--columns");
                   columns.matched) {
            if (!columns.value || columns.value->empty())
                return refused("--columns に列名がありません");
            line.columns = listedNames(*columns.value);
        } else if (const OptionValue output = optionValue(arguments, i, "--output", "-o");
                   output.matched) {
            if (!output.value || output.value->empty())
                return refused("-o に出力ファイルがありません");
            line.output = *output.value;
        } else {
            return refused("不明なオプションです: " + argument);
        }
    }
    // Help and version return before any check, so "--help" succeeds even with a bad --keep or
    // without an input file.
    if (line.help || line.version)
        return line;
    // Kept columns are checked before the picked ones, because checkColumns passes line.keep on to
    // pickedColumns.
    if (fallible::Result<void> kept = checkKept(line); !kept)
        return fallible::Failure{kept.error()};
    if (fallible::Result<void> columns = checkColumns(line); !columns)
        return fallible::Failure{columns.error()};
    // A missing or extra input file is reported only once every option has passed its checks.
    if (inputs.empty())
        return refused("入力ファイルがありません");
    if (inputs.size() > 1)
        return refused("入力ファイルは一つだけ指定してください");
    line.input = inputs.front();
    return line;
}

std::string usageText() {
    return "使い方: halvenor-batch [--today YYYY-MM-DD] [--encoding utf-8|cp932] [--echo-inputs]\n"
           "                      [--keep 列名]... [--columns 列名,列名,...] [-o OUT.csv] IN.csv\n"
           "\n"
           "CSV の各行の値で線量計算をし、結果を CSV (UTF-8) で書き出します。\n"
           "\n"
           "  --today YYYY-MM-DD   日付を数える基準の今日 (省略時はこの計算機の今日)\n"
           "  --encoding NAME      入力の文字コード utf-8 または cp932 (省略時は自動判定)\n"
           "  --echo-inputs        各行の ID と状態の後に、計算が読んだ入力を input:列名 の列で\n"
           "                       書き出す (日付は YYYY-MM-DD、単位と計算方法は画面の名前)\n"
           "  --keep COLUMN        計算の入力でない入力の列 (住所など) をそのまま ID "
           "の後に書き出す\n"
           "                       (何度でも指定でき、その順に並ぶ)\n"
           "  --columns LIST       書き出す列をコンマ区切りで選んで並べる (ID と状態はいつも先頭)\n"
           "  -o, --output FILE    出力先 (省略時と - は標準出力)\n"
           "  -h, --help           この説明を表示\n"
           "  --version            版を表示\n"
           "\n"
           "終了状態: 0 すべての行を計算した (入力チェックで止まった行を含む)、\n"
           "          1 入力の誤りまたは演算エラーの行がある、2 使い方の誤り・読み書きできない\n"
           "列と出力の詳細: man halvenor-batch\n";
}

} // namespace batch
