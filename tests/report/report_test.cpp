// The report model without a window: the graph's axes for each period and reading unit, the
// dates of the day offsets, the input rows each method reports in their order, the titles of the
// result rows, and the plain text, all against literal texts.
#include "report/report.h"

#include "calc/inputs.h"
#include "calc/limitations.h"
#include "calc/risks.h"
#include "calc/sources.h"
#include "tests/calc/window_fields.h"
#include "tests/support/utf8_text.h"
#include "version/version.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace std::chrono;
using texttest::utf8;

// Offsets count from 1 June 2024, the day the window started; the calculation completed seven
// minutes past the next midnight, so a date taken from the wrong one shows.
report::CompletedCalculation completed(const calc::CalculationFields& fields) {
    return {fields, calc::runCalculation(fields, {}), year(2024) / June / 1,
            local_days(year(2024) / June / 2) + minutes(7)};
}

report::Report reportOf(const calc::CalculationFields& fields, int period = 0) {
    return report::buildReport(completed(fields), {std::string("Halvenor ") + version::Number,
                                                   false, period, "period", ""});
}

std::vector<std::string> labels(const std::vector<report::Tick>& ticks) {
    std::vector<std::string> texts;
    for (const report::Tick& tick : ticks) {
        texts.push_back(tick.label);
    }
    return texts;
}

// The value or the unit of the row with a label, if the report has one.
std::optional<std::string> cellOf(const report::Report& report, const std::string& label,
                                  std::string report::Row::*cell) {
    for (const report::Section& section : report.sections) {
        for (const report::Row& row : section.rows) {
            if (row.label == label) {
                return row.*cell;
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> valueOf(const report::Report& report, const std::string& label) {
    return cellOf(report, label, &report::Row::value);
}

std::optional<std::string> unitOf(const report::Report& report, const std::string& label) {
    return cellOf(report, label, &report::Row::unit);
}

std::optional<std::string> noteOf(const report::Report& report, const std::string& label) {
    return cellOf(report, label, &report::Row::note);
}

// The plain-text lines of a section, without its title line.
std::vector<std::string> sectionLines(const report::Report& report, const std::string& title) {
    const std::vector<std::string> lines = report::reportLines(report);
    auto line = std::find(lines.begin(), lines.end(), "【" + title + "】");
    std::vector<std::string> section;
    if (line == lines.end()) {
        return section;
    }
    for (++line; line != lines.end() && !line->empty(); ++line) {
        section.push_back(*line);
    }
    return section;
}

std::vector<std::string> labelsOf(const report::Report& report, const std::string& title) {
    std::vector<std::string> labels;
    for (const std::string& line : sectionLines(report, title)) {
        labels.push_back(line.substr(0, line.find('\t')));
    }
    return labels;
}

struct TimeAxisCase {
    const char* name;
    int period;
    std::vector<std::string> ticks;
};

class TimeAxis : public testing::TestWithParam<TimeAxisCase> {};

// 367 columns are 367 days, about 11170 days or about 402 000 days.
TEST_P(TimeAxis, TicksInDaysAcrossTheCanvas) {
    const report::Report report = reportOf(calc::test::startUpFields(), GetParam().period);
    ASSERT_TRUE(report.graph);
    EXPECT_EQ(labels(report.graph->time.ticks), GetParam().ticks);
    EXPECT_EQ(report.graph->time.ticks.front().position, 0);
    EXPECT_LE(report.graph->time.ticks.back().position, 1);
    EXPECT_GT(report.graph->time.ticks.back().position, 0.8);
}

INSTANTIATE_TEST_SUITE_P(
    Periods, TimeAxis,
    testing::Values(TimeAxisCase{"oneYear", 0, {"0", "100", "200", "300"}},
                    TimeAxisCase{"thirtyYears", 1, {"0", "2000", "4000", "6000", "8000", "10000"}},
                    TimeAxisCase{
                        "thousandYears", 2, {"0", "100000", "200000", "300000", "400000"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct RateAxisCase {
    const char* name;
    const char* reading;
    int unit;
    const char* title;
    const char* topTick; // the tick at the reading at time point 1
};

class RateAxis : public testing::TestWithParam<RateAxisCase> {};

// The reading at time point 1 stands 225 of the canvas's 245 pixels high (less the threshold's
// ten-thousandth of the background above it).
TEST_P(RateAxis, ReadsInTheUnitOfTheFirstReading) {
    calc::CalculationFields fields = calc::test::startUpFields();
    fields[calc::Input::FirstReading].text = GetParam().reading;
    fields[calc::Input::FirstReadingUnit].item = GetParam().unit;
    const report::Report report = reportOf(fields);
    ASSERT_TRUE(report.graph);
    EXPECT_EQ(utf8(report.graph->rate.title), utf8(GetParam().title));
    const auto top =
        std::find_if(report.graph->rate.ticks.begin(), report.graph->rate.ticks.end(),
                     [](const report::Tick& tick) { return tick.label == GetParam().topTick; });
    ASSERT_NE(top, report.graph->rate.ticks.end());
    EXPECT_NEAR(top->position, 225.0 / 245, 1e-4);
    EXPECT_EQ(report.graph->rate.ticks.front().label, "0");
    EXPECT_EQ(report.graph->rate.ticks.front().position, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Units, RateAxis,
    testing::Values(RateAxisCase{"microSievert", "0.15", 1, "線量率(μSV/h)", "0.15"},
                    RateAxisCase{"milliSievert", "0.4", 0, "線量率(mSV/h)", "0.4"},
                    RateAxisCase{"nanoGrayAsSievert", "400", 4, "線量率(nSV/h)", "500"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReportInputs, DatesCountFromTheDayOfOffsetZeroNotTheDayOfTheCalculation) {
    calc::CalculationFields fields = calc::test::startUpFields();
    fields[calc::Input::Method].item = static_cast<int>(calc::DecayMethod::TwoPointInterpolation);
    fields[calc::Input::FirstPointDay].day = -4831;
    fields[calc::Input::SecondPointDay].day = 0;
    fields[calc::Input::StayEnd].checked = true;
    fields[calc::Input::StayEnd].text = "30.5";
    const report::Report report = reportOf(fields);
    EXPECT_EQ(utf8(valueOf(report, "時間指定１")), utf8("2011年3月11日"));
    EXPECT_EQ(utf8(unitOf(report, "時間指定１")), utf8("4831日前"));
    EXPECT_EQ(utf8(valueOf(report, "時間指定２")), utf8("2024年6月1日"));
    EXPECT_EQ(utf8(valueOf(report, "最終滞在日")), utf8("2024年7月1日"));
    EXPECT_EQ(utf8(unitOf(report, "最終滞在日")), utf8("30.5日後"));
    EXPECT_EQ(utf8(valueOf(report, "計算日時")), utf8("2024年6月2日 0:07"));
}

// A text that does not read shows the value the calculation used instead, with a note; an empty
// food field is no contamination and has no row.
TEST(ReportInputs, UnreadableTextsShowTheValueUsed) {
    calc::CalculationFields fields = calc::test::startUpFields();
    fields[calc::Input::Background].text = "abc";
    fields[calc::Input::IodineWater].text = "x";
    fields[calc::Input::CaesiumWater].text = "";
    const report::Report report = reportOf(fields);
    const std::string note = "入力を数値として読めず、この値で計算";
    EXPECT_EQ(utf8(valueOf(report, "自然放射線")), utf8("0.04"));
    EXPECT_EQ(utf8(noteOf(report, "自然放射線")), utf8(note));
    EXPECT_EQ(utf8(valueOf(report, "ヨウ素131 水(Bq/kg)")), utf8("0"));
    EXPECT_EQ(utf8(noteOf(report, "ヨウ素131 水(Bq/kg)")), utf8(note));
    EXPECT_EQ(valueOf(report, "セシウム137 水(Bq/kg)"), std::nullopt);
    EXPECT_EQ(utf8(noteOf(report, "年齢")), utf8(""));
    const std::vector<std::string> lines = report::reportLines(report);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "自然放射線\t0.04\tμSV/h\t" + note),
              lines.end());
}

// The inputs a method reads, each titled as the window titles its field, in the window's order.
struct InputRowsCase {
    const char* name;
    calc::DecayMethod method;
    std::vector<std::string> lines;
};

class InputRows : public testing::TestWithParam<InputRowsCase> {};

TEST_P(InputRows, AreTheInputsTheMethodReadsInTheWindowsOrder) {
    calc::CalculationFields fields = calc::test::startUpFields();
    fields[calc::Input::Method].item = static_cast<int>(GetParam().method);
    const report::Report report = reportOf(fields);
    EXPECT_EQ(utf8(sectionLines(report, "入力(計算が読んだ値)")), utf8(GetParam().lines));
}

const std::string Method = "計算方法\t";
const std::string HalfLife1 = "核種１ 半減期\t8.0207\t日";
const std::string Percent1 = "核種１ 割合(%)\t100\t%";
const std::string HalfLife2 = "核種2 半減期\t30.07\t年";
const std::string Percent2 = "核種2 割合(%)\t0\t%";
const std::string FirstPoint = "時間指定１\t2013年6月19日\t4000日前";
const std::string FirstReading = "時間指定１ 放射線量\t0.15\tμSV/h";
const std::string SecondPoint = "時間指定２\t2024年6月1日\t0日前";
const std::string SecondReading = "時間指定２ 放射線量\t0.1\tμSV/h";
const std::vector<std::string> EveryMethodsLastRows{"自然放射線\t0.05\tμSV/h",
                                                    "計算閾値\t0.0001",
                                                    "年齢\t20\t歳",
                                                    "性別\t男",
                                                    "推定余命\t58.87\t年",
                                                    "屋外にいる時間\t24\t時間/日",
                                                    "屋内の遮蔽係数\t1",
                                                    "食品の線量係数\t成人の係数"};

std::vector<std::string> rows(std::vector<std::string> first) {
    first.insert(first.end(), EveryMethodsLastRows.begin(), EveryMethodsLastRows.end());
    return first;
}

INSTANTIATE_TEST_SUITE_P(
    Methods, InputRows,
    testing::Values(InputRowsCase{"noDecay", calc::DecayMethod::NoDecay,
                                  rows({Method + "減衰なし", FirstPoint, FirstReading})},
                    InputRowsCase{"twoPointInterpolation", calc::DecayMethod::TwoPointInterpolation,
                                  rows({Method + "2点補完", FirstPoint, FirstReading, SecondPoint,
                                        SecondReading})},
                    InputRowsCase{
                        "givenHalfLife", calc::DecayMethod::GivenHalfLife,
                        rows({Method + "指定半減期", HalfLife1, FirstPoint, FirstReading})},
                    InputRowsCase{"nuclideMix", calc::DecayMethod::NuclideMix,
                                  rows({Method + "核種混合", HalfLife1, Percent1, HalfLife2,
                                        Percent2, FirstPoint, FirstReading})},
                    InputRowsCase{"twoPointNuclideMix", calc::DecayMethod::TwoPointNuclideMix,
                                  rows({Method + "2点核種混合", HalfLife1, HalfLife2, FirstPoint,
                                        FirstReading, SecondPoint, SecondReading})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReportInputs, FoodRowsAreTheWindowsContaminationFields) {
    calc::CalculationFields fields = calc::test::startUpFields();
    fields[calc::Input::IodineVegetables].text = "1";
    fields[calc::Input::IodineWater].text = "2";
    fields[calc::Input::CaesiumVegetables].text = "3";
    fields[calc::Input::CaesiumWater].text = "4";
    fields[calc::Input::PlutoniumVegetables].text = "5";
    fields[calc::Input::PlutoniumWater].text = "6";
    EXPECT_EQ(utf8(sectionLines(reportOf(fields), "食品・水の放射能濃度")),
              utf8(std::vector<std::string>{
                  "ヨウ素131 野菜(Bq/kg)\t1\tBq/kg", "ヨウ素131 水(Bq/kg)\t2\tBq/kg",
                  "セシウム137 野菜(Bq/kg)\t3\tBq/kg", "セシウム137 水(Bq/kg)\t4\tBq/kg",
                  "プルトニウム 野菜(Bq/kg)\t5\tBq/kg", "プルトニウム 水(Bq/kg)\t6\tBq/kg"}));
}

// Every result the calculation wrote that applies, titled as the window titles the field that
// shows it.
TEST(ReportResults, RowsAreTitledAsTheWindowTitlesThem) {
    calc::CalculationFields fields = calc::test::startUpFields();
    fields[calc::Input::Method].item = static_cast<int>(calc::DecayMethod::TwoPointNuclideMix);
    fields[calc::Input::StayEnd].checked = true;
    fields[calc::Input::StayEnd].text = "30";
    fields[calc::Input::IodineVegetables].text = "1";
    fields[calc::Input::PlutoniumWater].text = "0";
    const report::Report report = reportOf(fields);
    EXPECT_EQ(utf8(labelsOf(report, "被曝量")),
              utf8(std::vector<std::string>{"", "2点間被曝量", "短期被曝量(2週間)", "年間被曝量",
                                            "年間被曝量(食品)", "生涯被曝量(大気のみ)"}));
    EXPECT_EQ(
        utf8(labelsOf(report, "食品による内部被曝(年間実効線量)")),
        utf8(std::vector<std::string>{"ヨウ素131 年間実効線量", "プルトニウム 年間実効線量"}));
    EXPECT_EQ(utf8(labelsOf(report, "発がんリスク")),
              utf8(std::vector<std::string>{
                  "1年目発がんリスク上昇率(%)", "1年目白血病・発がんリスク最大値(%)",
                  "生涯発癌リスク上昇率(%)", "推測生涯発がんリスク上昇率(%)"}));
    EXPECT_EQ(utf8(labelsOf(report, "計算された値")),
              utf8(std::vector<std::string>{"核種１ 割合(%)", "核種2 割合(%)",
                                            "最終滞在日 放射線量", "放射能消滅基準時間"}));
    EXPECT_EQ(utf8(labelsOf(report, "判定")), utf8(std::vector<std::string>{"判定"}));
}

TEST(ReportResults, DerivedHalfLifeIsTitledAsItsField) {
    calc::CalculationFields fields = calc::test::startUpFields();
    fields[calc::Input::Method].item = static_cast<int>(calc::DecayMethod::TwoPointInterpolation);
    EXPECT_EQ(utf8(labelsOf(reportOf(fields), "計算された値")),
              utf8(std::vector<std::string>{"核種１ 半減期", "放射能消滅基準時間"}));
}

// Rows that would say only "nothing here" are left out: time point 2 and its dose for a method
// that draws nothing from them, the last day of stay and its dose rate when none is chosen, food
// never entered (and its section when none is).
TEST(ReportResults, RowsThatDoNotApplyAreLeftOut) {
    const report::Report report = reportOf(calc::test::startUpFields());
    for (const char* label : {"時間指定２", "2点間被曝量", "最終滞在日", "最終滞在日 放射線量",
                              "ヨウ素131 野菜(Bq/kg)", "ヨウ素131 年間実効線量"}) {
        EXPECT_EQ(valueOf(report, label), std::nullopt) << label;
    }
    EXPECT_TRUE(sectionLines(report, "食品・水の放射能濃度").empty());
    EXPECT_TRUE(sectionLines(report, "食品による内部被曝(年間実効線量)").empty());
    EXPECT_EQ(utf8(valueOf(report, "年間被曝量")), utf8("466.10"));
}

// Figures the program worked out print rounded for a reader, never as a raw double; typed inputs
// print as read.
TEST(ReportResults, WorkedOutFiguresAreRounded) {
    calc::CalculationFields fields = calc::test::startUpFields();
    fields[calc::Input::LifeExpectancy].text = "81.486003112793";
    fields[calc::Input::HalfLife1].text = "8.0207";
    const report::Report report = reportOf(fields);
    EXPECT_EQ(utf8(valueOf(report, "推定余命")), utf8("81.49"));
    EXPECT_EQ(utf8(valueOf(report, "放射能消滅基準時間")), utf8("114.6"));
    EXPECT_EQ(utf8(valueOf(report, "核種１ 半減期")), utf8("8.0207"));
    fields[calc::Input::Method].item = static_cast<int>(calc::DecayMethod::NoDecay);
    EXPECT_EQ(utf8(valueOf(reportOf(fields), "放射能消滅基準時間")), utf8("∞"));
}

struct RiskTitleCase {
    const char* name;
    const char* age;
    const char* title;
};

class FirstYearRiskTitle : public testing::TestWithParam<RiskTitleCase> {};

// As the window's label beside the figure reads after the age was typed.
TEST_P(FirstYearRiskTitle, ReadsDifferentlyForAChild) {
    calc::CalculationFields fields = calc::test::startUpFields();
    fields[calc::Input::Age].text = GetParam().age;
    EXPECT_EQ(utf8(labelsOf(reportOf(fields), "発がんリスク").at(0)), utf8(GetParam().title));
}

INSTANTIATE_TEST_SUITE_P(
    Ages, FirstYearRiskTitle,
    testing::Values(RiskTitleCase{"adult", "20", "1年目発がんリスク上昇率(%)"},
                    RiskTitleCase{"fourteen", "14", "1年目小児がんリスク上昇率(%)"},
                    RiskTitleCase{"fifteen", "15", "1年目発がんリスク上昇率(%)"},
                    RiskTitleCase{"child", "8", "1年目小児がんリスク上昇率(%)"}),
    [](const auto& info) { return std::string(info.param.name); });

// A child's two-point calculation with a last day of stay, food and a background that does not
// read: every section, as text.
TEST(ReportText, WholeTextOfACalculation) {
    calc::CalculationFields fields = calc::test::startUpFields();
    fields[calc::Input::Method].item = static_cast<int>(calc::DecayMethod::TwoPointInterpolation);
    fields[calc::Input::Age].text = "8";
    fields[calc::Input::Sex].item = static_cast<int>(calc::Sex::Female);
    fields[calc::Input::LifeExpectancy].text = "77.59";
    fields[calc::Input::Background].text = "abc";
    fields[calc::Input::StayEnd].checked = true;
    fields[calc::Input::StayEnd].text = "30";
    fields[calc::Input::IodineVegetables].text = "100";
    fields[calc::Input::CaesiumWater].text = "10";
    // The answer comes first, labelled with its band; its wording is the calculation's own.
    const calc::PlainAnswer answer = completed(fields).outcome.answer.value();
    const std::vector<std::string> expected{
        "Halvenor 被曝計算レポート",
        "",
        "【この結果の答え】",
        std::string(calc::referenceBandName(answer.band)) + "\t" + answer.text,
        "",
        "【計算】",
        "計算日時\t2024年6月2日 0:07",
        "プログラム\tHalvenor 0.73",
        "",
        "【入力(計算が読んだ値)】",
        "計算方法\t2点補完",
        "時間指定１\t2013年6月19日\t4000日前",
        "時間指定１ 放射線量\t0.15\tμSV/h",
        "時間指定２\t2024年6月1日\t0日前",
        "時間指定２ 放射線量\t0.1\tμSV/h",
        "最終滞在日\t2024年7月1日\t30日後",
        "自然放射線\t0.04\tμSV/h\t入力を数値として読めず、この値で計算",
        "計算閾値\t0.0001",
        "年齢\t8\t歳",
        "性別\t女",
        "推定余命\t77.59\t年",
        "屋外にいる時間\t24\t時間/日",
        "屋内の遮蔽係数\t1",
        "食品の線量係数\t成人の係数",
        "",
        "【食品・水の放射能濃度】",
        "ヨウ素131 野菜(Bq/kg)\t100\tBq/kg",
        "セシウム137 水(Bq/kg)\t10\tBq/kg",
        "",
        "【被曝量】",
        "\t合計被曝\t単位\t自然被曝",
        "2点間被曝量\t11.75\tmSV\t3.84",
        "短期被曝量(2週間)\t50.36\tμSV\t13.44",
        "年間被曝量\t1.28\tmSV\t0.35",
        "年間被曝量(食品)\t312.280\tμSV",
        "生涯被曝量(大気のみ)\t35.17\tmSV\t27.20",
        "",
        "【食品による内部被曝(年間実効線量)】",
        "ヨウ素131 年間実効線量\t241.0584\tμSV",
        "セシウム137 年間実効線量\t71.2218\tμSV",
        "",
        "【発がんリスク】",
        "1年目小児がんリスク上昇率(%)\t0.31459\t%",
        "1年目白血病・発がんリスク最大値(%)\t0.07991\t%",
        "生涯発癌リスク上昇率(%)\t0.19736\t%",
        "推測生涯発がんリスク上昇率(%)\t0.11967\t%",
        "",
        "【計算された値】",
        "核種１ 半減期\t12.5238\t年",
        "最終滞在日 放射線量\t99.7278\tnSV/h",
        "放射能消滅基準時間\t67456\t日",
        "",
        "【判定】",
        "判定\t流産・奇形発生のしきい値以下です",
        "",
        "【出典と計算の範囲】",
    };
    std::string text;
    for (const std::string& line : expected) {
        text += line + "\n";
    }
    // The sources' own texts, as the tests of the sources section check them.
    const calc::ExposureInputs inputs = calc::readExposureInputs(fields);
    for (const calc::FigureSource& source : calc::figureSources(inputs)) {
        text += source.figure + "\t" + source.source + "\n";
    }
    text += std::string("判定について\t") + calc::EmbryoThresholdNote + "\n";
    text += "計算の前提\t" + calc::modelLimitations(inputs) + "\n";
    EXPECT_EQ(utf8(report::plainText(reportOf(fields))), utf8(text));
}

// Each figure is named with its own source; of the risk coefficients only the adult one rests on
// ICRP Publication 103, and the verdict's third step is explained beside the limitations.
TEST(ReportSources, NameTheSourceOfEachFigure) {
    const calc::CalculationFields fields = calc::test::startUpFields();
    const std::vector<std::string> lines = report::reportLines(reportOf(fields));
    const auto has = [&lines](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    const calc::ExposureInputs inputs = calc::readExposureInputs(fields);
    for (const calc::FigureSource& source : calc::figureSources(inputs)) {
        EXPECT_TRUE(has(source.figure + "\t" + source.source)) << source.figure;
    }
    const auto onIcrp103 = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        const std::size_t tab = line.find('\t');
        return tab != std::string::npos &&
               line.substr(0, tab).find("リスク係数") != std::string::npos &&
               line.find("ICRP Publication 103", tab) != std::string::npos;
    });
    EXPECT_EQ(onIcrp103, 1);
    EXPECT_TRUE(has(std::string("判定について\t") + calc::EmbryoThresholdNote));
    EXPECT_TRUE(has("計算の前提\t" + calc::modelLimitations(inputs)));
}

// What the report says of the calculation follows its living conditions: a day outdoors without
// shielding, the adult's food coefficients and their source are stated only when they were used,
// and the conditions that were used are stated instead.
struct LivingCase {
    const char* name;
    const char* hoursOutdoors;
    const char* shielding;
    calc::FoodCoefficients food;
    const char* age;
    // Texts the report must hold, and texts it must not.
    std::vector<std::string> said;
    std::vector<std::string> unsaid;
};

std::ostream& operator<<(std::ostream& out, const LivingCase& c) {
    return out << c.name;
}

const std::string Outdoors = "終日屋外・遮蔽なし";
const std::string AdultFood = "食品は野菜と水だけ成人の値で";
const std::string AdultSource = "食品の線量係数\tICRP Publication 72 の成人の値";

const LivingCase LivingCases[] = {
    {"AllOff",
     "",
     "",
     calc::FoodCoefficients::Adult,
     "20",
     {Outdoors, AdultFood, AdultSource},
     {"生活条件:", "屋外の時間と遮蔽係数\t", "年齢別"}},
    {"WoodenHouse",
     "8",
     "0.4",
     calc::FoodCoefficients::Adult,
     "20",
     {"生活条件: 1日に屋外8時間、屋内は遮蔽係数0.4として", AdultFood, AdultSource,
      "屋外の時間と遮蔽係数\t環境省: 追加被ばく線量年間1 mSvを毎時0.23 μSvとした換算"},
     {Outdoors}},
    {"BlockHouse",
     "8",
     "0.2",
     calc::FoodCoefficients::Adult,
     "20",
     {"遮蔽係数0.2として", "屋外の時間と遮蔽係数\t原子力安全委員会", "付属資料8 表-2"},
     {Outdoors, "コンクリート"}},
    {"OwnNumbers",
     "12.5",
     "0.25",
     calc::FoodCoefficients::Adult,
     "20",
     {"1日に屋外12.5時間、屋内は遮蔽係数0.25として",
      "屋外の時間と遮蔽係数\t指定した値で、出典の記録はありません"},
     {Outdoors}},
    {"CoefficientsByAge",
     "",
     "",
     calc::FoodCoefficients::ByAge,
     "4",
     {Outdoors, "子どもの食品の量も成人の値", "食品は野菜と水だけで、",
      "食品の線量係数\tICRP Publication 72 の年齢別の値(5歳の区分)"},
     {AdultFood, AdultSource}},
    {"EverythingOn",
     "8",
     "0.4",
     calc::FoodCoefficients::ByAge,
     "40",
     {"遮蔽係数0.4", "食品の線量係数\tICRP Publication 72 の年齢別の値(成人の区分)"},
     {Outdoors, AdultFood, AdultSource}},
    // A whole day outdoors corrects nothing, whatever the factor: nothing to state.
    {"WholeDayOutdoors",
     "24",
     "0.4",
     calc::FoodCoefficients::Adult,
     "20",
     {Outdoors},
     {"生活条件:", "屋外の時間と遮蔽係数\t"}},
};

class ReportUnderLivingConditions : public testing::TestWithParam<LivingCase> {};

TEST_P(ReportUnderLivingConditions, SaysWhatTheCalculationAssumed) {
    const LivingCase& c = GetParam();
    calc::CalculationFields fields = calc::test::startUpFields();
    fields[calc::Input::HoursOutdoors].text = c.hoursOutdoors;
    fields[calc::Input::Shielding].text = c.shielding;
    fields[calc::Input::FoodCoefficients].item = static_cast<int>(c.food);
    fields[calc::Input::Age].text = c.age;
    const std::string text = report::plainText(reportOf(fields));
    for (const std::string& said : c.said) {
        EXPECT_NE(text.find(said), std::string::npos) << said;
    }
    for (const std::string& unsaid : c.unsaid) {
        EXPECT_EQ(text.find(unsaid), std::string::npos) << unsaid;
    }
}

INSTANTIATE_TEST_SUITE_P(Report, ReportUnderLivingConditions, testing::ValuesIn(LivingCases),
                         [](const testing::TestParamInfo<LivingCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
