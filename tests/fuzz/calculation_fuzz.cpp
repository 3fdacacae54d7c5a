// A whole calculation from arbitrary field texts, list indexes, check state and day offsets, run
// twice in a row as the window runs it. It completes, stops with one of the input checks' messages
// or ends with a floating-point fault, and nothing else; a completed calculation leaves every dose
// and risk field holding a text the display rules produce, and only a completed one a caution.
#include "calc/calculator.h"
#include "calc/caution.h"
#include "calc/fault.h"
#include "calc/inputs.h"
#include "calc/life.h"
#include "calc/names.h"
#include "calc/shown_results.h"
#include "tests/fuzz/shown_text.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <string_view>

namespace {

// Texts a user or a hostile paste may leave in a field; the fuzzer's own bytes come on top.
constexpr std::array<std::string_view, 24> TypicalTexts = {
    "",       "0",          "-0",          "0.15",   "0.1",      "8.0207",
    "30.07",  "100",        "1e309",       "-1e309", "1e-320",   "1e308",
    "-1e308", "ＮａＮ",     "nan",         "inf",    "０．１５", "-５",
    "１Ｅ２", "2147483648", "-2147483649", " 12 ",   "\u200F5",  "1.7976931348623157e308",
};

std::string fieldText(FuzzedDataProvider& input) {
    if (input.ConsumeBool())
        return std::string(
            TypicalTexts[input.ConsumeIntegralInRange<std::size_t>(0, TypicalTexts.size() - 1)]);
    return input.ConsumeRandomLengthString(24);
}

// List indexes mostly from the lists, sometimes outside them.
int listIndex(FuzzedDataProvider& input, int last) {
    return input.ConsumeIntegralInRange(-1, last + 1);
}

std::int32_t dayOffset(FuzzedDataProvider& input) {
    if (input.ConsumeBool())
        return input.ConsumeIntegralInRange<std::int32_t>(-40000, 40000);
    return input.ConsumeIntegral<std::int32_t>();
}

// The last index of an input's list.
int lastItemOf(const calc::InputDescription& list) {
    return static_cast<int>(calc::itemNames(list.items).size()) - 1;
}

// Every part of every input the window holds, each as its kind holds it: an input added to the
// table is fuzzed with the others.
calc::CalculationFields fieldsFrom(FuzzedDataProvider& input) {
    calc::CalculationFields f;
    for (const calc::InputDescription& described : calc::Inputs) {
        const calc::FieldParts parts = calc::partsOf(described.kind);
        calc::FieldValue& value = f[described.input];
        if (parts.text)
            value.text = fieldText(input);
        if (parts.item)
            value.item = listIndex(input, lastItemOf(described));
        if (parts.day)
            value.day = dayOffset(input);
        if (parts.checked)
            value.checked = input.ConsumeBool();
    }
    // Mostly the life expectancy the window looks up for the age, as it does on every change of
    // the age or the sex; the mortality figures come from the same age text.
    const std::string& age = f[calc::Input::Age].text;
    const fallible::Result<calc::LifeExpectancyLookup> lookup = calc::lookUpLifeExpectancy(
        age, f[calc::Input::Sex].item == 1 ? calc::Sex::Female : calc::Sex::Male);
    if (lookup && input.ConsumeBool())
        f[calc::Input::LifeExpectancy].text = lookup->remainingYears;
    const calc::MortalityTexts mortality = calc::mortalityTexts(age);
    fuzz::expect(fuzz::plainNumber(mortality.first) && fuzz::plainNumber(mortality.second),
                 "the mortality figures are numbers", mortality.first + " " + mortality.second);
    f.accidentDay = dayOffset(input);
    return f;
}

// The last text the calculation left in each output.
std::map<calc::Output, std::string> shownTexts(const calc::CalculationOutcome& outcome) {
    std::map<calc::Output, std::string> texts;
    const calc::ShownResults shown(outcome.writes);
    for (std::size_t i = 0; i < calc::OutputCount; ++i)
        if (const auto& text = shown[static_cast<calc::Output>(i)].text)
            texts[static_cast<calc::Output>(i)] = *text;
    return texts;
}

bool isDoseOrRiskOutput(calc::Output output) {
    using calc::Output;
    static constexpr std::array<Output, 17> Outputs = {
        Output::TwoPointDose,    Output::TwoPointNatural,
        Output::TwoWeekDose,     Output::TwoWeekNatural,
        Output::AnnualDose,      Output::AnnualNatural,
        Output::LifetimeDose,    Output::LifetimeNatural,
        Output::StayEndRate,     Output::IodineFoodDose,
        Output::CaesiumFoodDose, Output::PlutoniumFoodDose,
        Output::FoodAnnualDose,  Output::EstimatedLifetimeRisk,
        Output::LifetimeRisk,    Output::FirstYearRisk,
        Output::FirstYearMaxRisk};
    for (Output one : Outputs)
        if (output == one)
            return true;
    return false;
}

std::string outputDetail(calc::Output output, const std::string& text) {
    return std::string(calc::outputName(output)) + ": " + text;
}

void expectShownNumber(calc::Output field, const std::string& text) {
    const std::string detail = outputDetail(field, text);
    fuzz::expect(fuzz::plainNumber(text).has_value() || fuzz::largeRiskNumber(text).has_value(),
                 "a dose or risk field holds a number the display rules write", detail);
}

// The rate of a day before time point 1 under a very short half-life may lie beyond a double; it
// then reads infinite in the mSv/h step and the calculation goes on.
bool isInfiniteStayEndRate(calc::Output field, const std::string& text,
                           const calc::CalculationOutcome& outcome) {
    return field == calc::Output::StayEndRate && text == "∞" &&
           calc::lastItem(outcome.writes, calc::Output::StayEndRateUnit) == 0;
}

void expectNoNonNumber(calc::Output field, const std::string& text,
                       const calc::CalculationOutcome& outcome) {
    const std::string detail = outputDetail(field, text);
    for (std::string_view word : {"nan", "NaN", "inf", "Inf"})
        fuzz::expect(text.find(word) == std::string::npos, "no field shows a non-number", detail);
    fuzz::expect(text.find("∞") == std::string::npos || field == calc::Output::ExtinctionTime ||
                     isInfiniteStayEndRate(field, text, outcome),
                 "only the extinction time and the stay-end rate may read infinite", detail);
}

bool isFaultMessage(const std::string& message) {
    for (calc::FaultKind kind : {calc::FaultKind::ZeroDivide, calc::FaultKind::InvalidOperation,
                                 calc::FaultKind::Overflow})
        if (message == calc::faultMessage(kind))
            return true;
    return false;
}

const char* inputCheckMessage(calc::Ending ending) {
    switch (ending) {
    case calc::Ending::BelowBackground:
        return calc::BelowBackgroundMessage;
    case calc::Ending::ReadingIncreases:
        return calc::ReadingIncreasesMessage;
    case calc::Ending::MixSharesOutOfRange:
        return calc::MixSharesOutOfRangeMessage;
    case calc::Ending::Completed:
    case calc::Ending::FloatingPointFault:
        break;
    }
    return "";
}

bool stoppedAtInputCheck(calc::Ending ending) {
    return *inputCheckMessage(ending) != '\0';
}

void checkOutcome(const calc::CalculationOutcome& outcome) {
    const auto texts = shownTexts(outcome);
    for (const calc::FieldWrite& write : outcome.writes) {
        // The second reading's list holds every reading unit, the result lists three.
        const int last = write.output == calc::Output::SecondReadingUnit ? 4 : 2;
        if (write.kind == calc::FieldWrite::Kind::Item)
            fuzz::expect(write.item >= 0 && write.item <= last, "a unit item is in its list",
                         std::string(calc::outputName(write.output)));
    }
    fuzz::expect(outcome.caution.empty() || (outcome.ending == calc::Ending::Completed &&
                                             outcome.caution == calc::ShortHalfLifeCaution),
                 "only a completed calculation has a caution, and only the one", outcome.caution);
    switch (outcome.ending) {
    case calc::Ending::Completed:
        fuzz::expect(outcome.message.empty(), "a completed calculation shows no message");
        for (const auto& [field, text] : texts) {
            // The constant rate copies the typed first reading into the second reading as it
            // stands; every other text is the calculation's own.
            if (field != calc::Output::SecondReading)
                expectNoNonNumber(field, text, outcome);
            if (isDoseOrRiskOutput(field) && !isInfiniteStayEndRate(field, text, outcome))
                expectShownNumber(field, text);
        }
        fuzz::expect(texts.contains(calc::Output::LifetimeDose) &&
                         texts.contains(calc::Output::EstimatedLifetimeRisk) &&
                         texts.contains(calc::Output::Verdict),
                     "a completed calculation writes every result");
        return;
    case calc::Ending::BelowBackground:
    case calc::Ending::ReadingIncreases:
    case calc::Ending::MixSharesOutOfRange:
        fuzz::expect(outcome.message == inputCheckMessage(outcome.ending),
                     "an input check shows its own message", outcome.message);
        for (const auto& [field, text] : texts)
            fuzz::expect(field == calc::Output::IodineFoodDose ||
                             field == calc::Output::CaesiumFoodDose ||
                             field == calc::Output::PlutoniumFoodDose ||
                             field == calc::Output::FoodAnnualDose,
                         "a refused input leaves every field but the food doses",
                         std::string(calc::outputName(field)));
        return;
    case calc::Ending::FloatingPointFault:
        fuzz::expect(isFaultMessage(outcome.message), "a fault shows a fault message",
                     outcome.message);
        return;
    }
    fuzz::expect(false, "the calculation ends in one of its five ways");
}

bool sameWrites(const calc::CalculationOutcome& a, const calc::CalculationOutcome& b) {
    if (a.writes.size() != b.writes.size() || a.ending != b.ending)
        return false;
    for (std::size_t i = 0; i < a.writes.size(); ++i)
        if (a.writes[i].output != b.writes[i].output || a.writes[i].text != b.writes[i].text ||
            a.writes[i].item != b.writes[i].item)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const calc::CalculationFields first = fieldsFrom(input);
    const calc::CalculationFields second = fieldsFrom(input);
    const calc::CalculationOutcome one = calc::runCalculation(first, calc::ExposureModel{});
    checkOutcome(one);
    const calc::CalculationOutcome two = calc::runCalculation(second, one.model);
    checkOutcome(two);
    if (stoppedAtInputCheck(two.ending))
        fuzz::expect(std::memcmp(&two.model, &one.model, sizeof one.model) == 0,
                     "a refused input leaves the model of the calculation before");
    fuzz::expect(sameWrites(one, calc::runCalculation(first, two.model)),
                 "the same fields give the same texts, whatever came before");
    return 0;
}
