#pragma once
// Collects the changes a calculation makes to the window's controls, in the order it makes them.
#include "calc/calculator.h"

#include <string>
#include <utility>
#include <vector>

namespace calc {

class WriteList {
public:
    explicit WriteList(std::vector<FieldWrite>& writes) : writes_(writes) {}

    void text(std::string field, std::string text, bool guarded = false)
    {
        writes_.push_back({std::move(field), FieldWrite::Kind::Text, std::move(text), -1, VerdictColour::WindowText,
                           guarded});
    }
    void item(std::string field, int item)
    {
        writes_.push_back({std::move(field), FieldWrite::Kind::Item, {}, item, VerdictColour::WindowText, false});
    }
    void enable(std::string field)
    {
        writes_.push_back({std::move(field), FieldWrite::Kind::Enable, {}, -1, VerdictColour::WindowText, false});
    }
    void verdict(std::string field, std::string text, VerdictColour colour)
    {
        writes_.push_back({std::move(field), FieldWrite::Kind::Verdict, std::move(text), -1, colour, false});
    }

private:
    std::vector<FieldWrite>& writes_;
};

} // namespace calc
