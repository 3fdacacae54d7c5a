#include "calc/display.h"

#include "calc/checked.h"
#include "calc/fault.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <utility>

namespace calc {

namespace {

constexpr int SignificantDigits = 15;
// General texts use fixed notation for decimal exponents in this range, scientific outside.
constexpr int SmallestFixedExponent = -5;
constexpr int LargestFixedExponent = SignificantDigits - 1;

struct DecimalDigits {
    bool negative;
    std::string digits; // significant digits, no trailing zeros, at least one
    int exponent;       // the value is 0.d1d2... x 10^(exponent + 1), i.e. d1 stands at 10^exponent
};

DecimalDigits roundedDigits(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, SignificantDigits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    DecimalDigits decimal{false, {}, 0};
    std::size_t at = 0;
    if (text[at] == '-') {
        decimal.negative = true;
        ++at;
    }
    const std::size_t exponentMark = text.find('e');
    for (; at < exponentMark; ++at)
        if (text[at] != '.')
            decimal.digits += text[at];
    std::string_view exponentText = text.substr(exponentMark + 1);
    if (exponentText.front() == '+')
        exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(),
                    decimal.exponent);
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0')
        decimal.digits.pop_back();
    // Rounded up to fifteen digits, the largest doubles would exceed the range and their text
    // would read back as no number at all; they are cut instead.
    constexpr std::string_view LargestDigits = "179769313486231";
    if (decimal.exponent == 308 && std::string_view(decimal.digits) > LargestDigits)
        decimal.digits = LargestDigits;
    return decimal;
}

std::string scientificText(const DecimalDigits& decimal) {
    std::string text = decimal.negative ? "-" : "";
    text += decimal.digits.front();
    if (decimal.digits.size() > 1) {
        text += '.';
        text += decimal.digits.substr(1);
    }
    return text + 'E' + std::to_string(decimal.exponent);
}

std::string fixedText(const DecimalDigits& decimal) {
    std::string text = decimal.negative ? "-" : "";
    if (decimal.exponent < 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-decimal.exponent - 1), '0');
        return text + decimal.digits;
    }
    const auto wholeDigits = static_cast<std::size_t>(decimal.exponent) + 1;
    if (decimal.digits.size() <= wholeDigits)
        return text + decimal.digits + std::string(wholeDigits - decimal.digits.size(), '0');
    return text + decimal.digits.substr(0, wholeDigits) + '.' + decimal.digits.substr(wholeDigits);
}

// Whole part cut toward zero, or nothing when it does not fit a signed 32-bit integer (NaN
// neither).
std::optional<std::int32_t> truncated(double value) {
    if (!(value > -2147483649.0 && value < 2147483648.0))
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// "%d.%02d" of a whole part and a two-digit part. A negative value writes its sign once, before
// the magnitudes, also when its whole part is 0.
std::string wholeAndHundredths(std::int32_t whole, std::int32_t hundredths) {
    const bool negative = whole < 0 || hundredths < 0;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%s%lld.%02lld", negative ? "-" : "",
                  std::llabs(static_cast<long long>(whole)),
                  std::llabs(static_cast<long long>(hundredths)));
    return buffer;
}

// A dose in mSv written in one dose unit with the "%d.%02d" pattern. Whole part and hundredths
// both come from the one count of hundredths cut toward zero: taken from two separately rounded
// products they can disagree by a whole unit just below a step (64999.99999999999 mSv would read
// 65.99 SV). When the count falls outside the 32-bit range, the value in that unit in the general
// format instead.
struct DoseUnitStep {
    double perMilliSv;               // one mSv in the unit
    double countsPerMilliSv;         // steps counted in one mSv
    std::int32_t countsPerHundredth; // steps counted in a hundredth of the unit
};

std::string doseInUnitText(double doseMilliSv, int unitItem) {
    // SV counts whole millisieverts, ten to a hundredth; the smaller units count hundredths.
    static constexpr DoseUnitStep Steps[] = {{0.001, 1, 10}, {1, 100, 1}, {1000, 100000, 1}};
    const DoseUnitStep& step = Steps[unitItem];
    const double valueInUnit = (Checked(doseMilliSv) * step.perMilliSv).value();
    const std::optional<std::int32_t> count = truncated(doseMilliSv * step.countsPerMilliSv);
    if (!count)
        return generalText(valueInUnit);
    const std::int32_t hundredths = *count / step.countsPerHundredth;
    return wholeAndHundredths(hundredths / 100, hundredths % 100);
}

std::string integerText(double value) {
    const std::optional<std::int32_t> whole = truncated(value);
    return whole ? std::to_string(*whole) : generalText(value);
}

// Risks of ten million percent and more: one digit, three decimals cut, and the power of ten.
std::string largeRiskText(double percent) {
    int exponent = 0;
    do {
        percent = percent * 0.1;
        ++exponent;
    } while (!(percent < 10));
    const auto whole = static_cast<std::int32_t>(percent);
    const auto thousandths = static_cast<std::int32_t>((percent - whole) * 1000) % 1000;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d.%03d+e%d", whole, thousandths, exponent);
    return buffer;
}

// A dose or rate that is not finite has no text in any unit: the operation that made it overflowed
// (a decay factor may be infinite on purpose, a rate or dose made with it may not).
double finiteOrFault(double value) {
    if (std::isnan(value))
        throw FloatingPointFault(FaultKind::InvalidOperation);
    if (std::isinf(value))
        throw FloatingPointFault(FaultKind::Overflow);
    return value;
}

bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

bool hasExponent(std::string_view text) {
    return text.find_first_of("Ee") != std::string_view::npos ||
           text.find("Ｅ") != std::string_view::npos || text.find("ｅ") != std::string_view::npos;
}

// Bytes of a leading whole number ("-" and ASCII digits) when the text is one, up to its decimal
// point; 0 otherwise.
std::size_t wholePartLength(std::string_view text) {
    std::size_t end = !text.empty() && text[0] == '-' ? 1 : 0;
    const std::size_t digits = end;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    const bool isNumber = end > digits && (end == text.size() || text[end] == '.');
    return isNumber ? end : 0;
}

} // namespace

std::string generalText(double value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "∞" : "-∞";
    if (value == 0)
        return "0";
    const DecimalDigits decimal = roundedDigits(value);
    if (decimal.exponent < SmallestFixedExponent || decimal.exponent > LargestFixedExponent)
        return scientificText(decimal);
    return fixedText(decimal);
}

std::string roundedText(double value, int significant) {
    // Beyond this, fixed notation would print digits no one reads; generalText writes it shorter.
    constexpr double LargestFixed = 1e15;
    if (!std::isfinite(value) || value == 0 || std::fabs(value) >= LargestFixed ||
        std::fabs(value) < 1e-30)
        return generalText(value);
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    const int decimals = std::max(0, significant - 1 - exponent);
    std::array<char, 64> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, value);
    std::string text(buffer.data());
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

IntervalDoseText FormatIntervalDose(double doseMilliSv, double naturalMilliSv, NaturalStyle style) {
    finiteOrFault(doseMilliSv);
    finiteOrFault(naturalMilliSv);
    int unitItem = 2;
    if (doseMilliSv >= 1000)
        unitItem = 0;
    else if (doseMilliSv >= 1)
        unitItem = 1;
    else if (!(doseMilliSv >= 0.001)) {
        const double naturalMicroSv = (Checked(naturalMilliSv) * 1000).value();
        return {2, generalText((Checked(doseMilliSv) * 1000).value()),
                style == NaturalStyle::Integer ? integerText(naturalMicroSv)
                                               : generalText(naturalMicroSv)};
    }
    return {unitItem, doseInUnitText(doseMilliSv, unitItem),
            doseInUnitText(naturalMilliSv, unitItem)};
}

UnitText formatFoodDose(double doseSv) {
    const Checked dose = finiteOrFault(doseSv);
    if (doseSv > 1)
        return {generalText(doseSv), 0};
    if (doseSv > 0.001)
        return {generalText((dose * 1000).value()), 1};
    return {generalText((dose * 1000000).value()), 2};
}

std::optional<UnitText> DoseRateTextIfFinite(double excessMilliSvPerHour,
                                             double backgroundMilliSvPerHour) {
    if (!std::isfinite(excessMilliSvPerHour) || !std::isfinite(backgroundMilliSvPerHour))
        return std::nullopt;
    const double total = excessMilliSvPerHour + backgroundMilliSvPerHour;
    const auto [scale, unitItem] = excessMilliSvPerHour >= 1       ? std::pair(1.0, 0)
                                   : excessMilliSvPerHour >= 0.001 ? std::pair(1000.0, 1)
                                                                   : std::pair(1000000.0, 2);
    const double shown = total * scale;
    if (!std::isfinite(shown))
        return std::nullopt;
    return UnitText{generalText(shown), unitItem};
}

UnitText FormatDoseRate(double excessMilliSvPerHour, double backgroundMilliSvPerHour) {
    finiteOrFault(excessMilliSvPerHour);
    finiteOrFault(backgroundMilliSvPerHour);
    // Finite operands: a figure that is not finite overflowed.
    if (const auto shown = DoseRateTextIfFinite(excessMilliSvPerHour, backgroundMilliSvPerHour))
        return *shown;
    throw FloatingPointFault(FaultKind::Overflow);
}

std::string FormatRiskValue(double percent) {
    if (std::isnan(percent))
        return generalText(percent);
    if (percent < 0.000001)
        return "0";
    if (percent < 0.0001) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "0.00%03d", static_cast<int>(percent * 100000));
        return buffer;
    }
    if (percent < 10000000)
        return clipToSeven(generalText(percent));
    if (std::isinf(percent))
        return generalText(percent);
    return largeRiskText(percent);
}

std::string clipToSeven(std::string_view text) {
    if (hasExponent(text))
        return std::string(text);
    // Cutting into the whole part would shrink the number tenfold per digit ("12345678" read
    // "1234567"); only decimals are cut away.
    if (const std::size_t whole = wholePartLength(text); whole > 7)
        return std::string(text.substr(0, whole));
    std::size_t codePoints = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (isContinuationByte(text[at]))
            continue;
        if (codePoints == 7)
            return std::string(text.substr(0, at));
        ++codePoints;
    }
    return std::string(text);
}

HalfLifeInUnit halfLifeInBestUnit(double days) {
    // Multiplying by the reciprocal, not dividing, is how a half-life in days turns into years.
    constexpr double ReciprocalDaysPerYear = 1 / DaysPerYear;
    if (days < 1)
        return {(Checked(days) * HoursPerDay).value(), TimeUnit::Hours};
    if (days < DaysPerYear)
        return {days, TimeUnit::Days};
    return {(Checked(days) * ReciprocalDaysPerYear).value(), TimeUnit::Years};
}

} // namespace calc
