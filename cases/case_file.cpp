#include "cases/case_file.h"

#include "batch/input_file.h"
#include "batch/input_rows.h"

#include <memory>
#include <span>

namespace cases {
namespace {

constexpr char CellEnd = '\0';

std::string packed(std::span<const std::string> cells) {
    std::string out;
    for (const std::string& cell : cells) {
        out += cell;
        out += CellEnd;
    }
    return out;
}

std::vector<std::string> unpacked(const std::string& cells) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t end = cells.find(CellEnd); end != std::string::npos;
         end = cells.find(CellEnd, start)) {
        out.emplace_back(cells, start, end - start);
        start = end + 1;
    }
    return out;
}

} // namespace

fallible::Result<CaseFile> CaseFile::read(const std::string& path) {
    fallible::Result<std::unique_ptr<batch::InputFile>> file =
        batch::InputFile::open(path, batch::InputUse::RegularFile);
    if (!file)
        return fallible::Failure{file.error()};
    return readFrom(file.value()->reader());
}

fallible::Result<CaseFile> CaseFile::readFrom(const batch::ReadBytes& bytes) {
    fallible::Result<std::unique_ptr<batch::InputRows>> opened =
        batch::InputRows::open(bytes, std::nullopt);
    if (!opened)
        return fallible::Failure{opened.error()};
    batch::InputRows& input = *opened.value();
    CaseFile file;
    file.header_ = input.header();
    file.encoding_ = input.encoding();
    batch::InputRow row;
    while (input.next(row)) {
        CaseRow listed;
        listed.number = row.record.number;
        if (row.checked) {
            listed.id = idOf(file.header_, row.record.cells);
            listed.cells = packed(row.record.cells);
        } else {
            listed.checked = fallible::Failure{row.checked.error()};
        }
        file.rows_.push_back(std::move(listed));
    }
    if (fallible::Result<void> status = input.status(); !status)
        return fallible::Failure{status.error()};
    return file;
}

fallible::Result<batch::RowReading> CaseFile::readRow(const CaseRow& row,
                                                      std::chrono::year_month_day today) const {
    if (!row.checked)
        return fallible::Failure{row.checked.error()};
    batch::RowReading reading;
    const batch::RowReader reader(header_, today);
    if (fallible::Result<void> rowRead = reader.read(unpacked(row.cells), row.number, reading);
        !rowRead)
        return fallible::Failure{rowRead.error()};
    return reading;
}

} // namespace cases
