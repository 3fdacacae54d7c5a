#pragma once
// Estimates of the increase in cancer risk, in percent, and the verdict that places the year's
// dose (food included) against a ladder of reference levels.
#include "calc/field_write.h"
#include "calc/types.h"

#include <cstdint>
#include <string>

namespace calc {

class WriteList;

// Risk coefficients, percent per mSv.
inline constexpr double AdultRiskPerMilliSv = 0.0041;
inline constexpr double ChildRiskPerMilliSv = 0.0125;
inline constexpr double AdultTwoWeekRiskPerMilliSv = 0.03;
inline constexpr double ChildTwoWeekRiskPerMilliSv = 0.1;
// The first-year maximum weighs the rest of the year after the first two weeks this many times.
inline constexpr double FirstYearMaxRestWeight = 3;
// The estimated lifetime figure weighs a share of the whole life's dose above a fixed threshold.
inline constexpr double EstimatedRiskShare = 0.025;
inline constexpr double EstimatedRiskThreshold = 0.8;
inline constexpr double EstimatedRiskPerUnit = 0.1748;

struct RiskInputs {
    double FoodAnnualDoseSv;
    double AnnualDose;    // mSv, background included
    double TwoWeekDose;   // mSv
    double LifetimeDose;  // mSv
    double ChildhoodDose; // mSv
    double LifeExpectancyYears;
    std::int64_t YearsUntilAge15; // negative for anyone older than 15
    double NaturalBackground;     // mSv/h, without the calculation threshold
};

// Fills the four risk figures of `results` and writes them in the order estimated lifetime,
// first year, lifetime, first-year maximum.
void ComputeRisks(const RiskInputs& in, ExposureResults& results, WriteList& out);

// One step of the verdict ladder: the year's dose (food included) is measured against the natural
// background over a year plus `aboveNaturalMilliSv`, equality included or not. The two worker
// steps stand at the limits their messages name: 20 mSv a year for radiation workers in France
// (Code du travail R4451-6, after Euratom 2013/59 art. 9) and 50 mSv in any one year for those in
// Japan (Ordinance on Prevention of Ionizing Radiation Hazards, art. 4).
struct VerdictStep {
    double aboveNaturalMilliSv;
    bool inclusive;
    const char* message;
    VerdictColour colour;
};
inline constexpr VerdictStep VerdictLadder[] = {
    {0, true, "自然放射線平均値以内です", VerdictColour::WindowText},
    {1, true, "一般の放射線量限度(国内自然との合算)以内です", VerdictColour::WindowText},
    {10, false, "流産・奇形発生のしきい値以下です", VerdictColour::WindowText},
    {20, false, "フランスの放射線従業者の規定値以内です", VerdictColour::WindowText},
    {50, false, "国内放射線従業者の規定値以内です", VerdictColour::WindowText},
    {250, false, "緊急時の放射線従業者の規定値以内です", VerdictColour::Orange},
};
// Above every step of the ladder, shown in red.
inline constexpr const char* HighestVerdict = "非常に危険な数値です";

// The third step's message holds where it is shown, but its disappearing above 10 mSv is no
// threshold passed: every place that explains the verdict says so. The threshold is that of
// tissue reactions; the cancer risk after exposure in the womb has none.
inline constexpr const char* EmbryoThresholdNote =
    "奇形・流産(組織反応)のしきい値 約 100 mGy は、判定の 10 mSv を超えても超えません。"
    "胎内被曝によるがんにはしきい値なし(ICRP 103、環境省)。";

struct Verdict {
    std::string message;
    VerdictColour colour;
};
Verdict showVerdict(double foodAnnualDoseSv, double annualDoseMilliSv,
                    double naturalBackgroundMilliSvPerHour);

} // namespace calc
