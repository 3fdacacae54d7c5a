#pragma once
// The program's look: Fusion, with flat one-pixel field frames and a narrower drop-down arrow so
// that every text fits its control at the designed sizes, on the light palette the designed
// colours were chosen for.
#include <QProxyStyle>

class WindowStyle : public QProxyStyle {
    Q_OBJECT
  public:
    WindowStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget = nullptr) const override;
    void polish(QWidget* widget) override;
    void unpolish(QWidget* widget) override;
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;
};

namespace window_style {

// Whether the user chose a style of their own (the -style option or QT_STYLE_OVERRIDE). Asked
// before QApplication is built, which takes the option out of the arguments.
bool userChoseStyle(int argc, const char* const* argv);

// The program's style, unless the user chose one, and in any case the light palette: the legend
// colours, the verdict and the graph are designed for a light window, and a dark desktop palette
// would leave them barely readable.
void useProgramLook(bool keepUsersStyle);

} // namespace window_style
