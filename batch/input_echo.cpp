#include "batch/input_echo.h"

#include "batch/input_cells.h"
#include "batch/result_writer.h"
#include "calc/inputs.h"

namespace batch {

std::vector<std::string> inputEchoColumnNames() {
    std::vector<std::string> names;
    for (const calc::InputDescription& input : calc::Inputs)
        names.push_back(std::string("input:") + input.batchName);
    return names;
}

void appendInputsRead(std::string& out, const calc::ExposureInputs& read,
                      std::chrono::year_month_day today) {
    for (const calc::InputDescription& input : calc::Inputs) {
        out += ',';
        // A value no cell holds, which no row of a batch reads, is left empty.
        const fallible::Result<std::string> cell = valueCell(input, read, today);
        appendCsvField(out, cell ? *cell : std::string());
    }
}

} // namespace batch
