// The batch program and the window give the same figures: each row is entered into a fresh
// window the way a user would (typing, choosing, picking dates in the date dialog), "線量計算" is
// pressed, and every result the window then shows is compared with the batch output's text.
#include "app/input_controls.h"
#include "app/window_layout.h"
#include "batch/columns.h"
#include "batch/input_cells.h"
#include "batch/row_reader.h"
#include "calc/display.h"
#include "calc/inputs.h"
#include "tests/batch/window_outputs.h"
#include "tests/support/gui_fixture.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <string>
#include <utility>
#include <vector>

using guitest::MainWindowFixture;

namespace {

using Cells = std::vector<std::pair<std::string, std::string>>; // column name, cell

// The window's control whose row title is the column's Japanese title.
const layout::Control& controlTitled(const char* title) {
    // A linear search over the layout list: the first control whose accessible name equals the
    // title wins, so a title used twice resolves to whichever control comes first.
    for (const layout::Control& control : layout::mainWindowControls())
        if (std::string_view(control.accessibleName) == title)
            return control;
    // Throwing instead of returning some control makes an unmatched title stop the caller rather
    // than enter the cell into the wrong row.
    throw std::runtime_error(std::string("no control titled ") + title);
}

// Each of the three date inputs maps to the object name of the button that opens its date dialog.
// Any other input, such as a number, is a caller error and throws.
const char* dateButtonOf(calc::Input input) {
    switch (input) {
    case calc::Input::FirstPointDay:
        return "Button1";
    case calc::Input::SecondPointDay:
        return "Button2";
    case calc::Input::StayEnd:
        return "Button5";
    default:
        break;
    }
    throw std::runtime_error("not a date column");
}

// The cell must name one of the input's items, and the found index is used as it is. The same
// index drives a radio group, a combo box or the FoodCoefficients buttons.
int itemOf(const batch::InputColumn& column, const std::string& cell) {
    return batch::listItemNamed(column.input->items, cell).value();
}

// A column is in the dialog only when it has an input and the layout does not place that input on
// the main window. Columns with a null input are never treated as living conditions.
bool inLivingConditions(const batch::InputColumn& column) {
    return column.input != nullptr && !layout::onMainWindow(column.input->input);
}

// A living condition is chosen in its dialog: hours and factor as a custom choice, the food
// coefficients by their radio button.
void enterLivingCondition(MainWindowFixture& f, const batch::InputColumn& column,
                          const std::string& cell) {
    // All entry happens inside the callback, so each living-condition cell opens the dialog once.
    // A row with both hours_outdoors and shielding goes through it twice.
    f.chooseLivingConditions([&](QDialog& dialog) {
        // A list cell here is the food-coefficient choice. Its radio button's name is
        // FoodCoefficients followed by the item index, so item 1 gives FoodCoefficients1.
        if (column.kind == batch::CellKind::List) {
            guitest::findNamed<QRadioButton>(
                &dialog, QStringLiteral("FoodCoefficients%1").arg(itemOf(column, cell)))
                ->click();
            return;
        }
        // The custom preset is clicked before any field is written.
        guitest::findNamed<QRadioButton>(&dialog, QStringLiteral("LivingPresetCustom"))->click();
        // The dialog takes both numbers: the one the batch leaves out is its start-up value.
        for (const calc::Input input : {calc::Input::HoursOutdoors, calc::Input::Shielding}) {
            const calc::InputDescription& other = calc::describe(input);
            auto* field =
                guitest::findNamed<QLineEdit>(&dialog, QString::fromLatin1(other.batchName));
            // Fields are found by the input's batch name. Only an empty one gets the start-up
            // value, formatted by generalText, so text already in a field is left as it is.
            if (field->text().isEmpty())
                field->setText(QString::fromStdString(calc::generalText(other.fallback)));
        }
        // The column's own field, found by its ASCII name, is written last, so the cell replaces
        // any start-up value just put there.
        guitest::findNamed<QLineEdit>(&dialog, QString::fromLatin1(column.ascii))
            ->setText(QString::fromStdString(cell));
    });
}

// Enters one cell as a user would. A field the user cannot type into (read-only or greyed by
// the method) gets its text written, as the program itself writes such fields.
void enter(MainWindowFixture& f, const batch::InputColumn& column, const std::string& cell) {
    // Living conditions must be routed to the dialog before controlTitled, which throws for a
    // title that is not on the main window.
    if (inLivingConditions(column)) {
        enterLivingCondition(f, column, cell);
        return;
    }
    const layout::Control& control = controlTitled(column.japanese);
    const QString text = QString::fromStdString(cell);
    switch (column.kind) {
    case batch::CellKind::List:
        // The layout decides whether the input is drawn as a radio group or a combo box. Either
        // way it is driven by the same item index.
        if (control.kind == layout::Kind::RadioGroup)
            f.choose(control.name, itemOf(column, cell));
        else
            f.combo(control.name)->setCurrentIndex(itemOf(column, cell));
        return;
    case batch::CellKind::Date: {
        // readDate must accept the cell. The chrono year, month and day are cast to int for QDate,
        // so 2024-05-02 becomes QDate(2024, 5, 2).
        const auto date = batch::readDate(cell).value();
        f.pickDate(dateButtonOf(column.input->input),
                   QDate(static_cast<int>(date.year()), static_cast<int>(unsigned(date.month())),
                         static_cast<int>(unsigned(date.day()))));
        return;
    }
    case batch::CellKind::Number:
    case batch::CellKind::WholeNumber: {
        QLineEdit* field = f.edit(control.name);
        // Typing is used only where a user could type. A disabled or read-only field would drop
        // the keystrokes, so its text is set directly.
        if (field->isEnabled() && !field->isReadOnly())
            f.type(control.name, text);
        else
            field->setText(text);
        return;
    }
    // These kinds have no window control to enter. The window keeps its start-up state for them,
    // while the batch still reads them from the CSV.
    case batch::CellKind::Option:
    case batch::CellKind::PassedThrough:
    case batch::CellKind::Kept:
    case batch::CellKind::Unnamed:
        return;
    }
}

// Builds a two-line CSV with an id column first: {{"age","7"},{"sex","女"}} gives
// "id,age,sex\nrow,7,女\n". Cells are joined unquoted, so every cell passed in here has no comma,
// quote or line break.
std::string csvOf(const Cells& cells) {
    std::string header = "id";
    std::string row = "row";
    for (const auto& [name, cell] : cells) {
        header += "," + name;
        row += "," + cell;
    }
    return header + "\n" + row + "\n";
}

} // namespace

// Registers Cells with Qt's meta-type system, so QTest::addColumn<Cells> and QFETCH can carry it.
Q_DECLARE_METATYPE(Cells)

class BatchWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void everyColumnIsAWindowRow();
    void sameTextsAsTheWindow_data();
    void sameTextsAsTheWindow();
};

// Every input column except passed-through and living-condition ones must find a main-window
// control by its Japanese title, and that control's object name must be non-empty. The column's
// ASCII name is the failure message.
void BatchWindowTest::everyColumnIsAWindowRow() {
    for (const batch::InputColumn& column : batch::inputColumns()) {
        if (column.kind == batch::CellKind::PassedThrough || inLivingConditions(column))
            continue;
        QVERIFY2(std::string_view(controlTitled(column.japanese).name) != "", column.ascii);
    }
}

// One row per scenario. The empty row compares the window's start-up values with a batch row that
// holds only the id. Item and unit cells use Japanese or English spellings, and one reading uses
// full-width digits.
void BatchWindowTest::sameTextsAsTheWindow_data() {
    QTest::addColumn<Cells>("cells");
    QTest::newRow("start-up values") << Cells{};
    QTest::newRow("no decay") << Cells{{"method", "none"}, {"reading1", "0.3"}};
    QTest::newRow("two points") << Cells{{"method", "two-point"},
                                         {"date1", "2024-05-02"},
                                         {"reading1", "0.15"},
                                         {"date2", "2024-05-22"},
                                         {"reading2", "0.1"}};
    QTest::newRow("given half-life, last day of stay")
        << Cells{{"half_life1", "30.07"}, {"half_life1_unit", "年"}, {"stay_end", "2025-06-01"}};
    QTest::newRow("nuclide mix") << Cells{{"method", "mix"},         {"half_life1", "8.0207"},
                                          {"half_life1_unit", "日"}, {"percent1", "60"},
                                          {"half_life2", "2.0648"},  {"half_life2_unit", "years"}};
    QTest::newRow("two-point mix") << Cells{{"method", "2点核種混合"},
                                            {"date1", "2024-03-01"},
                                            {"reading1", "0.3"},
                                            {"date2", "2024-05-01"},
                                            {"reading2", "0.2"}};
    QTest::newRow("child") << Cells{{"age", "7"}, {"sex", "女"}};
    QTest::newRow("food") << Cells{{"iodine_vegetables", "300"},  {"iodine_water", "50"},
                                   {"caesium_vegetables", "500"}, {"caesium_water", "10"},
                                   {"plutonium_vegetables", "1"}, {"plutonium_water", "0.1"}};
    QTest::newRow("full-width reading in nGy/h")
        << Cells{{"reading1", "１５０"}, {"reading1_unit", "nGy/h"}, {"date1", "2020-01-01"}};
    QTest::newRow("background and threshold")
        << Cells{{"background", "0.08"}, {"threshold", "0.01"}, {"reading1", "0.5"}};
    QTest::newRow("government's living conditions")
        << Cells{{"hours_outdoors", "8"}, {"shielding", "0.4"}, {"reading1", "0.5"}};
    QTest::newRow("concrete building, no decay")
        << Cells{{"method", "none"}, {"hours_outdoors", "8"}, {"shielding", "0.2"}};
    QTest::newRow("a child's food by age") << Cells{{"age", "1"},
                                                    {"food_coefficients", "by_age"},
                                                    {"iodine_water", "100"},
                                                    {"caesium_vegetables", "50"},
                                                    {"plutonium_water", "1"}};
    QTest::newRow("a 4-year-old in a wooden house") << Cells{{"date1", "2024-05-31"},
                                                             {"reading1", "0.25"},
                                                             {"age", "4"},
                                                             {"hours_outdoors", "8"},
                                                             {"shielding", "0.4"}};
    // Rows whose calculation stops are kept on purpose. The comparison then covers the status text
    // taken from the window's message or error box.
    QTest::newRow("input check stop") << Cells{{"reading1", "0.03"}, {"iodine_vegetables", "100"}};
    QTest::newRow("floating-point fault") << Cells{{"method", "two-point-mix"},
                                                   {"half_life1", "30.07"},
                                                   {"half_life1_unit", "年"},
                                                   {"date1", "2024-05-02"}};
}

// Order matters: the cells go into a fresh fixture, Button4 is clicked and the watchdog is
// checked. Only then is the same cells' CSV run through the batch and compared with what the
// window shows.
void BatchWindowTest::sameTextsAsTheWindow() {
    QFETCH(Cells, cells);
    MainWindowFixture f;
    for (const auto& [name, cell] : cells) {
        // An unknown column name fails the row, with that name as the message, before anything is
        // entered.
        const batch::InputColumn* column = batch::inputColumnTitled(name);
        QVERIFY2(column != nullptr, name.c_str());
        enter(f, *column, cell);
    }
    // The window's outputs are read only after this click.
    f.click("Button4");
    f.watchdog.verify();

    const std::vector<batchtest::OutputRow> rows = batchtest::batchOutput(csvOf(cells));
    // One input row was written, so exactly one output row must come back.
    QCOMPARE(rows.size(), std::size_t{1});
    const QStringList differences = batchtest::differencesFromWindow(f, rows.front());
    // All differences are joined one per line into the failure message, so one run reports every
    // mismatching column at once.
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1Char('\n'))));
}

QTEST_MAIN(BatchWindowTest)
#include "tst_batch_window.moc"
