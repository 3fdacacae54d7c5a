#include "calc/outputs.h"

#include <array>

namespace calc {
namespace {

constexpr std::array<std::string_view, OutputCount> OutputNames{
    "BackCalculationEnabled",
    "IodineFoodDose",
    "IodineFoodDoseUnit",
    "CaesiumFoodDose",
    "CaesiumFoodDoseUnit",
    "PlutoniumFoodDose",
    "PlutoniumFoodDoseUnit",
    "FoodAnnualDose",
    "FoodAnnualDoseUnit",
    "HalfLife1",
    "HalfLife1Unit",
    "Percent1",
    "Percent2",
    "ExtinctionTime",
    "SecondReading",
    "SecondReadingUnit",
    "StayEndRate",
    "StayEndRateUnit",
    "TwoPointDose",
    "TwoPointDoseUnit",
    "TwoPointNatural",
    "TwoWeekDose",
    "TwoWeekDoseUnit",
    "TwoWeekNatural",
    "AnnualDose",
    "AnnualDoseUnit",
    "AnnualNatural",
    "LifetimeDose",
    "LifetimeDoseUnit",
    "LifetimeNatural",
    "EstimatedLifetimeRisk",
    "FirstYearRisk",
    "LifetimeRisk",
    "FirstYearMaxRisk",
    "Verdict",
};

} // namespace

std::string_view outputName(Output output) {
    return OutputNames.at(static_cast<std::size_t>(output));
}

ItemList itemListOf(Output output) {
    switch (output) {
    case Output::IodineFoodDoseUnit:
    case Output::CaesiumFoodDoseUnit:
    case Output::PlutoniumFoodDoseUnit:
    case Output::FoodAnnualDoseUnit:
    case Output::TwoPointDoseUnit:
    case Output::TwoWeekDoseUnit:
    case Output::AnnualDoseUnit:
    case Output::LifetimeDoseUnit:
        return ItemList::Dose;
    case Output::HalfLife1Unit:
        return ItemList::HalfLife;
    case Output::SecondReadingUnit:
        return ItemList::DoseRate;
    case Output::StayEndRateUnit:
        return ItemList::ResultRate;
    default:
        return ItemList::None;
    }
}

} // namespace calc
