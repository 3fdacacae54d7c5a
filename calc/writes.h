#pragma once
// Collects the changes a calculation makes to its outputs, in the order it makes them.
#include "calc/field_write.h"

#include <string>
#include <utility>
#include <vector>

namespace calc {

class WriteList {
  public:
    explicit WriteList(std::vector<FieldWrite>& writes) : writes_(writes) {}

    void text(Output output, std::string text, bool guarded = false) {
        writes_.push_back({output, FieldWrite::Kind::Text, std::move(text), -1,
                           VerdictColour::WindowText, guarded});
    }
    void item(Output output, int item) {
        writes_.push_back(
            {output, FieldWrite::Kind::Item, {}, item, VerdictColour::WindowText, false});
    }
    void enable(Output output) {
        writes_.push_back(
            {output, FieldWrite::Kind::Enable, {}, -1, VerdictColour::WindowText, false});
    }
    void verdict(Output output, std::string text, VerdictColour colour) {
        writes_.push_back({output, FieldWrite::Kind::Verdict, std::move(text), -1, colour, false});
    }

  private:
    std::vector<FieldWrite>& writes_;
};

} // namespace calc
