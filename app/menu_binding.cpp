// The menu bar above the client area: the case files (case_binding.cpp), the report of the last
// completed calculation (clipboard, PDF, printer), the end of the program, the manual and the About
// box.
#include "app/main_window.h"

#include "app/about_dialog.h"
#include "app/desktop_services.h"
#include "app/field_text.h"
#include "app/file_names.h"
#include "app/living_conditions_dialog.h"
#include "app/window_layout.h"
#include "dialogs/qt_dates.h"
#include "report/report_page.h"
#include "version/version.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QStandardPaths>

#include <chrono>

namespace {

// The local date and time of one clock read, to the minute.
std::chrono::local_time<std::chrono::minutes> localMinuteOf(const QDateTime& when) {
    return std::chrono::local_days(dialogs::CalendarDateOf(when.date())) +
           std::chrono::minutes(when.time().msecsSinceStartOfDay() / 60000);
}

QString programName() {
    return QStringLiteral("Halvenor ") + QString::fromLatin1(version::Number);
}

} // namespace

void MainWindow::buildMenu() {
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("MenuBar"));
    const auto addAction = [this](QMenu* menu, const char* name, const QString& text,
                                  const QKeySequence& keys, void (MainWindow::*handler)()) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this,
                [this, handler] { runGuarded([this, handler] { (this->*handler)(); }); });
        return action;
    };

    QMenu* file = menuBar_->addMenu(QStringLiteral("ファイル(&F)"));
    addAction(file, "OpenCaseAction", QStringLiteral("開く(&O)…"),
              QKeySequence(Qt::CTRL | Qt::Key_O), &MainWindow::openCase);
    addAction(file, "SaveInputsAction", QStringLiteral("入力を保存(&A)…"),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &MainWindow::saveCaseInputs);
    addAction(file, "AddToListAction", QStringLiteral("一覧に追加…"), QKeySequence(),
              &MainWindow::addCaseToFile);
    file->addSeparator();
    copyAction_ =
        addAction(file, "CopyResultAction", QStringLiteral("結果をコピー(&C)"),
                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &MainWindow::copyResult);
    savePdfAction_ = addAction(file, "SavePdfAction", QStringLiteral("PDFに保存(&S)…"),
                               QKeySequence(Qt::CTRL | Qt::Key_S), &MainWindow::savePdf);
    printAction_ = addAction(file, "PrintAction", QStringLiteral("印刷(&P)…"),
                             QKeySequence(Qt::CTRL | Qt::Key_P), &MainWindow::printReport);
    file->addSeparator();
    QAction* quit = file->addAction(QStringLiteral("終了(&X)"), QKeySequence(Qt::CTRL | Qt::Key_Q),
                                    this, &QWidget::close);
    quit->setObjectName(QStringLiteral("QuitAction"));
    for (QAction* action : {copyAction_, savePdfAction_, printAction_}) {
        action->setEnabled(false); // until a calculation has completed
    }

    QMenu* calculation = menuBar_->addMenu(QStringLiteral("計算(&C)"));
    addAction(calculation, "LivingConditionsAction", QStringLiteral("生活条件(&L)…"),
              QKeySequence(), &MainWindow::chooseLivingConditions);

    QMenu* help = menuBar_->addMenu(QStringLiteral("ヘルプ(&H)"));
    addAction(help, "ManualAction", QStringLiteral("説明書(&M)"), QKeySequence(Qt::Key_F1),
              &MainWindow::openManual);
    addAction(help, "AboutAction", QStringLiteral("このソフトについて(&A)"), QKeySequence(),
              &MainWindow::showAbout);

    livingConditionsNote_ = new QLabel(menuBar_);
    livingConditionsNote_->setObjectName(QStringLiteral("LivingConditionsNote"));
    livingConditionsNote_->setAccessibleName(QStringLiteral("生活条件"));
    livingConditionsNote_->setContentsMargins(0, 0, 8, 0);
    QFont bold = livingConditionsNote_->font();
    bold.setBold(true);
    livingConditionsNote_->setFont(bold);
    menuBar_->setCornerWidget(livingConditionsNote_, Qt::TopRightCorner);
    livingConditionsNote_->hide(); // every start is with the living conditions off
}

int MainWindow::menuHeight() const {
    return menuBar_->isNativeMenuBar() ? 0 : menuBar_->sizeHint().height();
}

void MainWindow::keepForReport(const calc::CalculationFields& fields,
                               const calc::CalculationOutcome& outcome) {
    if (outcome.ending != calc::Ending::Completed) {
        state_.LaterCalculationStopped = state_.LastCompleted.has_value();
        return;
    }
    state_.LastCompleted = report::CompletedCalculation{
        fields, outcome, dialogs::CalendarDateOf(state_.OffsetsCountFrom),
        localMinuteOf(desktop_.now())};
    state_.LaterCalculationStopped = false;
    for (QAction* action : {copyAction_, savePdfAction_, printAction_}) {
        action->setEnabled(true);
    }
}

report::Report MainWindow::currentReport(const std::string& caseName) const {
    const int period = ui_.period->currentIndex();
    const auto periods = layout::itemTexts(layout::Items::Periods);
    return report::buildReport(*state_.LastCompleted,
                               {programName().toStdString(), state_.LaterCalculationStopped, period,
                                period >= 0 && static_cast<std::size_t>(period) < periods.size()
                                    ? periods[static_cast<std::size_t>(period)]
                                    : "",
                                caseName});
}

std::string MainWindow::caseName() const {
    return state_.Case ? state_.Case->id : std::string();
}

std::optional<std::string> MainWindow::askReportName() {
    if (const std::string id = caseName(); !id.empty()) {
        return id;
    }
    const std::optional<QString> name =
        desktop_.askText(this, QStringLiteral("PDFに保存"),
                         QStringLiteral("レポートの名前（なくてもかまいません）:"), QString());
    if (!name) {
        return std::nullopt;
    }
    return name->trimmed().toStdString();
}

void MainWindow::copyResult() {
    if (!state_.LastCompleted) {
        return;
    }
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(report::plainText(currentReport(caseName()))));
}

void MainWindow::savePdf() {
    if (!state_.LastCompleted) {
        return;
    }
    const std::optional<std::string> name = askReportName();
    if (!name) {
        return;
    }
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    const QString suggested = documents.filePath(
        report::suggestedPdfName(desktop_.now(), fileNamePart(QString::fromStdString(*name))));
    const QString path = desktop_.pdfSaveFileName(this, suggested);
    if (path.isEmpty()) {
        return;
    }
    if (const auto saved = report::savePdf(path, currentReport(*name)); !saved) {
        desktop_.showError(this,
                           QStringLiteral("PDFを保存できませんでした。\nファイル: %1\n理由: %2")
                               .arg(QDir::toNativeSeparators(path), saved.error()));
    }
}

void MainWindow::printReport() {
    if (!state_.LastCompleted) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    report::useReportPage(printer);
    if (!desktop_.choosePrinter(this, printer)) {
        return;
    }
    if (!report::paintReport(printer, currentReport(caseName())).ok()) {
        desktop_.showError(this, QStringLiteral("印刷できませんでした。"));
    }
}

LivingConditionsDialog& MainWindow::livingConditions() {
    if (livingConditions_ == nullptr) {
        livingConditions_ = new LivingConditionsDialog(this);
    }
    return *livingConditions_;
}

void MainWindow::chooseLivingConditions() {
    LivingConditionsDialog& dialog = livingConditions();
    const QString before = dialog.note();
    dialog.exec();
    showLivingConditionsNote();
    // The figures shown follow the conditions the note names: a change recalculates them.
    if (dialog.note() != before && state_.LastCompleted)
        calculate();
}

void MainWindow::showLivingConditionsNote() {
    const QString note = livingConditions().note();
    writeLabelText(livingConditionsNote_, note);
    // The menu bar gives its corner the room the note needs when the note is shown again.
    livingConditionsNote_->hide();
    livingConditionsNote_->setVisible(!note.isEmpty());
}

void MainWindow::showAbout() {
    AboutDialog about(desktop_, this);
    about.exec();
}
