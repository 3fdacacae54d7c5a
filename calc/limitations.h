#pragma once
// What the model leaves out, in the manual's own words, for every place that states it beside
// the figures.

namespace calc {

inline constexpr const char* ModelLimitations =
    "この計算は大まかな見積もりです。建物や地面による遮蔽、屋内で過ごす時間、"
    "年齢による線量係数の違いは考えていません。食品は野菜と水だけを、1年間同じ濃度のまま"
    "成人の線量係数で数え、呼吸による内部被曝は含みません。結果は参考値として使い、"
    "健康への影響は専門家や公的機関の情報で確かめてください。";

} // namespace calc
