/*
 * Runs the batch on a CSV held in memory, dated on the GUI fixture's fixed today, and parses its
 * output back into rows keyed by column name. batchOutput and batchRefusal share runOnFixedToday.
 * The first expects the run to succeed and parses the output with outputRows; the second expects a
 * refusal and returns its error. differencesFromWindow reads a fixture after a calculation: the
 * status from the desktop's message and error lists, each written output from the control
 * layout::controlShowing names, then the caution and the answer.
 */
#include "window_outputs.h"

#include "app/output_controls.h"
#include "app/window_layout.h"
#include "batch/batch_run.h"
#include "calc/outputs.h"
#include "memory_input.h"
#include "report/report.h"

#include <QComboBox>
#include <QDate>
#include <QPlainTextEdit>

#include <stdexcept>

namespace batchtest {
namespace {

// The window's text of an output: its field's text or its unit list's item.
QString windowText(const guitest::MainWindowFixture& f, calc::Output output) {
    // Outputs with an item list are shown as a combo box, so their current item text is compared.
    // All others are read as field text.
    const char* name = layout::controlShowing(output).name;
    if (calc::itemListOf(output) != calc::ItemList::None)
        return f.combo(name)->currentText();
    return f.text(name);
}

// The status the window shows: no message for a completed calculation, else the message box's
// or the error box's text.
QString windowStatus(const guitest::MainWindowFixture& f) {
    // A message box takes precedence over an error box, and only the first entry of each is used.
    if (!f.desktop.messages.isEmpty())
        return f.desktop.messages.front().text;
    if (!f.desktop.errors.isEmpty())
        return f.desktop.errors.front();
    return QString::fromUtf8(batch::CompletedStatus);
}

// The output's enum value plus one indexes outputColumnNames, so output 0 takes the name at index
// 1.
std::string columnNameOf(calc::Output output) {
    // The output columns follow the outputs in order after id and status.
    return batch::outputColumnNames()[static_cast<std::size_t>(output) + 1];
}

QString difference(const std::string& column, const std::string& batchText,
                   const QString& windowText) {
    // Formats one mismatch, such as: reading: batch "1", window "2".
    return QStringLiteral("%1: batch \"%2\", window \"%3\"")
        .arg(QString::fromStdString(column), QString::fromStdString(batchText), windowText);
}

// The answer's paragraph in the report of the window's last completed calculation.
QString reportedAnswer(const guitest::MainWindowFixture& f) {
    // With no completed calculation no report is built, and the empty text returned differs from
    // any answer the window shows.
    const auto& done = f.form.state().LastCompleted;
    if (!done)
        return {};
    // The report is rebuilt from the stored calculation. The first section titled
    // calc::AnswerTitle that has rows supplies its first row's value.
    const report::Report report = report::buildReport(*done, {});
    for (const report::Section& section : report.sections)
        if (section.title == calc::AnswerTitle && !section.rows.empty())
            return QString::fromStdString(section.rows.front().value);
    return {};
}

// The window's answer, the report's and the batch's are the same paragraph.
void addAnswerDifferences(const guitest::MainWindowFixture& f, const OutputRow& row,
                          QStringList& differences) {
    // An empty answer is listed as a difference of its own, because an empty batch cell would
    // otherwise match it.
    const QString shown = f.find<QPlainTextEdit>("AnswerText")->toPlainText();
    if (shown.isEmpty())
        differences << QStringLiteral("the window shows no answer");
    if (QString::fromStdString(row.at("answer")) != shown)
        differences << difference("answer", row.at("answer"), shown);
    if (const QString reported = reportedAnswer(f); reported != shown)
        differences << difference("report's answer", reported.toStdString(), shown);
}

} // namespace

std::vector<OutputRow> outputRows(const std::string& output) {
    // The byte order mark is cut by length, so the output must start with it.
    batch::CsvReader reader(memoryInput(output.substr(batch::Utf8ByteOrderMark.size())));
    batch::CsvRecord record;
    // An output with no record at all has no header and is rejected.
    if (!reader.next(record))
        throw std::runtime_error("a batch output without its header");
    const std::vector<std::string> names(record.cells.begin(), record.cells.end());
    std::vector<OutputRow> rows;
    while (reader.next(record)) {
        OutputRow& row = rows.emplace_back();
        // Cells are paired with names by position. Cells beyond the header are dropped, and names
        // past a short record are absent from that row, so at() on them throws std::out_of_range.
        for (std::size_t i = 0; i < names.size() && i < record.cells.size(); ++i)
            row[names[i]] = record.cells[i];
    }
    return rows;
}

namespace {

fallible::Result<batch::BatchCounts> runOnFixedToday(const std::string& input,
                                                     std::string& output) {
    const QDate today = guitest::fixedToday();
    // The run's date is fixedToday, so outputs that depend on today's date match the window
    // fixture's.
    return batch::runBatch(
        memoryInput(input),
        {std::chrono::year(today.year()) / today.month() / today.day(), std::nullopt, false},
        appendingTo(output));
}

} // namespace

std::vector<OutputRow> batchOutput(const std::string& input) {
    std::string output;
    const fallible::Result<batch::BatchCounts> run = runOnFixedToday(input, output);
    if (!run)
        throw std::runtime_error(run.error());
    return outputRows(output);
}

std::string batchRefusal(const std::string& input) {
    std::string output;
    const fallible::Result<batch::BatchCounts> run = runOnFixedToday(input, output);
    if (run)
        throw std::runtime_error("the batch did not refuse the input");
    return run.error();
}

QStringList differencesFromWindow(const guitest::MainWindowFixture& f, const OutputRow& row) {
    QStringList differences;
    // The status is compared for every row, whether or not the calculation completed.
    if (const QString status = windowStatus(f); QString::fromStdString(row.at("status")) != status)
        differences << difference("status", row.at("status"), status);
    int compared = 0;
    for (std::size_t i = 0; i < calc::OutputCount; ++i) {
        const auto output = static_cast<calc::Output>(i);
        // This output is skipped and never compared with a window control.
        if (output == calc::Output::BackCalculationEnabled)
            continue;
        const std::string column = columnNameOf(output);
        const std::string& cell = row.at(column);
        if (cell.empty())
            continue;
        // Only written cells count toward compared.
        ++compared;
        if (const QString shown = windowText(f, output); QString::fromStdString(cell) != shown)
            differences << difference(column, cell, shown);
    }
    // The caution is compared only when the batch row's status is the completed one.
    if (const QString caution = f.text("HalfLifeCaution");
        QString::fromStdString(row.at("caution")) != caution &&
        row.at("status") == batch::CompletedStatus)
        differences << difference("caution", row.at("caution"), caution);
    if (row.at("status") == batch::CompletedStatus)
        addAnswerDifferences(f, row, differences);
    // A row whose output cells are all empty would pass with nothing checked, so it is reported
    // instead.
    if (compared == 0)
        differences << QStringLiteral("no output to compare");
    return differences;
}

} // namespace batchtest
