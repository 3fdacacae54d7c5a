#include "batch/csv_reader.h"

#include <algorithm>

namespace batch {

CsvReader::CsvReader(ReadBytes read, std::size_t blockSize)
    : read_(std::move(read)), block_(std::max<std::size_t>(blockSize, 1)) {}

bool CsvReader::fill() {
    if (exhausted_)
        return false;
    const fallible::Result<std::size_t> got = read_(block_.data(), block_.size());
    if (!got || *got == 0) {
        if (!got)
            readFailure_ = got.error();
        exhausted_ = true;
        return false;
    }
    bytesRead_ += *got;
    next_ = block_.data();
    end_ = next_ + *got;
    return true;
}

bool CsvReader::atEnd() {
    return next_ == end_ && !fill();
}

fallible::Result<void> CsvReader::status() const {
    if (readFailure_)
        return fallible::Failure{*readFailure_};
    return fallible::success();
}

void CsvReader::startField(CsvRecord& record) {
    ++record.fieldCount;
    if (record.longRecord || used_ >= limits_.keptFields) {
        field_ = nullptr;
        return;
    }
    if (used_ == fields_.size())
        fields_.emplace_back();
    field_ = &fields_[used_++];
    field_->clear();
}

void CsvReader::take(CsvRecord& record, const char* from, const char* to) {
    const auto size = static_cast<std::size_t>(to - from);
    recordBytes_ += size;
    if (recordBytes_ > limits_.recordBytes) {
        record.longRecord = true;
        field_ = nullptr;
    } else if (field_ == nullptr) {
        return;
    } else if (field_->size() + size > limits_.fieldBytes) {
        // The field's start is kept, the same whatever the blocks the input came in.
        field_->append(from, limits_.fieldBytes - field_->size());
        if (!record.longField)
            record.longField = used_ - 1;
        field_ = nullptr;
    } else {
        field_->append(from, to);
    }
}

void CsvReader::countComma(CsvRecord& record) {
    if (++recordBytes_ > limits_.recordBytes)
        record.longRecord = true;
}

bool CsvReader::next(CsvRecord& record) {
    if (atEnd())
        return false;
    used_ = 0;
    recordBytes_ = 0;
    record = CsvRecord{};
    record.number = ++records_;
    record.start = position();
    for (;;) {
        startField(record);
        if (!atEnd() && *next_ == '"') {
            ++next_;
            readQuoted(record);
            if (record.unclosedQuote || stoppedAtLimit(record))
                break;
        }
        if (!readPlain(record) || stoppedAtLimit(record))
            break;
        countComma(record);
    }
    record.end = position();
    record.cells = std::span<std::string>(fields_.data(), used_);
    return true;
}

void CsvReader::readQuoted(CsvRecord& record) {
    static constexpr char Quote = '"';
    for (;;) {
        if (stoppedAtLimit(record))
            return;
        if (atEnd()) {
            record.unclosedQuote = true;
            return;
        }
        const char* quote = std::find(next_, end_, Quote);
        take(record, next_, quote);
        next_ = quote;
        if (quote == end_)
            continue;
        ++next_;
        // A doubled quote is a quote inside the field; a single one closes it.
        if (atEnd() || *next_ != Quote)
            return;
        take(record, &Quote, &Quote + 1);
        ++next_;
    }
}

bool CsvReader::readPlain(CsvRecord& record) {
    // Text after a closing quote, or a quote inside an unquoted field, is kept as it stands.
    static constexpr auto isSpecial = [](char c) { return c == ',' || c == '\n' || c == '\r'; };
    for (;;) {
        if (stoppedAtLimit(record) || atEnd())
            return false;
        const char* stop = std::find_if(next_, end_, isSpecial);
        take(record, next_, stop);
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
