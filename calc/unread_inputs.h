#pragma once
// Which number fields of one calculation did not read as numbers, so that the calculation went on
// with the field's default, and the value it used instead. The calculation itself stays lenient;
// this only tells the window which fields to point out.
#include "calc/calculator.h"

#include <cstddef>
#include <vector>

namespace calc {

// The number fields a calculation reads, named for what they hold.
enum class NumberField {
    Age,
    LifeExpectancy,
    Background,
    Threshold,
    FirstReading,
    SecondReading,
    HalfLife1,
    HalfLife2,
    Percent1,
    Percent2,
    StayEnd,
    IodineVegetables,
    IodineWater,
    CaesiumVegetables,
    CaesiumWater,
    PlutoniumVegetables,
    PlutoniumWater,
};
inline constexpr std::size_t NumberFieldCount =
    static_cast<std::size_t>(NumberField::PlutoniumWater) + 1;

struct UnreadInput {
    NumberField field;
    double used; // the default the calculation took instead of the text

    friend bool operator==(const UnreadInput&, const UnreadInput&) = default;
};

// The fields whose text did not read, in the order above. Only fields that the chosen method
// reads count; the last day of stay counts only while its box is checked, and an empty food
// field means no contamination, not an unread one. `used` are the inputs as the calculation read
// them from `fields`.
std::vector<UnreadInput> unreadInputs(const CalculationFields& fields, const ExposureInputs& used);

} // namespace calc
