#pragma once
// The main window's start-up field values and helpers to read a calculation's writes.
#include "calc/calculator.h"

#include <optional>
#include <string>

namespace calc::test {

// Start-up texts: GivenHalfLife 8.0207 days, 0.15 μSv/h, background 0.05 μSv/h, age 20, male,
// time point 1 on an accident day 4000 days ago and time point 2 today.
CalculationFields startUpFields();

// The text or item last written to `field`, if any.
std::optional<std::string> lastText(const CalculationOutcome& outcome, const std::string& field);
std::optional<int> lastItem(const CalculationOutcome& outcome, const std::string& field);
bool wasWritten(const CalculationOutcome& outcome, const std::string& field);

} // namespace calc::test
