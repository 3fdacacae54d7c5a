#include "calc/shown_results.h"

#include "calc/names.h"

#include <cstddef>

namespace calc {
namespace {

std::size_t slot(Output output) {
    return static_cast<std::size_t>(output);
}

} // namespace

ShownResults::ShownResults(const std::vector<FieldWrite>& writes) {
    for (const FieldWrite& write : writes) {
        ShownOutput& shown = outputs_.at(slot(write.output));
        switch (write.kind) {
        case FieldWrite::Kind::Text:
            shown.text = write.text;
            break;
        case FieldWrite::Kind::Verdict:
            shown.text = write.text;
            shown.colour = write.colour;
            break;
        case FieldWrite::Kind::Item:
            shown.item = write.item;
            break;
        case FieldWrite::Kind::Enable:
            shown.enabled = true;
            break;
        }
    }
}

const ShownOutput& ShownResults::operator[](Output output) const {
    return outputs_.at(slot(output));
}

std::optional<std::string_view> ShownResults::itemText(Output output) const {
    const std::optional<int> item = (*this)[output].item;
    if (!item)
        return std::nullopt;
    return itemName(itemNames(itemListOf(output)), *item);
}

bool ShownResults::written(Output output) const {
    const ShownOutput& shown = (*this)[output];
    return shown.text || shown.item || shown.enabled;
}

std::optional<std::string> lastText(const std::vector<FieldWrite>& writes, Output output) {
    return ShownResults(writes)[output].text;
}

std::optional<int> lastItem(const std::vector<FieldWrite>& writes, Output output) {
    return ShownResults(writes)[output].item;
}

} // namespace calc
