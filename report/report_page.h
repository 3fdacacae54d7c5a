#pragma once
// The report on paper: one painting of the report model on A4 portrait pages, used for the PDF
// (Qt's own PDF writer, fonts embedded) and for the printer alike.
#include "fallible/result.h"
#include "report/report.h"

#include <QString>

class QDateTime;
class QPagedPaintDevice;

namespace report {

// Sets A4 portrait with the report's margins.
void useReportPage(QPagedPaintDevice& device);

// The device would not be painted on: a printer that could not start or finish the job, a PDF
// writer that could not write. The callers word it for their own action.
struct DeviceRefused {};

// Paints the report onto the device's pages, starting a new page only when one is full.
fallible::Result<void, DeviceRefused> paintReport(QPagedPaintDevice& device, const Report& report);

// Writes the report as a PDF file. The PDF goes to a temporary file in the same folder that
// replaces `path` only once it is complete, so a failure never leaves a partial file under that
// name. A failure carries its reason, to be shown to the user.
fallible::Result<void, QString> savePdf(const QString& path, const Report& report);

// "halvenor-20240601-1005.pdf", or with the case's name as a file may hold it,
// "halvenor-山田 太郎-20240601-1005.pdf".
QString suggestedPdfName(const QDateTime& when, const QString& caseName = {});

} // namespace report
