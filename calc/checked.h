#pragma once
// A double whose every operation checks its result the way IEEE exception flags would, so that
// a formula written with it reads as the formula and still stops at the operation that faults:
// a finite non-zero divided by zero is a zero divide; a NaN made from operands that are not NaN
// is an invalid operation; an infinite result of finite operands is an overflow.
// Formulas are evaluated left to right exactly as written; nothing is fused or reordered.
#include <compare>

namespace calc {

class Checked {
public:
    constexpr Checked(double value = 0) : value_(value) {} // NOLINT: implicit, for readable formulas
    constexpr double value() const { return value_; }

    friend Checked operator+(Checked a, Checked b);
    friend Checked operator-(Checked a, Checked b);
    friend Checked operator*(Checked a, Checked b);
    friend Checked operator/(Checked a, Checked b);
    friend Checked operator-(Checked a) { return Checked(-a.value_); }
    Checked& operator+=(Checked other) { return *this = *this + other; }

    friend constexpr bool operator==(Checked a, Checked b) { return a.value_ == b.value_; }
    friend constexpr std::partial_ordering operator<=>(Checked a, Checked b) { return a.value_ <=> b.value_; }

private:
    double value_;
};

// Natural logarithm. The logarithm of a negative number is an invalid operation; that of zero is
// minus infinity and the calculation goes on with it.
Checked naturalLog(Checked x);

// 2^x and 0.5^x. They may overflow to infinity or underflow to zero and the calculation goes on:
// a decay factor beyond the range of a double is meaningfully infinite or zero.
Checked powerOfTwo(Checked x);
Checked powerOfHalf(Checked x);

} // namespace calc
