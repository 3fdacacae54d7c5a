#include "app/window_layout.h"

#include "calc/names.h"
#include "calc/start_up_fields.h"

#include <array>

namespace layout {
namespace {

using K = Kind;
namespace start_up = calc::start_up;

constexpr QRgb Purple = qRgb(128, 0, 128);
constexpr QRgb Navy = qRgb(0, 0, 128);
constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Green = qRgb(0, 128, 0);
constexpr QRgb Olive = qRgb(128, 128, 0);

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

// clang-format off
constexpr std::array Controls{
    // Area 1: method and nuclides.
    Control{.kind = K::RadioGroup, .name = "RadioGroup1", .slot = &MainControls::RadioGroup1, .place = {8, 0, 97, 97}, .text = "計算方法", .items = Items::Methods, .item = static_cast<int>(start_up::Method), .accessibleName = "計算方法"},
    Control{.kind = K::Label, .name = "Label35", .slot = &MainControls::Label35, .place = {164, 12, 36, 12}, .text = "半減期"},
    Control{.kind = K::Label, .name = "Label36", .slot = &MainControls::Label36, .place = {316, 12, 38, 12}, .text = "割合(%)"},
    Control{.kind = K::Label, .name = "Label33", .slot = &MainControls::Label33, .place = {108, 40, 35, 12}, .text = "核種１", .flags = Bold, .colour = Purple},
    Control{.kind = K::Edit, .name = "Edit6", .slot = &MainControls::Edit6, .place = {144, 36, 69, 20}, .text = start_up::HalfLife1Text, .accessibleName = "核種１ 半減期"},
    Control{.kind = K::Combo, .name = "ComboBox4", .slot = &MainControls::ComboBox4, .place = {220, 36, 65, 20}, .items = Items::HalfLife, .item = static_cast<int>(start_up::HalfLife1Unit), .accessibleName = "核種１ 半減期の単位"},
    Control{.kind = K::Edit, .name = "Edit34", .slot = &MainControls::Edit34, .place = {288, 36, 69, 20}, .text = start_up::Percent1Text, .flags = Disabled, .accessibleName = "核種１ 割合(%)"},
    Control{.kind = K::Edit, .name = "Edit40", .slot = &MainControls::Edit40, .place = {360, 36, 69, 20}, .text = "100", .flags = Disabled | ReadOnly, .accessibleName = "核種１ グラフ上の割合(%)"},
    Control{.kind = K::Label, .name = "Label34", .slot = &MainControls::Label34, .place = {108, 64, 33, 12}, .text = "核種2", .flags = Bold, .colour = Navy},
    Control{.kind = K::Edit, .name = "Edit33", .slot = &MainControls::Edit33, .place = {144, 60, 69, 20}, .text = start_up::HalfLife2Text, .flags = Disabled, .accessibleName = "核種2 半減期"},
    Control{.kind = K::Combo, .name = "ComboBox6", .slot = &MainControls::ComboBox6, .place = {220, 60, 65, 20}, .items = Items::HalfLife, .item = static_cast<int>(start_up::HalfLife2Unit), .flags = Disabled, .accessibleName = "核種2 半減期の単位"},
    Control{.kind = K::Edit, .name = "Edit35", .slot = &MainControls::Edit35, .place = {288, 60, 69, 20}, .text = start_up::Percent2Text, .flags = Disabled, .accessibleName = "核種2 割合(%)"},
    Control{.kind = K::Edit, .name = "Edit41", .slot = &MainControls::Edit41, .place = {360, 60, 69, 20}, .text = "0", .flags = Disabled | ReadOnly, .accessibleName = "核種2 グラフ上の割合(%)"},

    // Area 2: time-point rows.
    Control{.kind = K::Label, .name = "Label15", .slot = &MainControls::Label15, .place = {4, 104, 56, 12}, .text = "時間指定１"},
    Control{.kind = K::Edit, .name = "Edit1", .slot = &MainControls::Edit1, .place = {84, 100, 49, 20}, .accessibleName = "時間指定１"},
    Control{.kind = K::Label, .name = "Label4", .slot = &MainControls::Label4, .place = {136, 104, 72, 12}, .text = "日前の放射線"},
    Control{.kind = K::Button, .name = "Button1", .slot = &MainControls::Button1, .place = {216, 100, 57, 19}, .text = "日時設定", .accessibleName = "時間指定１ 日時設定"},
    Control{.kind = K::Edit, .name = "Edit4", .slot = &MainControls::Edit4, .place = {280, 100, 81, 20}, .text = start_up::FirstReadingText, .accessibleName = "時間指定１ 放射線量"},
    Control{.kind = K::Combo, .name = "ComboBox2", .slot = &MainControls::ComboBox2, .place = {368, 100, 65, 20}, .items = Items::DoseRate, .item = static_cast<int>(start_up::FirstReadingUnit), .accessibleName = "時間指定１ 放射線量の単位"},
    Control{.kind = K::Label, .name = "Label16", .slot = &MainControls::Label16, .place = {4, 124, 56, 12}, .text = "時間指定２"},
    Control{.kind = K::Edit, .name = "Edit2", .slot = &MainControls::Edit2, .place = {84, 120, 49, 20}, .text = "0", .flags = Disabled, .accessibleName = "時間指定２"},
    Control{.kind = K::Label, .name = "Label5", .slot = &MainControls::Label5, .place = {136, 124, 72, 12}, .text = "日前の放射線", .flags = Disabled},
    Control{.kind = K::Button, .name = "Button2", .slot = &MainControls::Button2, .place = {216, 120, 57, 19}, .text = "日時設定", .flags = Disabled, .accessibleName = "時間指定２ 日時設定"},
    Control{.kind = K::Edit, .name = "Edit5", .slot = &MainControls::Edit5, .place = {280, 120, 81, 20}, .text = start_up::SecondReadingText, .flags = Disabled, .accessibleName = "時間指定２ 放射線量"},
    Control{.kind = K::Combo, .name = "ComboBox3", .slot = &MainControls::ComboBox3, .place = {368, 120, 65, 20}, .items = Items::DoseRate, .item = static_cast<int>(start_up::SecondReadingUnit), .flags = Disabled, .accessibleName = "時間指定２ 放射線量の単位"},
    Control{.kind = K::Check, .name = "CheckBox5", .slot = &MainControls::CheckBox5, .place = {0, 144, 81, 17}, .text = "最終滞在日", .accessibleName = "最終滞在日"},
    Control{.kind = K::Edit, .name = "Edit12", .slot = &MainControls::Edit12, .place = {84, 140, 49, 20}, .accessibleName = "最終滞在日 日後"},
    Control{.kind = K::Label, .name = "Label14", .slot = &MainControls::Label14, .place = {136, 144, 24, 12}, .text = "日後"},
    Control{.kind = K::Button, .name = "Button5", .slot = &MainControls::Button5, .place = {216, 140, 57, 19}, .text = "日時設定", .accessibleName = "最終滞在日 日時設定"},
    Control{.kind = K::Edit, .name = "Edit13", .slot = &MainControls::Edit13, .place = {280, 140, 81, 20}, .text = "0.15", .flags = Disabled | ReadOnly, .accessibleName = "最終滞在日 放射線量"},
    Control{.kind = K::Combo, .name = "ComboBox7", .slot = &MainControls::ComboBox7, .place = {368, 140, 65, 20}, .items = Items::ShortDoseRate, .item = 1, .flags = Disabled, .accessibleName = "最終滞在日 放射線量の単位"},
    Control{.kind = K::Label, .name = "Label39", .slot = &MainControls::Label39, .place = {4, 168, 26, 12}, .text = "総量", .flags = Bold, .colour = Red},
    Control{.kind = K::Edit, .name = "Edit38", .slot = &MainControls::Edit38, .place = {84, 164, 49, 20}, .flags = ReadOnly, .accessibleName = "総量 経過"},
    Control{.kind = K::Label, .name = "Label38", .slot = &MainControls::Label38, .place = {136, 168, 24, 12}, .text = "日後"},
    Control{.kind = K::Edit, .name = "Edit42", .slot = &MainControls::Edit42, .place = {196, 164, 81, 20}, .flags = Disabled | ReadOnly, .accessibleName = "総量 時間指定１に対する割合(%)"},
    Control{.kind = K::Edit, .name = "Edit39", .slot = &MainControls::Edit39, .place = {280, 164, 81, 20}, .text = "0.15", .flags = Disabled | ReadOnly, .accessibleName = "総量 放射線量"},
    Control{.kind = K::Combo, .name = "ComboBox15", .slot = &MainControls::ComboBox15, .place = {368, 164, 65, 20}, .items = Items::ShortDoseRate, .item = 1, .flags = Disabled, .accessibleName = "総量 放射線量の単位"},
    Control{.kind = K::Label, .name = "Label41", .slot = &MainControls::Label41, .place = {4, 188, 45, 12}, .text = "遡り計算"},
    Control{.kind = K::Edit, .name = "Edit43", .slot = &MainControls::Edit43, .place = {84, 184, 49, 20}, .text = "0", .flags = ReadOnly, .accessibleName = "遡り計算"},
    Control{.kind = K::Label, .name = "Label40", .slot = &MainControls::Label40, .place = {136, 188, 72, 12}, .text = "日前の放射線"},
    Control{.kind = K::Button, .name = "Button9", .slot = &MainControls::Button9, .place = {216, 184, 57, 19}, .text = "日時設定", .flags = Disabled, .accessibleName = "遡り計算 日時設定"},
    Control{.kind = K::Edit, .name = "Edit44", .slot = &MainControls::Edit44, .place = {280, 184, 81, 20}, .text = "0.15", .flags = Disabled | ReadOnly, .accessibleName = "遡り計算 放射線量"},
    Control{.kind = K::Combo, .name = "ComboBox16", .slot = &MainControls::ComboBox16, .place = {368, 184, 65, 20}, .items = Items::ShortDoseRate, .item = 1, .flags = Disabled, .accessibleName = "遡り計算 放射線量の単位"},

    // Area 3: results.
    Control{.kind = K::Label, .name = "Label32", .slot = &MainControls::Label32, .place = {148, 204}, .text = "合計被曝"},
    Control{.kind = K::Label, .name = "Label30", .slot = &MainControls::Label30, .place = {312, 204}, .text = "自然被曝"},
    Control{.kind = K::Label, .name = "Label42", .slot = &MainControls::Label42, .place = {20, 224}, .text = "遡り被曝量"},
    Control{.kind = K::Edit, .name = "Edit46", .slot = &MainControls::Edit46, .place = {140, 220, 93, 20}, .flags = ReadOnly, .accessibleName = "遡り被曝量"},
    Control{.kind = K::Combo, .name = "ComboBox17", .slot = &MainControls::ComboBox17, .place = {236, 220, 69, 20}, .items = Items::Dose, .item = 1, .flags = Disabled, .accessibleName = "遡り被曝量 単位"},
    Control{.kind = K::Edit, .name = "Edit45", .slot = &MainControls::Edit45, .place = {308, 220, 61, 20}, .flags = ReadOnly, .accessibleName = "遡り被曝量 自然被曝"},
    Control{.kind = K::Label, .name = "Label37", .slot = &MainControls::Label37, .place = {20, 248}, .text = "2点間被曝量"},
    Control{.kind = K::Edit, .name = "Edit36", .slot = &MainControls::Edit36, .place = {140, 244, 93, 20}, .flags = ReadOnly, .accessibleName = "2点間被曝量"},
    Control{.kind = K::Combo, .name = "ComboBox13", .slot = &MainControls::ComboBox13, .place = {236, 244, 69, 20}, .items = Items::Dose, .item = 1, .flags = Disabled, .accessibleName = "2点間被曝量 単位"},
    Control{.kind = K::Edit, .name = "Edit37", .slot = &MainControls::Edit37, .place = {308, 244, 61, 20}, .flags = ReadOnly, .accessibleName = "2点間被曝量 自然被曝"},
    Control{.kind = K::Label, .name = "Label28", .slot = &MainControls::Label28, .place = {20, 272}, .text = "短期被曝量(2週間)"},
    Control{.kind = K::Edit, .name = "Edit28", .slot = &MainControls::Edit28, .place = {140, 268, 93, 20}, .flags = ReadOnly, .accessibleName = "短期被曝量(2週間)"},
    Control{.kind = K::Combo, .name = "ComboBox12", .slot = &MainControls::ComboBox12, .place = {236, 268, 69, 20}, .items = Items::Dose, .item = 1, .flags = Disabled, .accessibleName = "短期被曝量(2週間) 単位"},
    Control{.kind = K::Edit, .name = "Edit30", .slot = &MainControls::Edit30, .place = {308, 268, 61, 20}, .flags = ReadOnly, .accessibleName = "短期被曝量(2週間) 自然被曝"},
    Control{.kind = K::Label, .name = "Label6", .slot = &MainControls::Label6, .place = {56, 296}, .text = "年間被曝量"},
    Control{.kind = K::Edit, .name = "Edit3", .slot = &MainControls::Edit3, .place = {140, 292, 93, 20}, .flags = ReadOnly, .accessibleName = "年間被曝量"},
    Control{.kind = K::Combo, .name = "ComboBox1", .slot = &MainControls::ComboBox1, .place = {236, 292, 69, 20}, .items = Items::Dose, .item = 1, .flags = Disabled, .accessibleName = "年間被曝量 単位"},
    Control{.kind = K::Edit, .name = "Edit31", .slot = &MainControls::Edit31, .place = {308, 292, 61, 20}, .flags = ReadOnly, .accessibleName = "年間被曝量 自然被曝"},
    Control{.kind = K::Label, .name = "Label23", .slot = &MainControls::Label23, .place = {44, 316}, .text = "年間被曝量(食品)"},
    Control{.kind = K::Edit, .name = "Edit23", .slot = &MainControls::Edit23, .place = {140, 312, 93, 20}, .flags = ReadOnly, .accessibleName = "年間被曝量(食品)"},
    Control{.kind = K::Combo, .name = "ComboBox11", .slot = &MainControls::ComboBox11, .place = {236, 312, 69, 20}, .items = Items::Dose, .item = 1, .flags = Disabled, .accessibleName = "年間被曝量(食品) 単位"},
    Control{.kind = K::Label, .name = "Label9", .slot = &MainControls::Label9, .place = {4, 336}, .text = "生涯被曝量(大気のみ)"},
    Control{.kind = K::Edit, .name = "Edit8", .slot = &MainControls::Edit8, .place = {140, 332, 93, 20}, .flags = ReadOnly, .accessibleName = "生涯被曝量(大気のみ)"},
    Control{.kind = K::Combo, .name = "ComboBox5", .slot = &MainControls::ComboBox5, .place = {236, 332, 69, 20}, .items = Items::Dose, .item = 1, .flags = Disabled, .accessibleName = "生涯被曝量(大気のみ) 単位"},
    Control{.kind = K::Edit, .name = "Edit32", .slot = &MainControls::Edit32, .place = {308, 332, 61, 20}, .flags = ReadOnly, .accessibleName = "生涯被曝量(大気のみ) 自然被曝"},

    // Area 4: person, background and risks.
    Control{.kind = K::Label, .name = "Label7", .slot = &MainControls::Label7, .place = {4, 352, 24, 12}, .text = "年齢"},
    Control{.kind = K::Edit, .name = "YEARS", .slot = &MainControls::YEARS, .place = {4, 364, 57, 20}, .text = start_up::AgeText, .accessibleName = "年齢"},
    Control{.kind = K::Label, .name = "Label10", .slot = &MainControls::Label10, .place = {4, 388, 48, 12}, .text = "推定余命"},
    Control{.kind = K::Edit, .name = "Edit9", .slot = &MainControls::Edit9, .place = {4, 404, 57, 20}, .text = start_up::LifeExpectancyText, .flags = ReadOnly, .accessibleName = "推定余命"},
    Control{.kind = K::RadioGroup, .name = "SEX", .slot = &MainControls::SEX, .place = {4, 432, 53, 57}, .text = "性別", .items = Items::Sexes, .item = static_cast<int>(start_up::SexItem), .accessibleName = "性別"},
    Control{.kind = K::Label, .name = "Label11", .slot = &MainControls::Label11, .place = {68, 372, 65, 12}, .text = "自然放射線", .flags = Bold, .colour = Green},
    Control{.kind = K::Edit, .name = "Edit10", .slot = &MainControls::Edit10, .place = {140, 368, 41, 20}, .text = start_up::BackgroundText, .accessibleName = "自然放射線"},
    Control{.kind = K::Label, .name = "Label29", .slot = &MainControls::Label29, .place = {184, 372, 27, 12}, .text = "μSV"},
    Control{.kind = K::Label, .name = "Label31", .slot = &MainControls::Label31, .place = {68, 396, 48, 12}, .text = "計算閾値"},
    Control{.kind = K::Edit, .name = "Edit29", .slot = &MainControls::Edit29, .place = {140, 392, 41, 20}, .text = start_up::ThresholdText, .flags = Disabled | ReadOnly, .accessibleName = "計算閾値"},
    Control{.kind = K::Label, .name = "Label8", .slot = &MainControls::Label8, .place = {248, 372, 146, 12}, .text = "1年目発がんリスク上昇率(%)"},
    Control{.kind = K::Edit, .name = "Edit26", .slot = &MainControls::Edit26, .place = {412, 368, 121, 20}, .accessibleName = "1年目発がんリスク上昇率(%)"},
    Control{.kind = K::Label, .name = "Label27", .slot = &MainControls::Label27, .place = {220, 392, 188, 12}, .text = "1年目白血病・発がんリスク最大値(%)"},
    Control{.kind = K::Edit, .name = "Edit27", .slot = &MainControls::Edit27, .place = {412, 388, 121, 20}, .accessibleName = "1年目白血病・発がんリスク最大値(%)"},
    Control{.kind = K::Label, .name = "Label25", .slot = &MainControls::Label25, .place = {588, 372, 128, 12}, .text = "生涯発癌リスク上昇率(%)"},
    Control{.kind = K::Edit, .name = "Edit25", .slot = &MainControls::Edit25, .place = {720, 368, 121, 20}, .accessibleName = "生涯発癌リスク上昇率(%)"},
    Control{.kind = K::Label, .name = "Label26", .slot = &MainControls::Label26, .place = {540, 396, 164, 12}, .text = "推測生涯発がんリスク上昇率(%)"},
    Control{.kind = K::Edit, .name = "Edit7", .slot = &MainControls::Edit7, .place = {720, 392, 121, 20}, .accessibleName = "推測生涯発がんリスク上昇率(%)"},
    Control{.kind = K::Label, .name = "Label12", .slot = &MainControls::Label12, .place = {80, 416, 117, 12}, .text = "放射能消滅基準時間", .flags = Bold, .colour = Olive},
    Control{.kind = K::Edit, .name = "Edit11", .slot = &MainControls::Edit11, .place = {200, 412, 81, 20}, .flags = ReadOnly, .accessibleName = "放射能消滅基準時間"},
    Control{.kind = K::Label, .name = "Label13", .slot = &MainControls::Label13, .place = {288, 416, 12, 12}, .text = "日"},
    Control{.kind = K::Edit, .name = "Edit24", .slot = &MainControls::Edit24, .place = {312, 412, 537, 20}, .flags = ReadOnly, .accessibleName = "判定"},

    // Area 5: food.
    Control{.kind = K::GroupBox, .name = "GroupBox1", .slot = &MainControls::GroupBox1, .place = {444, 0, 401, 109}, .text = "食品による内部被曝"},
    Control{.kind = K::Label, .name = "Label17", .slot = &MainControls::Label17, .place = {92, 16}, .text = "野菜(Bq/kg)", .parent = &MainControls::GroupBox1},
    Control{.kind = K::Label, .name = "Label18", .slot = &MainControls::Label18, .place = {172, 16}, .text = "水(Bq/kg)", .parent = &MainControls::GroupBox1},
    Control{.kind = K::Label, .name = "Label19", .slot = &MainControls::Label19, .place = {252, 16}, .text = "年間実効線量", .parent = &MainControls::GroupBox1},
    Control{.kind = K::Label, .name = "Label20", .slot = &MainControls::Label20, .place = {12, 36}, .text = "ヨウ素131", .parent = &MainControls::GroupBox1},
    Control{.kind = K::Edit, .name = "Edit14", .slot = &MainControls::Edit14, .place = {84, 32, 75, 20}, .accessibleName = "ヨウ素131 野菜(Bq/kg)", .parent = &MainControls::GroupBox1},
    Control{.kind = K::Edit, .name = "Edit16", .slot = &MainControls::Edit16, .place = {164, 32, 75, 20}, .accessibleName = "ヨウ素131 水(Bq/kg)", .parent = &MainControls::GroupBox1},
    Control{.kind = K::Edit, .name = "Edit20", .slot = &MainControls::Edit20, .place = {244, 32, 81, 20}, .text = "0.000", .flags = Disabled, .accessibleName = "ヨウ素131 年間実効線量", .parent = &MainControls::GroupBox1},
    Control{.kind = K::Combo, .name = "ComboBox8", .slot = &MainControls::ComboBox8, .place = {328, 33, 65, 20}, .items = Items::Dose, .item = 1, .flags = Disabled, .accessibleName = "ヨウ素131 年間実効線量の単位", .parent = &MainControls::GroupBox1},
    Control{.kind = K::Label, .name = "Label21", .slot = &MainControls::Label21, .place = {12, 56}, .text = "セシウム137", .parent = &MainControls::GroupBox1},
    Control{.kind = K::Edit, .name = "Edit15", .slot = &MainControls::Edit15, .place = {84, 52, 75, 20}, .accessibleName = "セシウム137 野菜(Bq/kg)", .parent = &MainControls::GroupBox1},
    Control{.kind = K::Edit, .name = "Edit17", .slot = &MainControls::Edit17, .place = {164, 52, 75, 20}, .accessibleName = "セシウム137 水(Bq/kg)", .parent = &MainControls::GroupBox1},
    Control{.kind = K::Edit, .name = "Edit21", .slot = &MainControls::Edit21, .place = {244, 52, 81, 20}, .text = "0.000", .flags = Disabled, .accessibleName = "セシウム137 年間実効線量", .parent = &MainControls::GroupBox1},
    Control{.kind = K::Combo, .name = "ComboBox9", .slot = &MainControls::ComboBox9, .place = {328, 53, 65, 20}, .items = Items::Dose, .item = 1, .flags = Disabled, .accessibleName = "セシウム137 年間実効線量の単位", .parent = &MainControls::GroupBox1},
    Control{.kind = K::Label, .name = "Label22", .slot = &MainControls::Label22, .place = {12, 76}, .text = "プルトニウム", .parent = &MainControls::GroupBox1},
    Control{.kind = K::Edit, .name = "Edit18", .slot = &MainControls::Edit18, .place = {84, 72, 75, 20}, .accessibleName = "プルトニウム 野菜(Bq/kg)", .parent = &MainControls::GroupBox1},
    Control{.kind = K::Edit, .name = "Edit19", .slot = &MainControls::Edit19, .place = {164, 72, 75, 20}, .accessibleName = "プルトニウム 水(Bq/kg)", .parent = &MainControls::GroupBox1},
    Control{.kind = K::Edit, .name = "Edit22", .slot = &MainControls::Edit22, .place = {244, 72, 81, 20}, .text = "0.000", .flags = Disabled, .accessibleName = "プルトニウム 年間実効線量", .parent = &MainControls::GroupBox1},
    Control{.kind = K::Combo, .name = "ComboBox10", .slot = &MainControls::ComboBox10, .place = {328, 73, 65, 20}, .items = Items::Dose, .item = 1, .flags = Disabled, .accessibleName = "プルトニウム 年間実効線量の単位", .parent = &MainControls::GroupBox1},
    Control{.kind = K::Check, .name = "CheckBox6", .slot = &MainControls::CheckBox6, .place = {668, 0, 169, 17}, .text = "終息による減衰を考慮しない", .flags = Checked | Disabled,
            .accessibleName = "終息による減衰を考慮しない", .toolTip = "事故後、大地からの放射能吸収が増えるため減少する可能性は低いです"},

    // Area 6: graph period (the graph PIC itself is a widget of its own).
    Control{.kind = K::Label, .name = "Label24", .slot = &MainControls::Label24, .place = {404, 300}, .text = "概算グラフ"},
    Control{.kind = K::Combo, .name = "ComboBox14", .slot = &MainControls::ComboBox14, .place = {380, 320, 97, 20}, .items = Items::Periods, .item = 0, .accessibleName = "概算グラフ"},

    // Area 7: buttons.
    Control{.kind = K::Button, .name = "Button4", .slot = &MainControls::Button4, .place = {380, 216, 89, 25}, .text = "線量計算"},
    Control{.kind = K::Button, .name = "Button7", .slot = &MainControls::Button7, .place = {380, 244, 89, 25}, .text = "サイトへ行く"},
    Control{.kind = K::Button, .name = "Button8", .slot = &MainControls::Button8, .place = {380, 272, 89, 25}, .text = "ｵﾝﾗｲﾝ説明書"},

    // Area 8: memo.
    Control{.kind = K::Memo, .name = "Memo1", .slot = &MainControls::Memo1, .place = {92, 432, 761, 112}, .text = MemoText, .flags = ReadOnly, .accessibleName = "参考資料"},

    // Controls of an older design, kept but never shown.
    Control{.kind = K::Label, .name = "Label1", .slot = &MainControls::Label1, .place = {684, 156, 62, 12}, .text = "大気中（BQ)", .flags = Hidden},
    Control{.kind = K::Label, .name = "Label2", .slot = &MainControls::Label2, .place = {664, 180, 131, 12}, .text = "大気内放射線量(μSV/h)", .flags = Hidden},
    Control{.kind = K::Label, .name = "Label3", .slot = &MainControls::Label3, .place = {664, 236, 184, 12}, .text = "心臓病と発癌死リスク と先天性異常", .flags = Hidden},
    Control{.kind = K::Button, .name = "Button3", .slot = &MainControls::Button3, .place = {68, 428, 75, 25}, .text = "死亡率", .flags = Hidden},
    Control{.kind = K::Edit, .name = "RSK", .slot = &MainControls::RSK, .place = {192, 424, 65, 20}, .text = "RSK", .flags = Hidden},
    Control{.kind = K::Edit, .name = "LST", .slot = &MainControls::LST, .place = {264, 424, 65, 20}, .text = "Edit5", .flags = Hidden},
    Control{.kind = K::Button, .name = "Button6", .slot = &MainControls::Button6, .place = {504, 428, 75, 25}, .text = "概算グラフ", .flags = Hidden},
};
// clang-format on

constexpr std::array<const char*, 3> Periods{"１年間", "30年間", "1000年間"};

constexpr std::array<Slot, 36> TabOrder{
    &MainControls::RadioGroup1, &MainControls::Edit6,     &MainControls::ComboBox4,
    &MainControls::Edit34,      &MainControls::Edit33,    &MainControls::ComboBox6,
    &MainControls::Edit35,      &MainControls::Edit1,     &MainControls::Button1,
    &MainControls::Edit4,       &MainControls::ComboBox2, &MainControls::Edit2,
    &MainControls::Button2,     &MainControls::Edit5,     &MainControls::ComboBox3,
    &MainControls::CheckBox5,   &MainControls::Edit12,    &MainControls::Button5,
    &MainControls::Button4,     &MainControls::Button7,   &MainControls::ComboBox14,
    &MainControls::Edit14,      &MainControls::Edit16,    &MainControls::Edit15,
    &MainControls::Edit17,      &MainControls::Edit18,    &MainControls::Edit19,
    &MainControls::YEARS,       &MainControls::Edit9,     &MainControls::SEX,
    &MainControls::Edit10,      &MainControls::Edit29,    &MainControls::Edit11,
    &MainControls::Edit24,      &MainControls::Button8,   &MainControls::Button9,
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
