// The report of the last completed calculation through the menu: its rows read exactly what the
// window shows, the clipboard holds the whole text, the PDF (read back with pdftotext) and the
// printed page carry every result, input, date and the graph's axes, and failures and cancelled
// dialogs change nothing.
#include "app/window_layout.h"
#include "calc/caution.h"
#include "calc/display.h"
#include "calc/inputs.h"
#include "calc/limitations.h"
#include "calc/risks.h"
#include "calc/sources.h"
#include "dialogs/calendar_grid.h"
#include "dialogs/date_dialog.h"
#include "report/report.h"
#include "tests/support/gui_fixture.h"
#include "version/version.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <functional>
#include <unistd.h>

using guitest::MainWindowFixture;

namespace {

using Setup = std::function<void(MainWindowFixture&)>;

// Whether a result row applies to the case the window shows; the report leaves out those that
// do not.
using Applies = bool (*)(const MainWindowFixture&);
// This is the default condition of a ShownRow: the row appears in every report.
bool always(const MainWindowFixture&) {
    return true;
}
// True when either field of the food pair holds non-blank text. Because of trimmed(), a field
// holding only spaces counts as empty, so the report is expected to leave that row out.
bool eitherEntered(const MainWindowFixture& f, const char* vegetables, const char* water) {
    return !f.text(vegetables).trimmed().isEmpty() || !f.text(water).trimmed().isEmpty();
}

// A result row as the window shows it: the row title of its value field, the value, the unit of
// its list (or a fixed unit) and the natural part.
struct ShownRow {
    const char* value;
    const char* unitList; // or nullptr
    const char* fixedUnit;
    const char* natural; // or nullptr
    // Defaulted so that rows with no condition can leave it out of the braces below.
    Applies applies = always;
};

// Lambdas without captures convert to the Applies function pointer, which lets this table be
// constexpr. Lines come out in this order, though the tests look each line up on its own.
constexpr ShownRow ResultRows[] = {
    // two-point dose, for the methods that enable time point 2
    {"Edit36", "ComboBox13", "", "Edit37",
     [](const MainWindowFixture& f) { return f.find("Edit2")->isEnabled(); }},
    {"Edit28", "ComboBox12", "", "Edit30"}, // two weeks
    {"Edit3", "ComboBox1", "", "Edit31"},   // one year
    {"Edit23", "ComboBox11", "", nullptr},  // food, one year
    {"Edit8", "ComboBox5", "", "Edit32"},   // lifetime
    {"Edit20", "ComboBox8", "", nullptr,
     [](const MainWindowFixture& f) { return eitherEntered(f, "Edit14", "Edit16"); }},
    {"Edit21", "ComboBox9", "", nullptr,
     [](const MainWindowFixture& f) { return eitherEntered(f, "Edit15", "Edit17"); }},
    {"Edit22", "ComboBox10", "", nullptr,
     [](const MainWindowFixture& f) { return eitherEntered(f, "Edit18", "Edit19"); }},
    {"Edit11", nullptr, "日", nullptr}, // extinction time, rounded
    {"Edit13", "ComboBox7", "", nullptr,
     [](const MainWindowFixture& f) { return f.find<QCheckBox>("CheckBox5")->isChecked(); }},
    {"Edit24", nullptr, "", nullptr}, // verdict
};

// The window's text, or for the extinction time, worked out to many digits, its rounding.
QString reportedText(const QLineEdit* value) {
    // The flag tells a number from other text. Only Edit11 holding a number is rounded through
    // calc::roundedText; anything else, including Edit11 text that is not a number, is passed on
    // exactly as shown.
    bool number = false;
    const double figure = value->text().toDouble(&number);
    return value->objectName() == QLatin1String("Edit11") && number
               ? QString::fromStdString(calc::roundedText(figure))
               : value->text();
}

// The four risks; their row title is the label beside them.
constexpr std::pair<const char*, const char*> RiskRows[] = {
    {"Label8", "Edit26"}, {"Label27", "Edit27"}, {"Label25", "Edit25"}, {"Label26", "Edit7"}};

// Drops trailing empty cells but never the first one, then joins the rest with tabs. For example,
// {title, value, ""} for Edit24, whose fixed unit is empty, becomes "title\tvalue", and {"", ""}
// becomes the empty string.
QString tabbed(QStringList cells) {
    while (cells.size() > 1 && cells.back().isEmpty()) {
        cells.removeLast();
    }
    return cells.join(QLatin1Char('\t'));
}

// Every result row of the window, as the report's plain text must have it.
QStringList windowResultLines(const MainWindowFixture& f) {
    // Every cell is read from the window at the moment of the call, so the caller chooses which
    // calculation the lines describe. stoppedCalculationReportsTheLastCompleted calls it before
    // its stopping edits.
    QStringList lines;
    for (const ShownRow& row : ResultRows) {
        if (!row.applies(f)) {
            continue;
        }
        const QLineEdit* value = f.edit(row.value);
        // The value field's accessible name is the row title the report uses. A unit list gives
        // its current text; otherwise the fixed unit is used, and tabbed drops it when it is
        // empty.
        QStringList cells{value->accessibleName(), reportedText(value),
                          row.unitList ? f.combo(row.unitList)->currentText()
                                       : QString::fromUtf8(row.fixedUnit)};
        if (row.natural) {
            cells << f.text(row.natural);
        }
        lines << tabbed(cells);
    }
    // The risks have no unit list, so each line is the label's text, the value and a percent sign.
    for (const auto& [label, value] : RiskRows) {
        lines << tabbed({f.text(label), f.text(value), QStringLiteral("%")});
    }
    return lines;
}

// The row title the window gives a control.
QString titleOf(const MainWindowFixture& f, const char* control) {
    // accessibleName gives the title the report uses for inputs as well, whatever kind of widget
    // the control is.
    return f.find(control)->accessibleName();
}

// What every calculation reads whatever the method, as the window shows and titles it.
QStringList windowInputLines(const MainWindowFixture& f, const QString& method,
                             const QString& firstDate) {
    // The method name and the first date are passed in because the window shows the method only as
    // a radio choice and the date only as a day count. The date row's third cell joins Edit1's
    // count with the first two characters of Label4, as the report writes it.
    return {tabbed({titleOf(f, "RadioGroup1"), method}),
            tabbed({titleOf(f, "Edit1"), firstDate, f.text("Edit1") + f.text("Label4").left(2)}),
            tabbed({titleOf(f, "Edit4"), f.text("Edit4"), f.combo("ComboBox2")->currentText()}),
            tabbed({titleOf(f, "Edit10"), f.text("Edit10"), QStringLiteral("μSV/h")}),
            tabbed({titleOf(f, "YEARS"), f.text("YEARS"), QStringLiteral("歳")}),
            // looked up to many digits: the report rounds it
            tabbed({titleOf(f, "Edit9"),
                    QString::fromStdString(calc::roundedText(f.text("Edit9").toDouble())),
                    QStringLiteral("年")})};
}

// What the report says of the sources and the model's limits for the window's start-up settings.
const calc::ExposureInputs StartUpInputs = calc::readExposureInputs(calc::startUpFields());

// The limitation text that calc produces for StartUpInputs, which is built once from calc's
// start-up fields rather than from any window.
QString startUpLimitations() {
    return QString::fromStdString(calc::modelLimitations(StartUpInputs));
}

QString clipboardText() {
    return QGuiApplication::clipboard()->text();
}

// pdftotext -layout of a PDF file.
QString pdfText(const QString& path) {
    // -layout keeps each row's cells on one line, which hasRow relies on, and "-" as the output
    // file sends the text to standard output. A timeout after 30 seconds or a non-zero exit gives
    // an empty string, and callers check for that.
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The first page of a PDF file as pdftoppm draws it at 150 dots per inch.
QImage pdfPage(const QString& path) {
    // -singlefile renders only the first page and names the output as the stem plus ".png", with
    // no page number. A failed run gives a null image.
    const QString stem = path + QStringLiteral("-page");
    QProcess process;
    process.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("150"),
                   QStringLiteral("-singlefile"), path, stem});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return {};
    }
    // Converting to RGB32 makes pixel() return opaque values that compare directly with
    // QColor::rgb().
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// Counts exact matches only, so anti-aliased edge pixels, which blend colours, are not counted.
int pixelsOfColour(const QImage& image, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixel(x, y) == colour.rgb() ? 1 : 0;
        }
    }
    return count;
}

// Neither the exit status nor a timeout is checked. Whatever reached standard output is returned,
// possibly nothing, and checks such as hasPages then fail.
QString toolOutput(const QString& tool, const QString& path) {
    QProcess process;
    process.start(tool, {path});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Saves the window's report as `pdf` and gives what pdfinfo says of it.
QString savedPdfInfo(MainWindowFixture& f, const QString& pdf) {
    // The file name the save dialog is answered with. An empty name is what
    // cancelledDialogsChangeNothing uses for a cancelled dialog.
    f.desktop.pdfFileName = pdf;
    f.action("SavePdfAction")->trigger();
    return toolOutput(QStringLiteral("pdfinfo"), pdf);
}

bool hasPages(const QString& info, int pages) {
    // pdfinfo prints "Pages:", some padding and the count. Requiring a newline right after the
    // count keeps 1 from matching 12.
    return info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages)));
}

// Whether some line of the PDF's text holds the cells of a row in their order.
bool hasRow(const QString& text, const QString& row) {
    // Each cell is searched from the end of the one before, so "a\tb" matches the line "a    b"
    // but not "b    a". An empty cell matches where the search stands. A single line must hold
    // every cell, so a row split over two lines fails.
    const QStringList cells = row.split(QLatin1Char('\t'));
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        qsizetype at = 0;
        bool all = true;
        for (const QString& cell : cells) {
            at = line.indexOf(cell, at);
            if (at < 0) {
                all = false;
                break;
            }
            at += cell.size();
        }
        if (all) {
            return true;
        }
    }
    return false;
}

} // namespace

// Each slot builds its own MainWindowFixture, so window state does not pass between tests. Only
// dir_ and the system clipboard are shared.
class ReportTest : public QObject {
    Q_OBJECT
  private slots:
    void menuTextsAndShortcuts_data();
    void menuTextsAndShortcuts();
    void clientAreaKeepsItsDesign();
    void actionsWaitForACompletedCalculation();
    void reportReadsTheWindow_data();
    void reportReadsTheWindow();
    void clipboardHoldsTheReportsText();
    void unreadInputShowsTheValueUsedWithANote();
    void laterBackCalculationLeavesTheReportedModel();
    void datesCountFromStartUpAcrossMidnight();
    void stoppedCalculationReportsTheLastCompleted_data();
    void stoppedCalculationReportsTheLastCompleted();
    void shortcutsTriggerTheActions_data();
    void shortcutsTriggerTheActions();
    void pdfIsOneA4PageWithEmbeddedFonts();
    void childInAWoodenHouseIsOnePage();
    void fullestReportTakesTwoPages();
    void cautionGoesWithTheVerdict();
    void pdfVerdictHasTheWindowsColour_data();
    void pdfVerdictHasTheWindowsColour();
    void unwritableFolderGivesAMessageAndNoFile_data();
    void unwritableFolderGivesAMessageAndNoFile();
    void existingFileIsReplacedWhole();
    void cancelledDialogsChangeNothing();
    void caseNameHeadsTheReport_data();
    void caseNameHeadsTheReport();
    void cancelledNameSavesNothing();
    void printingPaintsTheSamePage();
    void aboutBoxNamesVersionLicenceAndSources();
    void aboutBoxLinkSaysWhenNoBrowserStarts();

  private:
    // One temporary folder serves every slot and is removed with the test object. Files from
    // earlier slots remain in it, so file names carry the slot or data tag, and
    // cancelledDialogsChangeNothing compares the file list before and after rather than expecting
    // it to be empty.
    QTemporaryDir dir_;
};

// An empty QKeySequence is expected for the actions that have no shortcut.
void ReportTest::menuTextsAndShortcuts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("open") << "OpenCaseAction"
                          << "開く(&O)…" << QKeySequence(Qt::CTRL | Qt::Key_O);
    QTest::newRow("save inputs") << "SaveInputsAction"
                                 << "入力を保存(&A)…"
                                 << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    QTest::newRow("add to a list") << "AddToListAction"
                                   << "一覧に追加…" << QKeySequence();
    QTest::newRow("copy") << "CopyResultAction"
                          << "結果をコピー(&C)" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
    QTest::newRow("pdf") << "SavePdfAction"
                         << "PDFに保存(&S)…" << QKeySequence(Qt::CTRL | Qt::Key_S);
    QTest::newRow("print") << "PrintAction"
                           << "印刷(&P)…" << QKeySequence(Qt::CTRL | Qt::Key_P);
    QTest::newRow("quit") << "QuitAction"
                          << "終了(&X)" << QKeySequence(Qt::CTRL | Qt::Key_Q);
    QTest::newRow("manual") << "ManualAction"
                            << "説明書(&M)" << QKeySequence(Qt::Key_F1);
    QTest::newRow("about") << "AboutAction"
                           << "このソフトについて(&A)" << QKeySequence();
    QTest::newRow("living conditions") << "LivingConditionsAction"
                                       << "生活条件(&L)…" << QKeySequence();
}

void ReportTest::menuTextsAndShortcuts() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QKeySequence, keys);
    MainWindowFixture f;
    const QAction* item = f.action(qPrintable(name));
    QCOMPARE(item->text(), text);
    QCOMPARE(item->shortcut(), keys);
    // Every row also checks the menu bar's three top-level menus, in this order.
    QStringList menus;
    for (const QAction* menu : f.find<QMenuBar>("MenuBar")->actions()) {
        menus << menu->text();
    }
    QCOMPARE(menus, QStringList({QStringLiteral("ファイル(&F)"), QStringLiteral("計算(&C)"),
                                 QStringLiteral("ヘルプ(&H)")}));
}

void ReportTest::clientAreaKeepsItsDesign() {
    MainWindowFixture f;
    const QWidget* client = f.find("ClientArea");
    const QWidget* menu = f.find("MenuBar");
    // The design's 548 pixels, the line of dates and the answer's strip below them.
    QCOMPARE(client->size(), QSize(855, 666));
    QVERIFY(menu->height() > 0);
    // The client area sits right under the menu bar, and the form is exactly the two together: 666
    // pixels plus the menu's height.
    QCOMPARE(client->y(), menu->height());
    QCOMPARE(f.form.size(), QSize(855, 666 + menu->height()));
    QCOMPARE(f.find("Edit3")->parentWidget(), client);
    // Edit3 is placed directly in the client area, at fixed coordinates within it.
    QCOMPARE(f.find("Edit3")->geometry(), QRect(140, 292, 93, 20));
}

void ReportTest::actionsWaitForACompletedCalculation() {
    MainWindowFixture f;
    // Copy, PDF and print stay disabled until a calculation has completed.
    for (const char* name : {"CopyResultAction", "SavePdfAction", "PrintAction"}) {
        QVERIFY2(!f.action(name)->isEnabled(), name);
    }
    // A known text on the clipboard shows that the shortcut of a disabled action copies nothing.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // The shortcut reaches only an active window, so the test waits for activation before pressing
    // the keys.
    f.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    QTest::keyClick(&f.form, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(clipboardText(), QStringLiteral("before"));

    // A first calculation that stops leaves nothing to report.
    f.type("Edit4", "0.01");
    f.click("Button4");
    // A reading of 0.01 stops the calculation with one message and enables nothing.
    QCOMPARE(f.desktop.messages.size(), 1);
    QVERIFY(!f.action("CopyResultAction")->isEnabled());

    // A reading of 0.15 lets the calculation complete, which enables all three actions.
    f.type("Edit4", "0.15");
    f.click("Button4");
    for (const char* name : {"CopyResultAction", "SavePdfAction", "PrintAction"}) {
        QVERIFY2(f.action(name)->isEnabled(), name);
    }
}

void ReportTest::reportReadsTheWindow_data() {
    // Each row sets up the window through a Setup callback. methodInputs are whole lines expected
    // in the report, and absentLabels are row titles that no copied line may begin with.
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QStringList>("methodInputs"); // rows only this method reads
    QTest::addColumn<QStringList>("absentLabels"); // rows of inputs it does not read

    // The window as it starts: the start-up method reads only the first nuclide's half-life. The
    // rows for the second point, the mix, the stay end and the food figures must all be left out.
    QTest::newRow("start-up values")
        << Setup([](MainWindowFixture&) {}) << "指定半減期"
        << QStringList{"核種１ 半減期\t8.0207\t日"}
        << QStringList{"核種2 半減期",          "時間指定２",
                       "時間指定２ 放射線量",   "核種１ 割合(%)",
                       "2点間被曝量",           "最終滞在日",
                       "最終滞在日 放射線量",   "ヨウ素131 野菜(Bq/kg)",
                       "ヨウ素131 年間実効線量"};
    // Typing 70 makes the second share 30 by the complement, and the mix method adds both
    // nuclides' half-lives and shares to the inputs.
    QTest::newRow("two-nuclide mix")
        << Setup([](MainWindowFixture& f) {
               f.choose("RadioGroup1", 3);
               f.type("Edit34", "70");
           })
        << "核種混合"
        << QStringList{"核種１ 半減期\t8.0207\t日", "核種１ 割合(%)\t70\t%",
                       "核種2 半減期\t30.07\t年", "核種2 割合(%)\t30\t%"}
        << QStringList{"時間指定２ 放射線量"};
    // An age of 8 with the second sex choice shows that both inputs appear as typed and chosen.
    QTest::newRow("child") << Setup([](MainWindowFixture& f) {
        f.type("YEARS", "8");
        f.choose("SEX", 1);
    }) << "指定半減期" << QStringList{"年齢\t8\t歳", "性別\t女"}
                           << QStringList{};
    // Method 0 disables the half-life fields, so no half-life row may appear. A stay end in Edit12
    // and a food figure in Edit15 each add their own row.
    QTest::newRow("no decay, a stay end and food")
        << Setup([](MainWindowFixture& f) {
               f.choose("RadioGroup1", 0);
               f.type("Edit12", "10");
               f.type("Edit15", "120");
           })
        << "減衰なし"
        << QStringList{"最終滞在日\t2024年6月11日\t10日後", "セシウム137 野菜(Bq/kg)\t120\tBq/kg"}
        << QStringList{"核種１ 半減期", "核種2 半減期"};
}

void ReportTest::reportReadsTheWindow() {
    QFETCH(Setup, setup);
    QFETCH(QString, method);
    QFETCH(QStringList, methodInputs);
    QFETCH(QStringList, absentLabels);
    MainWindowFixture f;
    // Setup runs before the calculation, so the calculation reads the inputs it sets.
    setup(f);
    f.click("Button4");
    QVERIFY(f.desktop.messages.isEmpty());
    QVERIFY(f.desktop.errors.isEmpty());
    // The expected lines come from the window itself, so this checks agreement with the window
    // rather than particular numbers. The first date is given as fixed text because the window
    // shows only a day count.
    const QStringList expected = windowResultLines(f) +
                                 windowInputLines(f, method, QStringLiteral("2011年3月11日")) +
                                 methodInputs;
    // A snapshot of all fields, compared at the end to show that copying and saving change nothing
    // in the window.
    const QStringList fieldsBefore = f.snapshot();

    f.action("CopyResultAction")->trigger();
    const QStringList copied = clipboardText().split(QLatin1Char('\n'));
    for (const QString& line : expected) {
        // contains() needs the whole line to match: title, value, unit and natural part.
        QVERIFY2(copied.contains(line), qPrintable(line));
    }
    for (const QString& label : absentLabels) {
        for (const QString& line : copied) {
            // The tab after the label stops a longer title that begins with the same words from
            // matching.
            QVERIFY2(!line.startsWith(label + QLatin1Char('\t')), qPrintable(line));
        }
    }
    // The stamp is the fixture's start time, which is the same for every row.
    QVERIFY(copied.contains(QStringLiteral("計算日時\t2024年6月1日 10:05")));
    QVERIFY(copied.contains(QStringLiteral("計算の前提\t") + startUpLimitations()));
    // No caution row appears for these settings. cautionGoesWithTheVerdict sets Edit1 to 30 to
    // bring one in.
    QVERIFY(!clipboardText().contains(QString::fromUtf8(calc::ShortHalfLifeCautionTitle)));
    // This calculation completed, so the notice of an earlier calculation must be absent.
    QVERIFY(!copied.contains(QString::fromUtf8(report::EarlierCalculationNotice)));

    // Each PDF is named after its data tag so the rows do not overwrite each other's file.
    const QString pdf = dir_.filePath(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()));
    f.desktop.pdfFileName = pdf;
    f.action("SavePdfAction")->trigger();
    QVERIFY(f.desktop.errors.isEmpty());
    const QString text = pdfText(pdf);
    QVERIFY2(!text.isEmpty(), "pdftotext reads the PDF");
    for (const QString& line : expected) {
        // In the PDF a row's cells are spaced apart, so hasRow looks for them in order on one
        // line.
        QVERIFY2(hasRow(text, line), qPrintable(line));
    }
    // The graph's two axis titles must appear in the page text.
    for (const char* axis : {"時間指定１(2011年3月11日)からの日数(日)", "線量率(μSV/h)"}) {
        QVERIFY2(text.contains(QString::fromUtf8(axis)), axis);
    }
    // The horizontal axis's tick labels, read from left to right on one line.
    QVERIFY(hasRow(text, QStringLiteral("0\t100\t200\t300")));
    QVERIFY(text.contains(QStringLiteral("ICRP Publication 72")));
    QVERIFY(text.contains(QStringLiteral("ICRP Publication 103")));
    QCOMPARE(f.snapshot(), fieldsBefore);
}

// The whole text, literally: the inputs as the calculation read them and every result, titled as
// the window titles them; the graph's period changes nothing in the text.
void ReportTest::clipboardHoldsTheReportsText() {
    MainWindowFixture f;
    f.choose("RadioGroup1", 3);
    f.click("Button4");
    // The graph's period is changed after the calculation, before copying.
    f.combo("ComboBox14")->setCurrentIndex(1);
    f.action("CopyResultAction")->trigger();
    // The window's answer comes first, labelled with its band.
    const calc::PlainAnswer& answer = f.form.state().LastCompleted->outcome.answer.value();
    // The whole text in order, where each empty string is a blank line between sections. With
    // method 3 and no share typed, the shares read 100 and 0. The looked-up 58.8699989318848
    // appears as 58.87, and the extinction time is rounded to 114.6.
    const QStringList expected{
        "Halvenor 被曝計算レポート",
        "",
        "【この結果の答え】",
        QString::fromUtf8(calc::referenceBandName(answer.band)) + QLatin1Char('\t') +
            f.find<QPlainTextEdit>("AnswerText")->toPlainText(),
        "",
        "【計算】",
        "計算日時\t2024年6月1日 10:05",
        QStringLiteral("プログラム\tHalvenor ") + QString::fromLatin1(version::Number),
        "",
        "【入力(計算が読んだ値)】",
        "計算方法\t核種混合",
        "核種１ 半減期\t8.0207\t日",
        "核種１ 割合(%)\t100\t%",
        "核種2 半減期\t30.07\t年",
        "核種2 割合(%)\t0\t%",
        "時間指定１\t2011年3月11日\t4831日前",
        "時間指定１ 放射線量\t0.15\tμSV/h",
        "自然放射線\t0.05\tμSV/h",
        "計算閾値\t0.0001",
        "年齢\t20\t歳",
        "性別\t男",
        "推定余命\t58.87\t年",
        "屋外にいる時間\t24\t時間/日",
        "屋内の遮蔽係数\t1",
        "食品の線量係数\t成人の係数",
        "",
        "【被曝量】",
        "\t合計被曝\t単位\t自然被曝",
        "短期被曝量(2週間)\t36.29\tμSV\t16.80",
        "年間被曝量\t466.10\tμSV\t438.33",
        "年間被曝量(食品)\t0\tμSV",
        "生涯被曝量(大気のみ)\t25.83\tmSV\t25.80",
        "",
        "【発がんリスク】",
        "1年目発がんリスク上昇率(%)\t0.00011\t%",
        "1年目白血病・発がんリスク最大値(%)\t0.00048\t%",
        "生涯発癌リスク上昇率(%)\t0.00012\t%",
        "推測生涯発がんリスク上昇率(%)\t0\t%",
        "",
        "【計算された値】",
        "放射能消滅基準時間\t114.6\t日",
        "",
        "【判定】",
        "判定\t一般の放射線量限度(国内自然との合算)以内です",
        "",
        "【出典と計算の範囲】",
    };
    // The sources follow calc::figureSources's order, each written as figure, tab, source, and two
    // fixed rows come after them.
    QStringList sources;
    for (const calc::FigureSource& source : calc::figureSources(StartUpInputs)) {
        sources << QString::fromStdString(source.figure) + QLatin1Char('\t') +
                       QString::fromStdString(source.source);
    }
    sources << QStringLiteral("判定について\t") + QString::fromUtf8(calc::EmbryoThresholdNote)
            << QStringLiteral("計算の前提\t") + startUpLimitations();
    // The text ends with a newline, so split() yields a last empty string, which the trailing
    // QString() matches.
    QCOMPARE(clipboardText().split(QLatin1Char('\n')), expected + sources + QStringList{QString()});
}

void ReportTest::unreadInputShowsTheValueUsedWithANote() {
    MainWindowFixture f;
    // Edit10 now holds text that is not a number, and the calculation goes on with a value of its
    // own.
    f.type("Edit10", "abc");
    f.click("Button4");
    const QString note = QStringLiteral("入力を数値として読めず、この値で計算");
    f.action("CopyResultAction")->trigger();
    // In plain text the note is a fourth cell. The value used, 0.04, differs from the 0.05 that
    // the start-up calculation reads.
    QVERIFY(
        clipboardText().split('\n').contains(QStringLiteral("自然放射線\t0.04\tμSV/h\t") + note));
    const QString pdf = dir_.filePath(QStringLiteral("unread.pdf"));
    f.desktop.pdfFileName = pdf;
    f.action("SavePdfAction")->trigger();
    const QString text = pdfText(pdf);
    // In the PDF the value carries a ※ mark instead, and the note appears as a footnote that
    // begins with the same mark.
    QVERIFY(hasRow(text, QStringLiteral("自然放射線\t0.04※\tμSV/h")));
    QVERIFY(text.contains(QStringLiteral("※") + note));
    // The window keeps the unreadable text; only the report shows the value used.
    QCOMPARE(f.text("Edit10"), QStringLiteral("abc"));
}

void ReportTest::laterBackCalculationLeavesTheReportedModel() {
    MainWindowFixture f;
    f.choose("RadioGroup1", 3);
    f.type("Edit34", "70");
    f.click("Button4");
    // 70 typed into Edit34 becomes a fraction of 0.7 in the completed calculation's model.
    QCOMPARE(f.form.state().LastCompleted->outcome.model.Fraction1, 0.7);
    // The back-calculation takes the shares as they are typed now into the window's model.
    f.type("Edit34", "40");
    f.pickDate("Button9", QDate(2011, 3, 1));
    // After the date is picked, the window's model has taken the new share, while the completed
    // calculation's model still holds 0.7.
    QVERIFY(f.form.state().ExposureModel.Fraction1 != 0.7);
    QCOMPARE(f.form.state().LastCompleted->outcome.model.Fraction1, 0.7);
    QVERIFY(f.desktop.errors.isEmpty());
}

// The window starts on 1 June and stays open for two nights: its offsets still count from 1 June in
// the report and in the date dialog, and the calculation's stamp is one read of the clock, never
// the day of one read with the time of the next.
void ReportTest::datesCountFromStartUpAcrossMidnight() {
    MainWindowFixture f;        // started at 10:05 on 1 June 2024
    f.choose("RadioGroup1", 1); // a method that reads time point 2
    // setText, unlike type, delivers the whole count at once. It places the first point 12 days
    // before start-up.
    f.edit("Edit1")->setText(QStringLiteral("12"));
    f.type("Edit12", "10");
    QCOMPARE(f.form.state().FirstPointDay, -12);

    // Every read of the clock moves it on a second, across midnight.
    f.desktop.setNow({QDate(2024, 6, 2), QTime(23, 59, 59, 500)}, std::chrono::seconds(1));
    f.click("Button4");
    QVERIFY(f.desktop.messages.isEmpty());
    QVERIFY(f.desktop.errors.isEmpty());
    // The completed calculation stores the first point as the offset -12, not as a date taken from
    // the moved clock.
    QCOMPARE(f.form.state().LastCompleted->fields[calc::Input::FirstPointDay].day, -12);

    // The clock now reads two days after start-up, yet the copied rows must still count from
    // start-up: 12 days before, 0, and 10 days after.
    f.desktop.setNow({QDate(2024, 6, 3), QTime(0, 30)});
    f.action("CopyResultAction")->trigger();
    const QStringList copied = clipboardText().split(QLatin1Char('\n'));
    // The stamp keeps the day and minute of a single read. Since each read comes a second later, a
    // second read would already fall on the next day.
    for (const char* row :
         {"計算日時\t2024年6月2日 23:59", "時間指定１\t2024年5月20日\t12日前",
          "時間指定２\t2024年6月1日\t0日前", "最終滞在日\t2024年6月11日\t10日後"}) {
        QVERIFY2(copied.contains(QString::fromUtf8(row)), row);
    }

    // The date dialog, opened for the first time after midnight, shows the row's date, and a date
    // chosen in it counts from the day the window started.
    QDate openedAt;
    // Any window other than the date dialog is closed, so a stray modal cannot block the test.
    f.watchdog.expect([&openedAt](QWidget* window) {
        auto* dialog = qobject_cast<DateDialog*>(window);
        if (dialog == nullptr) {
            window->close();
            return;
        }
        openedAt = dialog->calendar()->calendarDate();
        // This picks a date five days after the one shown. Counted from start-up, the offset moves
        // from -12 to -7; counting from the clock's day would give two days more.
        dialog->calendar()->setCalendarDate(QDate(2024, 5, 25));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Button5")),
                          Qt::LeftButton);
    });
    f.click("Button1");
    QCOMPARE(openedAt, QDate(2024, 5, 20));
    QCOMPARE(f.form.state().FirstPointDay, -7);
    QCOMPARE(f.text("Edit1"), QStringLiteral("7"));
}

void ReportTest::stoppedCalculationReportsTheLastCompleted_data() {
    // Each row holds edits that make the next calculation stop, with the number of messages and
    // errors that stop raises.
    QTest::addColumn<Setup>("stop");
    QTest::addColumn<int>("messages");
    QTest::addColumn<int>("errors");
    QTest::newRow("reading below the background")
        << Setup([](MainWindowFixture& f) { f.type("Edit4", "0.01"); }) << 1 << 0;
    // A stop that is reported as an error rather than as a message.
    QTest::newRow("floating-point fault") << Setup([](MainWindowFixture& f) {
        f.edit("Edit1")->setText("30");
        f.choose("RadioGroup1", 4);
        f.type("Edit6", "30.07");
        f.combo("ComboBox4")->setCurrentIndex(2);
    }) << 0 << 1;
}

void ReportTest::stoppedCalculationReportsTheLastCompleted() {
    QFETCH(Setup, stop);
    QFETCH(int, messages);
    QFETCH(int, errors);
    MainWindowFixture f;
    // A first calculation at start-up completes, and its result lines are read before the stopping
    // edits.
    f.click("Button4");
    const QStringList completed = windowResultLines(f);
    stop(f);
    f.click("Button4");
    QCOMPARE(f.desktop.messages.size(), messages);
    QCOMPARE(f.desktop.errors.size(), errors);
    // The stopped calculation leaves the earlier result in place, so copying stays enabled.
    QVERIFY(f.action("CopyResultAction")->isEnabled());

    f.action("CopyResultAction")->trigger();
    const QStringList copied = clipboardText().split(QLatin1Char('\n'));
    // The notice is the second line, right under the title.
    QCOMPARE(copied.value(1), QString::fromUtf8(report::EarlierCalculationNotice));
    for (const QString& line : completed) {
        QVERIFY2(copied.contains(line), qPrintable(line));
    }
    // The inputs are those of the completed calculation, not the ones typed since.
    QVERIFY(copied.contains(QStringLiteral("計算方法\t指定半減期")));
    QVERIFY(copied.contains(QStringLiteral("時間指定１ 放射線量\t0.15\tμSV/h")));

    const QString pdf =
        dir_.filePath(QStringLiteral("stopped-%1.pdf").arg(QTest::currentDataTag()));
    f.desktop.pdfFileName = pdf;
    f.action("SavePdfAction")->trigger();
    // The PDF carries the same notice.
    QVERIFY(pdfText(pdf).contains(QString::fromUtf8(report::EarlierCalculationNotice)));

    // The next completed calculation is reported without the notice.
    f.desktop.clear();
    // These edits undo both rows' stopping changes, Edit4 for the first row and the half-life
    // fields for the second, so this run can complete.
    f.choose("RadioGroup1", 2);
    f.type("Edit4", "0.15");
    f.type("Edit6", "8.0207");
    f.combo("ComboBox4")->setCurrentIndex(1);
    f.click("Button4");
    f.action("CopyResultAction")->trigger();
    QVERIFY(!clipboardText().contains(QString::fromUtf8(report::EarlierCalculationNotice)));
}

void ReportTest::shortcutsTriggerTheActions_data() {
    // Key and modifiers are kept as int and cast back when the keys are pressed. Each row's check
    // looks for the action's effect on the fixture's desktop or on the window.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<std::function<bool(const MainWindowFixture&)>>("happened");
    using Check = std::function<bool(const MainWindowFixture&)>;
    QTest::newRow("Ctrl+Shift+C copies")
        << int(Qt::Key_C) << int(Qt::ControlModifier | Qt::ShiftModifier)
        << Check([](const MainWindowFixture&) {
               return clipboardText().startsWith(QStringLiteral("Halvenor 被曝計算レポート"));
           });
    // Saving suggests a file in the Documents folder, named from the fixture's start time.
    QTest::newRow("Ctrl+S asks for a file in Documents")
        << int(Qt::Key_S) << int(Qt::ControlModifier) << Check([](const MainWindowFixture& f) {
               const QString documents =
                   QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
               return f.desktop.suggestedPdfNames ==
                      QStringList{documents + QStringLiteral("/halvenor-20240601-1005.pdf")};
           });
    QTest::newRow("Ctrl+O asks for a case file in Documents")
        << int(Qt::Key_O) << int(Qt::ControlModifier) << Check([](const MainWindowFixture& f) {
               const QString documents =
                   QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
               return f.desktop.caseDialogStarts == QStringList{"open: " + documents};
           });
    // Saving inputs starts its dialog on a named CSV file in Documents.
    QTest::newRow("Ctrl+Shift+S asks where to save the inputs")
        << int(Qt::Key_S) << int(Qt::ControlModifier | Qt::ShiftModifier)
        << Check([](const MainWindowFixture& f) {
               const QString documents =
                   QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
               return f.desktop.caseDialogStarts ==
                      QStringList{"save: " + documents + QStringLiteral("/halvenor-入力.csv")};
           });
    QTest::newRow("Ctrl+P opens the print dialog")
        << int(Qt::Key_P) << int(Qt::ControlModifier)
        << Check([](const MainWindowFixture& f) { return f.desktop.printDialogs == 1; });
    QTest::newRow("F1 opens the manual")
        << int(Qt::Key_F1) << int(Qt::NoModifier) << Check([](const MainWindowFixture& f) {
               return f.desktop.openedUrls.size() == 1 &&
                      f.desktop.openedUrls[0].path().endsWith(QStringLiteral("manual/index.html"));
           });
    // Quitting leaves the form hidden.
    QTest::newRow("Ctrl+Q ends the program")
        << int(Qt::Key_Q) << int(Qt::ControlModifier)
        << Check([](const MainWindowFixture& f) { return !f.form.isVisible(); });
}

void ReportTest::shortcutsTriggerTheActions() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(std::function<bool(const MainWindowFixture&)>, happened);
    MainWindowFixture f;
    // A calculation is completed first, since copy, PDF and print wait for one.
    f.click("Button4");
    // Clearing the clipboard stops an earlier test's report from satisfying the copy check.
    QGuiApplication::clipboard()->clear();
    f.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    // The keys go to a focused line edit, so the shortcuts must work while a field has focus.
    f.edit("Edit4")->setFocus();
    QTest::keyClick(f.edit("Edit4"), static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(happened(f));
    QVERIFY(f.desktop.errors.isEmpty());
}

void ReportTest::pdfIsOneA4PageWithEmbeddedFonts() {
    MainWindowFixture f;
    f.click("Button4");
    const QString pdf = dir_.filePath(QStringLiteral("fonts.pdf"));
    const QString info = savedPdfInfo(f, pdf);
    // One page, of A4 size, as pdfinfo reports it.
    QVERIFY2(hasPages(info, 1), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
    const QStringList fonts = toolOutput(QStringLiteral("pdffonts"), pdf).split(QLatin1Char('\n'));
    // Two heading lines, then one line per font: ... emb sub uni object-number generation.
    QVERIFY2(fonts.size() > 3, qPrintable(fonts.join('\n')));
    // mid(2) skips the two heading lines. The empty line after the last font splits into no
    // columns and is skipped.
    for (const QString& font : fonts.mid(2)) {
        const QStringList columns = font.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (!columns.isEmpty()) {
            // Every font must be the one family the check names.
            QVERIFY2(font.contains(QStringLiteral("IPAPGothic")), qPrintable(font));
            // Columns are counted from the end because the name and type columns can contain
            // spaces. The last five columns are emb, sub, uni, object number and generation, so
            // columns[size - 5] is emb.
            QVERIFY2(columns.size() > 5 && columns[columns.size() - 5] == QStringLiteral("yes"),
                     qPrintable(font));
        }
    }
}

// A child in a wooden house, the answer above: one A4 page.
void ReportTest::childInAWoodenHouseIsOnePage() {
    MainWindowFixture f;
    // Age 4 with the wooden-house preset and the first set of food coefficients.
    f.type("YEARS", "4");
    f.chooseLivingConditions([](QDialog& dialog) {
        guitest::findNamed<QRadioButton>(&dialog, QStringLiteral("LivingPreset1"))->click();
        guitest::findNamed<QRadioButton>(&dialog, QStringLiteral("FoodCoefficients1"))->click();
    });
    f.click("Button4");
    const QString pdf = dir_.filePath(QStringLiteral("wooden.pdf"));
    const QString info = savedPdfInfo(f, pdf);
    QVERIFY2(hasPages(info, 1), qPrintable(info));
    const QString text = pdfText(pdf);
    // The answer at the top, the living conditions and the sources section must all fit on that
    // one page.
    for (const char* part : {"この結果の答え", "屋外にいる時間", "出典と計算の範囲"}) {
        QVERIFY2(text.contains(QString::fromUtf8(part)), part);
    }
}

// The most rows a report has: a two-point method, a last day of stay, every food figure, a child,
// the living conditions of one's own with the coefficients by age, a name and the answer above
// them all. Its sources and statement of the model's limits go onto a second A4 page, whole.
void ReportTest::fullestReportTakesTwoPages() {
    MainWindowFixture f;
    f.choose("RadioGroup1", 1);
    // Method 1 adds the second point's rows, and a stay end of 300 days adds its own.
    f.type("Edit12", "300");
    // All six food fields are filled, so each of the three food rows applies.
    for (const char* food : {"Edit14", "Edit16", "Edit15", "Edit17", "Edit18", "Edit19"}) {
        f.type(food, "12.5");
    }
    f.type("YEARS", "4");
    f.chooseLivingConditions([](QDialog& dialog) {
        // Custom hours outdoors and a custom shielding factor add the living-condition rows.
        guitest::findNamed<QRadioButton>(&dialog, QStringLiteral("LivingPresetCustom"))->click();
        guitest::findNamed<QLineEdit>(&dialog, QStringLiteral("hours_outdoors"))
            ->setText(QStringLiteral("12.5"));
        guitest::findNamed<QLineEdit>(&dialog, QStringLiteral("shielding"))
            ->setText(QStringLiteral("0.25"));
        guitest::findNamed<QRadioButton>(&dialog, QStringLiteral("FoodCoefficients1"))->click();
    });
    f.click("Button4");
    QVERIFY(f.desktop.messages.isEmpty());
    QVERIFY(f.desktop.errors.isEmpty());
    // The answer to the name prompt that saving the PDF shows. The name then heads the report.
    f.desktop.textAnswers = {QStringLiteral("福島 花子")};
    const QString pdf = dir_.filePath(QStringLiteral("fullest.pdf"));
    const QString info = savedPdfInfo(f, pdf);
    QVERIFY2(hasPages(info, 2), qPrintable(info));
    const QString text = pdfText(pdf);
    // pdftotext separates pages with form feeds, so the text from section 1 onward is the second
    // page.
    QVERIFY(text.section(QLatin1Char('\f'), 1).contains(QStringLiteral("出典と計算の範囲")));
    for (const char* row : {"この結果の答え", "2点間被曝量", "最終滞在日 放射線量",
                            "プルトニウム 水(Bq/kg)", "屋外にいる時間", "食品の線量係数について"}) {
        QVERIFY2(text.contains(QString::fromUtf8(row)), row);
    }
}

void ReportTest::pdfVerdictHasTheWindowsColour_data() {
    QTest::addColumn<QString>("reading"); // μSv/h with no decay
    QTest::addColumn<QColor>("designed"); // the design's brighter hue, too light to read on white
    // Readings of 20 and 50 with no decay give the orange verdict and the red verdict.
    QTest::newRow("orange") << "20" << QColor(255, 127, 0);
    QTest::newRow("red") << "50" << QColor(255, 0, 0);
}

// The verdict's warning colour in the PDF is the one the window shows, darkened to read 4.5:1 on
// white; its strokes are solid enough that many pixels take the colour itself, not a blend.
void ReportTest::pdfVerdictHasTheWindowsColour() {
    QFETCH(QString, reading);
    QFETCH(QColor, designed);
    MainWindowFixture f;
    f.choose("RadioGroup1", 0);
    f.type("Edit4", reading);
    f.click("Button4");
    // The colour the window actually uses for Edit24's text.
    const QColor shown = f.edit("Edit24")->palette().color(QPalette::Text);
    // It must differ both from the design's hue and from ordinary text.
    QVERIFY2(shown != designed && shown != f.form.palette().color(QPalette::WindowText),
             qPrintable(shown.name()));
    const QString pdf = dir_.filePath(QStringLiteral("verdict-%1.pdf").arg(reading));
    f.desktop.pdfFileName = pdf;
    f.action("SavePdfAction")->trigger();
    QVERIFY(f.desktop.errors.isEmpty());
    const QImage page = pdfPage(pdf);
    QVERIFY(!page.isNull());
    const int verdictPixels = pixelsOfColour(page, shown);
    // At 150 dpi, at least 100 pixels must have exactly that colour.
    QVERIFY2(verdictPixels >= 100, qPrintable(QString::number(verdictPixels)));
}

void ReportTest::unwritableFolderGivesAMessageAndNoFile_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("needsPermissions");
    // The three rows are a plain file where a folder is expected, a folder with owner read and
    // execute only, and /proc, where no file can be made.
    QTest::newRow("a folder that is a file") << "file-not-folder" << false;
    QTest::newRow("a read-only folder") << "read-only" << true;
    QTest::newRow("a folder no file can be made in") << "/proc" << false;
}

void ReportTest::unwritableFolderGivesAMessageAndNoFile() {
    QFETCH(QString, folder);
    QFETCH(bool, needsPermissions);
    if (needsPermissions && geteuid() == 0) {
        QSKIP("file permissions do not bind the superuser");
    }
    // Absolute folders are used as they are; the others are made inside dir_.
    const QString path = folder.startsWith('/') ? folder : dir_.filePath(folder);
    if (folder == QStringLiteral("file-not-folder")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (folder == QStringLiteral("read-only")) {
        QVERIFY(QDir(dir_.path()).mkdir(folder));
        // Read and execute without write: the folder's entries can be listed, but none can be
        // created.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    const QString pdf = path + QStringLiteral("/report.pdf");
    MainWindowFixture f;
    f.click("Button4");
    f.desktop.pdfFileName = pdf;
    f.action("SavePdfAction")->trigger();
    // Exactly one error, which has a fixed opening, the full path and a non-empty reason.
    QCOMPARE(f.desktop.errors.size(), 1);
    const QString message = f.desktop.errors[0];
    QVERIFY2(message.startsWith(QStringLiteral("PDFを保存できませんでした。")),
             qPrintable(message));
    QVERIFY2(message.contains(pdf), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("理由: ")) &&
                 message.section(QStringLiteral("理由: "), 1).size() > 0,
             qPrintable(message));
    // No file is left at the path.
    QVERIFY(!QFile::exists(pdf));
    // A folder the test made must hold no leftover of any kind. /proc is left out because it holds
    // entries of its own.
    if (QFileInfo(path).isDir() && !folder.startsWith('/')) {
        QCOMPARE(QDir(path).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }
}

// A reading taken 30 days ago with iodine-131's half-life: the window's caution line stands in the
// report under the verdict, and the page stays one sheet.
void ReportTest::cautionGoesWithTheVerdict() {
    MainWindowFixture f;
    // The first point is set 30 days back, with the start-up half-life.
    f.edit("Edit1")->setText("30");
    f.click("Button4");
    const QString caution = QString::fromUtf8(calc::ShortHalfLifeCaution);
    QCOMPARE(f.find<QLabel>("HalfLifeCaution")->text(), caution);
    f.action("CopyResultAction")->trigger();
    // The copied line is the caution's title, a tab and the caution.
    QVERIFY(clipboardText()
                .split(QLatin1Char('\n'))
                .contains(QString::fromUtf8(calc::ShortHalfLifeCautionTitle) + QLatin1Char('\t') +
                          caution));
    const QString pdf = dir_.filePath(QStringLiteral("caution.pdf"));
    f.desktop.pdfFileName = pdf;
    f.action("SavePdfAction")->trigger();
    QVERIFY(pdfText(pdf).contains(caution));
    const QString info = toolOutput(QStringLiteral("pdfinfo"), pdf);
    // The caution must not push the report onto a second page.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
}

void ReportTest::existingFileIsReplacedWhole() {
    const QString pdf = dir_.filePath(QStringLiteral("existing.pdf"));
    // A short file that is not a PDF already sits at the path.
    QFile old(pdf);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an older file");
    old.close();
    MainWindowFixture f;
    f.click("Button4");
    f.desktop.pdfFileName = pdf;
    f.action("SavePdfAction")->trigger();
    QVERIFY(f.desktop.errors.isEmpty());
    QFile written(pdf);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The file begins with the PDF header, so the old bytes were replaced rather than left in
    // front of the new content.
    QVERIFY(written.readAll().startsWith("%PDF-"));
    QVERIFY(pdfText(pdf).contains(QStringLiteral("年間被曝量")));
}

void ReportTest::cancelledDialogsChangeNothing() {
    MainWindowFixture f;
    f.click("Button4");
    const QStringList fieldsBefore = f.snapshot();
    const QStringList filesBefore = QDir(dir_.path()).entryList(QDir::Files);
    // Empty answers cancel the save dialog and the print dialog.
    f.desktop.pdfFileName.clear();
    f.action("SavePdfAction")->trigger();
    f.desktop.printToFile.clear();
    f.action("PrintAction")->trigger();
    // Each dialog was shown once and then cancelled.
    QCOMPARE(f.desktop.suggestedPdfNames.size(), 1);
    QCOMPARE(f.desktop.printDialogs, 1);
    QVERIFY(f.desktop.messages.isEmpty());
    QVERIFY(f.desktop.errors.isEmpty());
    // Neither the files in dir_ nor the fields changed.
    QCOMPARE(QDir(dir_.path()).entryList(QDir::Files), filesBefore);
    QCOMPARE(f.snapshot(), fieldsBefore);
}

void ReportTest::caseNameHeadsTheReport_data() {
    QTest::addColumn<QString>("openedId"); // the id of the row opened; empty: none opened
    QTest::addColumn<QString>("typedName");
    QTest::addColumn<QString>("caseLine");  // the line under the title; empty: none
    QTest::addColumn<QString>("suggested"); // the PDF's suggested file name
    QTest::newRow("the opened row's id") << "山田 太郎" << QString() << "対象: 山田 太郎"
                                         << "halvenor-山田 太郎-20240601-1005.pdf";
    QTest::newRow("a name typed when saving") << QString() << "鈴木 家"
                                              << "対象: 鈴木 家"
                                              << "halvenor-鈴木 家-20240601-1005.pdf";
    QTest::newRow("no name") << QString() << QString() << QString() << "halvenor-20240601-1005.pdf";
    // A slash and a colon are each replaced by an underscore in the file name, so a/b:c becomes
    // a_b_c, while the heading keeps the name as typed.
    QTest::newRow("a name no file name may hold") << QString() << "a/b:c"
                                                  << "対象: a/b:c"
                                                  << "halvenor-a_b_c-20240601-1005.pdf";
}

void ReportTest::caseNameHeadsTheReport() {
    QFETCH(QString, openedId);
    QFETCH(QString, typedName);
    QFETCH(QString, caseLine);
    QFETCH(QString, suggested);
    MainWindowFixture f;
    // Without an opened case, the calculation runs from Button4. Otherwise a one-row CSV file with
    // an id and age 45 is opened, and opening it must bring a completed calculation by itself,
    // since the PDF below is saved without pressing Button4.
    if (openedId.isEmpty()) {
        f.click("Button4");
    } else {
        QFile file(dir_.filePath(QStringLiteral("one.csv")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write((QStringLiteral("ID,年齢\n") + openedId + QStringLiteral(",45\n")).toUtf8());
        file.close();
        f.form.openCaseFile(file.fileName());
    }
    // The answer to the name prompt, which is empty when no name is given.
    f.desktop.textAnswers = {typedName};
    const QString pdf = dir_.filePath(QStringLiteral("named.pdf"));
    f.desktop.pdfFileName = pdf;
    f.action("SavePdfAction")->trigger();
    QVERIFY(f.desktop.errors.isEmpty());
    // The prompt appears only when no case was opened; an opened case's id is used instead.
    QCOMPARE(f.desktop.askedTexts.size(), openedId.isEmpty() ? 1 : 0);
    QCOMPARE(QFileInfo(f.desktop.suggestedPdfNames.value(0)).fileName(), suggested);
    const QString text = pdfText(pdf);
    QVERIFY2(!text.isEmpty(), "pdftotext reads the PDF");
    // The heading appears exactly when a case line is expected.
    QCOMPARE(text.contains(QStringLiteral("対象:")), !caseLine.isEmpty());
    QVERIFY2(caseLine.isEmpty() || text.contains(caseLine), qPrintable(text.left(200)));

    f.action("CopyResultAction")->trigger();
    const QStringList lines = clipboardText().split(QLatin1Char('\n'));
    // Only a case's id heads the copied report: a name typed for a PDF goes with that file.
    const bool headed = lines.value(1).startsWith(QStringLiteral("対象:"));
    QCOMPARE(headed, !openedId.isEmpty());
    if (headed) {
        QCOMPARE(lines.value(1), caseLine);
    }
}

void ReportTest::cancelledNameSavesNothing() {
    MainWindowFixture f;
    f.click("Button4");
    // std::nullopt cancels the name prompt.
    f.desktop.textAnswers = {std::nullopt};
    f.desktop.pdfFileName = dir_.filePath(QStringLiteral("never.pdf"));
    f.action("SavePdfAction")->trigger();
    QCOMPARE(f.desktop.askedTexts.size(), 1);
    // Cancelling the name ends the save before the file dialog and writes nothing.
    QVERIFY(f.desktop.suggestedPdfNames.isEmpty());
    QVERIFY(!QFile::exists(f.desktop.pdfFileName));
}

void ReportTest::printingPaintsTheSamePage() {
    MainWindowFixture f;
    // Age 8, so the printed report is the child case.
    f.type("YEARS", "8");
    f.click("Button4");
    const QString saved = dir_.filePath(QStringLiteral("saved.pdf"));
    const QString printed = dir_.filePath(QStringLiteral("printed.pdf"));
    f.desktop.pdfFileName = saved;
    f.action("SavePdfAction")->trigger();
    const QStringList fieldsBefore = f.snapshot();
    // The print dialog is answered with a file, so the printed page can be read back.
    f.desktop.printToFile = printed;
    f.action("PrintAction")->trigger();
    QVERIFY(f.desktop.errors.isEmpty());
    QCOMPARE(f.snapshot(), fieldsBefore);
    const QString text = pdfText(printed);
    for (const QString& line : windowResultLines(f)) {
        QVERIFY2(hasRow(text, line), qPrintable(line));
    }
    // The printed page's text must equal the saved PDF's text.
    QCOMPARE(text, pdfText(saved));
}

void ReportTest::aboutBoxNamesVersionLicenceAndSources() {
    MainWindowFixture f;
    bool seen = false;
    // The callback receives the About box and reads all label text before clicking the licence
    // button.
    f.watchdog.expect([&seen](QWidget* dialog) {
        seen = true;
        QString shown;
        for (const QLabel* label : dialog->findChildren<QLabel*>()) {
            shown += label->text() + QLatin1Char('\n');
        }
        auto* licence = dialog->findChild<QPlainTextEdit*>(QStringLiteral("LicenceText"));
        auto* button = dialog->findChild<QPushButton*>(QStringLiteral("LicenceButton"));
        // The licence must be hidden at first and shown after the button is clicked.
        const bool licenceHidden = licence && !licence->isVisible();
        if (button) {
            button->click();
        }
        const bool licenceShown = licence && licence->isVisible();
        const QString licenceText = licence ? licence->toPlainText() : QString();
        // The dialog is closed before any check, since a failing QVERIFY returns from this lambda
        // at once and would leave the dialog open. seen is set first, so the test still knows the
        // box was shown.
        dialog->close();
        QVERIFY(shown.contains(QStringLiteral("Halvenor")));
        QVERIFY(shown.contains(QString::fromLatin1(version::Number)));
        QVERIFY(shown.contains(QStringLiteral("ICRP Publication 72")));
        QVERIFY(shown.contains(QStringLiteral("ICRP Publication 103")));
        // Each figure with its own source: only the adult risk coefficient rests on ICRP 103.
        for (const calc::FigureSource& source : calc::figureSourcesOfAnySetting()) {
            QVERIFY2(shown.contains(QString::fromStdString(source.figure) + QStringLiteral(": ") +
                                    QString::fromStdString(source.source)),
                     source.figure.c_str());
        }
        QVERIFY(shown.contains(QStringLiteral("https://github.com/halvenor/halvenor")));
        QVERIFY(shown.contains(QStringLiteral("GPL-3.0-or-later")));
        QVERIFY(shown.contains(QStringLiteral("GNU 一般公衆利用許諾書")));
        QVERIFY(licenceHidden);
        QVERIFY(licenceShown);
        QVERIFY(licenceText.contains(QStringLiteral("GNU GENERAL PUBLIC LICENSE")));
        QVERIFY(licenceText.contains(QStringLiteral("Version 3, 29 June 2007")));
    });
    f.action("AboutAction")->trigger();
    // seen proves the box was shown, and verify() then checks the watchdog's expectation.
    QVERIFY(seen);
    f.watchdog.verify();
}

// A link of the About box that no browser opens gives its address, as the window's own pages do.
void ReportTest::aboutBoxLinkSaysWhenNoBrowserStarts() {
    MainWindowFixture f;
    // No browser starts, so following a link must end in a message.
    f.desktop.noBrowser = true;
    const QString address = QString::fromLatin1(calc::Icrp72Address);
    f.watchdog.expect([&address](QWidget* dialog) {
        // linkActivated is emitted by hand for each label that holds the address, as a click on
        // the link would.
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            if (label->text().contains(address)) {
                emit label->linkActivated(address);
            }
        }
        dialog->close();
    });
    f.action("AboutAction")->trigger();
    f.watchdog.verify();
    // One attempt to open the address, and one message that ends with it.
    QCOMPARE(f.desktop.openedUrls, QList<QUrl>{QUrl(address)});
    QCOMPARE(f.desktop.messages.size(), 1);
    QCOMPARE(f.desktop.messages.front().text,
             QStringLiteral("ブラウザーを起動できませんでした。ページ: ") + address);
}

QTEST_MAIN(ReportTest)
#include "tst_report.moc"
