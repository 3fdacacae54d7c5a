#pragma once
// Models as a completed calculation leaves them, shared by the graph tests.
#include "calc/types.h"

#include <cmath>

namespace graph_test {

// Reading 0.15 uSv/h, background 0.05 uSv/h, threshold 0.0001, half-life 8.0207 days.
inline calc::ExposureModel defaultModel() {
    calc::ExposureModel m;
    m.NaturalBackground = 0.00005;
    m.FirstExcessRate = 0.0001;
    m.ThresholdRate = 0.000050005;
    m.HalfLife1Days = 8.0207;
    m.Fraction1 = 1;
    m.ExtinctionDays = std::log((m.ThresholdRate - m.NaturalBackground) / m.FirstExcessRate) /
                       std::log(0.5) * m.HalfLife1Days;
    m.ExposureEndDays = m.ExtinctionDays;
    return m;
}

inline calc::ExposureModel withStayEnd(calc::ExposureModel m, double days) {
    m.StayEndDays = days;
    m.ExposureEndDays = days;
    return m;
}

inline calc::ExposureModel withExtinction(calc::ExposureModel m, double days) {
    m.ExtinctionDays = days;
    m.ExposureEndDays = days;
    return m;
}

inline calc::ExposureModel noDecayModel(double stayEndDays) {
    calc::ExposureModel m = defaultModel();
    m.HalfLife1Days = 0;
    m.ExtinctionDays = -1;
    m.StayEndDays = stayEndDays;
    m.ExposureEndDays = stayEndDays;
    return m;
}

// Half-lives 8 days and 30.07 years, shares 70 % and 30 %.
inline calc::ExposureModel mixModel(double fraction1, double fraction2) {
    calc::ExposureModel m = defaultModel();
    m.HalfLife2Days = 30.07 * calc::DaysPerYear;
    m.Fraction1 = fraction1;
    m.Fraction2 = fraction2;
    m.ExtinctionDays = -1;
    m.ExposureEndDays = -1;
    return m;
}

} // namespace graph_test
