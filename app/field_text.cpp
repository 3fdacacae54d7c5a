#include "app/field_text.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <cmath>

namespace {

constexpr const char* OwnToolTipProperty = "ownToolTip";

// Qt's line edit starts its text this far inside the contents rectangle.
constexpr int LineEditIndent = 2;

int textRoom(const QLineEdit* field) {
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth,
                                                                       &option, field)
                                         : 0;
    const QRect contents = field->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, field)
                               .marginsRemoved(field->textMargins());
    return contents.width() - LineEditIndent;
}

bool isAscii(const QString& text) {
    for (const QChar character : text) {
        if (character.unicode() > 0x7e) {
            return false;
        }
    }
    return true;
}

// The widest printable ASCII character of a font, measured once per font: a text of n such
// characters is never wider than n of them, so the numbers the program writes mostly need no
// shaping, which would cost more than the rest of a write.
qreal widestAsciiAdvance(const QFont& font) {
    static QFont measured;
    static qreal widest = -1;
    if (widest < 0 || font != measured) {
        const QFontMetricsF metrics(font);
        widest = 0;
        for (char16_t code = 0x20; code <= 0x7e; ++code) {
            widest = std::max(widest, metrics.horizontalAdvance(QChar(code)));
        }
        measured = font;
    }
    return widest;
}

// Whether the field shows `text` whole from its start, measured with the field's font against the
// room its style gives the text.
bool fieldShowsWhole(const QLineEdit* field, const QString& text) {
    const int room = textRoom(field);
    if (isAscii(text) && text.size() * widestAsciiAdvance(field->font()) <= room) {
        return true;
    }
    return std::ceil(QFontMetricsF(field->font()).horizontalAdvance(text)) <= room;
}

} // namespace

void setOwnToolTip(QWidget* control, const QString& tip) {
    control->setProperty(OwnToolTipProperty, tip);
    control->setToolTip(tip);
}

void writeFieldText(QLineEdit* field, const QString& text) {
    // Rewriting the same text would raise no change either, but would lay the text out again:
    // most of what a pointer move over the graph costs.
    if (field->text() == text) {
        field->setCursorPosition(0);
        return;
    }
    field->setText(text);
    field->setCursorPosition(0);
    const QString own = field->property(OwnToolTipProperty).toString();
    const QString tip = fieldShowsWhole(field, text) ? own
                        : own.isEmpty()              ? text
                                                     : text + QStringLiteral("\n\n") + own;
    if (field->toolTip() != tip) {
        field->setToolTip(tip);
    }
}

void writeLabelText(QLabel* label, const QString& text) {
    if (label->text() == text) {
        return;
    }
    label->setText(text);
    const int needed = label->sizeHint().width();
    if (needed > label->width()) {
        label->resize(needed, label->height());
    }
}
