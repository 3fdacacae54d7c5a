#pragma once
// One whole dose calculation, from the values of the main window's fields to the ordered list of
// writes to its outputs. The window computes nothing itself: it gathers CalculationFields,
// calls runCalculation, applies every write in order and shows the ending.
#include "calc/answer.h"
#include "calc/field_write.h"
#include "calc/inputs.h"
#include "calc/life.h"
#include "calc/types.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace calc {

// How a calculation ended. Not a fallible::Result: a calculation an input check stops has still
// written what it wrote before the check, and the window applies those writes and keeps its model
// before it shows the message, so the ending travels beside the outcome rather than instead of it.
enum class Ending {
    Completed,           // redraw the graph
    BelowBackground,     // message "自然放射線の定義を下回っています"
    ReadingIncreases,    // message "2点補完では数値を増やしてはいけません"
    MixSharesOutOfRange, // the two readings cannot come from the two half-lives of the mix
    FloatingPointFault,  // critical error box with `message`
};

struct CalculationOutcome {
    std::vector<FieldWrite> writes; // everything written up to the end, also before a stop
    Ending ending = Ending::Completed;
    std::string message; // the Japanese text to show when the ending is not Completed
    ExposureModel model; // the model to keep: the previous one after a refused input
    double foodAnnualDoseSv = 0;
    ExposureInputs inputs;   // the values the calculation read from the fields
    ExposureResults results; // the figures behind the texts, as far as the calculation got
    // A completed calculation's caution beside the verdict, empty when there is none.
    std::string caution;
    // What a completed calculation means for the person; none for a calculation that stopped.
    std::optional<PlainAnswer> answer;
};

inline constexpr const char* BelowBackgroundMessage = "自然放射線の定義を下回っています";
inline constexpr const char* ReadingIncreasesMessage = "2点補完では数値を増やしてはいけません";
inline constexpr const char* MixSharesOutOfRangeMessage =
    "2点核種混合では、この2つの放射線量をこの2つの半減期で説明できません。"
    "時間指定の日付、放射線量、半減期を確かめてください";

// Runs the whole calculation. `previous` is the model left by the last calculation that got past
// its input checks; the outcome carries the model to keep: `previous` when an input check stopped
// the calculation, the new values (as far as they got) otherwise.
CalculationOutcome runCalculation(const CalculationFields& fields, const ExposureModel& previous);

} // namespace calc
