#pragma once
// Floating-point faults of the calculation, detected at the operation that raises them (see
// checked.h) rather than by hardware traps. A fault ends the calculation that met it; what was
// written before stays.
#include <stdexcept>

namespace calc {

enum class FaultKind { ZeroDivide, InvalidOperation, Overflow };

// The Japanese text shown to the user for the fault.
const char* faultMessage(FaultKind kind);

// An exception, not a Result: it stands in for the hardware trap of the operation that raised it,
// so it leaves the calculation from any depth of its arithmetic and is caught where the
// calculation ends.
class FloatingPointFault : public std::runtime_error {
  public:
    explicit FloatingPointFault(FaultKind kind);
    FaultKind kind() const noexcept { return kind_; }

  private:
    FaultKind kind_;
};

} // namespace calc
