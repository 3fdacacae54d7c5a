/*
 * Checks that the Checked arithmetic turns IEEE floating-point exceptions into thrown
 * FloatingPointFault objects. Zero divide, invalid operations and overflow each throw with their
 * own kind, and the fault's what() text equals faultMessage for that kind. Underflow, arithmetic
 * on operands that are already infinite, and the limits of naturalLog, powerOfTwo and powerOfHalf
 * go on with their IEEE values and throw nothing.
 */
#include "calc/checked.h"
#include "calc/fault.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>

namespace calc {
namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

struct FaultCase {
    std::string name;
    std::function<Checked()> operation;
    std::optional<FaultKind> fault; // nothing: the operation goes on
};

class CheckedOperation : public testing::TestWithParam<FaultCase> {};

// A case with no fault must not throw at all. A faulting case must throw a FloatingPointFault
// whose kind and message both match; any other exception type escapes the catch and fails the
// test.
TEST_P(CheckedOperation, FaultsExactlyWhereIeeeRaisesAnException) {
    const FaultCase& c = GetParam();
    if (!c.fault) {
        EXPECT_NO_THROW(c.operation());
        return;
    }
    try {
        c.operation();
        FAIL() << "no fault";
    } catch (const FloatingPointFault& fault) {
        EXPECT_EQ(fault.kind(), *c.fault);
        EXPECT_STREQ(fault.what(), faultMessage(*c.fault));
    }
}

// Overflow counts only when finite operands give a result beyond range, so an infinite operand
// times 2 goes on. Dividing a finite number by zero is a zero divide, while 0/0 is invalid.
INSTANTIATE_TEST_SUITE_P(
    Operations, CheckedOperation,
    testing::Values(
        FaultCase{"FiniteByZeroIsZeroDivide", [] { return Checked(1) / 0.0; },
                  FaultKind::ZeroDivide},
        FaultCase{"NegativeByZeroIsZeroDivide", [] { return Checked(-3) / 0.0; },
                  FaultKind::ZeroDivide},
        FaultCase{"ZeroByZeroIsInvalid", [] { return Checked(0) / 0.0; },
                  FaultKind::InvalidOperation},
        FaultCase{"InfinityMinusInfinityIsInvalid", [] { return Checked(Infinity) - Infinity; },
                  FaultKind::InvalidOperation},
        FaultCase{"ZeroTimesInfinityIsInvalid", [] { return Checked(0) * Infinity; },
                  FaultKind::InvalidOperation},
        FaultCase{"InfinityByInfinityIsInvalid", [] { return Checked(Infinity) / Infinity; },
                  FaultKind::InvalidOperation},
        FaultCase{"LogOfNegativeIsInvalid", [] { return naturalLog(-1); },
                  FaultKind::InvalidOperation},
        FaultCase{"ProductBeyondRangeOverflows", [] { return Checked(1e308) * 10; },
                  FaultKind::Overflow},
        FaultCase{"SumBeyondRangeOverflows", [] { return Checked(1.7e308) + 1.7e308; },
                  FaultKind::Overflow},
        FaultCase{"QuotientBeyondRangeOverflows", [] { return Checked(1e300) / 1e-300; },
                  FaultKind::Overflow},
        FaultCase{"InfiniteOperandGoesOn", [] { return Checked(Infinity) * 2; }, std::nullopt},
        FaultCase{"FiniteByInfinityGoesOn", [] { return Checked(5) / Infinity; }, std::nullopt},
        FaultCase{"LogOfZeroGoesOn", [] { return naturalLog(0); }, std::nullopt},
        FaultCase{"PowerOfTwoOverflowGoesOn", [] { return powerOfTwo(2000); }, std::nullopt},
        FaultCase{"PowerOfHalfUnderflowGoesOn", [] { return powerOfHalf(2000); }, std::nullopt},
        FaultCase{"UnderflowGoesOn", [] { return Checked(1e-300) * 1e-300; }, std::nullopt}),
    [](const testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

// Traced: log(0) = -∞, 2^2000 = +∞, 0.5^2000 underflows to 0, and 1 / +∞ = 0.
TEST(CheckedValues, SanctionedLimitsHaveTheirIeeeValues) {
    EXPECT_EQ(naturalLog(0).value(), -Infinity);
    EXPECT_EQ(powerOfTwo(2000).value(), Infinity);
    EXPECT_EQ(powerOfHalf(2000).value(), 0);
    EXPECT_EQ((Checked(1) / powerOfTwo(2000)).value(), 0);
}

TEST(FaultMessages, AreJapanese) {
    EXPECT_STREQ(faultMessage(FaultKind::ZeroDivide), "浮動小数点数による 0 除算です");
    EXPECT_STREQ(faultMessage(FaultKind::InvalidOperation), "浮動小数点数の無効な演算です");
    EXPECT_STREQ(faultMessage(FaultKind::Overflow), "浮動小数点数のオーバーフローです");
}

} // namespace
} // namespace calc
