// Age and sex: the remaining life expectancy the next calculation reads.
#include "app/tform1.h"

#include "app/field_text.h"

#include "app/desktop_services.h"
#include "calc/life.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>

void TForm1::SEXClick() {
    const auto sex = sexButtons_->checkedId() == 0 ? calc::Sex::Male : calc::Sex::Female;
    const calc::LifeExpectancyLookup lookup =
        calc::lookUpLifeExpectancy(edit("YEARS")->text().toStdString(), sex);
    if (!lookup.valid) {
        desktop_.showMessage(this, QString::fromUtf8(calc::InvalidValueMessage),
                             QStringLiteral("Halvenor"));
        return;
    }
    writeFieldText(edit("Edit9"), QString::fromStdString(lookup.remainingYears));
    label("Label8")->setText(QString::fromStdString(lookup.firstYearRiskCaption));
}

void TForm1::Button3Click() {
    const calc::MortalityTexts figures = calc::mortalityTexts(edit("YEARS")->text().toStdString());
    writeFieldText(edit("RSK"), QString::fromStdString(figures.first));
    writeFieldText(edit("LST"), QString::fromStdString(figures.second));
}
