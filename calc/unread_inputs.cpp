#include "calc/unread_inputs.h"

#include "calc/parse.h"

#include <string>

namespace calc {

namespace {

enum class Syntax {
    Number,
    WholeNumber,
    NumberOrBlank, // a food field: blank means no contamination
};

struct Candidate {
    NumberField field;
    const std::string& text;
    double used;
    bool read; // the calculation reads the field with these inputs
    Syntax syntax;
};

bool reads(const Candidate& candidate) {
    switch (candidate.syntax) {
    case Syntax::WholeNumber:
        return parseInteger(candidate.text).has_value();
    case Syntax::NumberOrBlank:
        return isBlank(candidate.text) || parseNumber(candidate.text).has_value();
    case Syntax::Number:
        break;
    }
    return parseNumber(candidate.text).has_value();
}

} // namespace

std::vector<UnreadInput> unreadInputs(const CalculationFields& fields, const ExposureInputs& used) {
    const DecayMethod method = used.Method;
    const FoodContamination& food = used.Food;
    const Candidate candidates[] = {
        {NumberField::Age, fields.ageText, static_cast<double>(used.AgeYears), true,
         Syntax::WholeNumber},
        {NumberField::LifeExpectancy, fields.lifeExpectancyText, used.LifeExpectancyYears, true,
         Syntax::Number},
        {NumberField::Background, fields.backgroundText, used.BackgroundMicroSvPerHour, true,
         Syntax::Number},
        {NumberField::Threshold, fields.thresholdText, used.ThresholdFraction, true,
         Syntax::Number},
        {NumberField::FirstReading, fields.firstReadingText, used.FirstReading, true,
         Syntax::Number},
        {NumberField::SecondReading, fields.secondReadingText, used.SecondReading,
         isTwoPointMethod(method), Syntax::Number},
        {NumberField::HalfLife1, fields.halfLife1Text, used.HalfLife1, readsFirstHalfLife(method),
         Syntax::Number},
        {NumberField::HalfLife2, fields.halfLife2Text, used.HalfLife2, isNuclideMixMethod(method),
         Syntax::Number},
        {NumberField::Percent1, fields.percent1Text, used.Percent1, readsMixShares(method),
         Syntax::Number},
        {NumberField::Percent2, fields.percent2Text, used.Percent2, readsMixShares(method),
         Syntax::Number},
        {NumberField::StayEnd, fields.stayEndText, used.StayEndOffset, used.StayEndChecked,
         Syntax::Number},
        {NumberField::IodineVegetables, fields.iodineVegetablesText, food.iodineVegetables, true,
         Syntax::NumberOrBlank},
        {NumberField::IodineWater, fields.iodineWaterText, food.iodineWater, true,
         Syntax::NumberOrBlank},
        {NumberField::CaesiumVegetables, fields.caesiumVegetablesText, food.caesiumVegetables, true,
         Syntax::NumberOrBlank},
        {NumberField::CaesiumWater, fields.caesiumWaterText, food.caesiumWater, true,
         Syntax::NumberOrBlank},
        {NumberField::PlutoniumVegetables, fields.plutoniumVegetablesText, food.plutoniumVegetables,
         true, Syntax::NumberOrBlank},
        {NumberField::PlutoniumWater, fields.plutoniumWaterText, food.plutoniumWater, true,
         Syntax::NumberOrBlank},
    };
    std::vector<UnreadInput> unread;
    for (const Candidate& candidate : candidates)
        if (candidate.read && !reads(candidate))
            unread.push_back({candidate.field, candidate.used});
    return unread;
}

} // namespace calc
