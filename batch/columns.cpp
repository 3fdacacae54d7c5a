#include "batch/columns.h"

#include "calc/names.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace batch {
namespace {

using calc::CalculationFields;
using K = CellKind;
using R = DateRole;

const std::array<InputColumn, 26> Columns{{
    {"ID", "id", K::PassedThrough},
    {"計算方法", "method", K::Method, nullptr, &CalculationFields::method},
    {"核種１ 半減期", "half_life1", K::Number, &CalculationFields::halfLife1Text},
    {"核種１ 半減期の単位", "half_life1_unit", K::TimeUnit, nullptr,
     &CalculationFields::halfLife1Unit},
    {"核種１ 割合(%)", "percent1", K::Number, &CalculationFields::percent1Text, nullptr, R::None,
     &CalculationFields::percent2Text, 100},
    {"核種2 半減期", "half_life2", K::Number, &CalculationFields::halfLife2Text},
    {"核種2 半減期の単位", "half_life2_unit", K::TimeUnit, nullptr,
     &CalculationFields::halfLife2Unit},
    {"核種2 割合(%)", "percent2", K::Number, &CalculationFields::percent2Text, nullptr, R::None,
     &CalculationFields::percent1Text, 0},
    {"時間指定１", "date1", K::Date, nullptr, nullptr, R::FirstPoint},
    {"時間指定１ 放射線量", "reading1", K::Number, &CalculationFields::firstReadingText},
    {"時間指定１ 放射線量の単位", "reading1_unit", K::DoseRateUnit, nullptr,
     &CalculationFields::firstReadingUnit},
    {"時間指定２", "date2", K::Date, nullptr, nullptr, R::SecondPoint},
    {"時間指定２ 放射線量", "reading2", K::Number, &CalculationFields::secondReadingText},
    {"時間指定２ 放射線量の単位", "reading2_unit", K::DoseRateUnit, nullptr,
     &CalculationFields::secondReadingUnit},
    {"最終滞在日", "stay_end", K::Date, nullptr, nullptr, R::StayEnd},
    {"自然放射線", "background", K::Number, &CalculationFields::backgroundText},
    {"計算閾値", "threshold", K::Number, &CalculationFields::thresholdText},
    {"年齢", "age", K::WholeNumber, &CalculationFields::ageText},
    {"性別", "sex", K::Sex, nullptr, &CalculationFields::sexItem},
    {"推定余命", "life_expectancy", K::Number, &CalculationFields::lifeExpectancyText},
    {"ヨウ素131 野菜(Bq/kg)", "iodine_vegetables", K::Number,
     &CalculationFields::iodineVegetablesText},
    {"ヨウ素131 水(Bq/kg)", "iodine_water", K::Number, &CalculationFields::iodineWaterText},
    {"セシウム137 野菜(Bq/kg)", "caesium_vegetables", K::Number,
     &CalculationFields::caesiumVegetablesText},
    {"セシウム137 水(Bq/kg)", "caesium_water", K::Number, &CalculationFields::caesiumWaterText},
    {"プルトニウム 野菜(Bq/kg)", "plutonium_vegetables", K::Number,
     &CalculationFields::plutoniumVegetablesText},
    {"プルトニウム 水(Bq/kg)", "plutonium_water", K::Number,
     &CalculationFields::plutoniumWaterText},
}};

constexpr std::array<const char*, 5> MethodAsciiNames{"none", "two-point", "half-life", "mix",
                                                      "two-point-mix"};
constexpr std::array<const char*, 5> DoseRateAsciiNames{"mSv/h", "uSv/h", "nSv/h", "uGy/h",
                                                        "nGy/h"};
constexpr std::array<const char*, 3> TimeAsciiNames{"hours", "days", "years"};
constexpr std::array<const char*, 2> SexAsciiNames{"male", "female"};

// Forms a spreadsheet user may type in a title that the window's titles write otherwise.
struct Variant {
    std::string_view from;
    std::string_view to;
};
constexpr Variant TitleVariants[] = {
    {"１", "1"}, {"２", "2"}, {"３", "3"}, {"（", "("}, {"）", ")"}, {"％", "%"}, {"\u3000", " "},
};

// A title with full-width digits, brackets and spaces in their ASCII forms and surrounding
// spaces removed, so that "核種1 半減期" and "核種１ 半減期" name the same column.
std::string normalisedTitle(std::string_view title) {
    std::string out;
    while (!title.empty()) {
        const auto variant =
            std::find_if(std::begin(TitleVariants), std::end(TitleVariants),
                         [&](const Variant& v) { return title.starts_with(v.from); });
        if (variant != std::end(TitleVariants)) {
            out += variant->to;
            title.remove_prefix(variant->from.size());
        } else {
            out += title.front();
            title.remove_prefix(1);
        }
    }
    const auto first = out.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

const InputColumn* columnTitled(std::string_view title) {
    const std::string key = normalisedTitle(title);
    for (const InputColumn& column : Columns)
        if (key == column.ascii || key == normalisedTitle(column.japanese))
            return &column;
    return nullptr;
}

} // namespace

std::span<const InputColumn> inputColumns() {
    return Columns;
}

const InputColumn& inputColumnNamed(std::string_view ascii) {
    const auto found = std::find_if(Columns.begin(), Columns.end(), [&](const InputColumn& column) {
        return ascii == column.ascii;
    });
    if (found == Columns.end())
        throw std::invalid_argument("no input column " + std::string(ascii));
    return *found;
}

ListNames listNamesOf(CellKind kind) {
    switch (kind) {
    case K::Method:
        return {calc::methodNames(), MethodAsciiNames};
    case K::DoseRateUnit:
        return {calc::doseRateUnitNames(), DoseRateAsciiNames};
    case K::TimeUnit:
        return {calc::timeUnitNames(), TimeAsciiNames};
    case K::Sex:
        return {calc::sexNames(), SexAsciiNames};
    case K::PassedThrough:
    case K::Number:
    case K::WholeNumber:
    case K::Date:
        break;
    }
    return {};
}

std::optional<int> listItemNamed(CellKind kind, std::string_view name) {
    const ListNames names = listNamesOf(kind);
    for (const auto& list : {names.japanese, names.ascii}) {
        const auto found =
            std::find_if(list.begin(), list.end(), [&](const char* item) { return name == item; });
        if (found != list.end())
            return static_cast<int>(found - list.begin());
    }
    return std::nullopt;
}

HeaderReading readHeader(std::span<const std::string> cells) {
    if (cells.empty() || (cells.size() == 1 && normalisedTitle(cells[0]).empty()))
        return {std::nullopt, "見出し行に列名がありません"};
    Header header;
    for (const std::string& title : cells) {
        const InputColumn* column = columnTitled(title);
        if (column == nullptr)
            return {std::nullopt, "見出し行: \"" + title + "\" という列はありません"};
        if (std::find(header.columns.begin(), header.columns.end(), column) != header.columns.end())
            return {std::nullopt, "見出し行: \"" + title + "\" の列が二つあります"};
        header.columns.push_back(column);
        header.titles.push_back(title);
    }
    return {std::move(header), {}};
}

} // namespace batch
