#include "calc/fault.h"

namespace calc {

const char* faultMessage(FaultKind kind)
{
    switch (kind) {
    case FaultKind::ZeroDivide:
        return "浮動小数点数による 0 除算です";
    case FaultKind::InvalidOperation:
        return "浮動小数点数の無効な演算です";
    case FaultKind::Overflow:
        return "浮動小数点数のオーバーフローです";
    }
    return "浮動小数点数の無効な演算です";
}

FloatingPointFault::FloatingPointFault(FaultKind kind)
    : std::runtime_error(faultMessage(kind))
    , kind_(kind)
{
}

} // namespace calc
