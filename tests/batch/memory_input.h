#pragma once
// Input bytes from a string, handed out as a file would hand them.
#include "batch/csv_reader.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace batchtest {

inline batch::ReadBytes memoryInput(std::string bytes) {
    auto state = std::make_shared<std::pair<std::string, std::size_t>>(std::move(bytes), 0);
    return [state](char* buffer, std::size_t size) {
        auto& [text, offset] = *state;
        const std::size_t count = std::min(size, text.size() - offset);
        std::memcpy(buffer, text.data() + offset, count);
        offset += count;
        return count;
    };
}

} // namespace batchtest
