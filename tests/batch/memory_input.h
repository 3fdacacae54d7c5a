#pragma once
// Input bytes from a string, handed out as a file would hand them, and output bytes gathered in
// one.
#include "batch/csv_reader.h"
#include "batch/result_writer.h"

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

inline batch::WriteBytes appendingTo(std::string& output) {
    return [&output](std::string_view bytes) {
        output += bytes;
        return fallible::success();
    };
}

} // namespace batchtest
