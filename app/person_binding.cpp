// Age and sex: the remaining life expectancy the next calculation reads.
#include "app/tform1.h"

#include "app/field_text.h"

#include "app/desktop_services.h"
#include "calc/life.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>

void TForm1::SEXClick() {
    const auto sex = calc::fromListIndex(sexButtons_->checkedId(), calc::Sex::Female);
    const calc::LifeExpectancyLookup lookup =
        calc::lookUpLifeExpectancy(ui_.YEARS->text().toStdString(), sex);
    if (!lookup.valid) {
        desktop_.showMessage(this, QString::fromUtf8(calc::InvalidValueMessage),
                             QStringLiteral("Halvenor"));
        return;
    }
    writeFieldText(ui_.Edit9, QString::fromStdString(lookup.remainingYears));
    writeLabelText(ui_.Label8, QString::fromStdString(lookup.firstYearRiskCaption));
}

void TForm1::Button3Click() {
    const calc::MortalityTexts figures = calc::mortalityTexts(ui_.YEARS->text().toStdString());
    writeFieldText(ui_.RSK, QString::fromStdString(figures.first));
    writeFieldText(ui_.LST, QString::fromStdString(figures.second));
}
