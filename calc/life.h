#pragma once
// Remaining life expectancy by age and sex, from built-in single-precision life tables for the
// ages 0, 5, ..., 110.
#include "calc/types.h"
#include "fallible/result.h"

#include <optional>
#include <string>
#include <string_view>

namespace calc {

// The life expectancy for a whole age, or nothing for an age outside 0..110.
std::optional<double> lifeExpectancyYears(int age, Sex sex);

inline constexpr const char* InvalidValueMessage = "値が不正です";

// What an age and sex show beside the life-expectancy field.
struct LifeExpectancyLookup {
    std::string remainingYears;       // text for the life-expectancy field
    std::string firstYearRiskCaption; // caption of the first-year risk label
};
// The age field's text is read as a decimal number (20 when it does not parse), cut toward zero.
// Fails with InvalidValueMessage for an age outside 0..110.
fallible::Result<LifeExpectancyLookup> lookUpLifeExpectancy(std::string_view ageText, Sex sex);

// The two figures of the hidden mortality button, computed in single precision from the age
// field read as a whole number (0 when it does not parse).
struct MortalityTexts {
    std::string first;  // mortalityFigure1
    std::string second; // mortalityFigure2
};
MortalityTexts mortalityTexts(std::string_view ageText);

} // namespace calc
