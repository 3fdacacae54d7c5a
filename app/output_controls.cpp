#include "app/output_controls.h"

#include "app/internal_error.h"
#include "app/window_layout.h"

#include <array>
#include <cstddef>

namespace layout {
namespace {

using calc::Output;

struct OutputPlace {
    Output output;
    OutputSlot slot;
};

// In the order of the outputs.
constexpr std::array<OutputPlace, calc::OutputCount> OutputPlaces{{
    {Output::BackCalculationEnabled, &MainControls::Button9},
    {Output::IodineFoodDose, &MainControls::Edit20},
    {Output::IodineFoodDoseUnit, &MainControls::ComboBox8},
    {Output::CaesiumFoodDose, &MainControls::Edit21},
    {Output::CaesiumFoodDoseUnit, &MainControls::ComboBox9},
    {Output::PlutoniumFoodDose, &MainControls::Edit22},
    {Output::PlutoniumFoodDoseUnit, &MainControls::ComboBox10},
    {Output::FoodAnnualDose, &MainControls::Edit23},
    {Output::FoodAnnualDoseUnit, &MainControls::ComboBox11},
    {Output::HalfLife1, &MainControls::Edit6},
    {Output::HalfLife1Unit, &MainControls::ComboBox4},
    {Output::Percent1, &MainControls::Edit34},
    {Output::Percent2, &MainControls::Edit35},
    {Output::ExtinctionTime, &MainControls::Edit11},
    {Output::SecondReading, &MainControls::Edit5},
    {Output::SecondReadingUnit, &MainControls::ComboBox3},
    {Output::StayEndRate, &MainControls::Edit13},
    {Output::StayEndRateUnit, &MainControls::ComboBox7},
    {Output::TwoPointDose, &MainControls::Edit36},
    {Output::TwoPointDoseUnit, &MainControls::ComboBox13},
    {Output::TwoPointNatural, &MainControls::Edit37},
    {Output::TwoWeekDose, &MainControls::Edit28},
    {Output::TwoWeekDoseUnit, &MainControls::ComboBox12},
    {Output::TwoWeekNatural, &MainControls::Edit30},
    {Output::AnnualDose, &MainControls::Edit3},
    {Output::AnnualDoseUnit, &MainControls::ComboBox1},
    {Output::AnnualNatural, &MainControls::Edit31},
    {Output::LifetimeDose, &MainControls::Edit8},
    {Output::LifetimeDoseUnit, &MainControls::ComboBox5},
    {Output::LifetimeNatural, &MainControls::Edit32},
    {Output::EstimatedLifetimeRisk, &MainControls::Edit7},
    {Output::FirstYearRisk, &MainControls::Edit26},
    {Output::LifetimeRisk, &MainControls::Edit25},
    {Output::FirstYearMaxRisk, &MainControls::Edit27},
    {Output::Verdict, &MainControls::Edit24},
}};

constexpr bool inOutputOrder() {
    for (std::size_t i = 0; i < OutputPlaces.size(); ++i)
        if (static_cast<std::size_t>(OutputPlaces[i].output) != i)
            return false;
    return true;
}
static_assert(inOutputOrder(), "one row per output, in the order of the outputs");

} // namespace

OutputSlot outputControl(Output output) {
    return OutputPlaces.at(static_cast<std::size_t>(output)).slot;
}

const Control& controlShowing(Output output) {
    const OutputSlot shown = outputControl(output);
    for (const Control& control : mainWindowControls()) {
        const bool same = std::visit(
            [&control](auto member) {
                const auto* held = std::get_if<decltype(member)>(&control.slot);
                return held != nullptr && *held == member;
            },
            shown);
        if (same)
            return control;
    }
    internalError("an output has no control in the layout");
}

} // namespace layout
