#include "calc/life.h"

#include "calc/display.h"
#include "calc/output_table.h"
#include "calc/parse.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace calc {

namespace {

constexpr int TableStepYears = 5;
constexpr int OldestAge = 110;
constexpr int ChildhoodEndAge = 15;

// Remaining years for the ages 0, 5, ..., 110, kept in single precision as tabulated.
using LifeTable = std::array<float, OldestAge / TableStepYears + 1>;
constexpr LifeTable MaleLifeTable = {78.30f, 73.66f, 68.71f, 63.75f, 58.87f, 54.05f, 49.21f, 44.40f,
                                     39.60f, 34.97f, 30.42f, 26.07f, 21.93f, 17.96f, 14.32f, 11.07f,
                                     8.25f,  5.97f,  4.29f,  3.10f,  2.26f,  1.30f,  0.80f};
constexpr LifeTable FemaleLifeTable = {
    85.23f, 80.55f, 75.60f, 70.63f, 65.39f, 60.47f, 55.56f, 50.68f, 45.82f, 41.01f, 36.29f, 31.67f,
    27.13f, 22.68f, 18.43f, 14.42f, 10.80f, 7.76f,  5.41f,  3.77f,  2.65f,  1.50f,  1.00f};

} // namespace

std::optional<double> lifeExpectancyYears(int age, Sex sex) {
    if (age < 0 || age > OldestAge)
        return std::nullopt;
    const LifeTable& table = sex == Sex::Male ? MaleLifeTable : FemaleLifeTable;
    const auto index = static_cast<std::size_t>(age / TableStepYears);
    const int rest = age % TableStepYears;
    if (rest == 0)
        return table[index];
    // The entries are widened to double before weighing, so the single-precision digits show.
    return (rest * static_cast<double>(table[index + 1]) +
            (TableStepYears - rest) * static_cast<double>(table[index])) *
           0.2;
}

fallible::Result<LifeExpectancyLookup> lookUpLifeExpectancy(std::string_view ageText, Sex sex) {
    const double age = std::trunc(parseNumberOr(ageText, 20));
    if (age < 0 || age > OldestAge)
        return fallible::Failure{std::string(InvalidValueMessage)};
    const int wholeAge = static_cast<int>(age);
    return LifeExpectancyLookup{generalText(*lifeExpectancyYears(wholeAge, sex)),
                                wholeAge < ChildhoodEndAge ? ChildFirstYearRiskTitle
                                                           : outputTitle(Output::FirstYearRisk)};
}

MortalityTexts mortalityTexts(std::string_view ageText) {
    const auto age = static_cast<float>(parseIntegerOr(ageText, 0));
    const float first = 13.9f - 0.19f * age;
    const float second = 35.5f - 0.45f * age;
    return {generalText(first), generalText(second)};
}

} // namespace calc
