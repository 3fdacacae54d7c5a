// The living conditions: the worked examples of the manual, the corrections that must change
// nothing, and the food coefficients by age, read back against ICRP Publication 72's table.
#include "calc/calculator.h"
#include "calc/food.h"
#include "calc/living.h"
#include "window_fields.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using calc::CalculationFields;
using calc::CalculationOutcome;

// A constant rate of `readingMicroSvPerHour` over a background of 0.04 μSv/h.
CalculationFields noDecay(const char* readingMicroSvPerHour) {
    CalculationFields fields = calc::test::startUpFields();
    fields[calc::Input::Method].item = static_cast<int>(calc::DecayMethod::NoDecay);
    fields[calc::Input::FirstReading].text = readingMicroSvPerHour;
    fields[calc::Input::Background].text = "0.04";
    return fields;
}

CalculationFields living(CalculationFields fields, const char* hours, const char* shielding) {
    fields[calc::Input::HoursOutdoors].text = hours;
    fields[calc::Input::Shielding].text = shielding;
    return fields;
}

CalculationOutcome run(const CalculationFields& fields) {
    return calc::runCalculation(fields, {});
}

// The year's dose from contamination: the annual dose less its background, in mSv.
double annualContaminationMilliSv(const CalculationOutcome& outcome) {
    return outcome.results.AnnualDose -
           outcome.model.ThresholdRate * calc::HoursPerDay * calc::DaysPerYear;
}

struct WorkedExample {
    const char* name;
    const char* readingMicroSvPerHour;
    double expectedMilliSv; // (reading − 0.04) μSv/h × (8 + 0.4 × 16) h × 365.24 days
};

class GovernmentConversion : public testing::TestWithParam<WorkedExample> {};

// 8 hours outdoors and 16 behind a wooden house's factor 0.4 weigh the dose by 0.6.
TEST_P(GovernmentConversion, GivesTheOfficialYearFromContamination) {
    const WorkedExample& example = GetParam();
    const CalculationOutcome outdoors = run(noDecay(example.readingMicroSvPerHour));
    const CalculationOutcome indoors =
        run(living(noDecay(example.readingMicroSvPerHour), "8", "0.4"));
    EXPECT_NEAR(annualContaminationMilliSv(indoors), example.expectedMilliSv,
                example.expectedMilliSv * 1e-12);
    EXPECT_NEAR(annualContaminationMilliSv(indoors) / annualContaminationMilliSv(outdoors), 0.6,
                1e-12);
    // The natural column, the model's rates and the readings stay the outdoor figures.
    EXPECT_EQ(calc::test::lastText(indoors, calc::Output::AnnualNatural),
              calc::test::lastText(outdoors, calc::Output::AnnualNatural));
    EXPECT_EQ(indoors.model.FirstExcessRate, outdoors.model.FirstExcessRate);
    EXPECT_EQ(calc::test::lastText(indoors, calc::Output::StayEndRate),
              calc::test::lastText(outdoors, calc::Output::StayEndRate));
    EXPECT_DOUBLE_EQ(indoors.model.ContaminationDoseFactor, 0.6);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, GovernmentConversion,
    testing::Values(WorkedExample{"oneMilliSvLine", "0.23", 0.19 * 14.4 * 365.24 / 1000},
                    WorkedExample{"evacuationLine", "3.8", 3.76 * 14.4 * 365.24 / 1000}),
    [](const auto& info) { return std::string(info.param.name); });

struct NoCorrection {
    const char* name;
    CalculationFields fields;
};

class CorrectsNothing : public testing::TestWithParam<NoCorrection> {};

bool sameWrites(const CalculationOutcome& a, const CalculationOutcome& b) {
    if (a.writes.size() != b.writes.size())
        return false;
    for (std::size_t i = 0; i < a.writes.size(); ++i) {
        const calc::FieldWrite& x = a.writes[i];
        const calc::FieldWrite& y = b.writes[i];
        if (x.output != y.output || x.kind != y.kind || x.text != y.text || x.item != y.item ||
            x.colour != y.colour)
            return false;
    }
    return true;
}

// A day wholly outdoors or a factor of 1 leaves every figure bit for bit as the calculation
// without the options gives it.
TEST_P(CorrectsNothing, LeavesEveryFigureAsItIs) {
    const CalculationFields& fields = GetParam().fields;
    CalculationFields off = fields;
    off[calc::Input::HoursOutdoors].text.clear();
    off[calc::Input::Shielding].text.clear();
    const CalculationOutcome corrected = run(fields);
    const CalculationOutcome plain = run(off);
    EXPECT_TRUE(sameWrites(corrected, plain));
    EXPECT_EQ(corrected.model, plain.model);
    EXPECT_EQ(std::memcmp(&corrected.results, &plain.results, sizeof plain.results), 0);
}

INSTANTIATE_TEST_SUITE_P(
    DayOutdoors, CorrectsNothing,
    testing::Values(NoCorrection{"wholeDayOutdoors",
                                 living(calc::test::startUpFields(), "24", "0.4")},
                    NoCorrection{"noShielding", living(calc::test::startUpFields(), "8", "1")},
                    NoCorrection{"noDecayWholeDay", living(noDecay("0.23"), "24", "0")},
                    NoCorrection{"noDecayNoShielding", living(noDecay("0.23"), "0", "1")},
                    NoCorrection{"hoursOutOfRange", living(noDecay("0.23"), "25", "0.4")},
                    NoCorrection{"factorOutOfRange", living(noDecay("0.23"), "8", "1.5")},
                    NoCorrection{"onlyHoursGiven", living(noDecay("0.23"), "8", "")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ContaminationDoseFactor, IsTheShareOfTheOutdoorDose) {
    EXPECT_DOUBLE_EQ(calc::contaminationDoseFactor(8, 0.4), (8 + 16 * 0.4) / 24);
    EXPECT_DOUBLE_EQ(calc::contaminationDoseFactor(8, 0.2), (8 + 16 * 0.2) / 24);
    EXPECT_DOUBLE_EQ(calc::contaminationDoseFactor(0, 0), 0);
    EXPECT_EQ(calc::contaminationDoseFactor(24, 0.4), 1);
    EXPECT_EQ(calc::contaminationDoseFactor(7.3, 1), 1);
}

// The risks and the verdict follow the weighed doses.
TEST(LivingConditions, RisksFollowTheWeighedDoses) {
    const CalculationOutcome outdoors = run(noDecay("3.8"));
    const CalculationOutcome indoors = run(living(noDecay("3.8"), "8", "0.4"));
    EXPECT_LT(indoors.results.FirstYearRisk, outdoors.results.FirstYearRisk);
    EXPECT_LT(indoors.results.LifetimeRisk, outdoors.results.LifetimeRisk);
    EXPECT_NE(calc::test::lastText(indoors, calc::Output::Verdict),
              calc::test::lastText(outdoors, calc::Output::Verdict));
}

struct AgeCase {
    const char* name;
    const char* age;
    double iodineSvPerBq;
    double caesiumSvPerBq;
    double plutoniumSvPerBq;
};

class FoodByAge : public testing::TestWithParam<AgeCase> {};

// Each nuclide's food dose is the adult's times the ratio of the group's coefficient to the
// adult's: the intake is the adult's at every age.
TEST_P(FoodByAge, WeighsEachNuclideByItsGroupsCoefficient) {
    const AgeCase& age = GetParam();
    CalculationFields fields = calc::test::startUpFields();
    fields[calc::Input::Age].text = age.age;
    fields[calc::Input::IodineWater].text = "100";
    fields[calc::Input::CaesiumVegetables].text = "100";
    fields[calc::Input::PlutoniumWater].text = "1";
    const CalculationOutcome adult = run(fields);
    fields[calc::Input::FoodCoefficients].item = static_cast<int>(calc::FoodCoefficients::ByAge);
    const CalculationOutcome byAge = run(fields);
    EXPECT_DOUBLE_EQ(byAge.results.IodineFoodDose / adult.results.IodineFoodDose,
                     age.iodineSvPerBq / calc::IodineSvPerBq);
    EXPECT_DOUBLE_EQ(byAge.results.CaesiumFoodDose / adult.results.CaesiumFoodDose,
                     age.caesiumSvPerBq / calc::CaesiumSvPerBq);
    EXPECT_DOUBLE_EQ(byAge.results.PlutoniumFoodDose / adult.results.PlutoniumFoodDose,
                     age.plutoniumSvPerBq / calc::PlutoniumSvPerBq);
}

// ICRP 72's values retyped here, so that a slip in the program's table shows.
INSTANTIATE_TEST_SUITE_P(Icrp72, FoodByAge,
                         testing::Values(AgeCase{"newborn", "0", 1.8e-7, 2.1e-8, 4.0e-6},
                                         AgeCase{"oneYear", "1", 1.8e-7, 1.2e-8, 4.0e-7},
                                         AgeCase{"twoYears", "2", 1.0e-7, 9.6e-9, 3.2e-7},
                                         AgeCase{"sixYears", "6", 1.0e-7, 9.6e-9, 3.2e-7},
                                         AgeCase{"sevenYears", "7", 5.2e-8, 1.0e-8, 2.6e-7},
                                         AgeCase{"twelveYears", "12", 3.4e-8, 1.3e-8, 2.3e-7},
                                         AgeCase{"sixteenYears", "16", 3.4e-8, 1.3e-8, 2.3e-7},
                                         AgeCase{"seventeenYears", "17", 2.2e-8, 1.3e-8, 2.4e-7},
                                         AgeCase{"adult", "40", 2.2e-8, 1.3e-8, 2.4e-7}),
                         [](const auto& info) { return std::string(info.param.name); });

// The adult row is the one the calculation has always used, so choosing it changes nothing.
TEST(FoodByAge, AdultRowIsTheAdultCoefficients) {
    const calc::IngestionCoefficients adult =
        calc::foodCoefficientsFor(calc::FoodCoefficients::ByAge, 40);
    EXPECT_EQ(adult.iodine, calc::IodineSvPerBq);
    EXPECT_EQ(adult.caesium, calc::CaesiumSvPerBq);
    EXPECT_EQ(adult.plutonium, calc::PlutoniumSvPerBq);
}

} // namespace
