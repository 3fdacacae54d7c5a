#pragma once
// One whole dose calculation, from the values of the main window's fields to the ordered list of
// writes the window applies. The window computes nothing itself: it gathers CalculationFields,
// calls runCalculation, applies every write in order and shows the ending.
#include "calc/types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace calc {

// Texts, list indexes and check states of the fields one calculation reads, and the day offsets.
struct CalculationFields {
    int method = 2;                 // RadioGroup1 item index (DecayMethod)
    std::string ageText;            // YEARS
    std::string lifeExpectancyText; // Edit9
    std::string backgroundText;     // Edit10, μSv/h
    std::string thresholdText;      // Edit29
    std::string firstReadingText;   // Edit4
    int firstReadingUnit = 1;       // ComboBox2 (DoseRateUnit)
    std::string secondReadingText;  // Edit5
    int secondReadingUnit = 1;      // ComboBox3
    std::string halfLife1Text;      // Edit6
    int halfLife1Unit = 1;          // ComboBox4 (TimeUnit)
    std::string halfLife2Text;      // Edit33
    int halfLife2Unit = 2;          // ComboBox6
    std::string percent1Text;       // Edit34
    std::string percent2Text;       // Edit35
    bool stayEndChecked = false;    // CheckBox5
    std::string stayEndText;        // Edit12, signed days from today
    int sexItem = 0;                // SEX item index
    // Food, Bq/kg: vegetables Edit14, Edit15, Edit18; water Edit16, Edit17, Edit19.
    std::string iodineVegetablesText, iodineWaterText;
    std::string caesiumVegetablesText, caesiumWaterText;
    std::string plutoniumVegetablesText, plutoniumWaterText;
    std::int32_t firstPointDay = 0;  // days from today
    std::int32_t secondPointDay = 0;
};

enum class VerdictColour { WindowText, Orange, Red };

// One change the window makes to a named control, in order.
struct FieldWrite {
    enum class Kind {
        Text,    // set the field's text
        Item,    // select the list item `item`
        Enable,  // enable the control
        Verdict, // set the text, shown in `colour`
    };
    std::string field; // objectName of the control
    Kind kind = Kind::Text;
    std::string text;
    int item = -1;
    VerdictColour colour = VerdictColour::WindowText;
    // Set while writing fields whose change handlers must not react (the derived mix shares).
    bool guarded = false;
};

enum class Ending {
    Completed,          // redraw the graph
    BelowBackground,    // message "自然放射線の定義を下回っています"
    ReadingIncreases,   // message "2点補完では数値を増やしてはいけません"
    FloatingPointFault, // critical error box with `message`
};

struct CalculationOutcome {
    std::vector<FieldWrite> writes; // everything written up to the end, also before a stop
    Ending ending = Ending::Completed;
    std::string message;           // the Japanese text to show when the ending is not Completed
    ExposureModel model;           // the model to keep (values set before a stop included)
    double foodAnnualDoseSv = 0;
};

inline constexpr const char* BelowBackgroundMessage = "自然放射線の定義を下回っています";
inline constexpr const char* ReadingIncreasesMessage = "2点補完では数値を増やしてはいけません";

// The values of the fields read as numbers, with each field's default where a text does not parse.
ExposureInputs ReadExposureInputs(const CalculationFields& fields);

// Runs the whole calculation. `previous` is the model left by the last calculation; the outcome
// carries the model to keep, also when the calculation stopped early.
CalculationOutcome runCalculation(const CalculationFields& fields, const ExposureModel& previous);

} // namespace calc
