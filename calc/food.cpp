#include "calc/food.h"

#include "calc/checked.h"
#include "calc/display.h"
#include "calc/writes.h"

namespace calc {

namespace {

double waterIntakeKgPerDay(Sex sex) {
    return sex == Sex::Male ? MaleWaterIntakeKgPerDay : FemaleWaterIntakeKgPerDay;
}

Checked annualDoseSv(double vegetablesBqPerKg, double waterBqPerKg, double waterKgPerDay,
                     double svPerBq) {
    const Checked yearlyIntakeBq = (Checked(vegetablesBqPerKg) * VegetableIntakeKgPerDay +
                                    Checked(waterBqPerKg) * waterKgPerDay) *
                                   DaysPerYear;
    return yearlyIntakeBq * svPerBq;
}

void writeFoodDose(WriteList& out, Output valueField, Output unitList, double doseSv) {
    const UnitText shown = formatFoodDose(doseSv);
    out.text(valueField, shown.text);
    out.item(unitList, shown.unitItem);
}

constexpr bool groupsInOrder() {
    for (std::size_t i = 0; i < Icrp72IngestionCoefficients.size(); ++i) {
        if (static_cast<std::size_t>(Icrp72IngestionCoefficients[i].group) != i)
            return false;
        if (i > 0 && Icrp72IngestionCoefficients[i].fromAgeYears <=
                         Icrp72IngestionCoefficients[i - 1].fromAgeYears)
            return false;
    }
    return true;
}
static_assert(groupsInOrder(), "one row per age group, the youngest first");

} // namespace

AgeGroup ageGroupOf(std::int32_t ageYears) {
    AgeGroup group = AgeGroup::ThreeMonths;
    for (const AgeGroupCoefficients& row : Icrp72IngestionCoefficients)
        if (ageYears >= row.fromAgeYears)
            group = row.group;
    return group;
}

IngestionCoefficients foodCoefficientsFor(FoodCoefficients choice, std::int32_t ageYears) {
    const AgeGroup group =
        choice == FoodCoefficients::ByAge ? ageGroupOf(ageYears) : AgeGroup::Adult;
    return Icrp72IngestionCoefficients.at(static_cast<std::size_t>(group)).svPerBq;
}

void computeFoodDoses(const FoodContamination& food, Sex sex, const IngestionCoefficients& svPerBq,
                      ExposureResults& results, WriteList& out) {
    const double water = waterIntakeKgPerDay(sex);
    const Checked iodine =
        annualDoseSv(food.iodineVegetables, food.iodineWater, water, svPerBq.iodine);
    const Checked caesium =
        annualDoseSv(food.caesiumVegetables, food.caesiumWater, water, svPerBq.caesium);
    const Checked plutonium =
        annualDoseSv(food.plutoniumVegetables, food.plutoniumWater, water, svPerBq.plutonium);
    results.IodineFoodDose = iodine.value();
    results.CaesiumFoodDose = caesium.value();
    results.PlutoniumFoodDose = plutonium.value();
    results.FoodAnnualDose = (iodine + caesium + plutonium).value();
    writeFoodDose(out, Output::IodineFoodDose, Output::IodineFoodDoseUnit, results.IodineFoodDose);
    writeFoodDose(out, Output::CaesiumFoodDose, Output::CaesiumFoodDoseUnit,
                  results.CaesiumFoodDose);
    writeFoodDose(out, Output::PlutoniumFoodDose, Output::PlutoniumFoodDoseUnit,
                  results.PlutoniumFoodDose);
    writeFoodDose(out, Output::FoodAnnualDose, Output::FoodAnnualDoseUnit, results.FoodAnnualDose);
}

} // namespace calc
