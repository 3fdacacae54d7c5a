#include "report/report_page.h"

#include "graph/painter.h"
#include "graph/picture.h"
#include "look/colours.h"
#include "look/fonts.h"

#include <QDateTime>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <array>

namespace report {
namespace {

// The page is laid out in tenths of a millimetre across the width inside the margins.
constexpr double PageWidth = 1800;
constexpr double ColumnGap = 60;
constexpr double ColumnWidth = (PageWidth - ColumnGap) / 2;
constexpr double CellGap = 30;
constexpr double BlockGap = 30;
constexpr int TextSize = 30;
constexpr int HeadingSize = 34;
constexpr int TitleSize = 56;
constexpr double LineHeight = 38;
constexpr double CanvasHeight = 400;
// The size of a section's text and the height of its lines: the sources and limitations, whose
// every figure and caveat must stand on the one page with the results, are in smaller print.
struct Print {
    int textSize;
    double lineHeight;
};
constexpr Print BodyPrint{TextSize, LineHeight};
constexpr Print SmallPrint{24, 30};
constexpr double CanvasWidth = CanvasHeight * graph::CanvasWidth / graph::CanvasHeight;
constexpr double RateLabelWidth = 160;

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

using look::reportFont;

// A value whose input did not read carries a mark; the note stands once under its section.
constexpr const char* NoteMark = "※";

std::array<QString, 4> cellsOf(const Row& row) {
    const QString value =
        qs(row.value) + (row.note.empty() ? QString() : QString::fromUtf8(NoteMark));
    return {qs(row.label), value, qs(row.unit), qs(row.natural.value_or(""))};
}

std::optional<std::string> noteOf(const Section& section) {
    for (const Row& row : section.rows) {
        if (!row.note.empty()) {
            return row.note;
        }
    }
    return std::nullopt;
}

// Paints blocks one under the other, turning the page when the next block does not fit.
class PagePainter {
  public:
    PagePainter(QPainter& painter, QPagedPaintDevice& device) : painter_(painter), device_(device) {
        const QRect area = painter.viewport();
        pageHeight_ = PageWidth * area.height() / area.width();
        painter_.setWindow(0, 0, static_cast<int>(PageWidth), static_cast<int>(pageHeight_));
    }

    void title(const Report& report) {
        painter_.setFont(reportFont(TitleSize, true));
        painter_.drawText(QPointF(0, y_ + TitleSize), qs(report.title));
        y_ += TitleSize * 1.6;
        if (report.caseLine) {
            painter_.setFont(reportFont(HeadingSize, true));
            painter_.drawText(QPointF(0, y_ + HeadingSize), qs(*report.caseLine));
            y_ += LineHeight * 1.4;
        }
        if (report.notice) {
            painter_.setFont(reportFont(HeadingSize, true));
            painter_.setPen(look::verdictColour(calc::VerdictColour::Red, Qt::black));
            painter_.drawText(QPointF(0, y_ + HeadingSize), qs(*report.notice));
            painter_.setPen(Qt::black);
            y_ += LineHeight * 1.4;
        }
    }

    void wideSection(const Section& section, Print print = BodyPrint) {
        const double height = sectionHeight(section, PageWidth, print);
        makeRoom(height);
        paintSection(section, 0, PageWidth, y_, print);
        y_ += height + BlockGap;
    }

    // The left sections stacked beside the right ones.
    void columns(const std::vector<const Section*>& left,
                 const std::vector<const Section*>& right) {
        const double height = std::max(stackHeight(left), stackHeight(right));
        makeRoom(height);
        paintStack(left, 0);
        paintStack(right, ColumnWidth + ColumnGap);
        y_ += height;
    }

    void chart(const Graph& chart) {
        const double height = HeadingSize * 1.6 + CanvasHeight + LineHeight * 3;
        makeRoom(height);
        heading(chart.title, 0, PageWidth, y_);
        const QRectF canvas(RateLabelWidth, y_ + HeadingSize * 1.6, CanvasWidth, CanvasHeight);
        paintPicture(chart, canvas);
        paintAxes(chart, canvas);
        y_ += height + BlockGap;
    }

  private:
    void makeRoom(double height) {
        if (y_ > 0 && y_ + height > pageHeight_) {
            device_.newPage();
            y_ = 0;
        }
    }

    double stackHeight(const std::vector<const Section*>& stack) const {
        double height = 0;
        for (const Section* section : stack) {
            height += sectionHeight(*section, ColumnWidth, BodyPrint) + BlockGap;
        }
        return height;
    }

    void paintStack(const std::vector<const Section*>& stack, double left) {
        double y = y_;
        for (const Section* section : stack) {
            paintSection(*section, left, ColumnWidth, y, BodyPrint);
            y += sectionHeight(*section, ColumnWidth, BodyPrint) + BlockGap;
        }
    }

    // Widths of the label, value, unit and natural columns: each as wide as its widest text.
    static std::array<double, 4> columnWidths(const Section& section, Print print) {
        const QFontMetricsF metrics(reportFont(print.textSize));
        std::array<double, 4> widths{};
        const auto widen = [&](const std::array<QString, 4>& cells) {
            for (std::size_t i = 0; i < cells.size(); ++i) {
                if (!cells[i].isEmpty()) {
                    widths[i] = std::max(widths[i], metrics.horizontalAdvance(cells[i]) + CellGap);
                }
            }
        };
        if (section.header.size() == 4) {
            widen({qs(section.header[0]), qs(section.header[1]), qs(section.header[2]),
                   qs(section.header[3])});
        }
        for (const Row& row : section.rows) {
            widen(cellsOf(row));
        }
        return widths;
    }

    // The value column takes what the label, unit and natural columns leave; a longer value
    // wraps onto further lines.
    static double valueWidth(const std::array<double, 4>& widths, double width) {
        constexpr double Narrowest = PageWidth / 10;
        return std::min(widths[1], std::max(Narrowest, width - widths[0] - widths[2] - widths[3]));
    }

    static double rowHeight(const Row& row, const std::array<double, 4>& widths, double width,
                            Print print) {
        const QFontMetricsF metrics(reportFont(print.textSize));
        const QRectF bounds = metrics.boundingRect(QRectF(0, 0, valueWidth(widths, width), 1e6),
                                                   Qt::TextWordWrap, qs(row.value));
        return std::max(print.lineHeight, bounds.height() + print.lineHeight - print.textSize);
    }

    static double sectionHeight(const Section& section, double width, Print print) {
        const std::array<double, 4> widths = columnWidths(section, print);
        double height = HeadingSize * 1.6 + (section.header.empty() ? 0 : print.lineHeight);
        for (const Row& row : section.rows) {
            height += rowHeight(row, widths, width, print);
        }
        return height + (noteOf(section) ? print.lineHeight : 0);
    }

    void heading(const std::string& text, double left, double width, double y) {
        painter_.setFont(reportFont(HeadingSize, true));
        painter_.drawText(QPointF(left, y + HeadingSize), qs(text));
        painter_.setPen(QPen(Qt::gray, 2));
        painter_.drawLine(QPointF(left, y + HeadingSize * 1.3),
                          QPointF(left + width, y + HeadingSize * 1.3));
        painter_.setPen(Qt::black);
    }

    void paintCells(const std::array<QString, 4>& cells, const std::array<double, 4>& widths,
                    double left, double width, double y, double height, Print print) {
        const double value = valueWidth(widths, width);
        const std::array<double, 4> lefts{left, left + widths[0], left + widths[0] + value,
                                          left + widths[0] + value + widths[2]};
        const std::array<double, 4> cellWidths{widths[0], value, widths[2], widths[3]};
        for (std::size_t i = 0; i < cells.size(); ++i) {
            painter_.drawText(QRectF(lefts[i], y + (print.lineHeight - print.textSize) / 2,
                                     cellWidths[i], height),
                              Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, cells[i]);
        }
    }

    void paintSection(const Section& section, double left, double width, double y, Print print) {
        heading(section.title, left, width, y);
        y += HeadingSize * 1.6;
        const std::array<double, 4> widths = columnWidths(section, print);
        if (section.header.size() == 4) {
            painter_.setFont(reportFont(print.textSize, true));
            paintCells({qs(section.header[0]), qs(section.header[1]), qs(section.header[2]),
                        qs(section.header[3])},
                       widths, left, width, y, print.lineHeight, print);
            y += print.lineHeight;
        }
        for (const Row& row : section.rows) {
            const double height = rowHeight(row, widths, width, print);
            painter_.setFont(
                reportFont(print.textSize, row.colour != calc::VerdictColour::WindowText));
            painter_.setPen(look::verdictColour(row.colour, Qt::black));
            paintCells(cellsOf(row), widths, left, width, y, height, print);
            painter_.setPen(Qt::black);
            y += height;
        }
        if (const std::optional<std::string> note = noteOf(section)) {
            painter_.setFont(reportFont(print.textSize));
            painter_.drawText(
                QRectF(left, y + (print.lineHeight - print.textSize) / 2, width, print.lineHeight),
                Qt::AlignLeft | Qt::AlignTop, QString::fromUtf8(NoteMark) + qs(*note));
        }
    }

    // The window's picture drawn in canvas pixels, scaled onto the page as vectors.
    void paintPicture(const Graph& chart, const QRectF& canvas) {
        graph::ColumnTables tables;
        const graph::Picture picture =
            graph::composePicture(chart.model, chart.method, chart.columnsPerYear, tables);
        painter_.save();
        painter_.setClipRect(canvas);
        painter_.translate(canvas.topLeft());
        painter_.scale(canvas.width() / graph::CanvasWidth, canvas.height() / graph::CanvasHeight);
        graph::drawPicture(painter_, picture, painter_.deviceTransform().m11());
        painter_.restore();
    }

    void paintAxes(const Graph& chart, const QRectF& canvas) {
        constexpr double TickLength = 15;
        painter_.setPen(QPen(Qt::black, 3));
        painter_.drawLine(canvas.bottomLeft(), canvas.bottomRight());
        painter_.drawLine(canvas.bottomLeft(), canvas.topLeft());
        painter_.setFont(reportFont(TextSize));
        for (const Tick& tick : chart.time.ticks) {
            const double x = canvas.left() + tick.position * canvas.width();
            painter_.drawLine(QPointF(x, canvas.bottom()),
                              QPointF(x, canvas.bottom() + TickLength));
            painter_.drawText(QRectF(x - 150, canvas.bottom() + TickLength, 300, LineHeight),
                              Qt::AlignHCenter | Qt::AlignTop, qs(tick.label));
        }
        for (const Tick& tick : chart.rate.ticks) {
            const double y = canvas.bottom() - tick.position * canvas.height();
            painter_.drawLine(QPointF(canvas.left() - TickLength, y), QPointF(canvas.left(), y));
            painter_.drawText(
                QRectF(0, y - LineHeight / 2, canvas.left() - TickLength - 8, LineHeight),
                Qt::AlignRight | Qt::AlignVCenter, qs(tick.label));
        }
        painter_.drawText(QRectF(canvas.left(), canvas.bottom() + TickLength + LineHeight,
                                 canvas.width(), LineHeight),
                          Qt::AlignHCenter | Qt::AlignTop, qs(chart.time.title));
        painter_.drawText(QPointF(canvas.right() + 20, canvas.top() + TextSize),
                          qs(chart.rate.title));
        paintLegend(QPointF(canvas.right() + 20, canvas.top() + LineHeight * 2));
    }

    // The colours of the window's legend labels.
    void paintLegend(QPointF at) {
        const std::pair<QColor, const char*> entries[] = {
            {QColor(look::TotalLine), "総量"},
            {QColor(look::Nuclide1Line), "核種１"},
            {QColor(look::Nuclide2Line), "核種2"},
            {QColor(look::BackgroundLine), "自然放射線"},
            {QColor(look::ExtinctionMark), "放射能消滅基準時間"},
        };
        for (const auto& [colour, name] : entries) {
            painter_.setPen(QPen(colour, 6));
            painter_.drawLine(at + QPointF(0, -TextSize / 3.0), at + QPointF(50, -TextSize / 3.0));
            painter_.setPen(Qt::black);
            painter_.drawText(at + QPointF(65, 0), QString::fromUtf8(name));
            at.ry() += LineHeight;
        }
    }

    QPainter& painter_;
    QPagedPaintDevice& device_;
    double pageHeight_ = 0;
    double y_ = 0;
};

} // namespace

void useReportPage(QPagedPaintDevice& device) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
}

fallible::Result<void, DeviceRefused> paintReport(QPagedPaintDevice& device, const Report& report) {
    QPainter painter;
    if (!painter.begin(&device)) {
        return fallible::Failure{DeviceRefused{}};
    }
    PagePainter page(painter, device);
    page.title(report);
    std::vector<const Section*> left;
    std::vector<const Section*> right;
    for (const Section& section : report.sections) {
        if (section.placement == Placement::Left) {
            left.push_back(&section);
        } else if (section.placement == Placement::Right) {
            right.push_back(&section);
        }
    }
    bool columnsPainted = false;
    for (const Section& section : report.sections) {
        if (section.placement == Placement::Wide) {
            page.wideSection(section);
        } else if (!columnsPainted) {
            page.columns(left, right);
            columnsPainted = true;
        }
    }
    if (report.graph) {
        page.chart(*report.graph);
    }
    page.wideSection(report.sources, SmallPrint);
    if (!painter.end()) {
        return fallible::Failure{DeviceRefused{}};
    }
    return {};
}

fallible::Result<void, QString> savePdf(const QString& path, const Report& report) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return fallible::Failure{file.errorString()};
    }
    bool painted = false;
    {
        // The writer lets go of the file before the file is committed or given up.
        QPdfWriter writer(&file);
        writer.setTitle(
            qs(report.caseLine ? report.title + " - " + *report.caseLine : report.title));
        writer.setCreator(QStringLiteral("Halvenor"));
        useReportPage(writer);
        painted = paintReport(writer, report).ok();
    }
    if (!painted) {
        file.cancelWriting();
        return fallible::Failure{QStringLiteral("PDF を作れませんでした")};
    }
    if (!file.commit()) {
        return fallible::Failure{file.errorString()};
    }
    return {};
}

QString suggestedPdfName(const QDateTime& when, const QString& caseName) {
    const QString name = caseName.isEmpty() ? QString() : caseName + QLatin1Char('-');
    return QStringLiteral("halvenor-") + name +
           when.toString(QStringLiteral("yyyyMMdd-HHmm'.pdf'"));
}

} // namespace report
