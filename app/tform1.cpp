#include "app/tform1.h"

#include "app/desktop_services.h"
#include "app/window_layout.h"
#include "graph/graph_view.h"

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
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QStringList>

#include <exception>
#include <stdexcept>

namespace {

constexpr QSize ClientSize(855, 548);
constexpr QRect MemoPlace(92, 432, 761, 112);
constexpr const char* HomePage = "https://github.com/halvenor/halvenor";

QFont windowFont() {
    QFont font;
    font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"),
                      QStringLiteral("Noto Sans CJK JP")});
    font.setPixelSize(12);
    return font;
}

QString fromUtf8(const char* text) { return QString::fromUtf8(text); }

QStringList itemList(layout::Items items) {
    QStringList list;
    for (const char* text : layout::itemTexts(items)) {
        list << fromUtf8(text);
    }
    return list;
}

void colourLabel(QLabel* label, QRgb colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(colour));
    label->setPalette(palette);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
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
    case layout::Kind::Label: return new QLabel(text, parent);
    case layout::Kind::Edit: {
        auto* edit = new QLineEdit(text, parent);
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
    case layout::Kind::Button: return new QPushButton(text, parent);
    case layout::Kind::Check: {
        auto* check = new QCheckBox(text, parent);
        check->setChecked(spec.flags & layout::Checked);
        return check;
    }
    case layout::Kind::RadioGroup:
    case layout::Kind::GroupBox: return new QGroupBox(text, parent);
    case layout::Kind::Memo: {
        auto* memo = new QPlainTextEdit(text, parent);
        memo->setReadOnly(true);
        // Eight lines fit the memo's 112 pixels only without the default inner margin.
        memo->document()->setDocumentMargin(1);
        return memo;
    }
    }
    throw std::logic_error("unknown control kind");
}

// Labels whose size the design leaves open, and texts a little wider in this font than in the
// original one, get the width their text needs so that nothing is cut off.
QRect placeFor(const layout::Control& spec, const QWidget* widget) {
    const QSize hint = widget->sizeHint();
    if (spec.kind == layout::Kind::Label) {
        return {spec.place.x, spec.place.y, std::max(spec.place.width, hint.width()),
                spec.place.height > 0 ? std::max(spec.place.height, hint.height()) : hint.height()};
    }
    return {spec.place.x, spec.place.y, spec.place.width, spec.place.height};
}

} // namespace

TForm1::TForm1(DesktopServices& desktop, QWidget* parent) : QWidget(parent), desktop_(desktop) {
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Halvenor v0.73"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setFont(windowFont());
    buildControls();
    setFixedSize(ClientSize);
    setUpTabOrder();
    wireEvents();
    runGuarded([this] { FormCreate(); });
}

TForm1::~TForm1() = default;

void TForm1::buildControls() {
    for (const layout::Control& spec : layout::mainWindowControls()) {
        QWidget* parent = *spec.parent ? control(spec.parent) : this;
        QWidget* widget = createControl(spec, parent);
        widget->setObjectName(fromUtf8(spec.name));
        widget->setAccessibleName(fromUtf8(spec.accessibleName));
        widget->setToolTip(fromUtf8(spec.toolTip));
        widget->setEnabled(!(spec.flags & layout::Disabled));
        if (spec.flags & layout::Bold) {
            colourLabel(static_cast<QLabel*>(widget), spec.colour);
        }
        if (spec.kind == layout::Kind::RadioGroup) {
            QButtonGroup* buttons = fillRadioGroup(static_cast<QGroupBox*>(widget), spec);
            (spec.items == layout::Items::Methods ? methodButtons_ : sexButtons_) = buttons;
        }
        widget->setGeometry(placeFor(spec, widget));
        widget->setVisible(!(spec.flags & layout::Hidden));
    }
    pic_ = new graph::GraphView(this);
    pic_->move(480, 116);
}

void TForm1::setUpTabOrder() {
    // Controls left out of the order are still reachable with the pointer.
    for (QWidget* widget : findChildren<QWidget*>()) {
        if (widget->focusPolicy() & Qt::TabFocus) {
            widget->setFocusPolicy(Qt::ClickFocus);
        }
    }
    QWidget* previous = nullptr;
    for (const char* name : layout::tabOrder()) {
        QWidget* widget = control(name);
        if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            // A radio group is entered on its items.
            for (QRadioButton* radio : box->findChildren<QRadioButton*>()) {
                radio->setFocusPolicy(Qt::StrongFocus);
            }
            widget = box->findChildren<QRadioButton*>().constFirst();
        }
        widget->setFocusPolicy(Qt::StrongFocus);
        if (previous) {
            setTabOrder(previous, widget);
        }
        previous = widget;
    }
}

template <typename Sender, typename Signal>
void TForm1::bindEvent(const Sender* sender, Signal signal, void (TForm1::*handler)()) {
    connect(sender, signal, this, [this, handler] { runGuarded([this, handler] { (this->*handler)(); }); });
}

void TForm1::wireEvents() {
    // A checked item counts as a click, whether chosen by pointer, keyboard or program.
    const auto onChoice = [this](QButtonGroup* buttons, void (TForm1::*handler)()) {
        connect(buttons, &QButtonGroup::idToggled, this, [this, handler](int, bool checked) {
            if (checked) {
                runGuarded([this, handler] { (this->*handler)(); });
            }
        });
    };
    onChoice(methodButtons_, &TForm1::RadioGroup1Click);
    onChoice(sexButtons_, &TForm1::SEXClick);

    bindEvent(edit("Edit34"), &QLineEdit::textChanged, &TForm1::Edit34Change);
    bindEvent(edit("Edit35"), &QLineEdit::textChanged, &TForm1::Edit35Change);
    bindEvent(edit("Edit1"), &QLineEdit::textChanged, &TForm1::Edit1Change);
    bindEvent(edit("Edit2"), &QLineEdit::textChanged, &TForm1::Edit2Change);
    bindEvent(edit("Edit12"), &QLineEdit::textChanged, &TForm1::Edit12Change);
    bindEvent(edit("YEARS"), &QLineEdit::textChanged, &TForm1::SEXClick);
    bindEvent(edit("Edit43"), &QLineEdit::textChanged, &TForm1::Edit43Change);
    bindEvent(combo("ComboBox14"), &QComboBox::currentIndexChanged, &TForm1::ComboBox14Change);

    const std::pair<const char*, void (TForm1::*)()> clicks[] = {
        {"Button1", &TForm1::Button1Click}, {"Button2", &TForm1::Button2Click},
        {"Button3", &TForm1::Button3Click}, {"Button4", &TForm1::Button4Click},
        {"Button5", &TForm1::Button5Click}, {"Button7", &TForm1::Button7Click},
        {"Button8", &TForm1::Button8Click}, {"Button9", &TForm1::Button9Click},
    };
    for (const auto& [name, handler] : clicks) {
        bindEvent(qobject_cast<QPushButton*>(control(name)), &QPushButton::clicked, handler);
    }

    connect(pic_, &graph::GraphView::pointerMoved, this,
            [this](int x, int y) { runGuarded([this, x, y] { PICMouseMove(x, y); }); });
    edit("Edit6")->installEventFilter(this);
    edit("Edit33")->installEventFilter(this);
}

void TForm1::runGuarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        desktop_.showError(this, QString::fromUtf8(error.what()));
    } catch (...) {
        desktop_.showError(this, QString());
    }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (auto* field = qobject_cast<QLineEdit*>(watched)) {
            runGuarded([this, field] { Edit6DblClick(field); });
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) {
        return;
    }
    // Fixed size for the user's pointer; maximising alone may enlarge the window.
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        setFixedSize(ClientSize);
    }
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    keepMemoAnchored();
}

void TForm1::keepMemoAnchored() {
    auto* memo = findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    if (!memo) {
        return; // still being built
    }
    const QSize growth = size() - ClientSize;
    memo->setGeometry(MemoPlace.adjusted(0, 0, growth.width(), growth.height()));
}

QWidget* TForm1::control(const char* name) const {
    auto* widget = findChild<QWidget*>(fromUtf8(name));
    if (!widget) {
        throw std::logic_error(std::string("no control named ") + name);
    }
    return widget;
}

QLineEdit* TForm1::edit(const char* name) const {
    auto* field = qobject_cast<QLineEdit*>(control(name));
    if (!field) {
        throw std::logic_error(std::string(name) + " is not an edit field");
    }
    return field;
}

QComboBox* TForm1::combo(const char* name) const {
    auto* list = qobject_cast<QComboBox*>(control(name));
    if (!list) {
        throw std::logic_error(std::string(name) + " is not a drop-down list");
    }
    return list;
}

QLabel* TForm1::label(const char* name) const {
    auto* text = qobject_cast<QLabel*>(control(name));
    if (!text) {
        throw std::logic_error(std::string(name) + " is not a label");
    }
    return text;
}

int TForm1::selectedMethod() const { return methodButtons_->checkedId(); }

void TForm1::FormCreate() {
    setUpTimePoints();
    // The graph's bitmap is already 367 x 245 white pixels, the size of PIC; nothing is drawn
    // until the first calculation.
}

void TForm1::Button7Click() { desktop_.openUrl(QUrl(QString::fromLatin1(HomePage))); }

void TForm1::Button8Click() {
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString besideProgram = programDir.filePath(QStringLiteral("manual/index.html"));
    const QString installed = programDir.filePath(QStringLiteral("../share/halvenor/manual/index.html"));
    const QString manual = QFile::exists(besideProgram) || !QFile::exists(installed) ? besideProgram : installed;
    desktop_.openUrl(QUrl::fromLocalFile(QDir::cleanPath(manual)));
}
