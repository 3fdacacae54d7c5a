#include "calc/parse.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace calc {

namespace {

// UTF-8 of the characters an input method gives for the ASCII ones we understand.
struct WideForm {
    std::string_view utf8;
    char ascii;
};
constexpr WideForm WideForms[] = {
    {"０", '0'}, {"１", '1'}, {"２", '2'}, {"３", '3'}, {"４", '4'}, {"５", '5'},
    {"６", '6'}, {"７", '7'}, {"８", '8'}, {"９", '9'}, {"＋", '+'}, {"－", '-'},
    {"−", '-'},  {"．", '.'}, {"Ｅ", 'E'}, {"ｅ", 'e'},
};

constexpr std::string_view IdeographicSpace = "\u3000";

bool isAsciiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view trimmed(std::string_view text) {
    for (;;) {
        if (!text.empty() && isAsciiSpace(text.front()))
            text.remove_prefix(1);
        else if (text.starts_with(IdeographicSpace))
            text.remove_prefix(IdeographicSpace.size());
        else if (!text.empty() && isAsciiSpace(text.back()))
            text.remove_suffix(1);
        else if (text.ends_with(IdeographicSpace))
            text.remove_suffix(IdeographicSpace.size());
        else
            return text;
    }
}

// The text with full-width forms replaced by ASCII; any other non-ASCII byte is kept, so the
// text then fails to convert as a whole.
std::string narrowed(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        // Every full-width form starts with a byte above ASCII.
        if (static_cast<unsigned char>(text.front()) < 0x80) {
            out += text.front();
            text.remove_prefix(1);
            continue;
        }
        bool replaced = false;
        for (const WideForm& form : WideForms) {
            if (text.starts_with(form.utf8)) {
                out += form.ascii;
                text.remove_prefix(form.utf8.size());
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            out += text.front();
            text.remove_prefix(1);
        }
    }
    return out;
}

// from_chars takes no plus sign; a single one in front of the number is accepted here.
std::string_view withoutPlusSign(std::string_view text) {
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+')
        text.remove_prefix(1);
    return text;
}

template <typename Number> bool convertsWhole(std::string_view text, Number& value) {
    const std::string ascii = narrowed(trimmed(text));
    const std::string_view number = withoutPlusSign(ascii);
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    return error == std::errc() && stop == end;
}

} // namespace

std::optional<double> parseNumber(std::string_view text) {
    double value = 0;
    if (!convertsWhole(text, value) || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<std::int32_t> parseInteger(std::string_view text) {
    std::int32_t value = 0;
    if (!convertsWhole(text, value))
        return std::nullopt;
    return value;
}

double parseNumberOr(std::string_view text, double fallback) {
    return parseNumber(text).value_or(fallback);
}

bool isBlank(std::string_view text) {
    return trimmed(text).empty();
}

std::int32_t parseIntegerOr(std::string_view text, std::int32_t fallback) {
    return parseInteger(text).value_or(fallback);
}

} // namespace calc
