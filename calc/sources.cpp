#include "calc/sources.h"

#include "calc/food.h"
#include "calc/living.h"

namespace calc {

namespace {

constexpr const char* FoodCoefficientsFigure = "食品の線量係数";
constexpr const char* ShieldingFigure = "屋外の時間と遮蔽係数";

// The figures whose source no setting changes, after the food coefficients and the shielding.
std::vector<FigureSource> fixedSources() {
    return {
        {"大人のリスク係数",
         "ICRP Publication 103 の成人の名目リスク係数 4.1 %/Sv(全年齢では 5.5 %)。"
         "防護のための集団の値で、一人ががんになる確率ではありません"},
        {"判定の基準", "年 1 mSv: ICRP Publication 103。20 mSv: フランス労働法典 R4451-6。"
                       "50 mSv: 電離放射線障害防止規則 第4条。250 mSv: 同規則の特例緊急作業"},
        {"出典の記録なし", "ほかの3つのリスク係数(子ども、2週間の大人・子ども)、推測生涯の式、"
                           "1年目最大値の3倍、グレイの1.25倍(UNSCEAR は約0.7 Sv/Gy)、判定の10 mSv"},
    };
}

std::string foodCoefficientsSource(const ExposureInputs& inputs) {
    if (inputs.FoodCoefficientChoice != FoodCoefficients::ByAge) {
        return "ICRP Publication 72 の成人の値";
    }
    const AgeGroup group = ageGroupOf(inputs.AgeYears);
    return std::string("ICRP Publication 72 の年齢別の値(") +
           Icrp72IngestionCoefficients.at(static_cast<std::size_t>(group)).name + "の区分)";
}

std::string shieldingSource(const ExposureInputs& inputs) {
    const LivingPreset* preset = presetOf(inputs);
    return preset != nullptr ? preset->source : "指定した値で、出典の記録はありません";
}

std::vector<FigureSource> withFixedSources(std::vector<FigureSource> sources) {
    for (FigureSource& source : fixedSources()) {
        sources.push_back(std::move(source));
    }
    return sources;
}

} // namespace

std::vector<FigureSource> figureSources(const ExposureInputs& inputs) {
    std::vector<FigureSource> sources{{FoodCoefficientsFigure, foodCoefficientsSource(inputs)}};
    if (correctsTimeOutdoors(inputs)) {
        sources.push_back({ShieldingFigure, shieldingSource(inputs)});
    }
    return withFixedSources(std::move(sources));
}

std::vector<FigureSource> figureSourcesOfAnySetting() {
    return withFixedSources({
        {FoodCoefficientsFigure, "ICRP Publication 72 の成人の値(生活条件で年齢別の係数を選ぶと、"
                                 "年齢区分ごとの値)"},
        {ShieldingFigure,
         "生活条件で選んだとき: 選択肢ごとの出典を生活条件の画面と説明書に示します"},
    });
}

} // namespace calc
