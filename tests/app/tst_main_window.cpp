// The main window at start-up and as a user sees it: defaults, places, hidden controls, focus
// order, fonts and colours, maximising, the memo and the two web-page buttons.
#include "app/desktop_services.h"
#include "tests/support/gui_fixture.h"
#include "version/version.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>

using guitest::MainWindowFixture;

namespace {

// The name a test uses for a focused widget: a radio item stands for its group.
QString focusName(const QWidget* widget) {
    // Radio items are reported under their parent's name, so a whole group counts as one stop in
    // the expected tab order however many items it has. This relies on each radio item sitting
    // directly inside its group box.
    if (qobject_cast<const QRadioButton*>(widget)) {
        return widget->parentWidget()->objectName();
    }
    return widget->objectName();
}

// Returns the text of the first checked radio item anywhere under the named group box. It returns
// an empty string when none is checked, so a comparison with the expected label fails instead of
// passing by accident.
QString checkedItem(const MainWindowFixture& f, const char* group) {
    for (const QRadioButton* item : f.find<QGroupBox>(group)->findChildren<QRadioButton*>()) {
        if (item->isChecked()) {
            return item->text();
        }
    }
    return {};
}

// These controls must exist, because find is called on each, yet must never become visible.
// hiddenControlsStayHidden checks them both at start-up and after calculations.
const char* const HiddenControls[] = {"Label1", "Label2", "Label3", "Button3",
                                      "RSK",    "LST",    "Button6"};

} // namespace

// Every slot builds its own MainWindowFixture, so no state carries from one row or test to the
// next. Each _data slot supplies the rows for the slot of the same name without the suffix.
class MainWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void fieldDefaults_data();
    void fieldDefaults();
    void listDefaults_data();
    void listDefaults();
    void startStates_data();
    void startStates();
    void choiceDefaults();
    void places_data();
    void places();
    void visibleControlsDoNotOverlap();
    void windowFrame();
    void maximisingEnlargesOnlyTheMemo();
    void fontAndLegendColours_data();
    void fontAndLegendColours();
    void accessibleNames_data();
    void accessibleNames();
    void everyFieldHasAnAccessibleName();
    void tabOrderOnAFreshStart();
    void hiddenControlsStayHidden();
    void memoCitesItsSources();
    void livingPresetsAreNamedForTheirSources();
    void webButtonsOpenTheirPages();
    void withoutABrowserAMessageSaysWhere_data();
    void withoutABrowserAMessageSaysWhere();
    void systemMessageBoxHasOneOkButton();
};

// Each row is named after the widget's object name, so a failing row names the field that has the
// wrong default.
void MainWindowTest::fieldDefaults_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    const std::pair<const char*, const char*> rows[] = {
        {"Edit6", "8.0207"},
        {"Edit33", "30.07"},
        {"Edit34", "100"},
        {"Edit35", "0"},
        {"Edit40", "100"},
        {"Edit41", "0"},
        {"Edit4", "0.15"},
        {"Edit5", "0.1"},
        {"Edit2", "0"},
        {"Edit12", ""},
        {"Edit13", "0.15"},
        {"Edit38", ""},
        {"Edit42", ""},
        {"Edit39", "0.15"},
        {"Edit43", "0"},
        {"Edit44", "0.15"},
        {"YEARS", "20"},
        {"Edit9", "58.87"},
        {"Edit10", "0.05"},
        {"Edit29", "0.0001"},
        {"Edit20", "0.000"},
        {"Edit21", "0.000"},
        {"Edit22", "0.000"},
        {"Label4", "日前の放射線"},
        {"Label8", "1年目発がんリスク上昇率(%)"},
    };
    // The expected texts go through fromUtf8 because several contain Japanese, and a raw const
    // char* column would not decode them.
    for (const auto& [field, text] : rows) {
        QTest::newRow(field) << field << QString::fromUtf8(text);
    }
    // Every result field and every food input starts empty.
    for (const char* empty :
         {"Edit46", "Edit45", "Edit36", "Edit37", "Edit28", "Edit30", "Edit3", "Edit31",
          "Edit23", "Edit8",  "Edit32", "Edit26", "Edit27", "Edit25", "Edit7", "Edit11",
          "Edit24", "Edit14", "Edit15", "Edit16", "Edit17", "Edit18", "Edit19"}) {
        // An empty expected text is compared with a null QString. QString equality treats null and
        // empty as equal, so a field holding "" passes.
        QTest::newRow(empty) << empty << QString();
    }
}

// qPrintable turns the row's QString back into the const char* name that the fixture's lookup
// takes.
void MainWindowTest::fieldDefaults() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    MainWindowFixture f;
    QCOMPARE(f.text(qPrintable(field)), text);
}

// The rows fix both the item shown at start-up and the number of items in each list. A list that
// gained or lost a unit would fail even if its default stayed the same.
void MainWindowTest::listDefaults_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("itemCount");
    QTest::newRow("nuclide 1 half-life unit") << "ComboBox4"
                                              << "日" << 3;
    QTest::newRow("nuclide 2 half-life unit") << "ComboBox6"
                                              << "年" << 3;
    QTest::newRow("reading 1 unit") << "ComboBox2"
                                    << "μSV/h" << 5;
    QTest::newRow("reading 2 unit") << "ComboBox3"
                                    << "μSV/h" << 5;
    // The three rate lists share the same default and a three-item list, so they are added in one
    // loop.
    for (const char* rate : {"ComboBox7", "ComboBox15", "ComboBox16"}) {
        QTest::newRow(rate) << rate << "μSV/h" << 3;
    }
    for (const char* dose : {"ComboBox17", "ComboBox13", "ComboBox12", "ComboBox1", "ComboBox11",
                             "ComboBox5", "ComboBox8", "ComboBox9", "ComboBox10"}) {
        QTest::newRow(dose) << dose << "mSV" << 3;
    }
    QTest::newRow("graph period") << "ComboBox14"
                                  << "１年間" << 3;
}

// The lists must be pick-only, because an editable combo box would accept typed units that are not
// among its items.
void MainWindowTest::listDefaults() {
    QFETCH(QString, list);
    QFETCH(QString, shown);
    QFETCH(int, itemCount);
    MainWindowFixture f;
    const QComboBox* combo = f.combo(qPrintable(list));
    QCOMPARE(combo->currentText(), shown);
    QCOMPARE(combo->count(), itemCount);
    QVERIFY2(!combo->isEditable(), "lists are pick-only");
}

// Enabled and read-only are checked separately because they vary independently. For example,
// Edit38 is enabled but read-only, Edit34 is disabled but writable, and Edit40 is both disabled
// and read-only.
void MainWindowTest::startStates_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("readOnly");
    const std::tuple<const char*, bool, bool> rows[] = {
        {"Edit6", true, false},   {"Edit34", false, false}, {"Edit40", false, true},
        {"Edit33", false, false}, {"Edit35", false, false}, {"Edit2", false, false},
        {"Edit5", false, false},  {"Edit13", false, true},  {"Edit38", true, true},
        {"Edit42", false, true},  {"Edit43", true, true},   {"Edit44", false, true},
        {"Edit36", true, true},   {"Edit37", true, true},   {"Edit3", true, true},
        {"Edit9", true, true},    {"Edit29", false, true},  {"Edit26", true, false},
        {"Edit11", true, true},   {"Edit24", true, true},   {"Edit20", false, false},
        {"Edit14", true, false},
    };
    for (const auto& [control, enabled, readOnly] : rows) {
        QTest::newRow(control) << control << enabled << readOnly;
    }
}

// A fresh fixture is built per row, so each state is the one at start-up and not one left by
// another test.
void MainWindowTest::startStates() {
    QFETCH(QString, control);
    QFETCH(bool, enabled);
    QFETCH(bool, readOnly);
    MainWindowFixture f;
    const QLineEdit* field = f.edit(qPrintable(control));
    QCOMPARE(field->isEnabled(), enabled);
    QCOMPARE(field->isReadOnly(), readOnly);
}

// The method is checked twice: once as the checked radio text and once as the form's
// selectedMethod. This way the screen and the calculation agree on GivenHalfLife.
void MainWindowTest::choiceDefaults() {
    MainWindowFixture f;
    QCOMPARE(checkedItem(f, "RadioGroup1"), QStringLiteral("指定半減期"));
    QCOMPARE(f.form.selectedMethod(), calc::DecayMethod::GivenHalfLife);
    QCOMPARE(checkedItem(f, "SEX"), QStringLiteral("男"));
    QVERIFY(!f.find<QCheckBox>("CheckBox5")->isChecked());
    const auto* informs = f.find<QCheckBox>("CheckBox6");
    QVERIFY(informs->isChecked());
    // CheckBox6 starts checked but cannot be changed, and its tooltip must not be empty.
    QVERIFY(!informs->isEnabled());
    QVERIFY(!informs->toolTip().isEmpty());
    for (const char* disabledList :
         {"ComboBox6", "ComboBox3", "ComboBox7", "ComboBox1", "ComboBox8"}) {
        QVERIFY2(!f.combo(disabledList)->isEnabled(), disabledList);
    }
    for (const char* disabledButton : {"Button2", "Button9"}) {
        QVERIFY2(!f.find(disabledButton)->isEnabled(), disabledButton);
    }
}

// Each rectangle is in the coordinates of the widget's parent, as geometry() reports. For that
// reason, the two rows marked "inside the group" are relative to the food group box and not to the
// client area.
void MainWindowTest::places_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("place");
    QTest::newRow("method selector") << "RadioGroup1" << QRect(8, 0, 97, 97);
    QTest::newRow("nuclide 1 half-life") << "Edit6" << QRect(144, 36, 69, 20);
    QTest::newRow("time point 1 button") << "Button1" << QRect(216, 100, 57, 19);
    QTest::newRow("back-calculation rate unit") << "ComboBox16" << QRect(368, 184, 65, 20);
    QTest::newRow("annual dose") << "Edit3" << QRect(140, 292, 93, 20);
    QTest::newRow("lifetime natural") << "Edit32" << QRect(308, 332, 61, 20);
    QTest::newRow("dose calculation") << "Button4" << QRect(380, 216, 89, 25);
    QTest::newRow("manual") << "Button8" << QRect(380, 272, 89, 25);
    QTest::newRow("graph period") << "ComboBox14" << QRect(380, 320, 97, 20);
    QTest::newRow("graph") << "PIC" << QRect(480, 116, 367, 245);
    QTest::newRow("food group") << "GroupBox1" << QRect(444, 0, 401, 109);
    QTest::newRow("plutonium water, inside the group") << "Edit19" << QRect(164, 72, 75, 20);
    QTest::newRow("caesium unit, inside the group") << "ComboBox9" << QRect(328, 53, 65, 20);
    QTest::newRow("informing check box") << "CheckBox6" << QRect(668, 0, 169, 17);
    QTest::newRow("sex") << "SEX" << QRect(4, 432, 53, 57);
    QTest::newRow("verdict") << "Edit24" << QRect(312, 412, 537, 20);
    QTest::newRow("memo") << "Memo1" << QRect(92, 432, 761, 112);
}

// Exact geometry is compared, so moving or resizing any listed control by one pixel fails its row.
void MainWindowTest::places() {
    QFETCH(QString, control);
    QFETCH(QRect, place);
    MainWindowFixture f;
    QCOMPARE(f.find(qPrintable(control))->geometry(), place);
}

// The direct children of the client area and of the food group are checked as two separate sets.
// Hidden and unnamed widgets are skipped, so hidden controls may share space with visible ones.
void MainWindowTest::visibleControlsDoNotOverlap() {
    MainWindowFixture f;
    for (const QWidget* parent : {f.find("ClientArea"), f.find("GroupBox1")}) {
        QList<QWidget*> shown;
        for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisible() && !child->objectName().isEmpty()) {
                shown << child;
            }
        }
        // Starting j at i + 1 tests each pair once. Any pair involving GroupBox1 is allowed,
        // because the group is itself a child of the client area and lies over the controls placed
        // beside it.
        for (qsizetype i = 0; i < shown.size(); ++i) {
            for (qsizetype j = i + 1; j < shown.size(); ++j) {
                const bool apart = !shown[i]->geometry().intersects(shown[j]->geometry()) ||
                                   shown[j] == f.find("GroupBox1") ||
                                   shown[i] == f.find("GroupBox1");
                QVERIFY2(apart, qPrintable(shown[i]->objectName() + " overlaps " +
                                           shown[j]->objectName()));
            }
        }
    }
}

// The title is the fixed program name joined to version::Number, so it follows the version header
// with no edit here.
void MainWindowTest::windowFrame() {
    MainWindowFixture f;
    QCOMPARE(f.form.windowTitle(),
             QStringLiteral("Halvenor v") + QString::fromLatin1(version::Number));
    // The designed client area of 855 x 548, the line of dates and the answer's strip below it,
    // with the menu bar above them.
    QCOMPARE(f.find("ClientArea")->size(), QSize(855, 666));
    // The form is taller than the client area by exactly the menu bar's height, so nothing else
    // may sit between them.
    QCOMPARE(f.form.size(), QSize(855, 666 + f.find("MenuBar")->height()));
    // Equal minimum and maximum sizes fix the normal window size. The maximise button hint is
    // still expected, because maximisingEnlargesOnlyTheMemo relies on it.
    QCOMPARE(f.form.minimumSize(), f.form.maximumSize());
    QVERIFY(f.form.windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(f.form.windowFlags() & Qt::WindowMinimizeButtonHint);
}

// Geometries are recorded before maximising, so the two controls can later be proved unmoved.
void MainWindowTest::maximisingEnlargesOnlyTheMemo() {
    MainWindowFixture f;
    const QRect annualDose = f.find("Edit3")->geometry();
    const QRect graph = f.find("PIC")->geometry();
    f.form.setWindowState(Qt::WindowMaximized);
    // The platform gives the maximised window its screen's size.
    const QWidget* client = f.find("ClientArea");
    // QTRY_VERIFY keeps polling because the window manager applies the new state asynchronously.
    // The loop ends once either dimension exceeds the designed 855 x 666.
    QTRY_VERIFY(client->height() > 666 || client->width() > 855);
    // For example, a client area of 1280 x 800 gives a growth of 425 x 134. The memo then becomes
    // 1186 x 246, the answer moves to y 704 at width 1274, and the dates line moves to y 684.
    const QSize growth = client->size() - QSize(855, 666);
    QCOMPARE(f.find("Memo1")->geometry(),
             QRect(92, 432, 761 + growth.width(), 112 + growth.height()));
    // The answer stays below the memo, as wide as the window.
    QCOMPARE(f.find("AnswerText")->geometry(),
             QRect(4, 570 + growth.height(), 849 + growth.width(), 92));
    QCOMPARE(f.find("DatesLine")->y(), 550 + growth.height());
    QCOMPARE(f.find("Edit3")->geometry(), annualDose);
    QCOMPARE(f.find("PIC")->geometry(), graph);
    // Restoring must return every grown or moved control to its designed place, and QTRY_COMPARE
    // waits for the asynchronous resize first.
    f.form.setWindowState(Qt::WindowNoState);
    QTRY_COMPARE(client->size(), QSize(855, 666));
    QCOMPARE(f.find("Memo1")->geometry(), QRect(92, 432, 761, 112));
    QCOMPARE(f.find("AnswerText")->geometry(), QRect(4, 570, 849, 92));
    QCOMPARE(f.find("DatesLine")->y(), 550);
}

void MainWindowTest::fontAndLegendColours_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("nuclide 1, purple") << "Label33" << QColor(128, 0, 128);
    QTest::newRow("nuclide 2, navy") << "Label34" << QColor(0, 0, 128);
    QTest::newRow("total, red") << "Label39" << QColor(255, 0, 0);
    QTest::newRow("natural radiation, green") << "Label11" << QColor(0, 128, 0);
    QTest::newRow("extinction time, olive") << "Label12" << QColor(128, 128, 0);
}

// A family falls back to the second one only when the designed family is missing from the font
// database. Checking QFontInfo as well as the requested families proves that the chosen family
// actually resolves, instead of being silently replaced.
void MainWindowTest::fontAndLegendColours() {
    QFETCH(QString, label);
    QFETCH(QColor, colour);
    MainWindowFixture f;
    // The design's family where it is installed, else IPA P Gothic, drawn to the same metrics.
    const QString designed = QStringLiteral("ＭＳ Ｐゴシック");
    const QString expected =
        QFontDatabase::hasFamily(designed) ? designed : QStringLiteral("IPAPGothic");
    QCOMPARE(f.form.font().families().value(0), expected);
    QCOMPARE(QFontInfo(f.form.font()).family(), expected);
    QCOMPARE(f.form.font().pixelSize(), 12);
    const QLabel* legend = f.find<QLabel>(qPrintable(label));
    // Each legend's text colour must match the colour of its curve, and the legend must be bold at
    // the same 12-pixel size as the form.
    QCOMPARE(legend->palette().color(QPalette::WindowText), colour);
    QVERIFY(legend->font().bold());
    QCOMPARE(legend->font().pixelSize(), 12);
}

void MainWindowTest::accessibleNames_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("annual dose") << "Edit3"
                                 << "年間被曝量";
    QTest::newRow("time point 1 days") << "Edit1"
                                       << "時間指定１";
    QTest::newRow("age") << "YEARS"
                         << "年齢";
    QTest::newRow("remaining life") << "Edit9"
                                    << "推定余命";
    QTest::newRow("food, annual dose") << "Edit23"
                                       << "年間被曝量(食品)";
    QTest::newRow("lifetime risk") << "Edit25"
                                   << "生涯発癌リスク上昇率(%)";
}

// The accessible name is what screen readers announce for the control, so the rows pin a sample of
// them word for word.
void MainWindowTest::accessibleNames() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    MainWindowFixture f;
    QCOMPARE(f.find(qPrintable(control))->accessibleName(), name);
}

// findChildren searches recursively, so fields inside the food group box are collected along with
// those on the client area.
void MainWindowTest::everyFieldHasAnAccessibleName() {
    MainWindowFixture f;
    QList<QWidget*> fields;
    for (QLineEdit* field : f.form.findChildren<QLineEdit*>()) {
        fields << field;
    }
    for (QComboBox* list : f.form.findChildren<QComboBox*>()) {
        fields << list;
    }
    for (const QWidget* field : std::as_const(fields)) {
        // A drop-down list's own inner edit and the hidden controls have no row of their own.
        if (field->isVisible() && !field->objectName().isEmpty()) {
            QVERIFY2(!field->accessibleName().isEmpty(), qPrintable(field->objectName()));
        }
    }
}

// Keyboard focus moves only within the active window, so the test waits for activation before any
// Tab. Focus starts on the third item of the method group, which focusName reports as RadioGroup1.
void MainWindowTest::tabOrderOnAFreshStart() {
    MainWindowFixture f;
    QApplication::setActiveWindow(&f.form);
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    f.find<QGroupBox>("RadioGroup1")->findChildren<QRadioButton*>().at(2)->setFocus();
    // Disabled controls are passed over: at start-up the second nuclide, the second time point
    // and the back-calculation button.
    const QStringList expected{
        "RadioGroup1", "Edit6",      "ComboBox4", "HalfLifeListButton",
        "Edit1",       "Button1",    "Edit4",     "ComboBox2",
        "CheckBox5",   "Edit12",     "Button5",   "Button4",
        "Button7",     "ComboBox14", "Edit14",    "Edit16",
        "Edit15",      "Edit17",     "Edit18",    "Edit19",
        "YEARS",       "Edit9",      "SEX",       "Edit10",
        "Edit11",      "Edit24",     "Button8",   "RadioGroup1",
    };
    // The first stop is recorded before any key press, so there are 27 Tab presses for 28 entries.
    // The list ends back at RadioGroup1, which proves the order wraps round.
    QStringList visited{focusName(QApplication::focusWidget())};
    for (qsizetype i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << focusName(QApplication::focusWidget());
    }
    QCOMPARE(visited, expected);
}

// checkHidden takes a phrase naming the moment of the check, so a failure says both which control
// appeared and when.
void MainWindowTest::hiddenControlsStayHidden() {
    MainWindowFixture f;
    const auto checkHidden = [&f](const char* when) {
        for (const char* name : HiddenControls) {
            QVERIFY2(!f.find(name)->isVisible(),
                     qPrintable(QString("%1 shown %2").arg(name, when)));
        }
    };
    checkHidden("at start-up");
    // Each of the five methods is chosen and calculated in turn, since any one of them could
    // reveal a hidden control.
    for (int method = 0; method < 5; ++method) {
        f.choose("RadioGroup1", method);
        f.click("Button4");
    }
    f.choose("SEX", 1);
    // Any messages the calculations produced are discarded, so they cannot pile up for the checks
    // that follow.
    f.desktop.clear();
    checkHidden("after every method was calculated");
}

// The memo is read-only and outside the tab chain, which is why Memo1 is absent from the expected
// tab order.
void MainWindowTest::memoCitesItsSources() {
    MainWindowFixture f;
    const auto* memo = f.find<QPlainTextEdit>("Memo1");
    QVERIFY(memo->isReadOnly());
    QVERIFY(!(memo->focusPolicy() & Qt::TabFocus));
    const QStringList lines = memo->toPlainText().split('\n');
    // The memo must have exactly eight lines. Only the first six are checked for content; the last
    // two are fixed by the count alone.
    QCOMPARE(lines.size(), 8);
    QCOMPARE(lines[0], QStringLiteral("食品による内部被ばくは"));
    QVERIFY(lines[1].contains(
        "ICRP Publication 72 https://www.icrp.org/publication.asp?id=ICRP%20Publication%2072"));
    QCOMPARE(lines[2], QStringLiteral("発がんリスクは"));
    QVERIFY(lines[3].contains("https://www.icrp.org/publication.asp?id=ICRP%20Publication%20103"));
    QCOMPARE(lines[4], QStringLiteral("の資料を元にしています。あくまでも参考に。"));
    QVERIFY(lines[5].contains("Halvenor"));
}

// Each preset of the living conditions is named for what its source says of ground deposits: the
// 0.2 is that of a small block or brick house, not of a concrete building (whose 0.2 is for
// airborne clouds).
void MainWindowTest::livingPresetsAreNamedForTheirSources() {
    // The preset buttons are read as LivingPreset0, LivingPreset1 and so on until findChild
    // returns null. A preset added to the dialog would therefore show up as an extra name and fail
    // the comparison.
    MainWindowFixture f;
    QStringList names;
    QString explanations;
    f.chooseLivingConditions([&names, &explanations](QDialog& dialog) {
        for (int i = 0;; ++i) {
            const auto* preset =
                dialog.findChild<QRadioButton*>(QStringLiteral("LivingPreset%1").arg(i));
            if (preset == nullptr) {
                break;
            }
            names << preset->text();
        }
        // All of the dialog's label texts are joined into one string, so the search for the
        // source's wording does not depend on which label holds it.
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            explanations += label->text();
        }
    });
    QCOMPARE(names,
             (QStringList{QStringLiteral("終日屋外(補正なし)"),
                          QStringLiteral("国の換算(屋外8時間、木造家屋 0.4)"),
                          QStringLiteral("ブロック・れんが造の家屋(1〜2階建て、屋外8時間、0.2)")}));
    QVERIFY(!explanations.contains(QStringLiteral("コンクリート")));
    QVERIFY(
        explanations.contains(QStringLiteral("付属資料8 表-2(地表に沈着した放射性物質のガンマ線): "
                                             "ブロックあるいはれんが造の家屋(1〜2階建て)の"
                                             "低減係数0.2")));
}

// The fixture's desktop records each URL it is asked to open instead of launching a browser.
// Button7 must therefore yield the home page address and Button8 the manual.
void MainWindowTest::webButtonsOpenTheirPages() {
    MainWindowFixture f;
    f.click("Button7");
    f.click("Button8");
    QCOMPARE(f.desktop.openedUrls.size(), 2);
    QCOMPARE(f.desktop.openedUrls[0], QUrl("https://github.com/halvenor/halvenor"));
    const QUrl manual = f.desktop.openedUrls[1];
    QVERIFY(manual.isLocalFile());
    QVERIFY(manual.toLocalFile().endsWith("/manual/index.html"));
    // The manual's local file must exist and be readable, and must contain the term for dose
    // calculation. A file with the right name but the wrong content fails.
    QFile page(manual.toLocalFile());
    QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(manual.toLocalFile()));
    QVERIFY(QString::fromUtf8(page.readAll()).contains(QStringLiteral("線量計算")));
}

// A desktop that cannot start a browser: the button or F1 ends in a message naming the manual's
// file or the page's address, never in nothing.
void MainWindowTest::withoutABrowserAMessageSaysWhere_data() {
    // Each row holds a callable that triggers the request in its own way, so the button, the F1
    // action and the home page run the same checks.
    QTest::addColumn<std::function<void(MainWindowFixture&)>>("ask");
    QTest::addColumn<QString>("where");
    using Ask = std::function<void(MainWindowFixture&)>;
    QTest::newRow("manual button")
        << Ask([](MainWindowFixture& f) { f.click("Button8"); }) << "/manual/index.html";
    QTest::newRow("説明書 (F1)") << Ask([](MainWindowFixture& f) {
        f.action("ManualAction")->trigger();
    }) << "/manual/index.html";
    QTest::newRow("home page") << Ask([](MainWindowFixture& f) { f.click("Button7"); })
                               << "https://github.com/halvenor/halvenor";
}

void MainWindowTest::withoutABrowserAMessageSaysWhere() {
    QFETCH(std::function<void(MainWindowFixture&)>, ask);
    QFETCH(QString, where);
    MainWindowFixture f;
    // With no browser, the request is still made once, and exactly one message follows instead of
    // an error.
    f.desktop.noBrowser = true;
    ask(f);
    QCOMPARE(f.desktop.openedUrls.size(), 1);
    QCOMPARE(f.desktop.messages.size(), 1);
    const QString text = f.desktop.messages[0].text;
    QVERIFY2(text.contains(where), qPrintable(text));
    // Rows whose expected place begins with a slash are the manual's file. For these, the message
    // must give the full local path that was tried, not just its ending.
    if (where.startsWith(QLatin1Char('/'))) {
        QVERIFY2(text.contains(f.desktop.openedUrls[0].toLocalFile()), qPrintable(text));
    }
    QVERIFY(f.desktop.errors.isEmpty());

    // Repeating the request with a browser on the same fixture shows that the message appears only
    // when opening fails.
    f.desktop.clear();
    f.desktop.noBrowser = false;
    ask(f);
    QVERIFY(f.desktop.messages.isEmpty());
}

// The real desktop services are used here, not the fixture's recording one, so an actual message
// box appears.
void MainWindowTest::systemMessageBoxHasOneOkButton() {
    guitest::ModalWatchdog watchdog;
    QString shownText;
    QString shownTitle;
    qsizetype buttonCount = 0;
    // The callback runs when the modal box opens. It records the box's text, title and button
    // count, then clicks OK so that showMessage can return.
    watchdog.expect([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        QVERIFY(box);
        shownText = box->text();
        shownTitle = box->windowTitle();
        buttonCount = box->buttons().size();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    SystemDesktopServices desktop;
    desktop.showMessage(nullptr, QStringLiteral("値が不正です"), QStringLiteral("Halvenor"));
    // verify confirms that the expected dialog did appear. Only then are the recorded values
    // compared.
    watchdog.verify();
    QCOMPARE(shownText, QStringLiteral("値が不正です"));
    QCOMPARE(shownTitle, QStringLiteral("Halvenor"));
    QCOMPARE(buttonCount, 1);
}

// The moc include is needed because the Q_OBJECT test class is declared in this source file rather
// than in a header.
QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
