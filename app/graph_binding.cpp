// The rough graph, its pointer readout and the back-calculation row. The numbers and texts come
// from graph/; this file only reads the fields and writes the results.
#include "app/tform1.h"

#include "app/desktop_services.h"
#include "app/field_text.h"
#include "calc/fault.h"
#include "graph/back_calculation.h"
#include "graph/graph_view.h"
#include "graph/picture.h"
#include "graph/readout.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

void TForm1::ComboBox14Change() {
    if (!graph::hasDrawableModel(state_.ExposureModel, selectedMethod())) {
        return;
    }
    TESTAX3(graph::columnsPerYear(ui_.ComboBox14->currentIndex()));
}

void TForm1::TESTAX3(long double columnsPerYear) {
    const graph::Picture picture = graph::composePicture(state_.ExposureModel, selectedMethod(),
                                                         columnsPerYear, state_.Graph.tables);
    ui_.PIC->showPicture(picture);
    state_.Graph.hintOn = !picture.constantRate;
    ui_.PIC->setHintShown(state_.Graph.hintOn);
}

void TForm1::PICMouseMove(int x, int y) {
    const graph::PointerReadout readout = graph::readPointer(
        x, state_.Graph, state_.ExposureModel, selectedMethod(), ui_.ComboBox14->currentIndex());
    switch (readout.kind) {
    case graph::PointerReadout::Kind::Unchanged:
        return;
    case graph::PointerReadout::Kind::ClearTime:
    case graph::PointerReadout::Kind::NotFinite:
        ui_.Edit38->clear();
        ui_.Edit42->clear();
        // A pointer move never opens a box: figures the model cannot give are not shown at all.
        if (readout.kind == graph::PointerReadout::Kind::NotFinite) {
            ui_.PIC->showHint(QString(), QPoint(x, y));
        }
        return;
    case graph::PointerReadout::Kind::Texts:
        showReadout(readout.texts);
        ui_.PIC->showHint(fromUtf8(readout.texts.hint), QPoint(x, y));
        return;
    }
}

void TForm1::showReadout(const graph::ReadoutTexts& texts) {
    writeFieldText(ui_.Edit40, fromUtf8(texts.share1));
    writeFieldText(ui_.Edit41, fromUtf8(texts.share2));
    writeFieldText(ui_.Edit39, fromUtf8(texts.rate.text));
    ui_.ComboBox15->setCurrentIndex(texts.rate.unitItem);
    writeFieldText(ui_.Edit38, fromUtf8(texts.elapsed));
    writeLabelText(ui_.Label38, fromUtf8(texts.elapsedUnit));
    writeFieldText(ui_.Edit42, fromUtf8(texts.percent));
}

void TForm1::Edit43Change() {
    const double rateHalfLifeDays = graph::halfLifeDaysFromField(ui_.Edit6->text().toStdString(),
                                                                 ui_.ComboBox4->currentIndex());
    // Both offsets are 32-bit; their difference is taken in double so it cannot overflow.
    const double backDays = static_cast<double>(state_.BackCalcPointDay) - state_.FirstPointDay;
    const graph::MixShares shares =
        graph::readMixShares(ui_.Edit34->text().toStdString(), ui_.Edit35->text().toStdString());
    // The shares read now also replace the model's for the next drawing of the graph.
    state_.ExposureModel.Fraction1 = shares.fraction1;
    state_.ExposureModel.Fraction2 = shares.fraction2;
    const graph::BackCalculationOutcome outcome =
        graph::backCalculate(state_.ExposureModel, rateHalfLifeDays, backDays);
    if (outcome.result) {
        showBackCalculation(*outcome.result);
    } else if (!backCalculationFaultShown_) {
        // Choosing a day runs the back-calculation twice; its fault is shown once.
        backCalculationFaultShown_ = true;
        desktop_.showError(this, QString::fromUtf8(calc::faultMessage(*outcome.fault)));
    }
}

void TForm1::showBackCalculation(const graph::BackCalculation& result) {
    writeFieldText(ui_.Edit44, fromUtf8(result.rate.text));
    ui_.ComboBox16->setCurrentIndex(result.rate.unitItem);
    ui_.ComboBox17->setCurrentIndex(result.dose.unitItem);
    writeFieldText(ui_.Edit46, fromUtf8(result.dose.value));
    writeFieldText(ui_.Edit45, fromUtf8(result.dose.natural));
}
