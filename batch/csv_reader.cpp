#include "batch/csv_reader.h"

#include <algorithm>

namespace batch {

CsvReader::CsvReader(ReadBytes read, std::size_t blockSize)
    : read_(std::move(read)), block_(std::max<std::size_t>(blockSize, 1)) {}

bool CsvReader::fill() {
    if (exhausted_)
        return false;
    const std::size_t got = read_(block_.data(), block_.size());
    if (got == 0) {
        exhausted_ = true;
        return false;
    }
    bytesRead_ += got;
    next_ = block_.data();
    end_ = next_ + got;
    return true;
}

bool CsvReader::atEnd() {
    return next_ == end_ && !fill();
}

std::string& CsvReader::startField() {
    if (used_ == fields_.size())
        fields_.emplace_back();
    std::string& field = fields_[used_++];
    field.clear();
    return field;
}

bool CsvReader::next(CsvRecord& record) {
    if (atEnd())
        return false;
    used_ = 0;
    record.number = ++records_;
    record.unclosedQuote = false;
    for (;;) {
        std::string& field = startField();
        if (!atEnd() && *next_ == '"') {
            ++next_;
            readQuoted(field, record);
            if (record.unclosedQuote)
                break;
        }
        if (!readPlain(field))
            break;
    }
    record.cells = std::span<std::string>(fields_.data(), used_);
    return true;
}

void CsvReader::readQuoted(std::string& field, CsvRecord& record) {
    for (;;) {
        if (atEnd()) {
            record.unclosedQuote = true;
            return;
        }
        const char* quote = std::find(next_, end_, '"');
        field.append(next_, quote);
        next_ = quote;
        if (quote == end_)
            continue;
        ++next_;
        // A doubled quote is a quote inside the field; a single one closes it.
        if (atEnd() || *next_ != '"')
            return;
        field += '"';
        ++next_;
    }
}

bool CsvReader::readPlain(std::string& field) {
    // Text after a closing quote, or a quote inside an unquoted field, is kept as it stands.
    static constexpr auto isSpecial = [](char c) { return c == ',' || c == '\n' || c == '\r'; };
    for (;;) {
        if (atEnd())
            return false;
        const char* stop = std::find_if(next_, end_, isSpecial);
        field.append(next_, stop);
        next_ = stop;
        if (stop == end_)
            continue;
        const char c = *next_++;
        if (c == ',')
            return true;
        if (c == '\r' && !atEnd() && *next_ == '\n')
            ++next_;
        return false;
    }
}

} // namespace batch
