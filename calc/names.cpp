#include "calc/names.h"

#include <array>
#include <cstddef>

namespace calc {
namespace {

constexpr std::array<const char*, 5> DoseRateUnits{"mSV/h", "μSV/h", "nSV/h", "μGy/h", "nGy/h"};
constexpr std::array<const char*, 3> DoseUnits{"SV", "mSV", "μSV"};
constexpr std::array<const char*, 3> TimeUnits{"時間", "日", "年"};
constexpr std::array<const char*, 5> Methods{"減衰なし", "2点補完", "指定半減期", "核種混合",
                                             "2点核種混合"};
constexpr std::array<const char*, 2> Sexes{"男", "女"};

} // namespace

std::span<const char* const> doseRateUnitNames() {
    return DoseRateUnits;
}
std::span<const char* const> resultRateUnitNames() {
    return std::span(DoseRateUnits).first(3);
}
std::span<const char* const> doseUnitNames() {
    return DoseUnits;
}
std::span<const char* const> timeUnitNames() {
    return TimeUnits;
}
std::span<const char* const> methodNames() {
    return Methods;
}
std::span<const char* const> sexNames() {
    return Sexes;
}

std::span<const char* const> itemNames(ItemList list) {
    switch (list) {
    case ItemList::DoseRate:
        return doseRateUnitNames();
    case ItemList::ResultRate:
        return resultRateUnitNames();
    case ItemList::Dose:
        return doseUnitNames();
    case ItemList::HalfLife:
        return timeUnitNames();
    case ItemList::None:
        break;
    }
    return {};
}

std::optional<std::string_view> itemName(std::span<const char* const> names, int item) {
    if (item < 0 || static_cast<std::size_t>(item) >= names.size())
        return std::nullopt;
    return names[static_cast<std::size_t>(item)];
}

} // namespace calc
