#pragma once
// What a calculation leaves shown: each output's last text, list item and colour after its writes
// are applied in order, as the window shows them. The report and the batch output read these.
#include "calc/field_write.h"
#include "calc/outputs.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace calc {

struct ShownOutput {
    std::optional<std::string> text;
    std::optional<int> item;
    bool enabled = false;
    VerdictColour colour = VerdictColour::WindowText;
};

class ShownResults {
  public:
    explicit ShownResults(const std::vector<FieldWrite>& writes);

    const ShownOutput& operator[](Output output) const;
    // The text of the list item an output selects ("μSV", "時間"), if the calculation chose one.
    std::optional<std::string_view> itemText(Output output) const;
    // Whether the calculation wrote the output at all.
    bool written(Output output) const;

  private:
    std::array<ShownOutput, OutputCount> outputs_{};
};

// The text or item last written to an output by a list of writes, if any.
std::optional<std::string> lastText(const std::vector<FieldWrite>& writes, Output output);
std::optional<int> lastItem(const std::vector<FieldWrite>& writes, Output output);

} // namespace calc
