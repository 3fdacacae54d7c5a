// Age and sex: the remaining life expectancy the next calculation reads.
#include "app/tform1.h"

#include "app/desktop_services.h"
#include "calc/display.h"
#include "calc/life.h"
#include "calc/parse.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>

void TForm1::SEXClick() {
    const auto sex = sexButtons_->checkedId() == 0 ? calc::Sex::Male : calc::Sex::Female;
    const calc::LifeExpectancyLookup lookup = calc::lookUpLifeExpectancy(edit("YEARS")->text().toStdString(), sex);
    if (!lookup.valid) {
        desktop_.showMessage(this, QString::fromUtf8(calc::InvalidValueMessage), QStringLiteral("Halvenor"));
        return;
    }
    edit("Edit9")->setText(QString::fromStdString(lookup.remainingYears));
    label("Label8")->setText(QString::fromStdString(lookup.firstYearRiskCaption));
}

// The hidden "死亡率" button: two rough mortality figures, kept in single precision as designed.
void TForm1::Button3Click() {
    const auto age = static_cast<float>(calc::parseIntegerOr(edit("YEARS")->text().toStdString(), 0));
    const float first = 13.9f - 0.19f * age;
    const float second = 35.5f - 0.45f * age;
    edit("RSK")->setText(QString::fromStdString(calc::GeneralText(first)));
    edit("LST")->setText(QString::fromStdString(calc::GeneralText(second)));
}
