#include "app/window_style.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QStyleFactory>
#include <QStyleOption>

#include <cstring>

namespace {

// Wide enough for the arrow Fusion draws (8 pixels) with room on either side; Fusion's own
// arrow area would leave a 65-pixel unit list too little room for "μGy/h".
constexpr int ComboArrowWidth = 16;
constexpr int ComboFrame = 2;

// Four one-pixel edges as fills: crisp at any scale, and far cheaper to draw than the rounded
// outline Fusion strokes for every field the calculation rewrites.
void drawFlatFrame(QPainter* painter, const QRect& r, const QColor& colour) {
    painter->fillRect(QRect(r.left(), r.top(), r.width(), 1), colour);
    painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
    painter->fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), colour);
    painter->fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), colour);
}

void drawFieldPanel(const QStyleOption* option, QPainter* painter) {
    painter->fillRect(option->rect, option->palette.base());
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (frame == nullptr || frame->lineWidth <= 0) {
        return;
    }
    // Fusion's outline colours: the window colour darkened, the highlight for the focused field.
    const QColor colour = option->state & QStyle::State_HasFocus
                              ? option->palette.highlight().color().darker(125)
                              : option->palette.window().color().darker(140);
    drawFlatFrame(painter, option->rect, colour);
}

// The light palette the designed colours were chosen for, with every colour set explicitly: a
// colour left unset would be taken from the desktop's palette, dark on a dark desktop, and so
// would every colour of Fusion's own palette, which follows the desktop's.
QPalette lightPalette() {
    const QColor window(239, 239, 239);
    QPalette light(window, window); // black text on white fields, the rest derived from the grey
    const QColor highlight(48, 140, 198);
    light.setColor(QPalette::Active, QPalette::Highlight, highlight);
    light.setColor(QPalette::Inactive, QPalette::Highlight, highlight);
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colourRole = static_cast<QPalette::ColorRole>(role);
            light.setBrush(group, colourRole, light.brush(group, colourRole));
        }
    }
    return light;
}

bool isStyleOption(const char* argument) {
    for (const char* option : {"-style", "--style"}) {
        const std::size_t length = std::strlen(option);
        if (std::strncmp(argument, option, length) == 0 &&
            (argument[length] == '\0' || argument[length] == '=')) {
            return true;
        }
    }
    return false;
}

} // namespace

WindowStyle::WindowStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void WindowStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
    if (element == PE_PanelLineEdit) {
        drawFieldPanel(option, painter);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

QRect WindowStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                  SubControl subControl, const QWidget* widget) const {
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (control != CC_ComboBox || combo == nullptr || combo->editable) {
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    }
    const QRect r = option->rect;
    QRect part;
    switch (subControl) {
    case SC_ComboBoxArrow:
        part = QRect(r.right() - ComboFrame - ComboArrowWidth + 1, r.top() + ComboFrame,
                     ComboArrowWidth, r.height() - 2 * ComboFrame);
        break;
    case SC_ComboBoxEditField:
        part = QRect(r.left() + ComboFrame, r.top() + ComboFrame,
                     r.width() - 2 * ComboFrame - ComboArrowWidth, r.height() - 2 * ComboFrame);
        break;
    default:
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    }
    return visualRect(option->direction, r, part);
}

// A field's panel covers every pixel of it, so nothing behind a field is painted when the
// calculation rewrites it (for the food results, the group box's frame).
void WindowStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    if (qobject_cast<QLineEdit*>(widget) != nullptr) {
        widget->setAttribute(Qt::WA_OpaquePaintEvent);
    }
}

void WindowStyle::unpolish(QWidget* widget) {
    if (qobject_cast<QLineEdit*>(widget) != nullptr) {
        widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
    }
    QProxyStyle::unpolish(widget);
}

namespace window_style {

bool userChoseStyle(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        if (isStyleOption(argv[i])) {
            return true;
        }
    }
    return !qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE");
}

void useProgramLook(bool keepUsersStyle) {
    if (!keepUsersStyle && qobject_cast<const WindowStyle*>(QApplication::style()) == nullptr) {
        QApplication::setStyle(new WindowStyle); // the application owns it
    }
    QApplication::setPalette(lightPalette());
}

} // namespace window_style
