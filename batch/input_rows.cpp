#include "batch/input_rows.h"

#include "batch/row_reader.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace batch {
namespace {

constexpr std::size_t DetectionSampleSize = 1 << 16;

// "1 MiB", "64 KiB": a limit as messages name it.
std::string sizeText(std::size_t bytes) {
    constexpr std::size_t KiB = 1 << 10;
    constexpr std::size_t MiB = 1 << 20;
    if (bytes % MiB == 0)
        return std::to_string(bytes / MiB) + " MiB";
    return std::to_string(bytes / KiB) + " KiB";
}

bool holdsNul(const std::string& cell) {
    return cell.find('\0') != std::string::npos;
}

} // namespace

// The start of the input, kept to choose its encoding and then read again by the CSV reader.
class InputRows::SampledInput {
  public:
    explicit SampledInput(ReadBytes read) : read_(std::move(read)) {
        sample_.resize(DetectionSampleSize);
        std::size_t filled = 0;
        while (filled < sample_.size()) {
            const fallible::Result<std::size_t> got =
                read_(sample_.data() + filled, sample_.size() - filled);
            if (!got) {
                failure_ = got.error();
                break;
            }
            if (*got == 0) {
                complete_ = true;
                break;
            }
            filled += *got;
        }
        sample_.resize(filled);
    }

    std::string_view sample() const { return sample_; }
    // Bytes of the input skipped before the CSV reader's first.
    std::size_t skipped() const { return skipped_; }
    Encoding encoding(const std::optional<Encoding>& given) const {
        return given.value_or(detectEncoding(sample_, complete_));
    }
    void skipByteOrderMark() {
        if (std::string_view(sample_).starts_with(Utf8ByteOrderMark))
            offset_ = skipped_ = Utf8ByteOrderMark.size();
    }

    fallible::Result<std::size_t> readInto(char* buffer, std::size_t size) {
        if (offset_ < sample_.size()) {
            const std::size_t count = std::min(size, sample_.size() - offset_);
            std::memcpy(buffer, sample_.data() + offset_, count);
            offset_ += count;
            return count;
        }
        if (failure_)
            return fallible::Failure{*failure_};
        if (complete_)
            return std::size_t{0};
        return read_(buffer, size);
    }

  private:
    ReadBytes read_;
    std::string sample_;
    std::size_t offset_ = 0;
    std::size_t skipped_ = 0;
    bool complete_ = false;
    std::optional<std::string> failure_;
};

InputRows::InputRows(ReadBytes read, std::optional<Encoding> encoding)
    : input_(std::make_unique<SampledInput>(std::move(read))),
      encoding_(input_->encoding(encoding)),
      reader_([input = input_.get()](char* buffer, std::size_t size) {
          return input->readInto(buffer, size);
      }),
      decoder_(encoding_) {
    if (encoding_ == Encoding::Utf8)
        input_->skipByteOrderMark();
}

InputRows::~InputRows() = default;

fallible::Result<std::unique_ptr<InputRows>>
InputRows::open(ReadBytes read, std::optional<Encoding> encoding, const OtherColumns& other) {
    std::unique_ptr<InputRows> rows(new InputRows(std::move(read), encoding));
    if (looksLikeUtf16(rows->input_->sample()))
        return fallible::Failure{std::string(Utf16Refusal)};
    fallible::Result<Header> header = rows->readHeaderRecord(other);
    if (!header)
        return fallible::Failure{header.error()};
    rows->header_ = std::move(header).value();
    rows->reader_.setLimits({MaxCellBytes, MaxRowBytes, rows->header_.columns.size()});
    return rows;
}

fallible::Result<Header> InputRows::readHeaderRecord(const OtherColumns& other) {
    // Every title is kept, however many, so that a refusal names every unknown column; the
    // header's byte limit bounds them.
    // Past its limit the header is not read on: an input of no line ends (a device of endless
    // bytes, a file of gigabytes) is refused as soon as it passes.
    reader_.setLimits({MaxHeaderBytes, MaxHeaderBytes, CsvLimits::None, true});
    CsvRecord record;
    if (!reader_.next(record)) {
        if (fallible::Result<void> read = reader_.status(); !read)
            return fallible::Failure{read.error()};
        return fallible::Failure{"見出し行がありません"};
    }
    if (record.longRecord)
        return fallible::Failure{"見出し行が上限の " + sizeText(MaxHeaderBytes) +
                                 " を超えています"};
    for (std::string& cell : record.cells)
        if (fallible::Result<void> decoded = decoder_.decode(cell); !decoded)
            return fallible::Failure{"見出し行を" + decoded.error()};
    if (record.unclosedQuote)
        return fallible::Failure{"見出し行の引用符が閉じられていません"};
    if (std::any_of(record.cells.begin(), record.cells.end(), holdsNul))
        return fallible::Failure{"見出し行に NUL 文字があります"};
    return readHeader(record.cells, other);
}

bool InputRows::next(InputRow& row) {
    do {
        if (!reader_.next(row.record))
            return false;
        lastEndedInsideQuotes_ = row.record.unclosedQuote;
    } while (row.record.blank());
    row.record.start += input_->skipped();
    row.record.end += input_->skipped();
    row.checked = checkRecord(row.record);
    return true;
}

// Why a record cannot be read as a row, before its cells are read: it is not whole, past a limit,
// of the wrong width, or a cell holds a NUL byte or does not decode. Decodes the cells in place.
fallible::Result<void> InputRows::checkRecord(CsvRecord& record) {
    const auto rowError = [&](const std::string& complaint) {
        return fallible::Failure{rowLabel(record.number) + ": " + complaint};
    };
    const auto cellError = [&](std::size_t cell, const std::string& complaint) {
        return fallible::Failure{rowLabel(record.number) + " " + header_.titles[cell] + ": " +
                                 complaint};
    };
    if (record.unclosedQuote)
        return rowError("引用符が閉じられないまま入力が終わっています");
    // A cell past its limit is named before the row it makes too long.
    if (record.longField)
        return cellError(*record.longField,
                         "セルが上限の " + sizeText(MaxCellBytes) + " を超えています");
    if (record.longRecord)
        return rowError("行が上限の " + sizeText(MaxRowBytes) + " を超えています");
    if (record.fieldCount != header_.columns.size())
        return fallible::Failure{
            columnCountError(record.number, record.fieldCount, header_.columns.size())};
    for (std::size_t i = 0; i < record.cells.size(); ++i) {
        if (holdsNul(record.cells[i]))
            return cellError(i, "NUL 文字があります");
        if (fallible::Result<void> decoded = decoder_.decode(record.cells[i]); !decoded)
            return cellError(i, decoded.error());
    }
    return fallible::success();
}

} // namespace batch
