#include "app/window_layout.h"

#include "calc/answer.h"
#include "calc/caution.h"
#include "calc/inputs.h"
#include "calc/mix_percent.h"
#include "calc/names.h"
#include "calc/output_table.h"
#include "calc/risks.h"
#include "look/colours.h"

#include <array>

namespace layout {
namespace {

using K = Kind;
using In = calc::Input;
using Out = calc::Output;

// The titles and start-up contents of the inputs and the titles of the outputs come from the
// calculation's tables; the window, the batch and the report read the same ones.
constexpr const char* title(In input) {
    return calc::describe(input).title;
}
constexpr const char* title(Out output) {
    return calc::outputTitle(output);
}
constexpr const char* startUpText(In input) {
    return calc::describe(input).startUpText;
}
constexpr int startUpItem(In input) {
    return calc::describe(input).startUpItem;
}

// Lines 2 and 4 cite the sources of the food dose coefficients and of the risk coefficients.
constexpr const char* MemoText =
    "食品による内部被ばくは\n"
    "ICRP Publication 72 https://www.icrp.org/publication.asp?id=ICRP%20Publication%2072\n"
    "発がんリスクは\n"
    "ICRP Publication 103 https://www.icrp.org/publication.asp?id=ICRP%20Publication%20103\n"
    "の資料を元にしています。あくまでも参考に。\n"
    "Halvenor プロジェクト\n"
    "不具合の報告: https://github.com/halvenor/halvenor/issues\n"
    "ホームページ: https://github.com/halvenor/halvenor";

// Why the caution matters and where the half-life list is.
constexpr const char* HalfLifeCautionTip =
    "事故から何週間もたつと、地面からの放射線はおもにセシウム134(2.0652年)とセシウム137"
    "(30.1671年)によります。半減期30日未満のままでは年間被曝量が何十倍も低く出ます。"
    "半減期の欄をダブルクリックすると半減期一覧が開きます。";

constexpr const char* HalfLifeListTip =
    "核種の一覧から半減期を選びます。核種2の半減期の欄にいたときは核種2に、ほかは核種１に入ります"
    "(半減期の欄のダブルクリック、Alt+↓、F4でも開きます)。";

// clang-format off
constexpr std::array Controls{
    // Area 1: method and nuclides.
    Control{.kind = K::RadioGroup, .name = "RadioGroup1", .slot = &MainControls::method, .input = In::Method, .place = {8, 0, 97, 97}, .text = title(In::Method), .items = Items::Methods, .item = startUpItem(In::Method), .accessibleName = title(In::Method)},
    Control{.kind = K::Label, .name = "Label35", .slot = &MainControls::halfLifeHeading, .place = {164, 12, 36, 12}, .text = "半減期"},
    Control{.kind = K::Label, .name = "Label36", .slot = &MainControls::shareHeading, .place = {316, 12, 38, 12}, .text = "割合(%)"},
    Control{.kind = K::Label, .name = "Label33", .slot = &MainControls::nuclide1Caption, .place = {108, 40, 35, 12}, .text = "核種１", .flags = Bold, .colour = look::Nuclide1Line},
    Control{.kind = K::Edit, .name = "Edit6", .slot = &MainControls::halfLife1, .input = In::HalfLife1, .place = {144, 36, 69, 20}, .text = startUpText(In::HalfLife1), .accessibleName = title(In::HalfLife1)},
    Control{.kind = K::Combo, .name = "ComboBox4", .slot = &MainControls::halfLife1Unit, .input = In::HalfLife1Unit, .place = {220, 36, 65, 20}, .items = Items::HalfLife, .item = startUpItem(In::HalfLife1Unit), .accessibleName = title(In::HalfLife1Unit)},
    Control{.kind = K::Edit, .name = "Edit34", .slot = &MainControls::share1, .input = In::Percent1, .place = {288, 36, 69, 20}, .text = startUpText(In::Percent1), .flags = Disabled, .accessibleName = title(In::Percent1), .toolTip = calc::MixShareExplanation},
    Control{.kind = K::Edit, .name = "Edit40", .slot = &MainControls::graphShare1, .place = {360, 36, 69, 20}, .text = "100", .flags = Disabled | ReadOnly, .accessibleName = "核種１ グラフ上の割合(%)"},
    Control{.kind = K::Label, .name = "Label34", .slot = &MainControls::nuclide2Caption, .place = {108, 64, 33, 12}, .text = "核種2", .flags = Bold, .colour = look::Nuclide2Line},
    Control{.kind = K::Edit, .name = "Edit33", .slot = &MainControls::halfLife2, .input = In::HalfLife2, .place = {144, 60, 69, 20}, .text = startUpText(In::HalfLife2), .flags = Disabled, .accessibleName = title(In::HalfLife2)},
    Control{.kind = K::Combo, .name = "ComboBox6", .slot = &MainControls::halfLife2Unit, .input = In::HalfLife2Unit, .place = {220, 60, 65, 20}, .items = Items::HalfLife, .item = startUpItem(In::HalfLife2Unit), .flags = Disabled, .accessibleName = title(In::HalfLife2Unit)},
    Control{.kind = K::Edit, .name = "Edit35", .slot = &MainControls::share2, .input = In::Percent2, .place = {288, 60, 69, 20}, .text = startUpText(In::Percent2), .flags = Disabled, .accessibleName = title(In::Percent2), .toolTip = calc::MixShareExplanation},
    Control{.kind = K::Edit, .name = "Edit41", .slot = &MainControls::graphShare2, .place = {360, 60, 69, 20}, .text = "0", .flags = Disabled | ReadOnly, .accessibleName = "核種2 グラフ上の割合(%)"},
    // Not of the design: the half-life list for those who do not know the double click, in the
    // free strip under the half-life fields.
    Control{.kind = K::Button, .name = "HalfLifeListButton", .slot = &MainControls::halfLifeListButton, .place = {108, 81, 105, 18}, .text = "半減期一覧…", .accessibleName = "半減期一覧", .toolTip = HalfLifeListTip},

    // Area 2: time-point rows.
    Control{.kind = K::Label, .name = "Label15", .slot = &MainControls::firstPointCaption, .place = {4, 104, 56, 12}, .text = title(In::FirstPointDay)},
    Control{.kind = K::Edit, .name = "Edit1", .slot = &MainControls::firstPointDays, .input = In::FirstPointDay, .place = {84, 100, 49, 20}, .accessibleName = title(In::FirstPointDay)},
    Control{.kind = K::Label, .name = "Label4", .slot = &MainControls::firstPointWording, .place = {136, 104, 72, 12}, .text = "日前の放射線"},
    Control{.kind = K::Button, .name = "Button1", .slot = &MainControls::firstPointDateButton, .place = {216, 100, 57, 19}, .text = "日時設定", .accessibleName = "時間指定１ 日時設定"},
    Control{.kind = K::Edit, .name = "Edit4", .slot = &MainControls::firstReading, .input = In::FirstReading, .place = {280, 100, 81, 20}, .text = startUpText(In::FirstReading), .accessibleName = title(In::FirstReading)},
    Control{.kind = K::Combo, .name = "ComboBox2", .slot = &MainControls::firstReadingUnit, .input = In::FirstReadingUnit, .place = {368, 100, 65, 20}, .items = Items::DoseRate, .item = startUpItem(In::FirstReadingUnit), .accessibleName = title(In::FirstReadingUnit)},
    Control{.kind = K::Label, .name = "Label16", .slot = &MainControls::secondPointCaption, .place = {4, 124, 56, 12}, .text = title(In::SecondPointDay)},
    Control{.kind = K::Edit, .name = "Edit2", .slot = &MainControls::secondPointDays, .input = In::SecondPointDay, .place = {84, 120, 49, 20}, .text = "0", .flags = Disabled, .accessibleName = title(In::SecondPointDay)},
    Control{.kind = K::Label, .name = "Label5", .slot = &MainControls::secondPointWording, .place = {136, 124, 72, 12}, .text = "日前の放射線", .flags = Disabled},
    Control{.kind = K::Button, .name = "Button2", .slot = &MainControls::secondPointDateButton, .place = {216, 120, 57, 19}, .text = "日時設定", .flags = Disabled, .accessibleName = "時間指定２ 日時設定"},
    Control{.kind = K::Edit, .name = "Edit5", .slot = &MainControls::secondReading, .input = In::SecondReading, .place = {280, 120, 81, 20}, .text = startUpText(In::SecondReading), .flags = Disabled, .accessibleName = title(In::SecondReading)},
    Control{.kind = K::Combo, .name = "ComboBox3", .slot = &MainControls::secondReadingUnit, .input = In::SecondReadingUnit, .place = {368, 120, 65, 20}, .items = Items::DoseRate, .item = startUpItem(In::SecondReadingUnit), .flags = Disabled, .accessibleName = title(In::SecondReadingUnit)},
    Control{.kind = K::Check, .name = "CheckBox5", .slot = &MainControls::stayEnd, .input = In::StayEnd, .place = {0, 144, 81, 17}, .text = title(In::StayEnd), .accessibleName = title(In::StayEnd)},
    Control{.kind = K::Edit, .name = "Edit12", .slot = &MainControls::stayEndDays, .input = In::StayEnd, .place = {84, 140, 49, 20}, .accessibleName = "最終滞在日 日後"},
    Control{.kind = K::Label, .name = "Label14", .slot = &MainControls::stayEndWording, .place = {136, 144, 24, 12}, .text = "日後"},
    Control{.kind = K::Button, .name = "Button5", .slot = &MainControls::stayEndDateButton, .place = {216, 140, 57, 19}, .text = "日時設定", .accessibleName = "最終滞在日 日時設定"},
    Control{.kind = K::Edit, .name = "Edit13", .slot = &MainControls::stayEndRate, .place = {280, 140, 81, 20}, .text = "0.15", .flags = Disabled | ReadOnly, .accessibleName = title(Out::StayEndRate)},
    Control{.kind = K::Combo, .name = "ComboBox7", .slot = &MainControls::stayEndRateUnit, .place = {368, 140, 65, 20}, .items = Items::ShortDoseRate, .item = 1, .flags = Disabled, .accessibleName = title(Out::StayEndRateUnit)},
    Control{.kind = K::Label, .name = "Label39", .slot = &MainControls::readoutCaption, .place = {4, 168, 26, 12}, .text = "総量", .flags = Bold, .colour = look::TotalLine},
    Control{.kind = K::Edit, .name = "Edit38", .slot = &MainControls::readoutElapsed, .place = {84, 164, 49, 20}, .flags = ReadOnly, .accessibleName = "総量 経過"},
    Control{.kind = K::Label, .name = "Label38", .slot = &MainControls::readoutElapsedUnit, .place = {136, 168, 24, 12}, .text = "日後"},
    Control{.kind = K::Edit, .name = "Edit42", .slot = &MainControls::readoutPercent, .place = {196, 164, 81, 20}, .flags = Disabled | ReadOnly, .accessibleName = "総量 時間指定１に対する割合(%)"},
    Control{.kind = K::Edit, .name = "Edit39", .slot = &MainControls::readoutRate, .place = {280, 164, 81, 20}, .text = "0.15", .flags = Disabled | ReadOnly, .accessibleName = "総量 放射線量"},
    Control{.kind = K::Combo, .name = "ComboBox15", .slot = &MainControls::readoutRateUnit, .place = {368, 164, 65, 20}, .items = Items::ShortDoseRate, .item = 1, .flags = Disabled, .accessibleName = "総量 放射線量の単位"},
    Control{.kind = K::Label, .name = "Label41", .slot = &MainControls::backCalcCaption, .place = {4, 188, 45, 12}, .text = "遡り計算"},
    Control{.kind = K::Edit, .name = "Edit43", .slot = &MainControls::backCalcDays, .place = {84, 184, 49, 20}, .text = "0", .flags = ReadOnly, .accessibleName = "遡り計算"},
    Control{.kind = K::Label, .name = "Label40", .slot = &MainControls::backCalcWording, .place = {136, 188, 72, 12}, .text = "日前の放射線"},
    Control{.kind = K::Button, .name = "Button9", .slot = &MainControls::backCalcDateButton, .place = {216, 184, 57, 19}, .text = "日時設定", .flags = Disabled, .accessibleName = title(Out::BackCalculationEnabled)},
    Control{.kind = K::Edit, .name = "Edit44", .slot = &MainControls::backCalcRate, .place = {280, 184, 81, 20}, .text = "0.15", .flags = Disabled | ReadOnly, .accessibleName = "遡り計算 放射線量"},
    Control{.kind = K::Combo, .name = "ComboBox16", .slot = &MainControls::backCalcRateUnit, .place = {368, 184, 65, 20}, .items = Items::ShortDoseRate, .item = 1, .flags = Disabled, .accessibleName = "遡り計算 放射線量の単位"},

    // Area 3: results.
    Control{.kind = K::Label, .name = "Label32", .slot = &MainControls::totalDoseHeading, .place = {148, 204}, .text = "合計被曝"},
    Control{.kind = K::Label, .name = "Label30", .slot = &MainControls::naturalDoseHeading, .place = {312, 204}, .text = "自然被曝"},
    Control{.kind = K::Label, .name = "Label42", .slot = &MainControls::backCalcDoseCaption, .place = {20, 224}, .text = "遡り被曝量"},
    Control{.kind = K::Edit, .name = "Edit46", .slot = &MainControls::backCalcDose, .place = {140, 220, 93, 20}, .flags = ReadOnly, .accessibleName = "遡り被曝量"},
    Control{.kind = K::Combo, .name = "ComboBox17", .slot = &MainControls::backCalcDoseUnit, .place = {236, 220, 69, 20}, .items = Items::Dose, .item = 1, .flags = Disabled, .accessibleName = "遡り被曝量 単位"},
    Control{.kind = K::Edit, .name = "Edit45", .slot = &MainControls::backCalcNatural, .place = {308, 220, 61, 20}, .flags = ReadOnly, .accessibleName = "遡り被曝量 自然被曝"},
    Control{.kind = K::Label, .name = "Label37", .slot = &MainControls::twoPointDoseCaption, .place = {20, 248}, .text = title(Out::TwoPointDose)},
    Control{.kind = K::Edit, .name = "Edit36", .slot = &MainControls::twoPointDose, .place = {140, 244, 93, 20}, .flags = ReadOnly, .accessibleName = title(Out::TwoPointDose)},
    Control{.kind = K::Combo, .name = "ComboBox13", .slot = &MainControls::twoPointDoseUnit, .place = {236, 244, 69, 20}, .items = Items::Dose, .item = 1, .flags = Disabled, .accessibleName = title(Out::TwoPointDoseUnit)},
    Control{.kind = K::Edit, .name = "Edit37", .slot = &MainControls::twoPointNatural, .place = {308, 244, 61, 20}, .flags = ReadOnly, .accessibleName = title(Out::TwoPointNatural)},
    Control{.kind = K::Label, .name = "Label28", .slot = &MainControls::twoWeekDoseCaption, .place = {20, 272}, .text = title(Out::TwoWeekDose)},
    Control{.kind = K::Edit, .name = "Edit28", .slot = &MainControls::twoWeekDose, .place = {140, 268, 93, 20}, .flags = ReadOnly, .accessibleName = title(Out::TwoWeekDose)},
    Control{.kind = K::Combo, .name = "ComboBox12", .slot = &MainControls::twoWeekDoseUnit, .place = {236, 268, 69, 20}, .items = Items::Dose, .item = 1, .flags = Disabled, .accessibleName = title(Out::TwoWeekDoseUnit)},
    Control{.kind = K::Edit, .name = "Edit30", .slot = &MainControls::twoWeekNatural, .place = {308, 268, 61, 20}, .flags = ReadOnly, .accessibleName = title(Out::TwoWeekNatural)},
    Control{.kind = K::Label, .name = "Label6", .slot = &MainControls::annualDoseCaption, .place = {56, 296}, .text = title(Out::AnnualDose)},
    Control{.kind = K::Edit, .name = "Edit3", .slot = &MainControls::annualDose, .place = {140, 292, 93, 20}, .flags = ReadOnly, .accessibleName = title(Out::AnnualDose)},
    Control{.kind = K::Combo, .name = "ComboBox1", .slot = &MainControls::annualDoseUnit, .place = {236, 292, 69, 20}, .items = Items::Dose, .item = 1, .flags = Disabled, .accessibleName = title(Out::AnnualDoseUnit)},
    Control{.kind = K::Edit, .name = "Edit31", .slot = &MainControls::annualNatural, .place = {308, 292, 61, 20}, .flags = ReadOnly, .accessibleName = title(Out::AnnualNatural)},
    Control{.kind = K::Label, .name = "Label23", .slot = &MainControls::foodAnnualDoseCaption, .place = {44, 316}, .text = title(Out::FoodAnnualDose)},
    Control{.kind = K::Edit, .name = "Edit23", .slot = &MainControls::foodAnnualDose, .place = {140, 312, 93, 20}, .flags = ReadOnly, .accessibleName = title(Out::FoodAnnualDose)},
    Control{.kind = K::Combo, .name = "ComboBox11", .slot = &MainControls::foodAnnualDoseUnit, .place = {236, 312, 69, 20}, .items = Items::Dose, .item = 1, .flags = Disabled, .accessibleName = title(Out::FoodAnnualDoseUnit)},
    Control{.kind = K::Label, .name = "Label9", .slot = &MainControls::lifetimeDoseCaption, .place = {4, 336}, .text = title(Out::LifetimeDose)},
    Control{.kind = K::Edit, .name = "Edit8", .slot = &MainControls::lifetimeDose, .place = {140, 332, 93, 20}, .flags = ReadOnly, .accessibleName = title(Out::LifetimeDose)},
    Control{.kind = K::Combo, .name = "ComboBox5", .slot = &MainControls::lifetimeDoseUnit, .place = {236, 332, 69, 20}, .items = Items::Dose, .item = 1, .flags = Disabled, .accessibleName = title(Out::LifetimeDoseUnit)},
    Control{.kind = K::Edit, .name = "Edit32", .slot = &MainControls::lifetimeNatural, .place = {308, 332, 61, 20}, .flags = ReadOnly, .accessibleName = title(Out::LifetimeNatural)},

    // Area 4: person, background and risks.
    Control{.kind = K::Label, .name = "Label7", .slot = &MainControls::ageCaption, .place = {4, 352, 24, 12}, .text = title(In::Age)},
    Control{.kind = K::Edit, .name = "YEARS", .slot = &MainControls::age, .input = In::Age, .place = {4, 364, 57, 20}, .text = startUpText(In::Age), .accessibleName = title(In::Age)},
    Control{.kind = K::Label, .name = "Label10", .slot = &MainControls::lifeExpectancyCaption, .place = {4, 388, 48, 12}, .text = title(In::LifeExpectancy)},
    Control{.kind = K::Edit, .name = "Edit9", .slot = &MainControls::lifeExpectancy, .input = In::LifeExpectancy, .place = {4, 404, 57, 20}, .text = startUpText(In::LifeExpectancy), .flags = ReadOnly, .accessibleName = title(In::LifeExpectancy)},
    Control{.kind = K::RadioGroup, .name = "SEX", .slot = &MainControls::sex, .input = In::Sex, .place = {4, 432, 53, 57}, .text = title(In::Sex), .items = Items::Sexes, .item = startUpItem(In::Sex), .accessibleName = title(In::Sex)},
    Control{.kind = K::Label, .name = "Label11", .slot = &MainControls::backgroundCaption, .place = {68, 372, 65, 12}, .text = title(In::Background), .flags = Bold, .colour = look::BackgroundLine},
    Control{.kind = K::Edit, .name = "Edit10", .slot = &MainControls::background, .input = In::Background, .place = {140, 368, 41, 20}, .text = startUpText(In::Background), .accessibleName = title(In::Background)},
    Control{.kind = K::Label, .name = "Label29", .slot = &MainControls::backgroundUnitCaption, .place = {184, 372, 27, 12}, .text = "μSV"},
    Control{.kind = K::Label, .name = "Label31", .slot = &MainControls::thresholdCaption, .place = {68, 396, 48, 12}, .text = title(In::Threshold)},
    Control{.kind = K::Edit, .name = "Edit29", .slot = &MainControls::threshold, .input = In::Threshold, .place = {140, 392, 41, 20}, .text = startUpText(In::Threshold), .flags = Disabled | ReadOnly, .accessibleName = title(In::Threshold)},
    Control{.kind = K::Label, .name = "Label8", .slot = &MainControls::firstYearRiskCaption, .place = {248, 372, 146, 12}, .text = title(Out::FirstYearRisk)},
    Control{.kind = K::Edit, .name = "Edit26", .slot = &MainControls::firstYearRisk, .place = {412, 368, 121, 20}, .accessibleName = title(Out::FirstYearRisk)},
    Control{.kind = K::Label, .name = "Label27", .slot = &MainControls::firstYearMaxRiskCaption, .place = {220, 392, 188, 12}, .text = title(Out::FirstYearMaxRisk)},
    Control{.kind = K::Edit, .name = "Edit27", .slot = &MainControls::firstYearMaxRisk, .place = {412, 388, 121, 20}, .accessibleName = title(Out::FirstYearMaxRisk)},
    Control{.kind = K::Label, .name = "Label25", .slot = &MainControls::lifetimeRiskCaption, .place = {588, 372, 128, 12}, .text = title(Out::LifetimeRisk)},
    Control{.kind = K::Edit, .name = "Edit25", .slot = &MainControls::lifetimeRisk, .place = {720, 368, 121, 20}, .accessibleName = title(Out::LifetimeRisk)},
    Control{.kind = K::Label, .name = "Label26", .slot = &MainControls::estimatedLifetimeRiskCaption, .place = {540, 396, 164, 12}, .text = title(Out::EstimatedLifetimeRisk)},
    Control{.kind = K::Edit, .name = "Edit7", .slot = &MainControls::estimatedLifetimeRisk, .place = {720, 392, 121, 20}, .accessibleName = title(Out::EstimatedLifetimeRisk)},
    Control{.kind = K::Label, .name = "Label12", .slot = &MainControls::extinctionTimeCaption, .place = {80, 416, 117, 12}, .text = title(Out::ExtinctionTime), .flags = Bold, .colour = look::ExtinctionMark},
    Control{.kind = K::Edit, .name = "Edit11", .slot = &MainControls::extinctionTime, .place = {200, 412, 81, 20}, .flags = ReadOnly, .accessibleName = title(Out::ExtinctionTime)},
    Control{.kind = K::Label, .name = "Label13", .slot = &MainControls::extinctionTimeUnitCaption, .place = {288, 416, 12, 12}, .text = "日"},
    Control{.kind = K::Edit, .name = "Edit24", .slot = &MainControls::verdict, .place = {312, 412, 537, 20}, .flags = ReadOnly, .accessibleName = title(Out::Verdict), .toolTip = calc::EmbryoThresholdNote},
    // Not of the design: the caution that goes with the verdict, in the one free strip of the
    // results, between the lifetime dose row and the risk rows.
    Control{.kind = K::Label, .name = "HalfLifeCaution", .slot = &MainControls::halfLifeCaution, .place = {64, 352, 412, 16}, .colour = look::VerdictRed, .accessibleName = calc::ShortHalfLifeCautionTitle, .toolTip = HalfLifeCautionTip},

    // Area 5: food.
    Control{.kind = K::GroupBox, .name = "GroupBox1", .slot = &MainControls::food, .place = {444, 0, 401, 109}, .text = "食品による内部被曝"},
    Control{.kind = K::Label, .name = "Label17", .slot = &MainControls::vegetablesHeading, .place = {92, 16}, .text = "野菜(Bq/kg)", .parent = &MainControls::food},
    Control{.kind = K::Label, .name = "Label18", .slot = &MainControls::waterHeading, .place = {172, 16}, .text = "水(Bq/kg)", .parent = &MainControls::food},
    Control{.kind = K::Label, .name = "Label19", .slot = &MainControls::foodDoseHeading, .place = {252, 16}, .text = "年間実効線量", .parent = &MainControls::food},
    Control{.kind = K::Label, .name = "Label20", .slot = &MainControls::iodineCaption, .place = {12, 36}, .text = "ヨウ素131", .parent = &MainControls::food},
    Control{.kind = K::Edit, .name = "Edit14", .slot = &MainControls::iodineVegetables, .input = In::IodineVegetables, .place = {84, 32, 75, 20}, .accessibleName = title(In::IodineVegetables), .parent = &MainControls::food},
    Control{.kind = K::Edit, .name = "Edit16", .slot = &MainControls::iodineWater, .input = In::IodineWater, .place = {164, 32, 75, 20}, .accessibleName = title(In::IodineWater), .parent = &MainControls::food},
    Control{.kind = K::Edit, .name = "Edit20", .slot = &MainControls::iodineFoodDose, .place = {244, 32, 81, 20}, .text = "0.000", .flags = Disabled, .accessibleName = title(Out::IodineFoodDose), .parent = &MainControls::food},
    Control{.kind = K::Combo, .name = "ComboBox8", .slot = &MainControls::iodineFoodDoseUnit, .place = {328, 33, 65, 20}, .items = Items::Dose, .item = 1, .flags = Disabled, .accessibleName = title(Out::IodineFoodDoseUnit), .parent = &MainControls::food},
    Control{.kind = K::Label, .name = "Label21", .slot = &MainControls::caesiumCaption, .place = {12, 56}, .text = "セシウム137", .parent = &MainControls::food},
    Control{.kind = K::Edit, .name = "Edit15", .slot = &MainControls::caesiumVegetables, .input = In::CaesiumVegetables, .place = {84, 52, 75, 20}, .accessibleName = title(In::CaesiumVegetables), .parent = &MainControls::food},
    Control{.kind = K::Edit, .name = "Edit17", .slot = &MainControls::caesiumWater, .input = In::CaesiumWater, .place = {164, 52, 75, 20}, .accessibleName = title(In::CaesiumWater), .parent = &MainControls::food},
    Control{.kind = K::Edit, .name = "Edit21", .slot = &MainControls::caesiumFoodDose, .place = {244, 52, 81, 20}, .text = "0.000", .flags = Disabled, .accessibleName = title(Out::CaesiumFoodDose), .parent = &MainControls::food},
    Control{.kind = K::Combo, .name = "ComboBox9", .slot = &MainControls::caesiumFoodDoseUnit, .place = {328, 53, 65, 20}, .items = Items::Dose, .item = 1, .flags = Disabled, .accessibleName = title(Out::CaesiumFoodDoseUnit), .parent = &MainControls::food},
    Control{.kind = K::Label, .name = "Label22", .slot = &MainControls::plutoniumCaption, .place = {12, 76}, .text = "プルトニウム", .parent = &MainControls::food},
    Control{.kind = K::Edit, .name = "Edit18", .slot = &MainControls::plutoniumVegetables, .input = In::PlutoniumVegetables, .place = {84, 72, 75, 20}, .accessibleName = title(In::PlutoniumVegetables), .parent = &MainControls::food},
    Control{.kind = K::Edit, .name = "Edit19", .slot = &MainControls::plutoniumWater, .input = In::PlutoniumWater, .place = {164, 72, 75, 20}, .accessibleName = title(In::PlutoniumWater), .parent = &MainControls::food},
    Control{.kind = K::Edit, .name = "Edit22", .slot = &MainControls::plutoniumFoodDose, .place = {244, 72, 81, 20}, .text = "0.000", .flags = Disabled, .accessibleName = title(Out::PlutoniumFoodDose), .parent = &MainControls::food},
    Control{.kind = K::Combo, .name = "ComboBox10", .slot = &MainControls::plutoniumFoodDoseUnit, .place = {328, 73, 65, 20}, .items = Items::Dose, .item = 1, .flags = Disabled, .accessibleName = title(Out::PlutoniumFoodDoseUnit), .parent = &MainControls::food},
    Control{.kind = K::Check, .name = "CheckBox6", .slot = &MainControls::noDecreaseAfterEmission, .place = {668, 0, 169, 17}, .text = "終息による減衰を考慮しない", .flags = Checked | Disabled,
            .accessibleName = "終息による減衰を考慮しない", .toolTip = "事故後、大地からの放射能吸収が増えるため減少する可能性は低いです"},

    // Area 6: graph period (the graph itself is a widget of its own).
    Control{.kind = K::Label, .name = "Label24", .slot = &MainControls::periodCaption, .place = {404, 300}, .text = "概算グラフ"},
    Control{.kind = K::Combo, .name = "ComboBox14", .slot = &MainControls::period, .place = {380, 320, 97, 20}, .items = Items::Periods, .item = 0, .accessibleName = "概算グラフ"},

    // Area 7: buttons.
    Control{.kind = K::Button, .name = "Button4", .slot = &MainControls::calculateButton, .place = {380, 216, 89, 25}, .text = "線量計算"},
    Control{.kind = K::Button, .name = "Button7", .slot = &MainControls::homePageButton, .place = {380, 244, 89, 25}, .text = "サイトへ行く"},
    Control{.kind = K::Button, .name = "Button8", .slot = &MainControls::manualButton, .place = {380, 272, 89, 25}, .text = "ｵﾝﾗｲﾝ説明書"},

    // Not of the design: the calendar date of every dated row, in a line of its own under the
    // design's client area (the rows leave no room beside them).
    Control{.kind = K::Label, .name = "DatesLine", .slot = &MainControls::datesLine, .place = {4, 550, 847, 16}, .accessibleName = "日付"},

    // Area 8: memo.
    Control{.kind = K::Memo, .name = "Memo1", .slot = &MainControls::references, .place = {92, 432, 761, 112}, .text = MemoText, .flags = ReadOnly, .accessibleName = "参考資料"},
    // Not of the design: the plain answer, in a strip added below the design's client area.
    Control{.kind = K::Memo, .name = "AnswerText", .slot = &MainControls::answer, .place = {4, 570, 849, 92}, .flags = ReadOnly, .accessibleName = calc::AnswerTitle},

    // Controls of an older design, kept but never shown.
    Control{.kind = K::Label, .name = "Label1", .slot = &MainControls::airActivityCaption, .place = {684, 156, 62, 12}, .text = "大気中（BQ)", .flags = Hidden},
    Control{.kind = K::Label, .name = "Label2", .slot = &MainControls::airRateCaption, .place = {664, 180, 131, 12}, .text = "大気内放射線量(μSV/h)", .flags = Hidden},
    Control{.kind = K::Label, .name = "Label3", .slot = &MainControls::mortalityCaption, .place = {664, 236, 184, 12}, .text = "心臓病と発癌死リスク と先天性異常", .flags = Hidden},
    Control{.kind = K::Button, .name = "Button3", .slot = &MainControls::mortalityButton, .place = {68, 428, 75, 25}, .text = "死亡率", .flags = Hidden},
    Control{.kind = K::Edit, .name = "RSK", .slot = &MainControls::mortalityFigure1, .place = {192, 424, 65, 20}, .text = "RSK", .flags = Hidden},
    Control{.kind = K::Edit, .name = "LST", .slot = &MainControls::mortalityFigure2, .place = {264, 424, 65, 20}, .text = "Edit5", .flags = Hidden},
    Control{.kind = K::Button, .name = "Button6", .slot = &MainControls::graphButton, .place = {504, 428, 75, 25}, .text = "概算グラフ", .flags = Hidden},
};
// clang-format on

constexpr std::array<const char*, 3> Periods{"１年間", "30年間", "1000年間"};

constexpr std::array<Slot, 37> TabOrder{
    &MainControls::method,
    &MainControls::halfLife1,
    &MainControls::halfLife1Unit,
    &MainControls::share1,
    &MainControls::halfLife2,
    &MainControls::halfLife2Unit,
    &MainControls::share2,
    &MainControls::halfLifeListButton,
    &MainControls::firstPointDays,
    &MainControls::firstPointDateButton,
    &MainControls::firstReading,
    &MainControls::firstReadingUnit,
    &MainControls::secondPointDays,
    &MainControls::secondPointDateButton,
    &MainControls::secondReading,
    &MainControls::secondReadingUnit,
    &MainControls::stayEnd,
    &MainControls::stayEndDays,
    &MainControls::stayEndDateButton,
    &MainControls::calculateButton,
    &MainControls::homePageButton,
    &MainControls::period,
    &MainControls::iodineVegetables,
    &MainControls::iodineWater,
    &MainControls::caesiumVegetables,
    &MainControls::caesiumWater,
    &MainControls::plutoniumVegetables,
    &MainControls::plutoniumWater,
    &MainControls::age,
    &MainControls::lifeExpectancy,
    &MainControls::sex,
    &MainControls::background,
    &MainControls::threshold,
    &MainControls::extinctionTime,
    &MainControls::verdict,
    &MainControls::manualButton,
    &MainControls::backCalcDateButton,
};

} // namespace

std::span<const Control> mainWindowControls() {
    return Controls;
}

std::span<const char* const> itemTexts(Items items) {
    switch (items) {
    case Items::DoseRate:
        return calc::doseRateUnitNames();
    case Items::ShortDoseRate:
        return calc::resultRateUnitNames();
    case Items::Dose:
        return calc::doseUnitNames();
    case Items::HalfLife:
        return calc::timeUnitNames();
    case Items::Methods:
        return calc::methodNames();
    case Items::Sexes:
        return calc::sexNames();
    case Items::Periods:
        return Periods;
    case Items::None:
        break;
    }
    return {};
}

std::span<const Slot> tabOrder() {
    return TabOrder;
}

} // namespace layout
