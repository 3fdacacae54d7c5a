#include "batch/columns.h"

#include "calc/names.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

namespace batch {
namespace {

CellKind cellKindOf(calc::InputKind kind) {
    switch (kind) {
    case calc::InputKind::Number:
    case calc::InputKind::Amount:
        break;
    case calc::InputKind::WholeNumber:
        return CellKind::WholeNumber;
    case calc::InputKind::List:
        return CellKind::List;
    case calc::InputKind::DayOffset:
    case calc::InputKind::OptionalDayOffset:
        return CellKind::Date;
    case calc::InputKind::Option:
        return CellKind::Option;
    }
    return CellKind::Number;
}

std::vector<InputColumn> columnsOfTheInputs() {
    std::vector<InputColumn> columns{{"ID", "id", CellKind::PassedThrough}};
    for (const calc::InputDescription& input : calc::Inputs)
        columns.push_back({input.title, input.batchName, cellKindOf(input.kind), &input});
    return columns;
}

const std::vector<InputColumn>& allColumns() {
    static const std::vector<InputColumn> columns = columnsOfTheInputs();
    return columns;
}

constexpr std::array<const char*, 5> MethodAsciiNames{"none", "two-point", "half-life", "mix",
                                                      "two-point-mix"};
constexpr std::array<const char*, 5> DoseRateAsciiNames{"mSv/h", "uSv/h", "nSv/h", "uGy/h",
                                                        "nGy/h"};
constexpr std::array<const char*, 3> TimeAsciiNames{"hours", "days", "years"};
constexpr std::array<const char*, 2> SexAsciiNames{"male", "female"};
constexpr std::array<const char*, 2> FoodCoefficientAsciiNames{"adult", "by_age"};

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

// The cells of columns that are no input of the calculation.
constexpr InputColumn KeptColumn{"", "", CellKind::Kept};
constexpr InputColumn UnnamedColumn{"", "", CellKind::Unnamed};

// A text's characters, so that a Japanese character counts as one edit, not three bytes. The
// header has been decoded to UTF-8; a byte that starts no character counts as one of its own.
std::u32string characters(std::string_view text) {
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        std::size_t taken = 1;
        for (; taken < length && i + taken < text.size(); ++taken)
            c = (c << 6) | (static_cast<unsigned char>(text[i + taken]) & 0x3F);
        out += c;
        i += taken;
    }
    return out;
}

// The fewest characters inserted, removed or replaced that turn one text into the other.
std::size_t editDistance(std::u32string_view from, std::u32string_view to) {
    std::vector<std::size_t> previous(to.size() + 1);
    std::vector<std::size_t> current(to.size() + 1);
    for (std::size_t j = 0; j <= to.size(); ++j)
        previous[j] = j;
    for (std::size_t i = 1; i <= from.size(); ++i) {
        current[0] = i;
        for (std::size_t j = 1; j <= to.size(); ++j) {
            const std::size_t replace = previous[j - 1] + (from[i - 1] == to[j - 1] ? 0 : 1);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, replace});
        }
        std::swap(previous, current);
    }
    return previous[to.size()];
}

// A name a header may use, as it is compared and as a message suggests it.
struct AcceptedName {
    std::u32string compared; // the normalised title or the ASCII name
    const char* shown;
};

std::vector<AcceptedName> acceptedNames() {
    std::vector<AcceptedName> names;
    for (const InputColumn& column : allColumns()) {
        names.push_back({characters(column.ascii), column.ascii});
        names.push_back({characters(normalisedTitle(column.japanese)), column.japanese});
    }
    return names;
}

// A typo is taken for a name when at most a third of the longer of the two differs, and always
// when one character does: "agee" for age, "年令" for 年齢, but not "weight" for age.
bool closeEnough(std::size_t distance, std::size_t longer) {
    return distance <= std::max<std::size_t>(1, longer / 3);
}

// The accepted name nearest an unknown title, the first in column order among equals; nothing
// when none is close.
std::optional<const char*> nearestName(std::string_view title) {
    static const std::vector<AcceptedName> names = acceptedNames();
    const std::u32string typed = characters(normalisedTitle(title));
    std::optional<const char*> nearest;
    std::size_t nearestDistance = 0;
    for (const AcceptedName& name : names) {
        const std::size_t longer = std::max(typed.size(), name.compared.size());
        const std::size_t shorter = std::min(typed.size(), name.compared.size());
        // No fewer edits than the lengths differ by: a long title is not compared at all.
        if (!closeEnough(longer - shorter, longer))
            continue;
        const std::size_t distance = editDistance(typed, name.compared);
        if (closeEnough(distance, longer) && (!nearest || distance < nearestDistance)) {
            nearest = name.shown;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// "ID / id、計算方法 / method、…": every column a header may name, in column order.
std::string acceptedColumnsText() {
    std::string text;
    for (const InputColumn& column : allColumns()) {
        if (!text.empty())
            text += "、";
        text += std::string(column.japanese) + " / " + column.ascii;
    }
    return text;
}

std::string quoted(std::string_view title) {
    return "\"" + std::string(title) + "\"";
}

// What is wrong with a header, gathered over all its titles so that one message names it all.
// Each title is named once however often it is repeated.
class HeaderFaults {
  public:
    explicit HeaderFaults(bool keepOffered) : keepOffered_(keepOffered) {}

    void unknown(const std::string& title) {
        if (!unknownSeen_.insert(title).second)
            return;
        unknown_ += (unknown_.empty() ? "" : "、") + quoted(title);
        if (const std::optional<const char*> nearest = nearestName(title))
            unknown_ += std::string(" (近いのは ") + *nearest + ")";
    }
    void repeated(const std::string& title) {
        if (repeatedSeen_.insert(title).second)
            repeated_ += (repeated_.empty() ? "" : "、") + quoted(title);
    }
    void keptMissing(const std::string& title) {
        keptMissing_ += (keptMissing_.empty() ? "" : "、") + quoted(title);
    }
    bool empty() const { return unknown_.empty() && repeated_.empty() && keptMissing_.empty(); }

    // "見出し行: "agee" (近いのは age)、"weight" という列はありません。"年齢" の列が二つあります。
    // 使える列: ID / id、…"
    std::string message() const {
        std::vector<std::string> sentences;
        if (!unknown_.empty())
            sentences.push_back(unknown_ + " という列はありません");
        if (!repeated_.empty())
            sentences.push_back(repeated_ + " の列が二つあります");
        if (!keptMissing_.empty())
            sentences.push_back("--keep の " + keptMissing_ + " という列がありません");
        if (!unknown_.empty() && keepOffered_)
            sentences.push_back("計算の入力でない列は --keep 列名 で出力に写せます");
        if (!unknown_.empty())
            sentences.push_back("使える列: " + acceptedColumnsText());
        std::string text = "見出し行: ";
        for (std::size_t i = 0; i < sentences.size(); ++i)
            text += (i == 0 ? "" : "。") + sentences[i];
        return text;
    }

  private:
    bool keepOffered_;
    std::string unknown_;
    std::string repeated_;
    std::string keptMissing_;
    std::set<std::string> unknownSeen_;
    std::set<std::string> repeatedSeen_;
};

// Which of the kept columns a title names.
std::optional<std::size_t> keptIndex(std::span<const std::string> kept, std::string_view title) {
    const std::string key = normalisedTitle(title);
    for (std::size_t k = 0; k < kept.size(); ++k)
        if (normalisedTitle(kept[k]) == key)
            return k;
    return std::nullopt;
}

} // namespace

std::span<const InputColumn> inputColumns() {
    return allColumns();
}

const InputColumn* inputColumnTitled(std::string_view title) {
    const std::string key = normalisedTitle(title);
    for (const InputColumn& column : allColumns())
        if (key == column.ascii || key == normalisedTitle(column.japanese))
            return &column;
    return nullptr;
}

ListNames listNamesOf(calc::ItemList list) {
    switch (list) {
    case calc::ItemList::Method:
        return {calc::methodNames(), MethodAsciiNames};
    case calc::ItemList::DoseRate:
        return {calc::doseRateUnitNames(), DoseRateAsciiNames};
    case calc::ItemList::HalfLife:
        return {calc::timeUnitNames(), TimeAsciiNames};
    case calc::ItemList::Sex:
        return {calc::sexNames(), SexAsciiNames};
    case calc::ItemList::FoodCoefficients:
        return {calc::foodCoefficientNames(), FoodCoefficientAsciiNames};
    case calc::ItemList::None:
    case calc::ItemList::ResultRate:
    case calc::ItemList::Dose:
        break;
    }
    return {};
}

std::optional<int> listItemNamed(calc::ItemList list, std::string_view name) {
    const ListNames names = listNamesOf(list);
    for (const auto& list : {names.japanese, names.ascii}) {
        const auto found =
            std::find_if(list.begin(), list.end(), [&](const char* item) { return name == item; });
        if (found != list.end())
            return static_cast<int>(found - list.begin());
    }
    return std::nullopt;
}

fallible::Result<Header> readHeader(std::span<const std::string> cells, const OtherColumns& other) {
    // Spreadsheets save columns that once held something as untitled ones after the last title.
    const auto lastTitle = std::find_if(cells.rbegin(), cells.rend(), [](const std::string& title) {
        return !normalisedTitle(title).empty();
    });
    const auto titled = static_cast<std::size_t>(cells.rend() - lastTitle);
    if (titled == 0)
        return fallible::Failure{"見出し行に列名がありません"};
    const std::size_t notFound = cells.size();
    Header header;
    header.kept.assign(other.kept.size(), notFound);
    HeaderFaults faults(other.keepOffered);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::string& title = cells[i];
        header.titles.push_back(title);
        if (i >= titled) {
            header.columns.push_back(&UnnamedColumn);
        } else if (const auto kept = keptIndex(other.kept, title)) {
            if (header.kept[*kept] != notFound)
                faults.repeated(title);
            header.kept[*kept] = i;
            header.columns.push_back(&KeptColumn);
        } else {
            const InputColumn* column = inputColumnTitled(title);
            if (column == nullptr)
                faults.unknown(title);
            else if (std::find(header.columns.begin(), header.columns.end(), column) !=
                     header.columns.end())
                faults.repeated(title);
            header.columns.push_back(column);
        }
    }
    for (std::size_t k = 0; k < other.kept.size(); ++k)
        if (header.kept[k] == notFound)
            faults.keptMissing(other.kept[k]);
    if (!faults.empty())
        return fallible::Failure{faults.message()};
    return header;
}

std::string idOf(const Header& header, std::span<const std::string> cells) {
    for (std::size_t i = 0; i < header.columns.size() && i < cells.size(); ++i)
        if (header.columns[i]->kind == CellKind::PassedThrough)
            return cells[i];
    return {};
}

} // namespace batch
