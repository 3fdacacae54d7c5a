// The closed-form interval doses against a numerical integration of the dose-rate model.
#include "calc/intervals.h"
#include "calc/writes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace calc {
namespace {

struct Model {
    std::string name;
    double halfLife1Days;
    double halfLife2Days; // 0: one nuclide
    double fraction1;
    double fraction2;
    double stayEndDays; // -1: no stay end
    std::int64_t dayDifference;
    std::int64_t yearsUntil15;
};

constexpr long double RateMilliSvPerHour = 0.0001L;
constexpr double LifeExpectancyYears = 58.87;

long double excessRate(const Model& m, long double days) {
    if (m.halfLife2Days <= 0)
        return RateMilliSvPerHour * std::pow(0.5L, days / m.halfLife1Days);
    return RateMilliSvPerHour * (m.fraction1 * std::pow(0.5L, days / m.halfLife1Days) +
                                 m.fraction2 * std::pow(0.5L, days / m.halfLife2Days));
}

// Composite Simpson rule in extended precision, with steps far finer than the shortest half-life.
long double integratedDose(const Model& m, long double days) {
    const long double shortest =
        m.halfLife2Days > 0 ? std::min(m.halfLife1Days, m.halfLife2Days) : m.halfLife1Days;
    const long long steps =
        2 * std::max(200LL, static_cast<long long>(std::fabs(days) / shortest * 100));
    const long double h = days / steps;
    long double sum = excessRate(m, 0) + excessRate(m, days);
    for (long long i = 1; i < steps; ++i)
        sum += (i % 2 == 1 ? 4 : 2) * excessRate(m, i * h);
    return sum * h / 3 * 24;
}

long double cutAt(const Model& m, long double days) {
    return m.stayEndDays > 0 && days > m.stayEndDays ? m.stayEndDays : days;
}

class ClosedFormDoses : public testing::TestWithParam<Model> {};

TEST_P(ClosedFormDoses, MatchNumericalIntegration) {
    const Model& m = GetParam();
    ExposureInputs inputs;
    inputs.Method = m.halfLife2Days > 0 ? DecayMethod::NuclideMix : DecayMethod::GivenHalfLife;
    inputs.LifeExpectancyYears = LifeExpectancyYears;
    inputs.StayEndChecked = m.stayEndDays > 0;
    ExposureModel model;
    model.FirstExcessRate = static_cast<double>(RateMilliSvPerHour);
    model.HalfLife1Days = m.halfLife1Days;
    model.HalfLife2Days = m.halfLife2Days;
    model.Fraction1 = m.fraction1;
    model.Fraction2 = m.fraction2;
    model.StayEndDays = m.stayEndDays;
    const WorkingValues working{m.yearsUntil15, static_cast<double>(m.yearsUntil15) * 365.24,
                                m.dayDifference, 0};
    ExposureResults results;
    std::vector<FieldWrite> writes;
    WriteList out(writes);
    computeIntervalDoses(inputs, working, {"0.15"}, model, results, out);

    const auto expectClose = [&](double closedForm, long double days, const char* what) {
        const long double numeric = integratedDose(m, cutAt(m, days));
        EXPECT_NEAR(closedForm / numeric, 1.0L, 1e-9L) << what;
    };
    expectClose(results.TwoPointDose, static_cast<long double>(m.dayDifference), "two-point");
    expectClose(results.TwoWeekDose, 14, "two weeks");
    expectClose(results.AnnualDose, 365.24L, "one year");
    expectClose(results.LifetimeDose, 365.24L * LifeExpectancyYears, "lifetime");
    if (m.yearsUntil15 > 0)
        expectClose(results.ChildhoodDose, 365.24L * m.yearsUntil15, "until 15");
}

INSTANTIATE_TEST_SUITE_P(
    Models, ClosedFormDoses,
    testing::Values(Model{"Iodine", 8.0207, 0, 0, 0, -1, 30, -5},
                    Model{"ShortHalfLife", 2, 0, 0, 0, -1, 100, 3},
                    Model{"LongHalfLife", 30.07 * 365.24, 0, 0, 0, -1, 4000, 10},
                    Model{"IodineWithCaesium", 8.0207, 30.07 * 365.24, 0.3, 0.7, -1, 60, -5},
                    Model{"TwoCaesiums", 2.0652 * 365.24, 30.07 * 365.24, 0.5, 0.5, -1, 4000, 2},
                    Model{"StayEndCutsOneNuclide", 8.0207, 0, 0, 0, 50, 200, 5},
                    Model{"StayEndCutsTwoNuclides", 8.0207, 30.07 * 365.24, 0.4, 0.6, 200, 4000, 5},
                    // Iodine as nuclide 2 is fully delivered within a child's years until 15.
                    Model{"ChildWithIodineSecond", 30.07 * 365.24, 8.0207, 0.5, 0.5, -1, 30, 10}),
    [](const testing::TestParamInfo<Model>& info) { return info.param.name; });

} // namespace
} // namespace calc
