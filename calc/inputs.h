#pragma once
// Every input of the calculation, described once: what the window shows at start-up, what a text
// that does not read counts as, which methods read it, where the calculation keeps what it read,
// its title, its batch column and its unit. The window's fields, the reader of the fields, the
// start-up fields, the unread-input rule, the batch's and the case files' columns, the report's
// input rows and the window's titles all come from this one table: a new input is a name in
// Input, a row of the table and, when the calculation reads it, a member of ExposureInputs.
#include "calc/names.h"
#include "calc/types.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace calc {

// In the order the window shows them, which the batch's columns and the report's rows keep.
enum class Input {
    Method,
    HalfLife1,
    HalfLife1Unit,
    Percent1,
    HalfLife2,
    HalfLife2Unit,
    Percent2,
    FirstPointDay,
    FirstReading,
    FirstReadingUnit,
    SecondPointDay,
    SecondReading,
    SecondReadingUnit,
    StayEnd,
    Background,
    Threshold,
    Age,
    Sex,
    LifeExpectancy,
    IodineVegetables,
    IodineWater,
    CaesiumVegetables,
    CaesiumWater,
    PlutoniumVegetables,
    PlutoniumWater,
    // The living conditions, kept in their own dialog rather than in the window's rows.
    HoursOutdoors,
    Shielding,
    FoodCoefficients,
};
inline constexpr std::size_t InputCount = static_cast<std::size_t>(Input::FoodCoefficients) + 1;

enum class InputKind {
    Number,      // a field read leniently as a number
    WholeNumber, // a field read as a whole number
    Amount,      // a contamination field: read as a number, and blank means none
    List,        // the item of a pick-only list or radio group
    DayOffset,   // a time point's whole days from today, kept by the window
    // A field of signed days from today (fractions allowed), read while its box is checked.
    OptionalDayOffset,
    // A number that corrects the calculation only when given: blank, or a text that is no number
    // within the input's range, counts as the fallback, which corrects nothing.
    Option,
};

// What the window holds of one input: a field's text, a list's item, a time point's day offset
// and the box that gives an optional day. Each kind uses the parts partsOf names.
struct FieldValue {
    std::string text;
    int item{};
    std::int32_t day{}; // days from today
    bool checked{};

    friend bool operator==(const FieldValue&, const FieldValue&) = default;
};

struct FieldParts {
    bool text = false;
    bool item = false;
    bool day = false;
    bool checked = false;
};

// The parts of a field that hold an input of the kind: the one place that says how each kind is
// gathered from the window, entered into it and read.
constexpr FieldParts partsOf(InputKind kind) {
    switch (kind) {
    case InputKind::Number:
    case InputKind::WholeNumber:
    case InputKind::Amount:
    case InputKind::Option:
        return {.text = true};
    case InputKind::List:
        return {.item = true};
    case InputKind::DayOffset:
        return {.day = true};
    case InputKind::OptionalDayOffset:
        return {.text = true, .checked = true};
    }
    return {};
}

// The values of the fields one calculation reads, by input, and what the window counts from.
struct CalculationFields {
    std::array<FieldValue, InputCount> values{};
    // The accident day the program counts from (11 March 2011), days from today: how long after
    // the accident time point 1 lies decides the short half-life caution.
    std::int32_t accidentDay{};
    // Not an input but the calendar date of day offset 0, which the plain answer names dates from.
    std::chrono::year_month_day today{};

    FieldValue& operator[](Input input) { return values.at(static_cast<std::size_t>(input)); }
    const FieldValue& operator[](Input input) const {
        return values.at(static_cast<std::size_t>(input));
    }

    friend bool operator==(const CalculationFields&, const CalculationFields&) = default;
};

// Every input of one calculation, read afresh at each press of the calculation button; readings
// and half-lives as typed, in their units. Fields the chosen method does not read have no meaning.
// What each holds when its field does not read is in the table below.
struct ExposureInputs {
    DecayMethod Method{};
    std::int32_t AgeYears{};
    Sex PersonSex{};
    double LifeExpectancyYears{};
    double BackgroundMicroSvPerHour{};
    double ThresholdFraction{};
    double FirstReading{};
    DoseRateUnit FirstReadingUnit{};
    double SecondReading{};
    DoseRateUnit SecondReadingUnit{};
    double HalfLife1{};
    TimeUnit HalfLife1Unit{};
    double HalfLife2{};
    TimeUnit HalfLife2Unit{};
    double Percent1{};
    double Percent2{};
    bool StayEndChecked{};
    double StayEndOffset{}; // days from today, fractions allowed
    std::int32_t FirstPointDay{};
    std::int32_t SecondPointDay{};
    FoodContamination Food;
    // The living conditions: hours a day spent outdoors and the fraction of the outdoor dose rate
    // received indoors. A day wholly outdoors (24 hours, or a factor of 1) corrects nothing.
    double HoursOutdoors = HoursPerDay;
    double ShieldingFactor = 1;
    FoodCoefficients FoodCoefficientChoice{};
};

// Where ExposureInputs keeps what the calculation read from an input.
using ValueSlot = std::variant<double ExposureInputs::*, std::int32_t ExposureInputs::*,
                               double FoodContamination::*, DecayMethod ExposureInputs::*,
                               DoseRateUnit ExposureInputs::*, TimeUnit ExposureInputs::*,
                               Sex ExposureInputs::*, FoodCoefficients ExposureInputs::*>;

constexpr bool anyMethod(DecayMethod) {
    return true;
}

struct InputDescription {
    Input input;
    InputKind kind;
    // Where the calculation keeps what it read, and whether the optional day was given.
    ValueSlot value{};
    bool ExposureInputs::*given = nullptr;
    // What the window shows at start-up: a text or a list's item.
    const char* startUpText = "";
    int startUpItem = 0;
    // What a text that does not read counts as; the item a list index outside the list counts as.
    double fallback = 0;
    int fallbackItem = 0;
    // The range an option's number must lie in, both ends included.
    double least = 0;
    double most = 0;
    bool (*readBy)(DecayMethod) = anyMethod; // whether the chosen method reads it
    // The window's row title, which the batch column and the report's row take too.
    const char* title = "";
    const char* batchName = ""; // the batch column's ASCII name
    ItemList items = ItemList::None;
    // The unit of a number: the list beside its field, or a fixed one.
    std::optional<Input> unitList{};
    const char* unit = "";
};

namespace input_table {

using V = ExposureInputs;
using Food = FoodContamination;
using K = InputKind;

template <typename Enum> constexpr int listItem(Enum value) {
    return static_cast<int>(value);
}

// Food and drinking water, Bq/kg; an empty field is no contamination.
constexpr InputDescription amount(Input input, double Food::*value, const char* title,
                                  const char* batchName) {
    return {.input = input,
            .kind = K::Amount,
            .value = value,
            .title = title,
            .batchName = batchName,
            .unit = "Bq/kg"};
}

inline constexpr std::array<InputDescription, InputCount> Inputs{{
    {.input = Input::Method,
     .kind = K::List,
     .value = &V::Method,
     .startUpItem = listItem(DecayMethod::GivenHalfLife),
     .fallbackItem = listItem(DecayMethod::GivenHalfLife),
     .title = "計算方法",
     .batchName = "method",
     .items = ItemList::Method},
    {.input = Input::HalfLife1,
     .kind = K::Number,
     .value = &V::HalfLife1,
     .startUpText = "8.0207",
     .fallback = 0,
     .readBy = readsFirstHalfLife,
     .title = "核種１ 半減期",
     .batchName = "half_life1",
     .unitList = Input::HalfLife1Unit},
    {.input = Input::HalfLife1Unit,
     .kind = K::List,
     .value = &V::HalfLife1Unit,
     .startUpItem = listItem(TimeUnit::Days),
     .fallbackItem = listItem(TimeUnit::Days),
     .readBy = readsFirstHalfLife,
     .title = "核種１ 半減期の単位",
     .batchName = "half_life1_unit",
     .items = ItemList::HalfLife},
    {.input = Input::Percent1,
     .kind = K::Number,
     .value = &V::Percent1,
     .startUpText = "100",
     .fallback = 100,
     .readBy = readsMixShares,
     .title = "核種１ 割合(%)",
     .batchName = "percent1",
     .unit = "%"},
    {.input = Input::HalfLife2,
     .kind = K::Number,
     .value = &V::HalfLife2,
     .startUpText = "30.07",
     .fallback = 30.07,
     .readBy = isNuclideMixMethod,
     .title = "核種2 半減期",
     .batchName = "half_life2",
     .unitList = Input::HalfLife2Unit},
    {.input = Input::HalfLife2Unit,
     .kind = K::List,
     .value = &V::HalfLife2Unit,
     .startUpItem = listItem(TimeUnit::Years),
     .fallbackItem = listItem(TimeUnit::Years),
     .readBy = isNuclideMixMethod,
     .title = "核種2 半減期の単位",
     .batchName = "half_life2_unit",
     .items = ItemList::HalfLife},
    // An unreadable second share counts as 100 %, as the first does.
    {.input = Input::Percent2,
     .kind = K::Number,
     .value = &V::Percent2,
     .startUpText = "0",
     .fallback = 100,
     .readBy = readsMixShares,
     .title = "核種2 割合(%)",
     .batchName = "percent2",
     .unit = "%"},
    // Where time point 1 starts depends on today's date: the window starts it on the accident day.
    {.input = Input::FirstPointDay,
     .kind = K::DayOffset,
     .value = &V::FirstPointDay,
     .title = "時間指定１",
     .batchName = "date1"},
    {.input = Input::FirstReading,
     .kind = K::Number,
     .value = &V::FirstReading,
     .startUpText = "0.15",
     .fallback = 0.05,
     .title = "時間指定１ 放射線量",
     .batchName = "reading1",
     .unitList = Input::FirstReadingUnit},
    {.input = Input::FirstReadingUnit,
     .kind = K::List,
     .value = &V::FirstReadingUnit,
     .startUpItem = listItem(DoseRateUnit::MicroSvPerHour),
     .fallbackItem = listItem(DoseRateUnit::MicroSvPerHour),
     .title = "時間指定１ 放射線量の単位",
     .batchName = "reading1_unit",
     .items = ItemList::DoseRate},
    {.input = Input::SecondPointDay,
     .kind = K::DayOffset,
     .value = &V::SecondPointDay,
     .title = "時間指定２",
     .batchName = "date2"},
    {.input = Input::SecondReading,
     .kind = K::Number,
     .value = &V::SecondReading,
     .startUpText = "0.1",
     .fallback = 0.05,
     .readBy = isTwoPointMethod,
     .title = "時間指定２ 放射線量",
     .batchName = "reading2",
     .unitList = Input::SecondReadingUnit},
    {.input = Input::SecondReadingUnit,
     .kind = K::List,
     .value = &V::SecondReadingUnit,
     .startUpItem = listItem(DoseRateUnit::MicroSvPerHour),
     .fallbackItem = listItem(DoseRateUnit::MicroSvPerHour),
     .readBy = isTwoPointMethod,
     .title = "時間指定２ 放射線量の単位",
     .batchName = "reading2_unit",
     .items = ItemList::DoseRate},
    {.input = Input::StayEnd,
     .kind = K::OptionalDayOffset,
     .value = &V::StayEndOffset,
     .given = &V::StayEndChecked,
     .fallback = 0,
     .title = "最終滞在日",
     .batchName = "stay_end"},
    // An unreadable background counts as 0.04 μSv/h, not as the field's start-up 0.05.
    {.input = Input::Background,
     .kind = K::Number,
     .value = &V::BackgroundMicroSvPerHour,
     .startUpText = "0.05",
     .fallback = 0.04,
     .title = "自然放射線",
     .batchName = "background",
     .unit = nameOf(DoseRateUnit::MicroSvPerHour)},
    // The share of the natural background by which the background of every dose is raised, and
    // the excess rate at which the added radioactivity counts as gone.
    {.input = Input::Threshold,
     .kind = K::Number,
     .value = &V::ThresholdFraction,
     .startUpText = "0.0001",
     .fallback = 0.0001,
     .title = "計算閾値",
     .batchName = "threshold"},
    {.input = Input::Age,
     .kind = K::WholeNumber,
     .value = &V::AgeYears,
     .startUpText = "20",
     .fallback = 20,
     .title = "年齢",
     .batchName = "age",
     .unit = "歳"},
    // With no button checked the sex counts as female.
    {.input = Input::Sex,
     .kind = K::List,
     .value = &V::PersonSex,
     .startUpItem = listItem(Sex::Male),
     .fallbackItem = listItem(Sex::Female),
     .title = "性別",
     .batchName = "sex",
     .items = ItemList::Sex},
    {.input = Input::LifeExpectancy,
     .kind = K::Number,
     .value = &V::LifeExpectancyYears,
     .startUpText = "58.87",
     .fallback = 58.87,
     .title = "推定余命",
     .batchName = "life_expectancy",
     .unit = nameOf(TimeUnit::Years)},
    amount(Input::IodineVegetables, &Food::iodineVegetables, "ヨウ素131 野菜(Bq/kg)",
           "iodine_vegetables"),
    amount(Input::IodineWater, &Food::iodineWater, "ヨウ素131 水(Bq/kg)", "iodine_water"),
    amount(Input::CaesiumVegetables, &Food::caesiumVegetables, "セシウム137 野菜(Bq/kg)",
           "caesium_vegetables"),
    amount(Input::CaesiumWater, &Food::caesiumWater, "セシウム137 水(Bq/kg)", "caesium_water"),
    amount(Input::PlutoniumVegetables, &Food::plutoniumVegetables, "プルトニウム 野菜(Bq/kg)",
           "plutonium_vegetables"),
    amount(Input::PlutoniumWater, &Food::plutoniumWater, "プルトニウム 水(Bq/kg)",
           "plutonium_water"),
    // Blank is a day spent wholly outdoors, as is a factor of 1.
    {.input = Input::HoursOutdoors,
     .kind = K::Option,
     .value = &V::HoursOutdoors,
     .fallback = HoursPerDay,
     .least = 0,
     .most = HoursPerDay,
     .title = "屋外にいる時間",
     .batchName = "hours_outdoors",
     .unit = "時間/日"},
    {.input = Input::Shielding,
     .kind = K::Option,
     .value = &V::ShieldingFactor,
     .fallback = 1,
     .least = 0,
     .most = 1,
     .title = "屋内の遮蔽係数",
     .batchName = "shielding"},
    {.input = Input::FoodCoefficients,
     .kind = K::List,
     .value = &V::FoodCoefficientChoice,
     .startUpItem = listItem(FoodCoefficients::Adult),
     .fallbackItem = listItem(FoodCoefficients::Adult),
     .title = "食品の線量係数",
     .batchName = "food_coefficients",
     .items = ItemList::FoodCoefficients},
}};

} // namespace input_table

// Every input, in the order of Input.
inline constexpr const std::array<InputDescription, InputCount>& Inputs = input_table::Inputs;

constexpr const InputDescription& describe(Input input) {
    return Inputs.at(static_cast<std::size_t>(input));
}

// The item a list's index chooses, or the list's fallback item for an index outside the list.
template <typename Enum> constexpr Enum listChoice(Input list, int index) {
    return fromListIndex(index, static_cast<Enum>(describe(list).fallbackItem));
}

// Whether the input is typed as a text, which may not read.
constexpr bool hasText(const InputDescription& input) {
    return partsOf(input.kind).text;
}

// Whether an option's text reads: blank (the option off) or a number within its range.
bool optionReads(const InputDescription& input, std::string_view text);

// The window's fields as they are at start-up. Both day offsets are 0 (today): where time point 1
// starts depends on today's date.
CalculationFields startUpFields();

// The values of the fields read as numbers and items, with each input's fallback where a text
// does not read or a list index lies outside its list.
ExposureInputs readExposureInputs(const CalculationFields& fields);

// The number the calculation read from an input with a text.
double numberRead(const InputDescription& input, const ExposureInputs& read);
// The whole number the calculation read from a whole number or a time point's day offset.
std::int32_t wholeRead(const InputDescription& input, const ExposureInputs& read);
// The item index the calculation read from a list.
int itemRead(const InputDescription& input, const ExposureInputs& read);
// The unit a number input was read in: the name of the item read from its unit list, or its fixed
// unit.
std::string_view unitRead(const InputDescription& input, const ExposureInputs& read);

} // namespace calc
