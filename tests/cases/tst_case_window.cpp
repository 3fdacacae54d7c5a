// Case files in the real main window. Opening the batch's example file row by row shows, field
// for field, the batch's example output; a file or row that fails leaves the window exactly as it
// was; several rows are chosen from their list, one row by its id. A few hundred windows filled
// at random, with every method and unit, are saved and run through the batch's reader and
// calculation, which must give every text the window shows. The fixture's today is the example
// output's --today.
#include "app/input_controls.h"
#include "batch/columns.h"
#include "batch/text_encoding.h"
#include "calc/inputs.h"
#include "calc/living.h"
#include "calc/mix_percent.h"
#include "calc/names.h"
#include "cases/case_file.h"
#include "dialogs/case_row_list.h"
#include "tests/batch/window_outputs.h"
#include "tests/support/gui_fixture.h"
#include "version/version.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <optional>
#include <random>

using guitest::MainWindowFixture;

namespace {

const QString Docs = QStringLiteral(HALVENOR_DOCS_DIR);
constexpr int RoundTripSeeds = 300;

QByteArray contentOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write " + path.toStdString());
    file.write(bytes);
}

QString windowTitleFor(const QString& place) {
    return QStringLiteral("Halvenor v") + QString::fromLatin1(version::Number) +
           QStringLiteral(" - ") + place;
}

// Types key by key, each key carrying its character, as an input method types Japanese.
void typeInto(QLineEdit* field, const QString& text) {
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
}

// Chooses a row in the list of rows, when it opens, by typing into its filter and pressing
// Return; `rowsListed` receives how many rows the list showed before.
void chooseFromList(MainWindowFixture& f, const QString& typed, int* rowsListed = nullptr) {
    f.watchdog.expect([typed, rowsListed](QWidget* window) {
        auto* list = qobject_cast<CaseRowList*>(window);
        if (list == nullptr) {
            window->close();
            return;
        }
        if (rowsListed != nullptr)
            *rowsListed = list->table()->model()->rowCount();
        typeInto(list->filter(), typed);
        QTest::keyClick(list->filter(), Qt::Key_Return);
    });
}

// Opens a file through 「開く」; a row is chosen from the list by its row number when the file
// has several.
void openRow(MainWindowFixture& f, const QString& path, int rowNumber) {
    chooseFromList(f, QString::number(rowNumber));
    f.desktop.caseFileName = path;
    f.action("OpenCaseAction")->trigger();
}

// Calculates a case and readies 「一覧に追加」 to add it to `path` as `id`. The example's rows
// look the life expectancy up from the age, as typing an age does.
void calculateToAdd(MainWindowFixture& f, const QString& path, const QString& id) {
    f.type("YEARS", QStringLiteral("45"));
    f.type("Edit4", QStringLiteral("0.4"));
    f.click("Button4");
    f.desktop.caseFileName = path;
    f.desktop.textAnswers = {id};
}

QString cannotOpen(const QString& path, const QString& reason) {
    return QStringLiteral("ファイルを開けませんでした。\nファイル: %1\n理由: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

// The object name of the control an input is typed into or chosen in.
const char* controlName(calc::Input input) {
    if (calc::hasText(calc::describe(input))) {
        const layout::Slot field = layout::inputField(input);
        for (const layout::Control& control : layout::mainWindowControls())
            if (control.slot == field)
                return control.name;
    }
    return layout::controlTitled(input).name;
}

using Random = std::mt19937_64;

int below(Random& random, int count) {
    return std::uniform_int_distribution<int>(0, count - 1)(random);
}

bool chance(Random& random, int percent) {
    return below(random, 100) < percent;
}

// A number between `low` and `high` with up to `decimals` decimals, written now and then with
// full-width digits or an exponent, as users type them.
QString numberBetween(Random& random, double low, double high, int decimals) {
    const double value = std::uniform_real_distribution<double>(low, high)(random);
    QString text = QString::number(value, 'f', below(random, decimals + 1));
    if (chance(random, 10))
        return QString::number(text.toDouble(), 'e', 3);
    if (chance(random, 10)) {
        for (QChar& c : text)
            c = c.isDigit()             ? QChar(0xFF10 + c.digitValue())
                : c == QLatin1Char('.') ? QChar(0xFF0E)
                                        : c;
    }
    return text;
}

// What a user might type into an input's field: mostly numbers of a sensible size, now and then
// an empty field or a text that does not read (both saved as the value the calculation used). The
// constant rate shows the first reading's text as typed, which no saved row can give when it does
// not read (the save refuses it, as a test of the case files shows): there it always reads.
QString typedText(Random& random, calc::Input input, calc::DecayMethod method) {
    using calc::Input;
    const bool shownAsTyped = input == Input::FirstReading && method == calc::DecayMethod::NoDecay;
    if (!shownAsTyped && chance(random, 8))
        return QStringList{QString(), QStringLiteral("0,2"), QStringLiteral("たくさん")}.at(
            below(random, 3));
    switch (calc::describe(input).kind) {
    case calc::InputKind::Amount:
        return chance(random, 40) ? QString() : numberBetween(random, 0, 3000, 2);
    case calc::InputKind::WholeNumber:
        return chance(random, 10) ? QStringLiteral("２０") : QString::number(below(random, 101));
    default:
        break;
    }
    switch (input) {
    case Input::Background:
        return numberBetween(random, 0.01, 0.2, 3);
    case Input::Threshold:
        return numberBetween(random, 0.00001, 0.01, 5);
    case Input::LifeExpectancy:
        return numberBetween(random, 1, 80, 2);
    case Input::FirstReading:
    case Input::SecondReading:
        return numberBetween(random, 0.01, 5, 3);
    default:
        return numberBetween(random, 0.1, 100, 4);
    }
}

// Chooses the living conditions in their dialog: a preset place or hours and a factor of one's
// own, and the food coefficients.
QString chooseLivingConditions(MainWindowFixture& f, Random& random) {
    QString chosen;
    f.chooseLivingConditions([&](QDialog& dialog) {
        const int place = below(random, static_cast<int>(calc::LivingPresets.size()) + 1);
        if (place < static_cast<int>(calc::LivingPresets.size())) {
            guitest::findNamed<QRadioButton>(&dialog, QStringLiteral("LivingPreset%1").arg(place))
                ->click();
            chosen = QStringLiteral("preset %1").arg(place);
        } else {
            guitest::findNamed<QRadioButton>(&dialog, QStringLiteral("LivingPresetCustom"))
                ->click();
            const double hours = below(random, 49) / 2.0;
            const double factor = below(random, 101) / 100.0;
            guitest::findNamed<QLineEdit>(&dialog, QStringLiteral("hours_outdoors"))
                ->setText(QString::number(hours));
            guitest::findNamed<QLineEdit>(&dialog, QStringLiteral("shielding"))
                ->setText(QString::number(factor));
            chosen = QStringLiteral("%1 h, factor %2").arg(hours).arg(factor);
        }
        const int food = below(random, static_cast<int>(calc::foodCoefficientNames().size()));
        guitest::findNamed<QRadioButton>(&dialog, QStringLiteral("FoodCoefficients%1").arg(food))
            ->click();
        chosen += QStringLiteral(", food %1").arg(food);
    });
    return chosen;
}

// Fills every input of the window as a user would, in the order of the inputs, with every method,
// unit and list item, dates counted in days from today, and texts that do not read; now and then
// the living conditions too. One of the two shares is typed, the other following it.
QStringList fillAtRandom(MainWindowFixture& f, Random& random) {
    QStringList typed;
    const calc::Input typedShare =
        chance(random, 50) ? calc::Input::Percent1 : calc::Input::Percent2;
    for (const calc::InputDescription& input : calc::Inputs) {
        if (!layout::onMainWindow(input.input))
            continue;
        const char* name = controlName(input.input);
        const bool share = calc::complementOf(input.input).has_value();
        QString text;
        switch (input.kind) {
        case calc::InputKind::List:
            if (auto* list = f.form.findChild<QComboBox*>(QString::fromLatin1(name))) {
                list->setCurrentIndex(below(random, list->count()));
                text = list->currentText();
            } else {
                const auto items = f.find<QGroupBox>(name)->findChildren<QRadioButton*>();
                const int item = below(random, static_cast<int>(items.size()));
                f.choose(name, item);
                text = items.at(item)->text();
            }
            break;
        case calc::InputKind::DayOffset:
            // A day count of 0 asks for a date in the dialog: the dialog is tested elsewhere.
            text = QString::number(1 + below(random, 6000));
            f.edit(name)->setText(text);
            break;
        case calc::InputKind::OptionalDayOffset:
            if (chance(random, 40)) {
                f.find<QCheckBox>(layout::controlTitled(input.input).name)->setChecked(false);
                text = QStringLiteral("none");
            } else {
                text = QString::number(chance(random, 50) ? 1 + below(random, 800)
                                                          : -1 - below(random, 400));
                f.edit(name)->setText(text);
            }
            break;
        default:
            if ((share && input.input != typedShare) ||
                (input.input == calc::Input::LifeExpectancy && chance(random, 50)))
                continue;
            text = share ? numberBetween(random, 0, 120, 5)
                         : typedText(random, input.input, f.form.selectedMethod());
            f.edit(name)->setText(text);
            break;
        }
        typed << QStringLiteral("%1=%2").arg(QString::fromLatin1(name), text);
    }
    if (chance(random, 30))
        typed << QStringLiteral("living conditions: ") + chooseLivingConditions(f, random);
    return typed;
}

} // namespace

class CaseWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void exampleRowsShowTheBatchsOutput_data();
    void exampleRowsShowTheBatchsOutput();
    void failingFileOrRowLeavesTheWindowAsItWas_data();
    void failingFileOrRowLeavesTheWindowAsItWas();
    void listOfSeveralRowsNarrowsToTheOneChosen();
    void cancelledListOpensNothing();
    void rowIdOpensItsRowWithoutTheList();
    void idOfSeveralRowsListsThoseRows();
    void rowWithLivingConditionsChoosesThem();
    void savedInputsAreTheBatchsInput();
    void addedRowAsksForAnIdAndKeepsTheFile();
    void idAlreadyInTheFileAsksWhatToDo_data();
    void idAlreadyInTheFileAsksWhatToDo();
    void refusedAddLeavesTheFile();
    void cancelledDialogsChangeNothing();
    void randomInputsSavedGiveTheWindowsTexts();

  private:
    QTemporaryDir dir_;
};

void CaseWindowTest::exampleRowsShowTheBatchsOutput_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("rowNumber");
    for (const char* file : {"batch-example.csv", "batch-example-cp932.csv"})
        for (int row = 2; row <= 8; ++row)
            QTest::addRow("%s row %d", file, row) << Docs + QLatin1Char('/') + file << row;
}

void CaseWindowTest::exampleRowsShowTheBatchsOutput() {
    QFETCH(QString, file);
    QFETCH(int, rowNumber);
    const std::vector<batchtest::OutputRow> expected = batchtest::outputRows(
        contentOf(Docs + QStringLiteral("/batch-example-output.csv")).toStdString());
    const batchtest::OutputRow& row = expected.at(static_cast<std::size_t>(rowNumber - 2));
    MainWindowFixture f;
    const QStringList before = f.snapshot();
    openRow(f, file, rowNumber);
    f.watchdog.verify();
    if (row.at("status").find("行目") != std::string::npos) {
        // The row's error, in the batch's words; nothing of the row is entered.
        QCOMPARE(f.desktop.errors,
                 QStringList{cannotOpen(file, QString::fromStdString(row.at("status")))});
        QCOMPARE(f.snapshot(), before);
        return;
    }
    const QStringList differences = batchtest::differencesFromWindow(f, row);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1Char('\n'))));
    QCOMPARE(f.form.windowTitle(), windowTitleFor(QStringLiteral("%1 (%2 %3行目)")
                                                      .arg(QString::fromStdString(row.at("id")),
                                                           QFileInfo(file).fileName())
                                                      .arg(rowNumber)));
}

void CaseWindowTest::failingFileOrRowLeavesTheWindowAsItWas_data() {
    QTest::addColumn<QByteArray>("bytes"); // none: no file at all
    QTest::addColumn<QString>("rowId");    // "-": none
    // "row": the batch's status of the row; "file": why the batch refuses the file.
    QTest::addColumn<QString>("reason");
    // The batch's words, without the pointer to its --keep, which the window has not.
    QTest::newRow("unknown column")
        << QByteArray("ID,年令\nx,20\n") << "-"
        << QString::fromStdString(
               batch::readHeader(std::vector<std::string>{"ID", "年令"}).error());
    QTest::newRow("a header that is not whole") << QByteArray("ID,\"年齢\n") << "-"
                                                << "file";
    QTest::newRow("no data row") << QByteArray("ID,年齢\n") << "-"
                                 << "見出し行のほかに行がありません";
    QTest::newRow("no such file")
        << QByteArray() << "-"
        << "入力ファイル %1 を開けません: ファイルまたはフォルダがありません";
    QTest::newRow("a cell that does not read")
        << QByteArray("ID,時間指定１ 放射線量\nx,\"0,2\"\n") << "-"
        << "row";
    QTest::newRow("a date that does not read")
        << QByteArray("ID,年齢,最終滞在日\nx,20,2024-02-30\n") << "-"
        << "row";
    QTest::newRow("a cell not in the file's encoding")
        << QByteArray("\xEF\xBB\xBFID,年齢\n\xE5\xB9,20\n") << "-"
        << "row";
    QTest::newRow("an age outside the life tables")
        << QByteArray("ID,年齢,計算方法\nx,150,減衰なし\n") << "-"
        << "row";
    QTest::newRow("a row of the wrong width") << QByteArray("ID,年齢\nx,20,30\n") << "-"
                                              << "row";
    QTest::newRow("no row with the id asked for")
        << QByteArray("ID,年齢\n山田,20\n佐藤,30\n") << "鈴木"
        << "ID が「鈴木」の行はありません";
}

void CaseWindowTest::failingFileOrRowLeavesTheWindowAsItWas() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, rowId);
    QFETCH(QString, reason);
    const QString path = dir_.filePath(QStringLiteral("failing.csv"));
    QFile::remove(path);
    if (!bytes.isEmpty())
        writeFile(path, bytes);
    if (reason == QLatin1String("row"))
        reason =
            QString::fromStdString(batchtest::batchOutput(bytes.toStdString()).at(0).at("status"));
    if (reason == QLatin1String("file"))
        reason = QString::fromStdString(batchtest::batchRefusal(bytes.toStdString()));
    MainWindowFixture f;
    // A window that is no longer at its start-up values.
    f.type("Edit4", QStringLiteral("0.3"));
    f.choose("RadioGroup1", 3);
    f.click("Button4");
    f.desktop.clear();
    const QStringList before = f.snapshot();
    f.form.openCaseFile(path,
                        rowId == QLatin1String("-") ? std::nullopt : std::optional<QString>(rowId));
    if (reason.contains(QLatin1String("%1")))
        reason = reason.arg(path);
    QCOMPARE(f.desktop.errors, QStringList{cannotOpen(path, reason)});
    QVERIFY(f.desktop.messages.isEmpty());
    QCOMPARE(f.snapshot(), before);
}

void CaseWindowTest::listOfSeveralRowsNarrowsToTheOneChosen() {
    MainWindowFixture f;
    int listed = 0;
    chooseFromList(f, QStringLiteral("花子"), &listed);
    f.desktop.caseFileName = Docs + QStringLiteral("/batch-example.csv");
    f.action("OpenCaseAction")->trigger();
    f.watchdog.verify();
    QCOMPARE(listed, 7);
    QCOMPARE(f.desktop.caseDialogStarts.size(), 1);
    QCOMPARE(f.form.windowTitle(),
             windowTitleFor(QStringLiteral("山田 花子 (batch-example.csv 3行目)")));
    QCOMPARE(f.text("YEARS"), QStringLiteral("７"));
    QVERIFY(f.find<QRadioButton>("SEX_1")->isChecked());
    // The next file dialog starts in the folder of the file opened.
    f.desktop.caseFileName.clear();
    f.action("OpenCaseAction")->trigger();
    QCOMPARE(f.desktop.caseDialogStarts.last(), QStringLiteral("open: ") + Docs);
}

void CaseWindowTest::cancelledListOpensNothing() {
    MainWindowFixture f;
    const QStringList before = f.snapshot();
    f.watchdog.expect([](QWidget* window) { QTest::keyClick(window, Qt::Key_Escape); });
    f.desktop.caseFileName = Docs + QStringLiteral("/batch-example.csv");
    f.action("OpenCaseAction")->trigger();
    f.watchdog.verify();
    QCOMPARE(f.snapshot(), before);
    QVERIFY(f.desktop.errors.isEmpty());
}

// As the command line's --row opens it.
void CaseWindowTest::rowIdOpensItsRowWithoutTheList() {
    MainWindowFixture f;
    const QString file = Docs + QStringLiteral("/batch-example.csv");
    f.form.openCaseFile(file, QStringLiteral("佐藤 一郎"));
    QCOMPARE(f.form.windowTitle(),
             windowTitleFor(QStringLiteral("佐藤 一郎 (batch-example.csv 4行目)")));
    const std::vector<batchtest::OutputRow> expected = batchtest::outputRows(
        contentOf(Docs + QStringLiteral("/batch-example-output.csv")).toStdString());
    const QStringList differences = batchtest::differencesFromWindow(f, expected.at(2));
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1Char('\n'))));
}

void CaseWindowTest::idOfSeveralRowsListsThoseRows() {
    const QString path = dir_.filePath(QStringLiteral("twice.csv"));
    writeFile(path, "ID,年齢\n同じ,30\n違う,40\n同じ,50\n");
    MainWindowFixture f;
    int listed = 0;
    f.watchdog.expect([&listed](QWidget* window) {
        auto* list = qobject_cast<CaseRowList*>(window);
        if (list == nullptr || list->filter()->text() != QStringLiteral("同じ")) {
            window->close();
            return;
        }
        listed = list->table()->model()->rowCount();
        QTest::keyClick(list->filter(), Qt::Key_Down);
        QTest::keyClick(list->filter(), Qt::Key_Return);
    });
    f.form.openCaseFile(path, QStringLiteral("同じ"));
    f.watchdog.verify();
    QCOMPARE(listed, 2);
    QCOMPARE(f.form.windowTitle(), windowTitleFor(QStringLiteral("同じ (twice.csv 4行目)")));
    QCOMPARE(f.text("YEARS"), QStringLiteral("50"));
}

// The living conditions a row gives are chosen in their dialog, and the line right of the menus
// names them, as when a user chooses them.
void CaseWindowTest::rowWithLivingConditionsChoosesThem() {
    const QString path = dir_.filePath(QStringLiteral("living.csv"));
    const std::string byAge = batch::listNamesOf(calc::ItemList::FoodCoefficients).ascii[1];
    const QByteArray bytes =
        QByteArray("ID,年齢,hours_outdoors,shielding,food_coefficients\nx,7,8,0.4,") +
        QByteArray::fromStdString(byAge) + "\n";
    writeFile(path, bytes);
    MainWindowFixture f;
    f.form.openCaseFile(path);
    const QStringList differences =
        batchtest::differencesFromWindow(f, batchtest::batchOutput(bytes.toStdString()).at(0));
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1Char('\n'))));
    const QLabel* note = f.find<QLabel>("LivingConditionsNote");
    QVERIFY(note->isVisibleTo(&f.form));
    QCOMPARE(note->text(),
             QStringLiteral("生活条件: 屋外8時間・遮蔽係数0.4で被曝量を補正、食品は年齢別の係数"));

    // A row without them turns them off again.
    writeFile(path, "ID,年齢\nx,7\n");
    f.form.openCaseFile(path);
    QVERIFY(!note->isVisibleTo(&f.form));
}

void CaseWindowTest::savedInputsAreTheBatchsInput() {
    MainWindowFixture f;
    openRow(f, Docs + QStringLiteral("/batch-example.csv"), 5);
    const QStringList fields = f.snapshot().mid(1);
    const QString path = dir_.filePath(QStringLiteral("鈴木.csv"));
    f.desktop.caseFileName = path;
    f.action("SaveInputsAction")->trigger();
    QVERIFY(f.desktop.errors.isEmpty());
    QCOMPARE(f.desktop.caseDialogStarts.last(),
             QStringLiteral("save: ") + Docs + QStringLiteral("/鈴木, 美咲.csv"));
    QCOMPARE(f.snapshot().mid(1), fields);
    QCOMPARE(f.form.windowTitle(), windowTitleFor(QStringLiteral("鈴木, 美咲 (鈴木.csv 2行目)")));
    const QByteArray saved = contentOf(path);
    QVERIFY(saved.startsWith("\xEF\xBB\xBF"
                             "ID,計算方法,"));
    QVERIFY(saved.contains("\n\"鈴木, 美咲\",核種混合,"));
    const std::vector<batchtest::OutputRow> rows = batchtest::batchOutput(saved.toStdString());
    QCOMPARE(rows.size(), std::size_t{1});
    const QStringList differences = batchtest::differencesFromWindow(f, rows.front());
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1Char('\n'))));
}

void CaseWindowTest::addedRowAsksForAnIdAndKeepsTheFile() {
    const QString path = dir_.filePath(QStringLiteral("town.csv"));
    const QByteArray town = contentOf(Docs + QStringLiteral("/batch-example-cp932.csv"));
    writeFile(path, town);
    MainWindowFixture f;
    calculateToAdd(f, path, QStringLiteral("新しい 行"));
    f.action("AddToListAction")->trigger();
    QVERIFY2(f.desktop.errors.isEmpty(), qPrintable(f.desktop.errors.join(QLatin1Char('\n'))));
    QCOMPARE(f.desktop.askedTexts.size(), 1);
    QCOMPARE(f.form.windowTitle(), windowTitleFor(QStringLiteral("新しい 行 (town.csv 9行目)")));
    const QByteArray added = contentOf(path);
    QVERIFY(added.startsWith(town));
    const fallible::Result<cases::CaseFile> file = cases::CaseFile::read(path.toStdString());
    QVERIFY(file.ok());
    QCOMPARE(file->encoding(), batch::Encoding::Cp932);
    QCOMPARE(file->rows().size(), std::size_t{8});
    QCOMPARE(QString::fromStdString(file->rows().back().id), QStringLiteral("新しい 行"));

    // Another row: the question offers the id of the case the window holds; cancelling it adds
    // nothing.
    f.desktop.textAnswers = {std::nullopt};
    f.action("AddToListAction")->trigger();
    QCOMPARE(f.desktop.askedTexts.last(),
             QStringLiteral("一覧に追加: 追加する行の ID: [新しい 行]"));
    QCOMPARE(contentOf(path), added);
}

void CaseWindowTest::idAlreadyInTheFileAsksWhatToDo_data() {
    QTest::addColumn<std::optional<int>>("answer");
    QTest::addColumn<int>("rowWritten"); // 0: none
    QTest::newRow("replace that row") << std::optional<int>(0) << 3;
    QTest::newRow("add another") << std::optional<int>(1) << 5;
    QTest::newRow("cancel") << std::optional<int>(2) << 0;
    QTest::newRow("box closed") << std::optional<int>() << 0;
}

// The question is answered as a user clicks its buttons: replacing rewrites that row alone and
// keeps every other byte of the file, its CRLF line ends too.
void CaseWindowTest::idAlreadyInTheFileAsksWhatToDo() {
    QFETCH(std::optional<int>, answer);
    QFETCH(int, rowWritten);
    const QString path = dir_.filePath(QStringLiteral("same-id.csv"));
    const QList<QByteArray> example =
        contentOf(Docs + QStringLiteral("/batch-example.csv")).split('\n');
    const QByteArray before = example.at(0) + "\r\n" + example.at(1) + "\r\n";
    const QByteArray oldRow = "山田,指定半減期,2011-03-11,0.9,μSV/h,,,8.0207,日,,0.05,40,男,,,";
    const QByteArray after = "\r\n" + example.at(2) + "\r\n";
    writeFile(path, before + oldRow + after);
    MainWindowFixture f;
    calculateToAdd(f, path, QStringLiteral("山田"));
    f.desktop.choiceAnswers = {answer};
    const QString title = f.form.windowTitle();
    f.action("AddToListAction")->trigger();
    QVERIFY2(f.desktop.errors.isEmpty(), qPrintable(f.desktop.errors.join(QLatin1Char('\n'))));
    QCOMPARE(f.desktop.askedChoices,
             QStringList{QStringLiteral(
                 "一覧に追加: same-id.csv の 3行目に ID が「山田」の行がすでにあります。\n"
                 "その行をいまの入力で置き換えますか、別の行として追加しますか。"
                 " [その行を置き換える|別の行として追加|キャンセル]")});
    const QByteArray content = contentOf(path);
    if (rowWritten == 0) {
        QCOMPARE(content, before + oldRow + after);
        QCOMPARE(f.form.windowTitle(), title);
        return;
    }
    QCOMPARE(f.form.windowTitle(),
             windowTitleFor(QStringLiteral("山田 (same-id.csv %1行目)").arg(rowWritten)));
    if (rowWritten == 3) {
        QVERIFY(content.startsWith(before));
        QVERIFY(content.endsWith(after));
        const QByteArray row =
            content.mid(before.size(), content.size() - before.size() - after.size());
        QVERIFY2(row.startsWith("山田,") && row != oldRow && !row.contains('\n'), row.data());
        const fallible::Result<cases::CaseFile> file = cases::CaseFile::read(path.toStdString());
        QVERIFY(file.ok());
        QCOMPARE(file->rows().size(), std::size_t{3});
    } else {
        QVERIFY(content.startsWith(before + oldRow + after + "山田,"));
        QVERIFY(content.endsWith("\r\n"));
    }
}

void CaseWindowTest::refusedAddLeavesTheFile() {
    const QString path = dir_.filePath(QStringLiteral("short.csv"));
    const QByteArray bytes = "ID,年齢,性別\n山田,30,男\n";
    writeFile(path, bytes);
    MainWindowFixture f;
    f.type("YEARS", QStringLiteral("45"));
    f.type("Edit4", QStringLiteral("0.3"));
    f.choose("RadioGroup1", 0);
    const QString title = f.form.windowTitle();
    f.desktop.caseFileName = path;
    f.action("AddToListAction")->trigger();
    QCOMPARE(f.desktop.errors,
             QStringList{QStringLiteral("一覧に追加できませんでした。\nファイル: %1\n理由: "
                                        "見出し行に次の列がありません: 計算方法、"
                                        "時間指定１ 放射線量")
                             .arg(path)});
    QCOMPARE(contentOf(path), bytes);
    QCOMPARE(f.form.windowTitle(), title);
}

void CaseWindowTest::cancelledDialogsChangeNothing() {
    MainWindowFixture f;
    const QStringList before = f.snapshot();
    const QStringList filesBefore = QDir(dir_.path()).entryList(QDir::Files);
    f.desktop.caseFileName.clear();
    for (const char* action : {"OpenCaseAction", "SaveInputsAction", "AddToListAction"})
        f.action(action)->trigger();
    QCOMPARE(f.desktop.caseDialogStarts.size(), 3);
    QVERIFY(f.desktop.askedTexts.isEmpty());
    QVERIFY(f.desktop.errors.isEmpty());
    QCOMPARE(f.snapshot(), before);
    QCOMPARE(QDir(dir_.path()).entryList(QDir::Files), filesBefore);
}

// Saving and running the batch gives, column for column, the texts the window shows after its
// calculation: for every method, unit and list item, dates, the living conditions, empty fields
// and texts that do not read (saved as the value the calculation used). Opening the saved file over
// other inputs shows the same texts again. A failure names the seed and what was typed.
void CaseWindowTest::randomInputsSavedGiveTheWindowsTexts() {
    MainWindowFixture f;
    const QString path = dir_.filePath(QStringLiteral("round-trip.csv"));
    f.desktop.caseFileName = path;
    for (int seed = 1; seed <= RoundTripSeeds; ++seed) {
        Random random(static_cast<Random::result_type>(seed));
        const QStringList typed = fillAtRandom(f, random);
        f.desktop.clear();
        f.click("Button4");
        const qsizetype errors = f.desktop.errors.size();
        f.action("SaveInputsAction")->trigger();
        const auto failure = [&](const QStringList& what) {
            return QStringLiteral("seed %1\ntyped: %2\n%3")
                .arg(seed)
                .arg(typed.join(QStringLiteral(", ")), what.join(QLatin1Char('\n')));
        };
        if (f.desktop.errors.size() != errors)
            QFAIL(qPrintable(failure(f.desktop.errors.mid(errors))));
        const std::vector<batchtest::OutputRow> rows =
            batchtest::batchOutput(contentOf(path).toStdString());
        QCOMPARE(rows.size(), std::size_t{1});
        const QStringList differences = batchtest::differencesFromWindow(f, rows.front());
        if (!differences.isEmpty())
            QFAIL(qPrintable(failure(differences)));

        // Opened again over other inputs, the saved row enters its values and shows the same.
        Random other(static_cast<Random::result_type>(seed + RoundTripSeeds));
        fillAtRandom(f, other);
        f.desktop.clear();
        f.form.openCaseFile(path);
        const QStringList reopened = batchtest::differencesFromWindow(f, rows.front());
        if (!reopened.isEmpty())
            QFAIL(qPrintable(failure(QStringList{"opened again:"} + reopened)));
    }
}

QTEST_MAIN(CaseWindowTest)
#include "tst_case_window.moc"
