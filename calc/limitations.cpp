#include "calc/limitations.h"

#include "calc/display.h"
#include "calc/living.h"

namespace calc {

namespace {

constexpr const char* ComparedValues = "比べる値: 平常時の限度 年1 mSv、事故後は ICRPの参考レベル "
                                       "年1〜20 mSv、避難指示解除の基準 年20 mSv。";

} // namespace

std::string modelLimitations(const ExposureInputs& inputs) {
    const bool corrected = correctsTimeOutdoors(inputs);
    const bool byAge = inputs.FoodCoefficientChoice == FoodCoefficients::ByAge;
    std::string text;
    if (corrected) {
        text += "生活条件: 1日に屋外" + generalText(inputs.HoursOutdoors) + "時間、屋内は遮蔽係数" +
                generalText(inputs.ShieldingFactor) + "として、汚染による被曝量を補正します。";
    }
    text += "高めに出る点: 線量計の読みを実効線量とし(グレイは1.25倍)、";
    if (!corrected) {
        text += "終日屋外・遮蔽なし(国の換算は0.6倍)、";
    }
    if (byAge) {
        text += "子どもの食品の量も成人の値、";
    }
    text += "雨や土による減衰なしとします。"
            "低めに出る点: 事故から何週間も後の測定に初期値(ヨウ素131)の半減期では年間線量が"
            "何十倍も低く出ます。";
    text += byAge ? "食品は野菜と水だけで" : "食品は野菜と水だけ成人の値で";
    text += "、牛乳・セシウム134・呼吸を含まず、子どもの甲状腺線量は示しません。";
    return text + ComparedValues;
}

} // namespace calc
