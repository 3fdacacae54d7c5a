#pragma once
// The Japanese names of the units, methods and sexes as every list of the program shows them, in
// list order: the item index of a list is the value of its enum.
#include "calc/life.h"
#include "calc/outputs.h"
#include "calc/types.h"

#include <optional>
#include <span>
#include <string_view>

namespace calc {

std::span<const char* const> doseRateUnitNames();   // "mSV/h" ... "nGy/h"
std::span<const char* const> resultRateUnitNames(); // the first three: sieverts only
std::span<const char* const> doseUnitNames();       // "SV", "mSV", "μSV"
std::span<const char* const> timeUnitNames();       // "時間", "日", "年"
std::span<const char* const> methodNames();         // "減衰なし" ... "2点核種混合"
std::span<const char* const> sexNames();            // "男", "女"
// The names of the list an output selects from; empty for outputs without a list.
std::span<const char* const> itemNames(ItemList list);

// The name of a list item, or nothing for an index outside the list.
std::optional<std::string_view> itemName(std::span<const char* const> names, int item);

} // namespace calc
