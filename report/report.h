#pragma once
// The report of one completed calculation: titled sections of label / value / unit rows, built
// from the inputs as the calculation read them and every output text as the window showed it,
// with the graph's model and axes. No Qt: the plain text comes from here, the PDF and the printed
// page are painted from the same model by report_page.
#include "calc/calculator.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace report {

// What the window keeps of its last calculation that ran to completion, copied when it completed:
// later events (the back-calculation rewrites the model's shares) do not reach it.
struct CompletedCalculation {
    calc::CalculationFields fields; // as gathered; the food and the sex are read from them
    calc::CalculationOutcome outcome;
    // The day of offset 0: every dated row is this day moved by its offset.
    std::chrono::year_month_day offsetsCountFrom;
    // When the calculation completed, local date and time from one read of the clock. It is not
    // the day the offsets count from, which may lie days before.
    std::chrono::local_time<std::chrono::minutes> calculatedAt{};
};

// What the report needs from the window besides the calculation.
struct ReportContext {
    std::string program;                  // "Halvenor" and its version
    bool laterCalculationStopped = false; // a later calculation ended with a message or fault
    int periodItem = 0;                   // the graph period the window shows
    std::string periodName;               // its item text ("１年間")
    // Whom or what the calculation is of: the id of the case file's row it came from, or a name
    // typed for it; empty for none.
    std::string caseName;
};

enum class Placement { Wide, Left, Right };

struct Row {
    std::string label;
    std::string value;
    std::string unit;
    std::optional<std::string> natural; // the natural part of a dose row, in the row's unit
    calc::VerdictColour colour = calc::VerdictColour::WindowText;
    std::string note; // an input whose text did not read: the value is the default used
};

struct Section {
    std::string title;
    Placement placement = Placement::Wide;
    std::vector<std::string> header; // column titles, or none
    std::vector<Row> rows;
};

// A mark on an axis: where it stands, 0 at the origin and 1 at the far end, and its text.
struct Tick {
    double position = 0;
    std::string label;
};

struct Axis {
    std::string title;
    std::vector<Tick> ticks;
};

// The rough graph as the window draws it, for the period the window shows.
struct Graph {
    std::string title;
    calc::ExposureModel model;
    calc::DecayMethod method = calc::DecayMethod::GivenHalfLife;
    long double columnsPerYear = 0;
    Axis time; // days from time point 1 across the canvas
    Axis rate; // dose rate up the canvas, its unit in the title
};

struct Report {
    std::string title;
    std::optional<std::string> caseLine; // "対象: 山田 太郎", under the title
    std::optional<std::string> notice;   // the report is of an earlier calculation
    std::vector<Section> sections;
    std::optional<Graph> graph; // none when the model cannot be drawn
    Section sources;            // the sources and what the model leaves out
};

inline constexpr const char* EarlierCalculationNotice = "この結果は最後に完了した計算のものです";

Report buildReport(const CompletedCalculation& done, const ReportContext& context);

// The report as lines of text: a title or section line alone, every row as tab-separated label,
// value and unit (and the natural part or a note), so that it pastes into a spreadsheet.
std::vector<std::string> reportLines(const Report& report);
// The lines joined with line feeds, UTF-8, for the clipboard.
std::string plainText(const Report& report);

// "2024年6月1日".
using calc::dateText;

} // namespace report
