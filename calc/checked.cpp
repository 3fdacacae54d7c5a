#include "calc/checked.h"

#include "calc/fault.h"

#include <cmath>

namespace calc {

namespace {

Checked checkedResult(double result, double a, double b)
{
    if (std::isnan(result) && !std::isnan(a) && !std::isnan(b))
        throw FloatingPointFault(FaultKind::InvalidOperation);
    if (std::isinf(result) && std::isfinite(a) && std::isfinite(b))
        throw FloatingPointFault(FaultKind::Overflow);
    return Checked(result);
}

} // namespace

Checked operator+(Checked a, Checked b)
{
    return checkedResult(a.value_ + b.value_, a.value_, b.value_);
}

Checked operator-(Checked a, Checked b)
{
    return checkedResult(a.value_ - b.value_, a.value_, b.value_);
}

Checked operator*(Checked a, Checked b)
{
    return checkedResult(a.value_ * b.value_, a.value_, b.value_);
}

Checked operator/(Checked a, Checked b)
{
    if (b.value_ == 0 && a.value_ != 0 && std::isfinite(a.value_))
        throw FloatingPointFault(FaultKind::ZeroDivide);
    return checkedResult(a.value_ / b.value_, a.value_, b.value_);
}

Checked naturalLog(Checked x)
{
    if (x.value() < 0)
        throw FloatingPointFault(FaultKind::InvalidOperation);
    return Checked(std::log(x.value()));
}

Checked powerOfTwo(Checked x)
{
    return Checked(std::pow(2.0, x.value()));
}

Checked powerOfHalf(Checked x)
{
    return Checked(std::pow(0.5, x.value()));
}

} // namespace calc
