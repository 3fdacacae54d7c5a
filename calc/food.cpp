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
    const UnitText shown = FormatFoodDose(doseSv);
    out.text(valueField, shown.text);
    out.item(unitList, shown.unitItem);
}

} // namespace

void computeFoodDoses(const FoodContamination& food, Sex sex, ExposureResults& results,
                      WriteList& out) {
    const double water = waterIntakeKgPerDay(sex);
    const Checked iodine =
        annualDoseSv(food.iodineVegetables, food.iodineWater, water, IodineSvPerBq);
    const Checked caesium =
        annualDoseSv(food.caesiumVegetables, food.caesiumWater, water, CaesiumSvPerBq);
    const Checked plutonium =
        annualDoseSv(food.plutoniumVegetables, food.plutoniumWater, water, PlutoniumSvPerBq);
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
