// The dose calculation button: gathers the fields, runs the calculation and writes its outputs.
#include "app/main_window.h"

#include "app/desktop_services.h"
#include "app/field_text.h"
#include "app/input_controls.h"
#include "app/internal_error.h"
#include "app/living_conditions_dialog.h"
#include "app/output_controls.h"
#include "app/unread_marks.h"
#include "calc/calculator.h"
#include "calc/unread_inputs.h"
#include "dialogs/qt_dates.h"
#include "look/colours.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <variant>

namespace {

QString fromStd(const std::string& text) {
    return QString::fromStdString(text);
}

std::string textOf(const QLineEdit* field) {
    return field->text().toStdString();
}

// The control that shows an output, as the kind of control the write needs.
template <typename Widget>
Widget* outputWidget(const MainControls& ui, const calc::FieldWrite& write) {
    const layout::OutputSlot slot = layout::outputControl(write.output);
    const auto* member = std::get_if<Widget * MainControls::*>(&slot);
    if (member == nullptr) {
        internalError("an output is written to a control of another kind");
    }
    return ui.**member;
}

// The time points' day offsets are the window's state, which their day fields only show.
std::int32_t dayOffsetOf(const MainWindow::State& state, calc::Input input) {
    switch (input) {
    case calc::Input::FirstPointDay:
        return state.FirstPointDay;
    case calc::Input::SecondPointDay:
        return state.SecondPointDay;
    default:
        internalError("a day offset the window does not keep");
    }
}

// The living conditions come from their dialog: a number's text or the list's item. Before the
// dialog is first opened the fields keep their blank texts and first item: every option off.
void gatherLivingConditions(const LivingConditionsDialog* dialog,
                            const calc::InputDescription& input, calc::FieldValue& value) {
    if (dialog == nullptr) {
        return;
    }
    const calc::FieldParts parts = calc::partsOf(input.kind);
    if (parts.item) {
        value.item = dialog->item(input.input);
    }
    if (parts.text) {
        value.text = dialog->text(input.input);
    }
}

// What the window's controls hold of an input, in the parts its kind uses.
calc::FieldValue gatherFieldValue(const MainControls& ui, const MainWindow::State& state,
                                  const calc::InputDescription& input) {
    const calc::FieldParts parts = calc::partsOf(input.kind);
    calc::FieldValue value;
    if (parts.text) {
        value.text = textOf(ui.*layout::inputField(input.input));
    }
    if (parts.item) {
        value.item = layout::chosenItem(ui, input.input);
    }
    if (parts.checked) {
        value.checked = layout::inputCheckBox(ui, input.input)->isChecked();
    }
    if (parts.day) {
        value.day = dayOffsetOf(state, input.input);
    }
    return value;
}

} // namespace

calc::CalculationFields MainWindow::gatherCalculationFields() const {
    calc::CalculationFields fields;
    for (const calc::InputDescription& input : calc::Inputs) {
        calc::FieldValue& value = fields[input.input];
        if (layout::onMainWindow(input.input)) {
            value = gatherFieldValue(ui_, state_, input);
        } else {
            gatherLivingConditions(livingConditions_, input, value);
        }
    }
    // Not inputs but what the window counts from: the accident day, for the caution, and the day
    // of offset 0, which the answer names dates from.
    fields.accidentDay = accidentDayOffset();
    fields.today = dialogs::CalendarDateOf(state_.OffsetsCountFrom);
    return fields;
}

void MainWindow::applyWrite(const calc::FieldWrite& write) {
    // The derived mix shares must not be complemented by the percentage handlers.
    state_.MixPercentGuard = write.guarded;
    switch (write.kind) {
    case calc::FieldWrite::Kind::Text:
        writeFieldText(outputWidget<QLineEdit>(ui_, write), fromStd(write.text));
        break;
    case calc::FieldWrite::Kind::Item:
        outputWidget<QComboBox>(ui_, write)->setCurrentIndex(write.item);
        break;
    case calc::FieldWrite::Kind::Enable:
        outputWidget<QPushButton>(ui_, write)->setEnabled(true);
        break;
    case calc::FieldWrite::Kind::Verdict: {
        QLineEdit* verdict = outputWidget<QLineEdit>(ui_, write);
        writeFieldText(verdict, fromStd(write.text));
        QPalette palette = verdict->palette();
        palette.setColor(
            QPalette::Text,
            look::verdictColour(write.colour, this->palette().color(QPalette::WindowText)));
        verdict->setPalette(palette);
        break;
    }
    }
    state_.MixPercentGuard = false;
}

// A stopped calculation leaves the caution of the last completed one, as it leaves the verdict.
void MainWindow::showCaution(const calc::CalculationOutcome& outcome) {
    if (outcome.ending == calc::Ending::Completed) {
        writeLabelText(ui_.halfLifeCaution, fromStd(outcome.caution));
    }
}

void MainWindow::showEnding(const calc::CalculationOutcome& outcome) {
    switch (outcome.ending) {
    case calc::Ending::Completed:
        choosePeriod();
        break;
    case calc::Ending::BelowBackground:
    case calc::Ending::ReadingIncreases:
    case calc::Ending::MixSharesOutOfRange:
        desktop_.showMessage(this, fromStd(outcome.message), QStringLiteral("Halvenor"));
        break;
    case calc::Ending::FloatingPointFault:
        desktop_.showError(this, fromStd(outcome.message));
        break;
    }
}

void MainWindow::calculate() {
    const calc::CalculationFields fields = gatherCalculationFields();
    const calc::CalculationOutcome outcome = calc::runCalculation(fields, state_.ExposureModel);
    state_.ExposureModel = outcome.model;
    state_.FoodAnnualDose = outcome.foodAnnualDoseSv;
    for (const calc::FieldWrite& write : outcome.writes) {
        applyWrite(write);
    }
    // After every write, so that no write takes a mark off; before a message, which may name the
    // consequence of a value the user never typed.
    unreadMarks_->show(calc::unreadInputs(fields, outcome.inputs));
    showCaution(outcome);
    showAnswer(outcome);
    keepForReport(fields, outcome);
    showEnding(outcome);
}

void MainWindow::wireUnreadMarks() {
    unreadMarks_ = std::make_unique<UnreadMarks>(ui_);
    // A changed text is no longer the one the calculation could not read.
    for (QLineEdit* field : unreadMarks_->markableFields()) {
        connect(field, &QLineEdit::textChanged, this,
                [this, field] { unreadMarks_->remove(field); });
    }
}
