#pragma once
// One whole dose calculation, from the values of the main window's fields to the ordered list of
// writes to its outputs. The window computes nothing itself: it gathers CalculationFields,
// calls runCalculation, applies every write in order and shows the ending.
#include "calc/answer.h"
#include "calc/field_write.h"
#include "calc/life.h"
#include "calc/types.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace calc {

// Texts, list indexes and check states of the fields one calculation reads, and the day offsets.
// The table of inputs (calc/inputs.h) says what each holds at start-up and how it reads.
struct CalculationFields {
    int method{};                   // item index of the method list (DecayMethod)
    std::string ageText;            // whole years
    std::string lifeExpectancyText; // remaining years
    std::string backgroundText;     // natural background, μSv/h
    std::string thresholdText;      // calculation threshold, a fraction of the background
    std::string firstReadingText;   // reading at time point 1
    int firstReadingUnit{};         // DoseRateUnit item
    std::string secondReadingText;  // reading at time point 2
    int secondReadingUnit{};
    std::string halfLife1Text; // nuclide 1
    int halfLife1Unit{};       // TimeUnit item
    std::string halfLife2Text; // nuclide 2
    int halfLife2Unit{};
    std::string percent1Text; // share of nuclide 1, %
    std::string percent2Text; // share of nuclide 2, %
    bool stayEndChecked{};    // a last day of stay is given
    std::string stayEndText;  // last day of stay, signed days from today
    int sexItem{};            // Sex item
    // Food and drinking water, Bq/kg.
    std::string iodineVegetablesText, iodineWaterText;
    std::string caesiumVegetablesText, caesiumWaterText;
    std::string plutoniumVegetablesText, plutoniumWaterText;
    std::int32_t firstPointDay{}; // days from today
    std::int32_t secondPointDay{};
    // The accident day the program counts from (11 March 2011), days from today: how long after
    // the accident time point 1 lies decides the short half-life caution.
    std::int32_t accidentDay{};
    // The living conditions, which the living-conditions dialog holds: blank texts and the adult's
    // coefficients are a day wholly outdoors and today's food figures.
    std::string hoursOutdoorsText; // hours a day outdoors, 0 to 24
    std::string shieldingText;     // fraction of the outdoor dose rate received indoors, 0 to 1
    int foodCoefficientsItem{};    // FoodCoefficients item
    // Not an input but the calendar date of day offset 0, which the plain answer names dates from.
    std::chrono::year_month_day today{};

    friend bool operator==(const CalculationFields&, const CalculationFields&) = default;
};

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
