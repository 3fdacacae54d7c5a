#include "report/report.h"

#include "calc/display.h"
#include "calc/names.h"
#include "calc/shown_results.h"
#include "graph/picture.h"
#include "report/limitations.h"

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

template <typename Enum> std::string nameOf(std::span<const char* const> names, Enum value) {
    return nameIn(names, static_cast<int>(value));
}

std::string number(double value) {
    return calc::GeneralText(value);
}

// Day offsets beyond this many days have no calendar date worth printing.
constexpr double DatedOffsetLimit = 1'000'000;

std::optional<chrono::year_month_day> dateAt(chrono::year_month_day today, double offset) {
    if (!(std::fabs(offset) < DatedOffsetLimit)) {
        return std::nullopt;
    }
    const auto days = chrono::days(static_cast<std::int32_t>(std::floor(offset)));
    return chrono::year_month_day(chrono::sys_days(today) + days);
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

class InputRows {
  public:
    explicit InputRows(const CompletedCalculation& done) : done_(done), in_(done.outcome.inputs) {}

    Section calculation() const {
        Section section{"入力(計算が読んだ値)", Placement::Left, {}, {}};
        std::vector<Row>& rows = section.rows;
        rows.push_back({"計算方法", nameOf(calc::methodNames(), in_.Method), "", {}, {}});
        addNuclide(rows, "核種１", in_.HalfLife1, in_.HalfLife1Unit, in_.Percent1,
                   calc::readsFirstHalfLife(in_.Method));
        addNuclide(rows, "核種2", in_.HalfLife2, in_.HalfLife2Unit, in_.Percent2,
                   calc::isNuclideMixMethod(in_.Method));
        addTimePoint(rows, "時間指定１", in_.FirstPointDay, in_.FirstReading, in_.FirstReadingUnit,
                     true);
        addTimePoint(rows, "時間指定２", in_.SecondPointDay, in_.SecondReading,
                     in_.SecondReadingUnit, calc::isTwoPointMethod(in_.Method));
        addStayEnd(rows);
        rows.push_back({"自然放射線",
                        number(in_.BackgroundMicroSvPerHour),
                        nameOf(calc::doseRateUnitNames(), calc::DoseRateUnit::MicroSvPerHour),
                        {},
                        {}});
        rows.push_back({"計算閾値", number(in_.ThresholdFraction), "", {}, {}});
        rows.push_back({"年齢", std::to_string(in_.AgeYears), "歳", {}, {}});
        rows.push_back({"性別", nameOf(calc::sexNames(), calc::ReadSex(done_.fields)), "", {}, {}});
        rows.push_back({"推定余命",
                        number(in_.LifeExpectancyYears),
                        nameOf(calc::timeUnitNames(), calc::TimeUnit::Years),
                        {},
                        {}});
        return section;
    }

    Section food() const {
        const calc::FoodContamination& food = in_.Food;
        const std::pair<const char*, double> amounts[] = {
            {"ヨウ素131 野菜", food.iodineVegetables},
            {"ヨウ素131 水", food.iodineWater},
            {"セシウム137 野菜", food.caesiumVegetables},
            {"セシウム137 水", food.caesiumWater},
            {"プルトニウム 野菜", food.plutoniumVegetables},
            {"プルトニウム 水", food.plutoniumWater},
        };
        Section section{"食品・水の放射能濃度", Placement::Left, {}, {}};
        for (const auto& [label, amount] : amounts) {
            section.rows.push_back({label, number(amount), "Bq/kg", {}, {}});
        }
        return section;
    }

  private:
    // A nuclide's half-life where the method reads it, and its share where the user typed it.
    void addNuclide(std::vector<Row>& rows, const std::string& name, double halfLife,
                    calc::TimeUnit unit, double percent, bool halfLifeRead) const {
        if (halfLifeRead) {
            rows.push_back(
                {name + " 半減期", number(halfLife), nameOf(calc::timeUnitNames(), unit), {}, {}});
        }
        if (calc::readsMixShares(in_.Method)) {
            rows.push_back({name + " 割合(%)", number(percent), "%", {}, {}});
        }
    }

    void addTimePoint(std::vector<Row>& rows, const std::string& name, std::int32_t offset,
                      double reading, calc::DoseRateUnit unit, bool readingRead) const {
        const std::optional<chrono::year_month_day> date = dateAt(done_.today, offset);
        rows.push_back(
            {name + " 日付", date ? dateText(*date) : "", offsetWording(offset), {}, {}});
        if (readingRead) {
            rows.push_back({name + " 放射線量",
                            number(reading),
                            nameOf(calc::doseRateUnitNames(), unit),
                            {},
                            {}});
        }
    }

    void addStayEnd(std::vector<Row>& rows) const {
        if (!in_.StayEndChecked) {
            rows.push_back({"最終滞在日", "指定なし", "", {}, {}});
            return;
        }
        const std::optional<chrono::year_month_day> date = dateAt(done_.today, in_.StayEndOffset);
        rows.push_back({"最終滞在日 日付",
                        date ? dateText(*date) : "",
                        number(in_.StayEndOffset) + "日後",
                        {},
                        {}});
    }

    const CompletedCalculation& done_;
    const calc::ExposureInputs& in_;
};

class ShownRows {
  public:
    explicit ShownRows(const CompletedCalculation& done)
        : titles_(done.titles), shown_(done.outcome.writes) {}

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
        rows.push_back({title(value), *shown.text, unit, {}, shown.colour});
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
    std::string title(Output output) const { return titles_.at(static_cast<std::size_t>(output)); }

    const std::array<std::string, calc::OutputCount>& titles_;
    calc::ShownResults shown_;
};

std::vector<Section> resultSections(const CompletedCalculation& done) {
    const ShownRows shown(done);
    Section doses{"被曝量", Placement::Right, {"", "合計被曝", "単位", "自然被曝"}, {}};
    shown.addDose(doses.rows, Output::TwoPointDose, Output::TwoPointDoseUnit,
                  Output::TwoPointNatural);
    shown.addDose(doses.rows, Output::TwoWeekDose, Output::TwoWeekDoseUnit, Output::TwoWeekNatural);
    shown.addDose(doses.rows, Output::AnnualDose, Output::AnnualDoseUnit, Output::AnnualNatural);
    shown.addDose(doses.rows, Output::FoodAnnualDose, Output::FoodAnnualDoseUnit, std::nullopt);
    shown.addDose(doses.rows, Output::LifetimeDose, Output::LifetimeDoseUnit,
                  Output::LifetimeNatural);

    Section food{"食品による内部被曝(年間実効線量)", Placement::Right, {}, {}};
    shown.add(food.rows, Output::IodineFoodDose, Output::IodineFoodDoseUnit);
    shown.add(food.rows, Output::CaesiumFoodDose, Output::CaesiumFoodDoseUnit);
    shown.add(food.rows, Output::PlutoniumFoodDose, Output::PlutoniumFoodDoseUnit);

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
    shown.add(model.rows, Output::StayEndRate, Output::StayEndRateUnit);
    shown.add(model.rows, Output::ExtinctionTime, std::nullopt,
              nameOf(calc::timeUnitNames(), calc::TimeUnit::Days));

    Section verdict{"判定", Placement::Wide, {}, {}};
    shown.add(verdict.rows, Output::Verdict, std::nullopt);
    return {doses, food, risks, model, verdict};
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

// The unit of the reading at time point 1, in sieverts: the graph reads in the user's own unit.
calc::DoseRateUnit rateAxisUnit(calc::DoseRateUnit reading) {
    switch (reading) {
    case calc::DoseRateUnit::MicroGyPerHour:
        return calc::DoseRateUnit::MicroSvPerHour;
    case calc::DoseRateUnit::NanoGyPerHour:
        return calc::DoseRateUnit::NanoSvPerHour;
    default:
        return reading;
    }
}

Graph reportGraph(const CompletedCalculation& done, const ReportContext& context) {
    Graph graph;
    graph.title = "概算グラフ(" + context.periodName + ")";
    graph.model = done.outcome.model;
    graph.method = done.outcome.inputs.Method;
    graph.columnsPerYear = graph::columnsPerYear(context.periodItem);

    const auto date = dateAt(done.today, done.outcome.inputs.FirstPointDay);
    graph.time.title =
        "時間指定１" + (date ? "(" + dateText(*date) + ")" : std::string()) + "からの日数(日)";
    const double lastDay =
        graph::CanvasWidth / static_cast<double>(graph::columnOfDay(1, graph.columnsPerYear));
    graph.time.ticks = ticksUpTo(lastDay, 1, [&graph](double day) {
        return static_cast<double>(graph::columnOfDay(day, graph.columnsPerYear)) /
               graph::CanvasWidth;
    });

    const double top = static_cast<double>(graph::rateAtRow(graph.model, 0));
    const calc::DoseRateUnit unit = rateAxisUnit(done.outcome.inputs.FirstReadingUnit);
    graph.rate.title = "線量率(" + nameOf(calc::doseRateUnitNames(), unit) + ")";
    graph.rate.ticks =
        ticksUpTo(top, 1 / calc::factorToMilliSvPerHour(unit), [&graph](double rate) {
            return 1 -
                   static_cast<double>(graph::rowOfRate(graph.model, rate)) / graph::CanvasHeight;
        });
    return graph;
}

Section sourcesSection() {
    return {"出典と計算の範囲",
            Placement::Wide,
            {},
            {{"食品による内部被ばく", "ICRP Publication 72", "", {}, {}},
             {"発がんリスク", "ICRP Publication 103", "", {}, {}},
             {"計算に含まれないもの", ModelLimitations, "", {}, {}}}};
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

std::string dateText(chrono::year_month_day date) {
    return std::to_string(static_cast<int>(date.year())) + "年" +
           std::to_string(static_cast<unsigned>(date.month())) + "月" +
           std::to_string(static_cast<unsigned>(date.day())) + "日";
}

Report buildReport(const CompletedCalculation& done, const ReportContext& context) {
    Report report;
    report.title = "Halvenor 被曝計算レポート";
    if (context.laterCalculationStopped) {
        report.notice = EarlierCalculationNotice;
    }
    report.sections.push_back(
        {"計算",
         Placement::Wide,
         {},
         {{"計算日時", dateText(done.today) + " " + timeText(done.timeOfDay), "", {}, {}},
          {"プログラム", context.program, "", {}, {}}}});
    const InputRows inputs(done);
    report.sections.push_back(inputs.calculation());
    report.sections.push_back(inputs.food());
    for (Section& section : resultSections(done)) {
        report.sections.push_back(std::move(section));
    }
    if (graph::hasDrawableModel(done.outcome.model, done.outcome.inputs.Method)) {
        report.graph = reportGraph(done, context);
    }
    report.sources = sourcesSection();
    return report;
}

std::vector<std::string> reportLines(const Report& report) {
    std::vector<std::string> lines{report.title};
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
