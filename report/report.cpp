#include "report/report.h"

#include "calc/caution.h"
#include "calc/date_text.h"
#include "calc/display.h"
#include "calc/food.h"
#include "calc/inputs.h"
#include "calc/life.h"
#include "calc/limitations.h"
#include "calc/names.h"
#include "calc/output_table.h"
#include "calc/parse.h"
#include "calc/risks.h"
#include "calc/shown_results.h"
#include "calc/sources.h"
#include "calc/unread_inputs.h"
#include "graph/picture.h"

#include <cmath>
#include <cstdint>
#include <string_view>

namespace report {
namespace {

using calc::Output;
namespace chrono = std::chrono;

std::string nameIn(std::span<const char* const> names, int item) {
    return std::string(calc::itemName(names, item).value_or(""));
}

std::string number(double value) {
    return calc::generalText(value);
}

using calc::dateAtOffset;
using calc::dateText;

// A figure the program worked out rather than one typed, rounded for a reader; a text that is not
// a number ("∞", "不明") as it is.
std::string roundedIfNumber(const std::string& text) {
    const std::optional<double> value = calc::parseNumber(text);
    return value && std::isfinite(*value) ? calc::roundedText(*value) : text;
}

std::string offsetWording(std::int32_t offset) {
    return offset > 0 ? std::to_string(offset) + "日後"
                      : std::to_string(-static_cast<std::int64_t>(offset)) + "日前";
}

std::string timeText(chrono::minutes timeOfDay) {
    const auto hours = chrono::duration_cast<chrono::hours>(timeOfDay);
    const auto minutes = timeOfDay - hours;
    const std::string mm = std::to_string(minutes.count());
    return std::to_string(hours.count()) + ":" + (mm.size() < 2 ? "0" + mm : mm);
}

// "2024年6月1日 9:07".
std::string dateTimeText(chrono::local_time<chrono::minutes> when) {
    const chrono::local_days day = chrono::floor<chrono::days>(when);
    return dateText(chrono::year_month_day(day)) + " " + timeText(when - day);
}

constexpr const char* UnreadNote = "入力を数値として読めず、この値で計算";

Row plainRow(std::string label, std::string value, std::string unit) {
    Row row;
    row.label = std::move(label);
    row.value = std::move(value);
    row.unit = std::move(unit);
    return row;
}

// An input whose items name another input's unit, shown in that input's row.
bool isUnitList(calc::Input input) {
    for (const calc::InputDescription& other : calc::Inputs) {
        if (other.unitList == input) {
            return true;
        }
    }
    return false;
}

// The inputs the calculation read, in the window's order, titled as the window titles them.
class InputRows {
  public:
    explicit InputRows(const CompletedCalculation& done) : done_(done), in_(done.outcome.inputs) {
        for (const calc::UnreadInput& unread : calc::unreadInputs(done.fields, in_)) {
            unread_.at(static_cast<std::size_t>(unread.input)) = true;
        }
    }

    Section calculation() const { return section("入力(計算が読んだ値)", false); }
    Section food() const { return section("食品・水の放射能濃度", true); }

  private:
    Section section(std::string title, bool food) const {
        Section section{std::move(title), Placement::Left, {}, {}};
        for (const calc::InputDescription& input : calc::Inputs) {
            if ((input.kind == calc::InputKind::Amount) == food && !isUnitList(input.input) &&
                input.readBy(in_.Method) && applies(input)) {
                section.rows.push_back(row(input));
                addFoodCoefficientNote(input, section);
            }
        }
        return section;
    }

    // Rows that would only say "nothing here": time point 2 where the method draws nothing from it
    // (the window greys it out), the last day of stay when none is chosen, a food or water figure
    // never entered.
    bool applies(const calc::InputDescription& input) const {
        switch (input.input) {
        case calc::Input::SecondPointDay:
            return calc::isTwoPointMethod(in_.Method);
        case calc::Input::StayEnd:
            return in_.StayEndChecked;
        default:
            return input.kind != calc::InputKind::Amount ||
                   !calc::isBlank(done_.fields[input.input].text);
        }
    }

    // Coefficients by age with the adult's daily amounts: a child's food figure errs high.
    void addFoodCoefficientNote(const calc::InputDescription& input, Section& section) const {
        if (input.input == calc::Input::FoodCoefficients &&
            in_.FoodCoefficientChoice == calc::FoodCoefficients::ByAge) {
            section.rows.push_back(
                plainRow("食品の線量係数について", calc::ChildFoodUpperEstimateNote, ""));
        }
    }

    Row row(const calc::InputDescription& input) const {
        switch (input.kind) {
        case calc::InputKind::List:
            return plainRow(input.title,
                            nameIn(calc::itemNames(input.items), calc::itemRead(input, in_)), "");
        case calc::InputKind::DayOffset:
            return dateRow(input.title, calc::wholeRead(input, in_));
        case calc::InputKind::OptionalDayOffset:
            return optionalDate(input);
        case calc::InputKind::WholeNumber:
            return noted(input, std::to_string(calc::wholeRead(input, in_)),
                         std::string(calc::unitRead(input, in_)));
        case calc::InputKind::Number:
        case calc::InputKind::Amount:
        case calc::InputKind::Option:
            break;
        }
        // The life expectancy is looked up, not typed: a figure for a reader.
        const double value = calc::numberRead(input, in_);
        return noted(input,
                     input.input == calc::Input::LifeExpectancy ? calc::roundedText(value)
                                                                : number(value),
                     std::string(calc::unitRead(input, in_)));
    }

    // The row of an input typed as text, noting when the text did not read and a fallback was used.
    Row noted(const calc::InputDescription& input, std::string value, std::string unit) const {
        Row row = plainRow(input.title, std::move(value), std::move(unit));
        if (unread_.at(static_cast<std::size_t>(input.input))) {
            row.note = UnreadNote;
        }
        return row;
    }

    Row dateRow(const char* label, std::int32_t offset) const {
        const std::optional<chrono::year_month_day> date =
            dateAtOffset(done_.offsetsCountFrom, offset);
        return plainRow(label, date ? dateText(*date) : "", offsetWording(offset));
    }

    // Only a chosen last day of stay has a row.
    Row optionalDate(const calc::InputDescription& input) const {
        const double offset = calc::numberRead(input, in_);
        const std::optional<chrono::year_month_day> date =
            dateAtOffset(done_.offsetsCountFrom, offset);
        return noted(input, date ? dateText(*date) : "", number(offset) + "日後");
    }

    const CompletedCalculation& done_;
    const calc::ExposureInputs& in_;
    std::array<bool, calc::InputCount> unread_{};
};

// The first-year risk is titled as the window's label beside it reads for the age and sex of the
// calculation: differently for a child.
std::string firstYearRiskTitle(const CompletedCalculation& done) {
    const fallible::Result<calc::LifeExpectancyLookup> lookup = calc::lookUpLifeExpectancy(
        done.fields[calc::Input::Age].text, done.outcome.inputs.PersonSex);
    return lookup ? lookup->firstYearRiskCaption : calc::outputTitle(Output::FirstYearRisk);
}

class ShownRows {
  public:
    explicit ShownRows(const CompletedCalculation& done)
        : firstYearRiskTitle_(firstYearRiskTitle(done)), shown_(done.outcome.writes) {}

    // The row of an output the calculation wrote, with the unit of its list or a fixed unit.
    // False for an output it did not write.
    bool add(std::vector<Row>& rows, Output value, std::optional<Output> unitList,
             std::string_view fixedUnit = "") const {
        const calc::ShownOutput& shown = shown_[value];
        if (!shown.text) {
            return false;
        }
        const std::string unit = unitList ? std::string(shown_.itemText(*unitList).value_or(""))
                                          : std::string(fixedUnit);
        Row row = plainRow(title(value), *shown.text, unit);
        row.colour = shown.colour;
        rows.push_back(std::move(row));
        return true;
    }

    // A dose row: total, unit and natural part.
    void addDose(std::vector<Row>& rows, Output value, Output unitList,
                 std::optional<Output> natural) const {
        if (add(rows, value, unitList) && natural && shown_[*natural].text) {
            rows.back().natural = *shown_[*natural].text;
        }
    }

  private:
    std::string title(Output output) const {
        return output == Output::FirstYearRisk ? firstYearRiskTitle_ : calc::outputTitle(output);
    }

    std::string firstYearRiskTitle_;
    calc::ShownResults shown_;
};

// The food dose rows of the nuclides with a figure entered for vegetables or water.
Section foodSection(const CompletedCalculation& done, const ShownRows& shown) {
    struct Nuclide {
        calc::Input vegetables, water;
        Output dose, unit;
    };
    constexpr Nuclide Nuclides[] = {
        {calc::Input::IodineVegetables, calc::Input::IodineWater, Output::IodineFoodDose,
         Output::IodineFoodDoseUnit},
        {calc::Input::CaesiumVegetables, calc::Input::CaesiumWater, Output::CaesiumFoodDose,
         Output::CaesiumFoodDoseUnit},
        {calc::Input::PlutoniumVegetables, calc::Input::PlutoniumWater, Output::PlutoniumFoodDose,
         Output::PlutoniumFoodDoseUnit},
    };
    const auto entered = [&done](calc::Input input) {
        return !calc::isBlank(done.fields[input].text);
    };
    Section food{"食品による内部被曝(年間実効線量)", Placement::Right, {}, {}};
    for (const Nuclide& nuclide : Nuclides) {
        if (entered(nuclide.vegetables) || entered(nuclide.water)) {
            shown.add(food.rows, nuclide.dose, nuclide.unit);
        }
    }
    return food;
}

std::vector<Section> resultSections(const CompletedCalculation& done) {
    const ShownRows shown(done);
    const calc::ExposureInputs& in = done.outcome.inputs;
    Section doses{"被曝量", Placement::Right, {"", "合計被曝", "単位", "自然被曝"}, {}};
    if (calc::isTwoPointMethod(in.Method)) {
        shown.addDose(doses.rows, Output::TwoPointDose, Output::TwoPointDoseUnit,
                      Output::TwoPointNatural);
    }
    shown.addDose(doses.rows, Output::TwoWeekDose, Output::TwoWeekDoseUnit, Output::TwoWeekNatural);
    shown.addDose(doses.rows, Output::AnnualDose, Output::AnnualDoseUnit, Output::AnnualNatural);
    shown.addDose(doses.rows, Output::FoodAnnualDose, Output::FoodAnnualDoseUnit, std::nullopt);
    shown.addDose(doses.rows, Output::LifetimeDose, Output::LifetimeDoseUnit,
                  Output::LifetimeNatural);

    const Section food = foodSection(done, shown);

    Section risks{"発がんリスク", Placement::Right, {}, {}};
    for (const Output risk : {Output::FirstYearRisk, Output::FirstYearMaxRisk, Output::LifetimeRisk,
                              Output::EstimatedLifetimeRisk}) {
        shown.add(risks.rows, risk, std::nullopt, "%");
    }

    Section model{"計算された値", Placement::Right, {}, {}};
    shown.add(model.rows, Output::HalfLife1, Output::HalfLife1Unit);
    shown.add(model.rows, Output::Percent1, std::nullopt, "%");
    shown.add(model.rows, Output::Percent2, std::nullopt, "%");
    shown.add(model.rows, Output::SecondReading, Output::SecondReadingUnit);
    if (in.StayEndChecked) {
        shown.add(model.rows, Output::StayEndRate, Output::StayEndRateUnit);
    }
    if (shown.add(model.rows, Output::ExtinctionTime, std::nullopt,
                  calc::nameOf(calc::TimeUnit::Days))) {
        model.rows.back().value = roundedIfNumber(model.rows.back().value);
    }

    Section verdict{"判定", Placement::Wide, {}, {}};
    shown.add(verdict.rows, Output::Verdict, std::nullopt);
    if (!done.outcome.caution.empty()) {
        Row caution = plainRow(calc::ShortHalfLifeCautionTitle, done.outcome.caution, "");
        caution.colour = calc::VerdictColour::Red;
        verdict.rows.push_back(std::move(caution));
    }
    std::vector<Section> sections{doses};
    if (!food.rows.empty()) {
        sections.push_back(food);
    }
    for (Section* section : {&risks, &model, &verdict}) {
        sections.push_back(std::move(*section));
    }
    return sections;
}

// A step of 1, 2 or 5 times a power of ten that cuts `span` into at most about six parts.
double tickStep(double span) {
    const double rough = span / 6;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= rough) {
            return factor * power;
        }
    }
    return 10 * power;
}

// Ticks at whole multiples of a step from 0 to `end`, placed by `position`.
template <typename Position>
std::vector<Tick> ticksUpTo(double end, double scale, const Position& position) {
    std::vector<Tick> ticks;
    if (!(end > 0) || !std::isfinite(end)) {
        return ticks;
    }
    const double step = tickStep(end * scale);
    if (!(step > 0)) {
        return ticks;
    }
    for (int i = 0; i * step <= end * scale; ++i) {
        const double value = i * step;
        ticks.push_back({position(value / scale), number(value)});
    }
    return ticks;
}

Graph reportGraph(const CompletedCalculation& done, const ReportContext& context) {
    Graph graph;
    graph.title = "概算グラフ(" + context.periodName + ")";
    graph.model = done.outcome.model;
    graph.method = done.outcome.inputs.Method;
    graph.columnsPerYear = graph::columnsPerYear(context.periodItem);

    const auto date = dateAtOffset(done.offsetsCountFrom, done.outcome.inputs.FirstPointDay);
    graph.time.title =
        "時間指定１" + (date ? "(" + dateText(*date) + ")" : std::string()) + "からの日数(日)";
    const double lastDay =
        graph::CanvasWidth / static_cast<double>(graph::columnOfDay(1, graph.columnsPerYear));
    graph.time.ticks = ticksUpTo(lastDay, 1, [&graph](double day) {
        return static_cast<double>(graph::columnOfDay(day, graph.columnsPerYear)) /
               graph::CanvasWidth;
    });

    const double top = static_cast<double>(graph::rateAtRow(graph.model, 0));
    // The graph reads in the user's own unit, in sieverts.
    const calc::DoseRateUnit unit = calc::sievertUnitOf(done.outcome.inputs.FirstReadingUnit);
    graph.rate.title = std::string("線量率(") + calc::nameOf(unit) + ")";
    graph.rate.ticks =
        ticksUpTo(top, 1 / calc::factorToMilliSvPerHour(unit), [&graph](double rate) {
            return 1 -
                   static_cast<double>(graph::rowOfRate(graph.model, rate)) / graph::CanvasHeight;
        });
    return graph;
}

// Which figure rests on which source, what the verdict's third step does not mean, and which way
// the figures err, for the settings of the calculation.
Section sourcesSection(const calc::ExposureInputs& inputs) {
    Section section{"出典と計算の範囲", Placement::Wide, {}, {}};
    for (const calc::FigureSource& source : calc::figureSources(inputs)) {
        section.rows.push_back(plainRow(source.figure, source.source, ""));
    }
    section.rows.push_back(plainRow("判定について", calc::EmbryoThresholdNote, ""));
    section.rows.push_back(plainRow("計算の前提", calc::modelLimitations(inputs), ""));
    return section;
}

// Cells joined by tabs; empty cells at the end are left out.
void appendRow(std::vector<std::string>& lines, std::vector<std::string> cells) {
    while (cells.size() > 1 && cells.back().empty()) {
        cells.pop_back();
    }
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        line += (i == 0 ? "" : "\t") + cells[i];
    }
    lines.push_back(line);
}

} // namespace

Report buildReport(const CompletedCalculation& done, const ReportContext& context) {
    Report report;
    report.title = "Halvenor 被曝計算レポート";
    if (!context.caseName.empty()) {
        report.caseLine = "対象: " + context.caseName;
    }
    if (context.laterCalculationStopped) {
        report.notice = EarlierCalculationNotice;
    }
    // What the figures mean for the person comes first; the band stands in its label.
    if (const std::optional<calc::PlainAnswer>& answer = done.outcome.answer) {
        report.sections.push_back(
            {calc::AnswerTitle,
             Placement::Wide,
             {},
             {plainRow(calc::referenceBandName(answer->band), answer->text, "")}});
    }
    report.sections.push_back({"計算",
                               Placement::Wide,
                               {},
                               {plainRow("計算日時", dateTimeText(done.calculatedAt), ""),
                                plainRow("プログラム", context.program, "")}});
    const InputRows inputs(done);
    report.sections.push_back(inputs.calculation());
    if (Section food = inputs.food(); !food.rows.empty()) {
        report.sections.push_back(std::move(food));
    }
    for (Section& section : resultSections(done)) {
        report.sections.push_back(std::move(section));
    }
    if (graph::hasDrawableModel(done.outcome.model, done.outcome.inputs.Method)) {
        report.graph = reportGraph(done, context);
    }
    report.sources = sourcesSection(done.outcome.inputs);
    return report;
}

std::vector<std::string> reportLines(const Report& report) {
    std::vector<std::string> lines{report.title};
    if (report.caseLine) {
        lines.push_back(*report.caseLine);
    }
    if (report.notice) {
        lines.push_back(*report.notice);
    }
    std::vector<const Section*> sections;
    for (const Section& section : report.sections) {
        sections.push_back(&section);
    }
    sections.push_back(&report.sources);
    for (const Section* section : sections) {
        lines.emplace_back();
        lines.push_back("【" + section->title + "】");
        if (!section->header.empty()) {
            appendRow(lines, section->header);
        }
        for (const Row& row : section->rows) {
            std::vector<std::string> cells{row.label, row.value, row.unit};
            if (row.natural) {
                cells.push_back(*row.natural);
            }
            if (!row.note.empty()) {
                cells.push_back(row.note);
            }
            appendRow(lines, cells);
        }
    }
    return lines;
}

std::string plainText(const Report& report) {
    std::string text;
    for (const std::string& line : reportLines(report)) {
        text += line + "\n";
    }
    return text;
}

} // namespace report
