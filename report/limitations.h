#pragma once
// What the exposure model leaves out, as the report states it.
namespace report {

inline constexpr const char* ModelLimitations =
    "建物による遮蔽、屋内で過ごす時間、年齢による線量係数の違いは計算に含まれていません。";

} // namespace report
