// The dose calculation button: gathers the fields, runs the calculation and writes its outputs.
#include "app/tform1.h"

#include "app/desktop_services.h"
#include "calc/calculator.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <stdexcept>

namespace {

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

} // namespace

calc::CalculationFields TForm1::gatherCalculationFields() const {
    const auto text = [this](const char* name) { return edit(name)->text().toStdString(); };
    const auto item = [this](const char* name) { return combo(name)->currentIndex(); };
    calc::CalculationFields fields;
    fields.method = selectedMethod();
    fields.ageText = text("YEARS");
    fields.lifeExpectancyText = text("Edit9");
    fields.backgroundText = text("Edit10");
    fields.thresholdText = text("Edit29");
    fields.firstReadingText = text("Edit4");
    fields.firstReadingUnit = item("ComboBox2");
    fields.secondReadingText = text("Edit5");
    fields.secondReadingUnit = item("ComboBox3");
    fields.halfLife1Text = text("Edit6");
    fields.halfLife1Unit = item("ComboBox4");
    fields.halfLife2Text = text("Edit33");
    fields.halfLife2Unit = item("ComboBox6");
    fields.percent1Text = text("Edit34");
    fields.percent2Text = text("Edit35");
    fields.stayEndChecked = qobject_cast<QCheckBox*>(control("CheckBox5"))->isChecked();
    fields.stayEndText = text("Edit12");
    fields.sexItem = sexButtons_->checkedId();
    fields.iodineVegetablesText = text("Edit14");
    fields.iodineWaterText = text("Edit16");
    fields.caesiumVegetablesText = text("Edit15");
    fields.caesiumWaterText = text("Edit17");
    fields.plutoniumVegetablesText = text("Edit18");
    fields.plutoniumWaterText = text("Edit19");
    fields.firstPointDay = FirstPointDay;
    fields.secondPointDay = SecondPointDay;
    return fields;
}

void TForm1::applyWrite(const calc::FieldWrite& write) {
    // The derived mix shares must not be complemented by the percentage handlers.
    MixPercentGuard = write.guarded;
    const char* name = write.field.c_str();
    switch (write.kind) {
    case calc::FieldWrite::Kind::Text:
        if (auto* caption = qobject_cast<QLabel*>(control(name))) {
            caption->setText(fromStd(write.text));
        } else {
            edit(name)->setText(fromStd(write.text));
        }
        break;
    case calc::FieldWrite::Kind::Item: combo(name)->setCurrentIndex(write.item); break;
    case calc::FieldWrite::Kind::Enable: control(name)->setEnabled(true); break;
    case calc::FieldWrite::Kind::Verdict: {
        QLineEdit* verdict = edit(name);
        verdict->setText(fromStd(write.text));
        QPalette palette = verdict->palette();
        palette.setColor(QPalette::Text, write.colour == calc::VerdictColour::Orange ? QColor(255, 127, 0)
                                         : write.colour == calc::VerdictColour::Red  ? QColor(255, 0, 0)
                                                                                     : this->palette().color(QPalette::WindowText));
        verdict->setPalette(palette);
        break;
    }
    }
    MixPercentGuard = false;
}

void TForm1::showEnding(const calc::CalculationOutcome& outcome) {
    switch (outcome.ending) {
    case calc::Ending::Completed: ComboBox14Change(); break;
    case calc::Ending::BelowBackground:
    case calc::Ending::ReadingIncreases:
        desktop_.showMessage(this, fromStd(outcome.message), QStringLiteral("Halvenor"));
        break;
    case calc::Ending::FloatingPointFault: desktop_.showError(this, fromStd(outcome.message)); break;
    }
}

void TForm1::Button4Click() {
    const calc::CalculationOutcome outcome = calc::runCalculation(gatherCalculationFields(), ExposureModel);
    ExposureModel = outcome.model;
    FoodAnnualDose = outcome.foodAnnualDoseSv;
    for (const calc::FieldWrite& write : outcome.writes) {
        applyWrite(write);
    }
    showEnding(outcome);
}
