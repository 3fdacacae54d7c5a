#pragma once
// The report on paper: one painting of the report model on A4 portrait pages, used for the PDF
// (Qt's own PDF writer, fonts embedded) and for the printer alike.
#include "report/report.h"

#include <QString>

#include <optional>

class QDateTime;
class QPagedPaintDevice;

namespace report {

// Sets A4 portrait with the report's margins.
void useReportPage(QPagedPaintDevice& device);

// Paints the report onto the device's pages, starting a new page only when one is full. False
// when the device cannot be painted on.
bool paintReport(QPagedPaintDevice& device, const Report& report);

// Writes the report as a PDF file. The PDF goes to a temporary file in the same folder that
// replaces `path` only once it is complete, so a failure never leaves a partial file under that
// name. Returns the reason on failure.
std::optional<QString> savePdf(const QString& path, const Report& report);

// "halvenor-20240601-1005.pdf".
QString suggestedPdfName(const QDateTime& when);

} // namespace report
