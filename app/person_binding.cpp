// Age and sex: the remaining life expectancy the next calculation reads.
#include "app/main_window.h"

#include "app/field_text.h"

#include "app/desktop_services.h"
#include "calc/inputs.h"
#include "calc/life.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>

void MainWindow::lookUpLifeExpectancy() {
    const auto sex = calc::listChoice<calc::Sex>(calc::Input::Sex, sexButtons_->checkedId());
    const fallible::Result<calc::LifeExpectancyLookup> lookup =
        calc::lookUpLifeExpectancy(ui_.age->text().toStdString(), sex);
    if (!lookup) {
        // A case enters its own life expectancy after its age and sex: the message would be about
        // a value the case goes on to replace.
        if (!enteringCase_) {
            desktop_.showMessage(this, QString::fromStdString(lookup.error()),
                                 QStringLiteral("Halvenor"));
        }
        return;
    }
    writeFieldText(ui_.lifeExpectancy, QString::fromStdString(lookup->remainingYears));
    writeLabelText(ui_.firstYearRiskCaption, QString::fromStdString(lookup->firstYearRiskCaption));
}

void MainWindow::showMortalityFigures() {
    const calc::MortalityTexts figures = calc::mortalityTexts(ui_.age->text().toStdString());
    writeFieldText(ui_.mortalityFigure1, QString::fromStdString(figures.first));
    writeFieldText(ui_.mortalityFigure2, QString::fromStdString(figures.second));
}
