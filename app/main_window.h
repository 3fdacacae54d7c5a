#pragma once
// The main window. It owns all state between events and binds widgets to the rest; it computes
// nothing itself.
//
// fields -> calc::runCalculation -> writes applied to widgets; model kept for graph/ and dialogs/
//
// Handlers are named for what they do; the design's control names live on only as objectNames,
// set in the layout table (window_layout.cpp). Each area's binding lives in its own file:
// clang-format off
//   main_window.cpp          construction, layout, fonts, memo, web pages (openHomePage, openManual)
//   calculation_binding.cpp  calculate, applying the calculation's writes
//   method_binding.cpp       chooseMethod, share1Changed, share2Changed
//   person_binding.cpp       lookUpLifeExpectancy, showMortalityFigures
//   graph_binding.cpp        choosePeriod, drawGraph, showPointerReadout, backCalculate
//   menu_binding.cpp         the menu bar, the report (copyResult, savePdf, printReport), showAbout,
//                            chooseLivingConditions
//   case_binding.cpp         case files: openCase, openCaseFile, saveCaseInputs, addCaseToFile,
//                            entering a row's values, the window's title
//   timepoints_binding.cpp   the dialogs, setUpTimePoints (the time-point part of startUp),
//                            chooseFirstDate, chooseSecondDate, chooseStayEndDate,
//                            chooseBackCalcDate, firstPointDaysTyped, secondPointDaysTyped,
//                            stayEndDaysTyped, openHalfLifeList
//   keyboard_binding.cpp     Return, Tab into radio groups, the half-life list's keys
//   unread_marks.cpp         the marks on number fields the calculation could not read
//   answer_binding.cpp       the plain answer below the design's controls, cleared when an input
//                            changes
// clang-format on
#include "app/main_controls.h"
#include "calc/types.h"
#include "fallible/result.h"
#include "graph/graph.h"
#include "report/report.h"

#include <QDate>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class DesktopServices;
namespace graph {
class GraphView;
struct ReadoutTexts;
struct BackCalculation;
} // namespace graph
class QAction;
class QButtonGroup;
class QMenuBar;
class QComboBox;
class QLineEdit;
class QLabel;
class DateDialog;
class HalfLifeList;
class CaseRowList;
namespace cases {
class CaseFile;
struct CaseRow;
enum class SameIdAnswer;
} // namespace cases
class UnreadMarks;
class LivingConditionsDialog;
namespace layout {
struct Control;
}
namespace calc {
struct CalculationFields;
struct FieldWrite;
struct CalculationOutcome;
} // namespace calc

class MainWindow : public QWidget {
    Q_OBJECT
  public:
    explicit MainWindow(DesktopServices& desktop, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The time-point part of startUp: the day the offsets count from, start values of the day
    // offsets, firstPointDays and firstPointWording.
    void setUpTimePoints();

    // What the window keeps between events, read by tests.
    struct State {
        // The local date at start-up: every day offset of the window, in the rows, the date dialog
        // and the report, counts from this one day, however long the window stays open.
        QDate OffsetsCountFrom;
        std::int32_t FirstPointDay = 0;
        std::int32_t SecondPointDay = 0;
        std::int32_t BackCalcPointDay = 0;
        std::int32_t DialogDayOffset = 0;
        double SelectedHalfLifeDays = 0;
        bool MixPercentGuard = false;
        calc::ExposureModel ExposureModel;
        double FoodAnnualDose = 0; // Sv
        graph::GraphState Graph;
        // The last calculation that ran to completion, for the report, and whether a later one
        // ended with a message or a fault.
        std::optional<report::CompletedCalculation> LastCompleted;
        bool LaterCalculationStopped = false;
        // The case file the inputs were last opened from or saved to, its row and that row's id;
        // none until one is.
        struct CaseOrigin {
            QString file;
            std::int64_t row = 0;
            std::string id;
        };
        std::optional<CaseOrigin> Case;
    };
    const State& state() const { return state_; }

    // Event handlers.
    void startUp();
    void chooseMethod();
    void share1Changed();
    void share2Changed();
    void openHalfLifeList(QLineEdit* halfLifeField);
    // The half-life list button: for the half-life field last in focus, nuclide 1's by default.
    void openHalfLifeListForLastField();
    void firstPointDaysTyped();
    void secondPointDaysTyped();
    void stayEndDaysTyped();
    void chooseFirstDate();
    void chooseSecondDate();
    void chooseStayEndDate();
    void chooseBackCalcDate();
    void calculate();
    void lookUpLifeExpectancy();
    void showMortalityFigures();
    void showPointerReadout(int x, int y);
    void choosePeriod();
    void backCalculate();
    void openHomePage();
    void openManual();
    // The menu's report actions and the About box (menu_binding.cpp).
    void copyResult();
    void savePdf();
    void printReport();
    void showAbout();
    // The menu's case file items (case_binding.cpp).
    void openCase();       // 「開く」
    void saveCaseInputs(); // 「入力を保存」
    void addCaseToFile();  // 「一覧に追加」
    // Opens a case file as 「開く」 does, once its name is known; `rowId` picks the row with that
    // id instead of the list. Runs guarded: a file or row that fails is a message, never an error.
    void openCaseFile(const QString& path, const std::optional<QString>& rowId = std::nullopt);
    // The living conditions (menu 「計算」→「生活条件」), and the line that says they are on.
    void chooseLivingConditions();

    // The method chosen in the method selector.
    calc::DecayMethod selectedMethod() const;

  private:
    DesktopServices& desktop_;
    MainControls ui_;
    State state_;
    DateDialog* dateDialog_ = nullptr;
    HalfLifeList* halfLifeList_ = nullptr;
    // Built when first opened; the calculation reads its choices at every press.
    LivingConditionsDialog* livingConditions_ = nullptr;
    LivingConditionsDialog& livingConditions();
    // The line right of the menus that names the living conditions that are on.
    void showLivingConditionsNote();
    DateDialog& dateDialog();
    HalfLifeList& halfLifeList();
    // Set while the window builds itself, when no dialog may open.
    bool startingUp_ = true;
    // Set while a case's values are entered: no dialog opens and no message shows for a value
    // that a later one of the same case replaces.
    bool enteringCase_ = false;
    bool mayOpenDialogs() const { return !startingUp_ && !enteringCase_; }

    // --- time points (timepoints_binding.cpp) ---
    struct DatedRow {
        QLineEdit* dayField;
        QLabel* wording;
        std::int32_t State::*offset;
        bool mustPrecedeFirstPoint; // the back-calculation day
    };
    // Hands the row's day count to the date dialog and takes the chosen offset back.
    void pickRowDate(const DatedRow& row);
    // The accident day that time point 1 starts on, as a day offset from OffsetsCountFrom.
    std::int32_t accidentDayOffset() const;
    // Sets the row's offset and shows it in its day field and wording, as the date dialog's
    // confirmation does.
    void showRowOffset(const DatedRow& row, std::int32_t offset);
    DatedRow firstPointRow();
    DatedRow secondPointRow();
    // Shows the date dialog at DialogDayOffset; only its confirm button changes the offset.
    void showDateDialog();
    // Writes the day count of a date chosen in the dialog into its row's day field.
    void writeDayCount(QLineEdit* dayField, const QString& text);
    // Set while that write runs: the field's change handler asks for no date then.
    bool writingChosenDate_ = false;
    // A day count typed into a row keeps the row's before/after sense; 0 asks for a date.
    void applyTypedDays(std::int32_t& offset, const QLineEdit* dayField,
                        void (MainWindow::*pickDate)());
    void storeSelectedHalfLife(double days);
    // Writes the line of the dates the rows' day counts stand for.
    void showDates();
    // The half-life field that last had the focus; none until one has.
    QLineEdit* lastHalfLifeField_ = nullptr;

    // --- case files (case_binding.cpp) ---
    CaseRowList* caseRowList_ = nullptr;
    CaseRowList& caseRowList();
    void openCaseFileUnguarded(const QString& path, const std::optional<QString>& rowId);
    // The row to open: the only one, the one with `rowId`, or the one chosen in the list; none when
    // the list is cancelled. Fails when no row has `rowId`.
    fallible::Result<std::optional<std::size_t>> chooseCaseRow(const cases::CaseFile& file,
                                                               const QString& fileName,
                                                               const std::optional<QString>& rowId);
    // Enters every input of a case into its control as a user would, in the order of the inputs,
    // each control's handler running as it does for a user.
    void enterCase(const calc::CalculationFields& fields);
    void enterFieldValue(const calc::InputDescription& input, const calc::FieldValue& value);
    // The folder a case file dialog starts in: that of the last case file, or the Documents folder.
    QString caseFolder() const;
    // Asks what to do with a row of the id being added that the file already has.
    cases::SameIdAnswer askAboutSameId(const QString& fileName, const QString& id,
                                       std::int64_t row);
    void keepCaseOrigin(const QString& file, std::int64_t row, std::string id);
    void showCaseInTitle();

    // --- graph (graph_binding.cpp) ---
    // Draws the whole picture of the last model at the given time scale, rewrites the column
    // tables for a decaying method and switches the pointer readout on or off.
    void drawGraph(long double columnsPerYear);
    void showReadout(const graph::ReadoutTexts& texts);
    void showBackCalculation(const graph::BackCalculation& result);
    // Set once a press of the back-calculation date button has shown its fault.
    bool backCalculationFaultShown_ = false;

    // --- menu bar and report (menu_binding.cpp) ---
    QMenuBar* menuBar_ = nullptr;
    QAction* copyAction_ = nullptr;
    QAction* savePdfAction_ = nullptr;
    QAction* printAction_ = nullptr;
    // Right of the menus: which living conditions the doses are corrected for; empty when none.
    QLabel* livingConditionsNote_ = nullptr;
    void buildMenu();
    // Keeps a completed calculation for the report, or notes that the last one stopped.
    void keepForReport(const calc::CalculationFields& fields,
                       const calc::CalculationOutcome& outcome);
    report::Report currentReport(const std::string& caseName) const;
    // The id of the case the inputs came from or were saved as; empty for none.
    std::string caseName() const;
    // The name that heads a PDF report: the case's id, or a name the user types (none: cancelled).
    std::optional<std::string> askReportName();
    // The menu bar's height above the client area; none when the desktop shows the menu itself.
    int menuHeight() const;

    // --- main window (main_window.cpp and the other bindings) ---
    // The designed client area below the menu bar; every control stands in it.
    QWidget* client_ = nullptr;
    QButtonGroup* methodButtons_ = nullptr;
    QButtonGroup* sexButtons_ = nullptr;
    std::unique_ptr<UnreadMarks> unreadMarks_;

    void buildControls();
    void wireEvents();
    void wireKeyboard();
    void wireUnreadMarks();
    void setUpTabOrder();
    // Runs one event handler; an error ends it and is shown in the error box, never reaching
    // Qt's event loop.
    void runGuarded(const std::function<void()>& handler);
    template <typename Sender, typename Signal>
    void bindEvent(const Sender* sender, Signal signal, void (MainWindow::*handler)());
    // The menu bar on top, the client area below it; the memo alone follows the window's size,
    // which only maximising changes.
    void placeClientArea();
    void keepMemoAnchored();
    QSize designedWindowSize() const;

    calc::CalculationFields gatherCalculationFields() const;
    void applyWrite(const calc::FieldWrite& write);
    void showCaution(const calc::CalculationOutcome& outcome);

    // --- plain answer (answer_binding.cpp) ---
    // The window's fields as the calculation whose answer is shown left them; none while no
    // answer is shown.
    std::optional<calc::CalculationFields> answerFields_;
    void wireAnswer();
    // Shows a completed calculation's answer; any other outcome clears it.
    void showAnswer(const calc::CalculationOutcome& outcome);
    // Clears the answer once the fields differ from those it was calculated from.
    void answerInputsChanged();
    void showEnding(const calc::CalculationOutcome& outcome);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};
