// halvenor-batch: the dose calculation of the main window for every row of a CSV file, without a
// window or a display.
#include "batch/batch_run.h"
#include "batch/command_line.h"
#include "batch/input_file.h"
#include "batch/output_file.h"
#include "batch/system_error.h"
#include "dates/local_date.h"
#include "version/version.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <memory>
#include <new>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Exit status: 0 when every row was calculated (also after --help or --version), 1 when any row
// was an input error or an arithmetic fault, 2 when the run was refused before or after the rows.
constexpr int ExitAllCalculated = 0;
constexpr int ExitRowErrors = 1;
constexpr int ExitUsage = 2;
constexpr const char* ProgramName = "halvenor-batch";

// The progress line shows only on a terminal and only once the input is this many rows long.
constexpr std::int64_t ProgressFromRows = 5000;
constexpr auto ProgressEvery = std::chrono::milliseconds(100);

// Prints "halvenor-batch: message" on standard error and gives exit status 2; every failure that
// stops the whole run ends here.
int refuse(const std::string& message) {
    std::cerr << ProgramName << ": " << message << '\n';
    return ExitUsage;
}

// One line on standard error, rewritten in place, at most ten times a second.
class ProgressLine {
  public:
    // Enabled only when standard error is a terminal, so a redirected log never receives the
    // carriage returns.
    explicit ProgressLine(std::uint64_t inputSize)
        : inputSize_(inputSize), enabled_(::isatty(STDERR_FILENO) == 1) {}

    void update(const batch::BatchCounts& counts, std::uint64_t bytesRead) {
        // Under 5000 rows nothing is drawn; the first call past that always draws because shown_
        // is still false, and later calls wait 100 ms after the last drawing.
        if (!enabled_ || counts.rows < ProgressFromRows)
            return;
        const auto now = std::chrono::steady_clock::now();
        if (shown_ && now - last_ < ProgressEvery)
            return;
        last_ = now;
        shown_ = true;
        show(counts.rows, bytesRead);
    }

    // The last figures, then the line is left for what follows.
    void finish(const batch::BatchCounts& counts) {
        if (!shown_)
            return;
        // The input size is passed as the bytes read, so a known size always ends at 100% even if
        // the last update came earlier.
        show(counts.rows, inputSize_);
        std::fputc('\n', stderr);
    }

  private:
    void show(std::int64_t rows, std::uint64_t bytesRead) const {
        // The leading carriage return redraws over the same line; min keeps the percentage at 100
        // or below when more bytes were read than the size gave, e.g. 150 of 600 bytes shows 25%.
        // A size of 0 shows no percentage and avoids dividing by zero.
        std::fprintf(stderr, "\r%s: %lld 行", ProgramName, static_cast<long long>(rows));
        if (inputSize_ > 0)
            std::fprintf(stderr, " (%d%%)",
                         static_cast<int>(100 * std::min(bytesRead, inputSize_) / inputSize_));
        std::fflush(stderr);
    }

  private:
    std::uint64_t inputSize_;
    bool enabled_;
    bool shown_ = false;
    std::chrono::steady_clock::time_point last_;
};

int summarise(const batch::BatchCounts& counts) {
    if (counts.unread == 0 && counts.faults == 0)
        return ExitAllCalculated;
    std::cerr << ProgramName << ": " << counts.rows << " 行のうち " << counts.unread
              << " 行は入力の誤り、" << counts.faults << " 行は演算エラーで計算できませんでした\n";
    return ExitRowErrors;
}

int run(const batch::CommandLine& line) {
    // Installed before the output is opened, so a signal from then on removes any temporary file
    // it creates.
    batch::handleTerminatingSignals();
    // The output before the input: a folder that cannot take it costs nothing.
    fallible::Result<std::unique_ptr<batch::OutputFile>> opened =
        batch::OutputFile::open(line.output.value_or("-"));
    if (!opened)
        return refuse(opened.error());
    const std::unique_ptr<batch::OutputFile> output = std::move(opened).value();
    fallible::Result<std::unique_ptr<batch::InputFile>> inputOpened =
        batch::InputFile::open(line.input);
    if (!inputOpened)
        return refuse(inputOpened.error());
    const std::unique_ptr<batch::InputFile> input = std::move(inputOpened).value();
    // The comparison is by device and inode, so a different name or a link to the input is still
    // caught before a byte is read.
    if (output->overwrites(input->status()))
        return refuse(output->subject() + "は入力ファイルと同じファイルです");

    const batch::BatchOptions options{line.today.value_or(dates::LocalDateAt(std::time(nullptr))),
                                      line.encoding, line.echoInputs, line.keep, line.columns};
    ProgressLine progress(input->size());
    const auto report = [&progress](const batch::BatchCounts& counts, std::uint64_t bytes) {
        progress.update(counts, bytes);
    };
    const fallible::Result<batch::BatchCounts> counts = batch::runBatch(
        input->reader(), options,
        [&output](std::string_view bytes) { return output->write(bytes); }, report);
    // Returning here destroys the output without commit, which removes its temporary file and
    // leaves the file under the name as it was.
    if (!counts)
        return refuse(counts.error());
    if (fallible::Result<void> committed = output->commit(); !committed)
        return refuse(committed.error());
    progress.finish(*counts);
    return summarise(*counts);
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const fallible::Result<batch::CommandLine> reading = batch::readCommandLine(arguments);
    if (!reading)
        return refuse(reading.error() + " (使い方: " + ProgramName + " --help)");
    const batch::CommandLine& line = *reading;
    if (line.help) {
        std::cout << batch::usageText();
        return ExitAllCalculated;
    }
    if (line.version) {
        std::cout << ProgramName << ' ' << version::Number << '\n';
        return ExitAllCalculated;
    }
    // Exceptions from the run also exit with 2; an allocation failure is worded by the system's
    // reason for ENOMEM, any other by its what() text.
    try {
        return run(line);
    } catch (const std::bad_alloc&) {
        return refuse(batch::systemReason(ENOMEM));
    } catch (const std::exception& error) {
        return refuse(error.what());
    }
}
