// The plain answer below the design's controls: what the last calculation means for the person,
// shown until an input it was calculated from changes.
#include "app/main_window.h"

#include "app/input_controls.h"
#include "calc/calculator.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

#include <variant>

namespace {

// Calls `changed` whenever the control's value changes, by the user or by the program.
template <typename Changed>
void onValueChange(QWidget* control, QObject* context, const Changed& changed) {
    if (auto* field = qobject_cast<QLineEdit*>(control)) {
        QObject::connect(field, &QLineEdit::textChanged, context, changed);
    } else if (auto* list = qobject_cast<QComboBox*>(control)) {
        QObject::connect(list, &QComboBox::currentIndexChanged, context, changed);
    } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
        QObject::connect(box, &QCheckBox::toggled, context, changed);
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
        if (auto* buttons = group->findChild<QButtonGroup*>()) {
            QObject::connect(buttons, &QButtonGroup::idToggled, context, changed);
        }
    }
}

} // namespace

void MainWindow::wireAnswer() {
    const auto changed = [this] { runGuarded([this] { answerInputsChanged(); }); };
    const auto widgetOf = [this](const layout::Slot& slot) {
        return std::visit([this](auto member) -> QWidget* { return ui_.*member; }, slot);
    };
    for (const calc::InputDescription& input : calc::Inputs) {
        if (!layout::onMainWindow(input.input)) {
            continue;
        }
        onValueChange(widgetOf(layout::inputControl(input.input)), this, changed);
        if (calc::hasText(input)) {
            onValueChange(ui_.*layout::inputField(input.input), this, changed);
        }
    }
    // A date picked in the dialog may change a time point's sense (before or after today) and
    // not its day count; the living conditions are held by their dialog. Both are looked at once
    // the dialog has closed.
    for (QPushButton* dateButton :
         {ui_.firstPointDateButton, ui_.secondPointDateButton, ui_.stayEndDateButton}) {
        connect(dateButton, &QPushButton::clicked, this, changed);
    }
    if (auto* living = menuBar_->findChild<QAction*>(QStringLiteral("LivingConditionsAction"))) {
        connect(living, &QAction::triggered, this, changed);
    }
}

void MainWindow::showAnswer(const calc::CalculationOutcome& outcome) {
    if (outcome.ending != calc::Ending::Completed || !outcome.answer) {
        answerFields_.reset();
        ui_.answer->clear();
        return;
    }
    ui_.answer->setPlainText(QString::fromStdString(outcome.answer->text));
    // The fields as the calculation's own writes left them (a derived half-life, say), so that only
    // a later change clears the answer.
    answerFields_ = gatherCalculationFields();
}

void MainWindow::answerInputsChanged() {
    if (answerFields_ && gatherCalculationFields() != *answerFields_) {
        answerFields_.reset();
        ui_.answer->clear();
    }
}
