#pragma once
// Shared vocabulary of the exposure calculation. Inside the calculation dose rates are in
// mSv/h, doses in mSv, food doses in Sv, time spans in days counted from time point 1.
#include <cstdint>

namespace calc {

// The one length of a year. The graph computes its columns in extended precision; everything
// else in double.
inline constexpr long double DaysPerYearExtended = 365.24L;
inline constexpr double DaysPerYear = static_cast<double>(DaysPerYearExtended);
inline constexpr double HoursPerDay = 24;

enum class DecayMethod {
    NoDecay = 0,
    TwoPointInterpolation = 1,
    GivenHalfLife = 2,
    NuclideMix = 3,
    TwoPointNuclideMix = 4
};

bool isTwoPointMethod(DecayMethod method);   // the readings at two time points set the model
bool isNuclideMixMethod(DecayMethod method); // two nuclides with shares
// The first half-life is typed by the user (not derived from the readings, not left out).
bool readsFirstHalfLife(DecayMethod method);
// The two shares are typed by the user (not solved from the readings).
bool readsMixShares(DecayMethod method);

enum class DoseRateUnit {
    MilliSvPerHour = 0,
    MicroSvPerHour,
    NanoSvPerHour,
    MicroGyPerHour,
    NanoGyPerHour
};
enum class TimeUnit { Hours = 0, Days, Years };
enum class DoseUnit { Sievert = 0, MilliSievert, MicroSievert };
enum class Sex { Male = 0, Female = 1 };
// Which ingestion dose coefficients the food dose uses: the adult's at every age, or those of the
// age group the age entered falls in.
enum class FoodCoefficients { Adult = 0, ByAge = 1 };

// The last item of each list whose item index is an enum value.
template <typename Enum> inline constexpr Enum LastItem = Enum{};
template <> inline constexpr DecayMethod LastItem<DecayMethod> = DecayMethod::TwoPointNuclideMix;
template <> inline constexpr DoseRateUnit LastItem<DoseRateUnit> = DoseRateUnit::NanoGyPerHour;
template <> inline constexpr TimeUnit LastItem<TimeUnit> = TimeUnit::Years;
template <> inline constexpr DoseUnit LastItem<DoseUnit> = DoseUnit::MicroSievert;
template <> inline constexpr Sex LastItem<Sex> = Sex::Female;
template <> inline constexpr FoodCoefficients LastItem<FoodCoefficients> = FoodCoefficients::ByAge;

// The enum value of a list's item index. An index outside the list (no item chosen, or not from a
// pick-only list) gives `fallback`.
template <typename Enum> constexpr Enum fromListIndex(int index, Enum fallback) {
    return index >= 0 && index <= static_cast<int>(LastItem<Enum>) ? static_cast<Enum>(index)
                                                                   : fallback;
}

// Factor from a reading in the unit to mSv/h; grays count as sieverts times SievertPerGray.
double factorToMilliSvPerHour(DoseRateUnit unit);
inline constexpr double SievertPerGray = 1.25;
// The unit a dose rate in `unit` is shown in where only sieverts are offered: a gray unit gives
// the sievert unit of the same prefix (the rate then times SievertPerGray), a sievert unit itself.
DoseRateUnit sievertUnitOf(DoseRateUnit unit);
// Factor from a half-life in the unit to days.
double factorToDays(TimeUnit unit);

// Model values left by the last calculation that got past its input checks; read later by
// the graph, its readout and the back-calculation. Days are counted from time point 1; -1 means
// none.
struct ExposureModel {
    double NaturalBackground = 0; // mSv/h
    double FirstExcessRate = 0;   // mSv/h above background at time point 1
    double ThresholdRate = 0;     // mSv/h, background raised by the calculation threshold
    double HalfLife1Days = 0;
    double HalfLife2Days = 0; // > 0 exactly when a second nuclide takes part
    double Fraction1 = 0;
    double Fraction2 = 0;
    double MixPart1Rate = 0; // mSv/h, two-point mix only
    double MixPart2Rate = 0;
    double ExtinctionDays = -1;
    double StayEndDays = -1;
    double ExposureEndDays = -1;
    // The share of the outdoor dose from contamination a person receives, given the time spent
    // indoors behind shielding: 1 for a day spent wholly outdoors. The back-calculation's dose
    // takes it as the interval doses did.
    double ContaminationDoseFactor = 1;

    friend bool operator==(const ExposureModel&, const ExposureModel&) = default;
};

// Contamination of food and drinking water in Bq/kg.
struct FoodContamination {
    double iodineVegetables = 0, iodineWater = 0;
    double caesiumVegetables = 0, caesiumWater = 0;
    double plutoniumVegetables = 0, plutoniumWater = 0;
};

// Outputs of one calculation: interval doses in mSv (background included), the stay-end rate in
// mSv/h above background, food doses in Sv per year, risks in percent.
struct ExposureResults {
    double TwoPointDose = 0;
    double TwoWeekDose = 0;
    double AnnualDose = 0;
    double LifetimeDose = 0;
    double ChildhoodDose = 0;
    double StayEndRate = 0;
    double IodineFoodDose = 0;
    double CaesiumFoodDose = 0;
    double PlutoniumFoodDose = 0;
    double FoodAnnualDose = 0;
    double EstimatedLifetimeRisk = 0;
    double FirstYearRisk = 0;
    double LifetimeRisk = 0;
    double FirstYearMaxRisk = 0;
};

} // namespace calc
