#include "app/main_window.h"

#include "app/desktop_services.h"
#include "app/field_text.h"
#include "app/internal_error.h"
#include "app/project_pages.h"
#include "app/unread_marks.h"
#include "app/window_builder.h"
#include "app/window_layout.h"
#include "calc/inputs.h"
#include "graph/graph_view.h"
#include "look/fonts.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QStringList>
#include <QTextDocument>

#include <exception>
#include <variant>

namespace {

constexpr QSize DesignedClientSize(855, 548);
constexpr QRect MemoPlace(92, 432, 761, 112);
// Below the design's client area, which they lengthen: the line of dates, then the plain answer's
// strip.
constexpr int DatesLineHeight = 20;
constexpr QRect AnswerPlace(4, DesignedClientSize.height() + DatesLineHeight + 2, 849, 92);
constexpr int AnswerMargin = 4;
constexpr QSize ClientSize(855, AnswerPlace.y() + AnswerPlace.height() + AnswerMargin);

QString fromUtf8(const char* text) {
    return QString::fromUtf8(text);
}

QStringList itemList(layout::Items items) {
    QStringList list;
    for (const char* text : layout::itemTexts(items)) {
        list << fromUtf8(text);
    }
    return list;
}

void colourLabel(QLabel* label, QRgb colour, bool bold) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(colour));
    label->setPalette(palette);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
}

// Radio items stand one under the other below the group's caption, sharing its height evenly.
QButtonGroup* fillRadioGroup(QGroupBox* box, const layout::Control& spec) {
    auto* buttons = new QButtonGroup(box);
    const QStringList items = itemList(spec.items);
    constexpr int CaptionHeight = 14;
    const int rowHeight = (spec.place.height - CaptionHeight - 2) / static_cast<int>(items.size());
    for (int i = 0; i < items.size(); ++i) {
        auto* radio = new QRadioButton(items[i], box);
        radio->setObjectName(QStringLiteral("%1_%2").arg(fromUtf8(spec.name)).arg(i));
        radio->setGeometry(6, CaptionHeight + i * rowHeight, spec.place.width - 8, rowHeight);
        radio->setChecked(i == spec.item);
        buttons->addButton(radio, i);
    }
    return buttons;
}

QWidget* createControl(const layout::Control& spec, QWidget* parent) {
    const QString text = fromUtf8(spec.text);
    switch (spec.kind) {
    case layout::Kind::Label:
        return new QLabel(text, parent);
    case layout::Kind::Edit: {
        // The font before the text: a text is laid out again whenever the font changes.
        auto* edit = new QLineEdit(parent);
        static const QFont font = look::fieldFont();
        edit->setFont(font);
        edit->setText(text);
        edit->setReadOnly(spec.flags & layout::ReadOnly);
        edit->setCursorPosition(0);
        return edit;
    }
    case layout::Kind::Combo: {
        auto* combo = new QComboBox(parent);
        combo->addItems(itemList(spec.items));
        combo->setCurrentIndex(spec.item);
        return combo;
    }
    case layout::Kind::Button:
        return new QPushButton(text, parent);
    case layout::Kind::Check: {
        auto* check = new QCheckBox(text, parent);
        check->setChecked(spec.flags & layout::Checked);
        return check;
    }
    case layout::Kind::RadioGroup:
    case layout::Kind::GroupBox:
        return new QGroupBox(text, parent);
    case layout::Kind::Memo: {
        auto* memo = new QPlainTextEdit(text, parent);
        memo->setReadOnly(true);
        // Eight lines fit the memo's 112 pixels only without the default inner margin and
        // without a horizontal scroll bar; long lines wrap instead.
        memo->document()->setDocumentMargin(1);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        return memo;
    }
    }
    internalError("unknown control kind");
}

// The height of the ink of a line of text, from the glyphs' own boxes: cheaper than shaping the
// text again, and the same for scripts whose glyphs do not move up or down.
int inkHeightOf(const QFontMetrics& metrics, const QString& text) {
    QRect ink;
    for (const QChar character : text) {
        ink |= metrics.boundingRect(character);
    }
    return ink.height();
}

// Labels whose size the design leaves open, and captions a little wider or taller in this font
// than the design assumed, get the size their text needs so that nothing is cut off; a label
// keeps its place. The design's 12 pixels hold the glyphs of most captions, not the tails of
// parentheses: such a label is as tall as its text's ink.
// Only labels are measured: measuring a text shapes it, which is most of what building the window
// costs.
QRect placeFor(const layout::Control& spec, const QWidget* widget) {
    if (spec.kind == layout::Kind::Label) {
        const QSize hint = widget->sizeHint();
        const int inkHeight = inkHeightOf(widget->fontMetrics(), fromUtf8(spec.text));
        return {spec.place.x, spec.place.y, std::max(spec.place.width, hint.width()),
                spec.place.height > 0 ? std::max(spec.place.height, inkHeight) : hint.height()};
    }
    return {spec.place.x, spec.place.y, spec.place.width, spec.place.height};
}

// The widget built for a control, as the type of the member that holds it. A mismatch between the
// layout table and the members is a programming error.
template <typename Widget> Widget* typedControl(Widget* MainControls::*, QWidget* widget) {
    auto* typed = qobject_cast<Widget*>(widget);
    if (!typed) {
        internalError("a control of the layout table is not of its member's type");
    }
    return typed;
}

void placeControl(const layout::Control& spec, QWidget& window, MainControls& ui,
                  RadioGroups& groups) {
    QWidget* parent = spec.parent ? static_cast<QWidget*>(ui.*spec.parent) : &window;
    QWidget* widget = createControl(spec, parent);
    std::visit([&ui, widget](auto member) { ui.*member = typedControl(member, widget); },
               spec.slot);
    widget->setObjectName(fromUtf8(spec.name));
    widget->setAccessibleName(fromUtf8(spec.accessibleName));
    setOwnToolTip(widget, fromUtf8(spec.toolTip));
    widget->setEnabled(!(spec.flags & layout::Disabled));
    if (spec.colour != 0) {
        colourLabel(ui.*std::get<QLabel * MainControls::*>(spec.slot), spec.colour,
                    spec.flags & layout::Bold);
    }
    if (spec.kind == layout::Kind::RadioGroup) {
        QButtonGroup* buttons =
            fillRadioGroup(ui.*std::get<QGroupBox * MainControls::*>(spec.slot), spec);
        (spec.items == layout::Items::Methods ? groups.methods : groups.sexes) = buttons;
    }
    widget->setGeometry(placeFor(spec, widget));
    widget->setVisible(!(spec.flags & layout::Hidden));
}

} // namespace

RadioGroups buildMainWindowControls(QWidget& window, MainControls& ui) {
    window.setFont(look::windowFont());
    RadioGroups groups;
    for (const layout::Control& spec : layout::mainWindowControls()) {
        placeControl(spec, window, ui, groups);
    }
    ui.graph = new graph::GraphView(&window);
    ui.graph->move(480, 116);
    return groups;
}

MainWindow::MainWindow(DesktopServices& desktop, QWidget* parent)
    : QWidget(parent), desktop_(desktop) {
    setObjectName(QStringLiteral("TForm1"));
    showCaseInTitle();
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setFont(look::windowFont());
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("ClientArea"));
    buildControls();
    buildMenu();
    setFixedSize(designedWindowSize());
    placeClientArea();
    setUpTabOrder();
    wireEvents();
    runGuarded([this] { startUp(); });
    startingUp_ = false;
}

MainWindow::~MainWindow() = default;

void MainWindow::buildControls() {
    const RadioGroups groups = buildMainWindowControls(*client_, ui_);
    methodButtons_ = groups.methods;
    sexButtons_ = groups.sexes;
}

void MainWindow::setUpTabOrder() {
    // Controls left out of the order are still reachable with the pointer.
    for (QWidget* widget : findChildren<QWidget*>()) {
        if (widget->focusPolicy() & Qt::TabFocus) {
            widget->setFocusPolicy(Qt::ClickFocus);
        }
    }
    QWidget* previous = nullptr;
    const auto append = [this, &previous](QWidget* widget) {
        widget->setFocusPolicy(Qt::StrongFocus);
        if (previous) {
            setTabOrder(previous, widget);
        }
        previous = widget;
    };
    for (const layout::Slot& slot : layout::tabOrder()) {
        QWidget* widget = std::visit([this](auto member) -> QWidget* { return ui_.*member; }, slot);
        if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            // Every item stands in the chain; only the checked one is a tab stop (wireKeyboard).
            for (QRadioButton* item : group->findChildren<QRadioButton*>()) {
                append(item);
            }
        } else {
            append(widget);
        }
    }
}

template <typename Sender, typename Signal>
void MainWindow::bindEvent(const Sender* sender, Signal signal, void (MainWindow::*handler)()) {
    connect(sender, signal, this,
            [this, handler] { runGuarded([this, handler] { (this->*handler)(); }); });
}

void MainWindow::wireEvents() {
    // A checked item counts as a click, whether chosen by pointer, keyboard or program.
    const auto onChoice = [this](QButtonGroup* buttons, void (MainWindow::*handler)()) {
        connect(buttons, &QButtonGroup::idToggled, this, [this, handler](int, bool checked) {
            if (checked) {
                runGuarded([this, handler] { (this->*handler)(); });
            }
        });
    };
    onChoice(methodButtons_, &MainWindow::chooseMethod);
    onChoice(sexButtons_, &MainWindow::lookUpLifeExpectancy);

    bindEvent(ui_.share1, &QLineEdit::textChanged, &MainWindow::share1Changed);
    bindEvent(ui_.share2, &QLineEdit::textChanged, &MainWindow::share2Changed);
    bindEvent(ui_.firstPointDays, &QLineEdit::textChanged, &MainWindow::firstPointDaysTyped);
    bindEvent(ui_.secondPointDays, &QLineEdit::textChanged, &MainWindow::secondPointDaysTyped);
    bindEvent(ui_.stayEndDays, &QLineEdit::textChanged, &MainWindow::stayEndDaysTyped);
    bindEvent(ui_.age, &QLineEdit::textChanged, &MainWindow::lookUpLifeExpectancy);
    bindEvent(ui_.backCalcDays, &QLineEdit::textChanged, &MainWindow::backCalculate);
    // After each row's own handler, which may change the row's offset.
    for (const QLineEdit* dayField :
         {ui_.firstPointDays, ui_.secondPointDays, ui_.stayEndDays, ui_.backCalcDays}) {
        bindEvent(dayField, &QLineEdit::textChanged, &MainWindow::showDates);
    }
    bindEvent(ui_.stayEnd, &QCheckBox::toggled, &MainWindow::showDates);
    bindEvent(ui_.period, &QComboBox::currentIndexChanged, &MainWindow::choosePeriod);

    const std::pair<QPushButton*, void (MainWindow::*)()> clicks[] = {
        {ui_.firstPointDateButton, &MainWindow::chooseFirstDate},
        {ui_.secondPointDateButton, &MainWindow::chooseSecondDate},
        {ui_.mortalityButton, &MainWindow::showMortalityFigures},
        {ui_.calculateButton, &MainWindow::calculate},
        {ui_.stayEndDateButton, &MainWindow::chooseStayEndDate},
        {ui_.homePageButton, &MainWindow::openHomePage},
        {ui_.manualButton, &MainWindow::openManual},
        {ui_.backCalcDateButton, &MainWindow::chooseBackCalcDate},
        {ui_.halfLifeListButton, &MainWindow::openHalfLifeListForLastField},
    };
    for (const auto& [button, handler] : clicks) {
        bindEvent(button, &QPushButton::clicked, handler);
    }

    connect(ui_.graph, &graph::GraphView::pointerMoved, this,
            [this](int x, int y) { runGuarded([this, x, y] { showPointerReadout(x, y); }); });
    wireKeyboard();
    wireUnreadMarks();
    wireAnswer();
}

void MainWindow::runGuarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const InternalError& error) {
        desktop_.showInternalError(this, internalErrorText(error));
    } catch (const std::exception& error) {
        desktop_.showError(this, QString::fromUtf8(error.what()));
    } catch (...) {
        desktop_.showError(this, QString());
    }
}

void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) {
        return;
    }
    // Fixed size for the user's pointer; maximising alone may enlarge the window.
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        setFixedSize(designedWindowSize());
    }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeClientArea();
}

QSize MainWindow::designedWindowSize() const {
    return ClientSize + QSize(0, menuHeight());
}

void MainWindow::placeClientArea() {
    if (!menuBar_) {
        return; // still being built
    }
    const int top = menuHeight();
    menuBar_->setGeometry(0, 0, width(), top);
    client_->setGeometry(0, top, width(), height() - top);
    keepMemoAnchored();
}

// The memo takes what a maximised window adds; the answer stays below it, as wide as the window.
void MainWindow::keepMemoAnchored() {
    const QSize growth = client_->size() - ClientSize;
    ui_.references->setGeometry(MemoPlace.adjusted(0, 0, growth.width(), growth.height()));
    ui_.answer->setGeometry(
        AnswerPlace.translated(0, growth.height()).adjusted(0, 0, growth.width(), 0));
    // The line of dates stays under the memo.
    ui_.datesLine->move(ui_.datesLine->x(), DesignedClientSize.height() + 2 + growth.height());
}

calc::DecayMethod MainWindow::selectedMethod() const {
    return calc::listChoice<calc::DecayMethod>(calc::Input::Method, methodButtons_->checkedId());
}

void MainWindow::startUp() {
    setUpTimePoints();
    // The graph's bitmap is already 367 x 245 white pixels, the size of the graph; nothing is drawn
    // until the first calculation.
}

void MainWindow::openHomePage() {
    openWebPage(desktop_, this, QUrl(QString::fromLatin1(HomePage)),
                QStringLiteral("ホームページ"));
}

void MainWindow::openManual() {
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString besideProgram = programDir.filePath(QStringLiteral("manual/index.html"));
    const QString installed =
        programDir.filePath(QStringLiteral("../share/halvenor/manual/index.html"));
    const QString manual =
        QFile::exists(besideProgram) || !QFile::exists(installed) ? besideProgram : installed;
    const QString path = QDir::cleanPath(manual);
    if (!desktop_.openUrl(QUrl::fromLocalFile(path))) {
        // Without a browser the manual can still be opened by hand.
        desktop_.showMessage(this,
                             QStringLiteral("説明書を開くブラウザーを起動できませんでした。"
                                            "説明書はここにあります: ") +
                                 QDir::toNativeSeparators(path),
                             QStringLiteral("Halvenor"));
    }
}
