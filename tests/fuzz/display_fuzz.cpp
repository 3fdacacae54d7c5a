// Every display rule on arbitrary finite doubles: the text is one the rules describe (never "nan",
// "inf" or a garbage integer) and shows the value it was given, cut or rounded as the rule says.
// A result too large for a double may stop the rule with an overflow fault instead.
#include "calc/display.h"
#include "calc/fault.h"
#include "tests/fuzz/shown_text.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Any finite double: raw bit patterns reach denormals and the extremes, scaled ones the sizes the
// thresholds of the rules care about.
double finiteDouble(FuzzedDataProvider& input) {
    double value = 0;
    if (input.ConsumeBool()) {
        value = std::bit_cast<double>(input.ConsumeIntegral<std::uint64_t>());
    } else {
        const double mantissa = input.ConsumeIntegralInRange<std::int64_t>(-99999999, 99999999);
        value = mantissa * std::pow(10.0, input.ConsumeIntegralInRange(-16, 16));
    }
    return std::isfinite(value) ? value : 0;
}

// An interval dose text in a unit: the general text when the value in that unit is very small or
// does not fit the 32-bit "%d.%02d" pattern, the cut pattern otherwise.
void expectDoseText(const std::string& text, double valueInUnit) {
    if (text.find('.') != std::string::npos && text.size() - text.find('.') == 3 &&
        text.find('E') == std::string::npos)
        fuzz::expectCutText(text, valueInUnit);
    else
        fuzz::expectGeneralText(text, valueInUnit);
}

// One mSv in each dose unit item; one Sv or one mSv/h in each item of the food and rate lists.
constexpr double DoseUnitScales[] = {0.001, 1, 1000};
constexpr double SmallerUnitScales[] = {1, 1000, 1000000};

constexpr long double LargestDouble = 1.7976931348623157e308L;

bool overflows(long double exact) {
    return std::fabs(exact) > LargestDouble;
}

// Runs a rule that may stop with a floating-point fault: only an overflow, and only when a value
// it has to show is beyond the range of a double.
template <typename Rule> void runRule(Rule rule, bool mayOverflow) {
    try {
        rule();
    } catch (const calc::FloatingPointFault& fault) {
        fuzz::expect(fault.kind() == calc::FaultKind::Overflow && mayOverflow,
                     "a rule stops only when a value it shows overflows", fault.what());
    }
}

void checkIntervalDose(double dose, double natural, calc::NaturalStyle style) {
    const int expectedUnit = dose >= 1000 ? 0 : dose >= 1 ? 1 : 2;
    const double scale = DoseUnitScales[expectedUnit];
    const bool mayOverflow = overflows(static_cast<long double>(dose) * scale) ||
                             overflows(static_cast<long double>(natural) * scale);
    runRule(
        [&] {
            const calc::IntervalDoseText shown = calc::FormatIntervalDose(dose, natural, style);
            fuzz::expect(shown.unitItem == expectedUnit, "the dose picks its unit", shown.value);
            if (dose >= 0.001) {
                expectDoseText(shown.value, dose * scale);
                expectDoseText(shown.natural, natural * scale);
                return;
            }
            fuzz::expectGeneralText(shown.value, dose * scale);
            // The integer style applies where the value cut toward zero fits 32 bits.
            const double naturalInUnit = natural * scale;
            if (style == calc::NaturalStyle::Integer && naturalInUnit > -2147483649.0 &&
                naturalInUnit < 2147483648.0)
                fuzz::expectCutText(shown.natural, naturalInUnit);
            else
                fuzz::expectGeneralText(shown.natural, naturalInUnit);
        },
        mayOverflow);
}

void checkFoodDose(double doseSv) {
    const int expectedUnit = doseSv > 1 ? 0 : doseSv > 0.001 ? 1 : 2;
    const double scale = SmallerUnitScales[expectedUnit];
    runRule(
        [&] {
            const calc::UnitText shown = calc::formatFoodDose(doseSv);
            fuzz::expect(shown.unitItem == expectedUnit, "the food dose picks its unit",
                         shown.text);
            fuzz::expectGeneralText(shown.text, doseSv * scale);
        },
        overflows(static_cast<long double>(doseSv) * scale));
}

void checkDoseRate(double excess, double background) {
    const int expectedUnit = excess >= 1 ? 0 : excess >= 0.001 ? 1 : 2;
    const double scale = SmallerUnitScales[expectedUnit];
    const long double total = static_cast<long double>(excess) + background;
    runRule(
        [&] {
            const calc::UnitText shown = calc::FormatDoseRate(excess, background);
            fuzz::expect(shown.unitItem == expectedUnit, "the dose rate picks its unit",
                         shown.text);
            fuzz::expectGeneralText(shown.text, static_cast<double>(total * scale));
        },
        overflows(total) || overflows(total * scale));
}

void checkRisk(double percent) {
    const std::string shown = calc::FormatRiskValue(percent);
    if (percent < 0.000001) {
        fuzz::expect(shown == "0", "a negligible risk reads 0", shown);
    } else if (percent < 10000000) {
        // Only a value that 15 digits round up to ten million keeps an eighth digit.
        fuzz::expect(shown.size() <= 7 || shown == "10000000",
                     "a risk text has at most seven characters", shown);
        fuzz::expectCutText(shown, percent);
    } else {
        const std::optional<double> value = fuzz::largeRiskNumber(shown);
        fuzz::expect(value.has_value(), "a large risk reads m.fff+eN", shown);
        const double place = *value / std::stod(shown.substr(0, 5)) * 0.001;
        const double cutOff = percent - *value;
        fuzz::expect(cutOff > -percent * 1e-13 && cutOff < place + percent * 1e-13,
                     "a large risk shows its value cut to three decimals", shown);
    }
}

void checkGeneral(double value) {
    const std::string shown = calc::generalText(value);
    fuzz::expectGeneralText(shown, value);
    fuzz::expect(shown != "-0", "zero has no sign", shown);
}

void checkClip(const std::string& text) {
    const std::string clipped = calc::clipToSeven(text);
    fuzz::expect(text.starts_with(clipped), "a clipped text is a beginning of the text", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    switch (input.ConsumeIntegralInRange(0, 5)) {
    case 0:
        checkGeneral(finiteDouble(input));
        break;
    case 1: {
        const auto style =
            input.ConsumeBool() ? calc::NaturalStyle::Integer : calc::NaturalStyle::General;
        const double dose = finiteDouble(input);
        checkIntervalDose(dose, finiteDouble(input), style);
        break;
    }
    case 2:
        checkFoodDose(finiteDouble(input));
        break;
    case 3: {
        const double excess = finiteDouble(input);
        checkDoseRate(excess, finiteDouble(input));
        break;
    }
    case 4:
        checkRisk(finiteDouble(input));
        break;
    default:
        checkClip(input.ConsumeRemainingBytesAsString());
        break;
    }
    return 0;
}
