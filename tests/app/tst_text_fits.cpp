// Every text of the main window, the date dialog and the half-life list fits the room its control
// gives it, in the program's style and font: each text measured with the control's font metrics
// against the contents rectangle the style gives the control.
#include "app/living_conditions_dialog.h"
#include "dialogs/date_dialog.h"
#include "dialogs/half_life_list.h"
#include "tests/support/gui_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTableWidget>
#include <QTest>

#include <cmath>

namespace {

// A text and the room it is drawn in, both in pixels.
struct Fit {
    QString control;
    QString text;
    int width = 0;
    int height = 0;
    QSize room;

    bool fits() const { return width <= room.width() && height <= room.height(); }
    QString describe() const {
        return QStringLiteral("%1 \"%2\": %3 x %4 in %5 x %6")
            .arg(control, text)
            .arg(width)
            .arg(height)
            .arg(room.width())
            .arg(room.height());
    }
};

int advance(const QWidget* widget, const QString& text) {
    return static_cast<int>(std::ceil(QFontMetricsF(widget->font()).horizontalAdvance(text)));
}

Fit fitIn(const QWidget* widget, const QString& text, QSize room) {
    return {widget->objectName(), text, advance(widget, text), widget->fontMetrics().height(),
            room};
}

// A label's caption stands centred in its contents rectangle: its glyphs' ink must fit the
// height, which is less than the font's line of 13 pixels for most captions.
Fit labelFit(const QLabel* label) {
    Fit fit = fitIn(label, label->text(), label->contentsRect().size());
    fit.height = label->fontMetrics().tightBoundingRect(label->text()).height();
    return fit;
}

// A line edit draws its text from 2 pixels inside its contents rectangle, clipped by it; the
// program shows a written text from its start.
Fit lineEditFit(const QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    const QRect contents = edit->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                               .marginsRemoved(edit->textMargins());
    constexpr int LineEditIndent = 2;
    return fitIn(edit, edit->text(), contents.size() - QSize(LineEditIndent, 0));
}

// A drop-down list draws its item one pixel inside its edit field on each side.
QRect comboTextRoom(const QComboBox* combo) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.frame = combo->hasFrame();
    option.subControls = QStyle::SC_All;
    return combo->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
        .adjusted(1, 0, -1, 0);
}

// Every item, since each can be the one shown.
QList<Fit> comboFits(const QComboBox* combo) {
    const QSize room = comboTextRoom(combo).size();
    QList<Fit> fits;
    for (int i = 0; i < combo->count(); ++i) {
        fits << fitIn(combo, combo->itemText(i), room);
    }
    return fits;
}

Fit buttonFit(const QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (button->autoDefault()) {
        option.features |= QStyleOptionButton::AutoDefaultButton;
    }
    if (button->isDefault()) {
        option.features |= QStyleOptionButton::DefaultButton;
    }
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    return fitIn(button, button->text(), contents.size());
}

// Check boxes and radio items draw their caption right of the indicator.
Fit captionFit(const QAbstractButton* button, QStyle::SubElement contentsElement) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect contents = button->style()->subElementRect(contentsElement, &option, button);
    return fitIn(button, button->text(), contents.size());
}

// A group box's title stands in its label rectangle, which must lie inside the box.
Fit groupTitleFit(const QGroupBox* box) {
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect label =
        box->style()
            ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box)
            .intersected(box->rect());
    return fitIn(box, box->title(), label.size());
}

// Item views draw a text a focus-frame margin plus one pixel inside its cell on each side.
int itemTextMargins(const QWidget* view) {
    return 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
}

QList<Fit> listFits(const QListWidget* list) {
    QList<Fit> fits;
    const QSize room(list->viewport()->width() - itemTextMargins(list),
                     list->visualItemRect(list->item(0)).height());
    for (int i = 0; i < list->count(); ++i) {
        fits << fitIn(list, list->item(i)->text(), room);
    }
    return fits;
}

QList<Fit> gridFits(const QTableWidget* grid) {
    QList<Fit> fits;
    for (int row = 0; row < grid->rowCount(); ++row) {
        for (int column = 0; column < grid->columnCount(); ++column) {
            const QSize room(grid->columnWidth(column) - itemTextMargins(grid),
                             grid->rowHeight(row));
            fits << fitIn(grid, grid->item(row, column)->text(), room);
        }
    }
    return fits;
}

QList<Fit> fitsOf(const QWidget* widget) {
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
        return comboFits(combo);
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        return {lineEditFit(edit)};
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return {labelFit(label)};
    }
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        return {buttonFit(button)};
    }
    if (const auto* check = qobject_cast<const QCheckBox*>(widget)) {
        return {captionFit(check, QStyle::SE_CheckBoxContents)};
    }
    if (const auto* radio = qobject_cast<const QRadioButton*>(widget)) {
        return {captionFit(radio, QStyle::SE_RadioButtonContents)};
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
        return {groupTitleFit(box)};
    }
    if (const auto* list = qobject_cast<const QListWidget*>(widget)) {
        return listFits(list);
    }
    if (const auto* grid = qobject_cast<const QTableWidget*>(widget)) {
        return gridFits(grid);
    }
    return {};
}

// Results written with up to 15 significant digits that their fields can never show whole: the
// extinction time, and the remaining life looked up from a single-precision table. Each shows its
// start and the whole text in its tooltip.
const QStringList LongResultFields{QStringLiteral("Edit11"), QStringLiteral("Edit9")};

bool showsStartWithWholeTooltip(const QLineEdit* field) {
    return LongResultFields.contains(field->objectName()) && field->cursorPosition() == 0 &&
           field->toolTip() == field->text();
}

// The texts of every control of `window` a user can see that do not fit.
QStringList cutTexts(const QWidget* window) {
    QStringList cut;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window) || widget->objectName().isEmpty()) {
            continue;
        }
        const auto* field = qobject_cast<const QLineEdit*>(widget);
        if (field != nullptr && showsStartWithWholeTooltip(field)) {
            continue;
        }
        for (const Fit& fit : fitsOf(widget)) {
            if (!fit.text.isEmpty() && !fit.fits()) {
                cut << fit.describe();
            }
        }
    }
    return cut;
}

enum class Scene { StartUp, Calculated, PointerOverGraph, ChildsAge, Cautioned, LivingConditions };

void enter(guitest::MainWindowFixture& f, Scene scene) {
    switch (scene) {
    case Scene::StartUp:
        return;
    case Scene::ChildsAge:
        f.type("YEARS", QStringLiteral("10"));
        break;
    case Scene::Cautioned:
        // A reading of a month ago decayed with iodine-131's half-life.
        f.edit("Edit1")->setText(QStringLiteral("30"));
        break;
    case Scene::LivingConditions:
        // The longest note: a custom time and factor, and the coefficients by age.
        f.chooseLivingConditions([](QDialog& dialog) {
            guitest::findNamed<QRadioButton>(&dialog, QStringLiteral("LivingPresetCustom"))
                ->click();
            guitest::findNamed<QLineEdit>(&dialog, QStringLiteral("hours_outdoors"))
                ->setText(QStringLiteral("12.5"));
            guitest::findNamed<QLineEdit>(&dialog, QStringLiteral("shielding"))
                ->setText(QStringLiteral("0.25"));
            guitest::findNamed<QRadioButton>(&dialog, QStringLiteral("FoodCoefficients1"))->click();
        });
        break;
    case Scene::Calculated:
    case Scene::PointerOverGraph:
        break;
    }
    f.click("Button4");
    if (scene == Scene::PointerOverGraph) {
        QWidget* graph = f.find("PIC");
        const QPointF at(9, 40);
        QMouseEvent move(QEvent::MouseMove, at, graph->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(graph, &move);
    }
}

} // namespace

Q_DECLARE_METATYPE(Scene)

class TextFitsTest : public QObject {
    Q_OBJECT
  private slots:
    void mainWindow_data();
    void mainWindow();
    void dialogs();
    void longResultShowsItsStartAndWholeInItsTooltip();
};

void TextFitsTest::mainWindow_data() {
    QTest::addColumn<Scene>("scene");
    QTest::newRow("start-up values") << Scene::StartUp;
    QTest::newRow("after a calculation on the start-up values") << Scene::Calculated;
    QTest::newRow("pointer readout after a calculation") << Scene::PointerOverGraph;
    QTest::newRow("a child's first-year risk caption") << Scene::ChildsAge;
    QTest::newRow("the short half-life caution") << Scene::Cautioned;
    QTest::newRow("living conditions on") << Scene::LivingConditions;
}

void TextFitsTest::mainWindow() {
    QFETCH(Scene, scene);
    guitest::MainWindowFixture f;
    enter(f, scene);
    QVERIFY(f.desktop.errors.isEmpty() && f.desktop.messages.isEmpty());
    QCOMPARE(f.find<QLabel>("HalfLifeCaution")->text().isEmpty(), scene != Scene::Cautioned);
    QCOMPARE(f.find<QLabel>("LivingConditionsNote")->text().isEmpty(),
             scene != Scene::LivingConditions);
    const QStringList cut = cutTexts(&f.form);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
}

void TextFitsTest::dialogs() {
    guitest::MainWindowFixture f;
    DateDialog dateDialog(guitest::fixedToday(), &f.form);
    HalfLifeList halfLifeList(&f.form);
    LivingConditionsDialog livingConditions(&f.form);
    for (QDialog* dialog :
         {static_cast<QDialog*>(&dateDialog), static_cast<QDialog*>(&halfLifeList),
          static_cast<QDialog*>(&livingConditions)}) {
        dialog->show();
        const QStringList cut = cutTexts(dialog);
        dialog->hide();
        QVERIFY2(cut.isEmpty(), qPrintable(dialog->objectName() + ":\n" + cut.join('\n')));
    }
}

void TextFitsTest::longResultShowsItsStartAndWholeInItsTooltip() {
    guitest::MainWindowFixture f;
    f.click("Button4");
    const QLineEdit* field = f.edit("Edit11");
    QCOMPARE(field->text(), QStringLiteral("114.597454682658"));
    QCOMPARE(field->cursorPosition(), 0);
    QCOMPARE(field->toolTip(), field->text());
    QCOMPARE(f.edit("Edit3")->toolTip(), QString());
    // A later result that fits leaves no stale tooltip behind.
    f.choose("RadioGroup1", 0);
    f.click("Button4");
    QVERIFY(field->text().size() < 4);
    QCOMPARE(field->toolTip(), QString());
}

QTEST_MAIN(TextFitsTest)
#include "tst_text_fits.moc"
