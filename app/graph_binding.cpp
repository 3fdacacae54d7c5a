// The rough graph, its pointer readout and the back-calculation row. The numbers and texts come
// from graph/; this file only reads the fields and writes the results.
#include "app/tform1.h"
#include "graph/back_calculation.h"
#include "graph/graph_view.h"
#include "graph/painter.h"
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

calc::DecayMethod TForm1::selectedDecayMethod() const {
    return static_cast<calc::DecayMethod>(selectedMethod());
}

void TForm1::ComboBox14Change() {
    if (!graph::hasDrawableModel(ExposureModel, selectedDecayMethod())) {
        return;
    }
    TESTAX3(graph::columnsPerYear(combo("ComboBox14")->currentIndex()));
}

void TForm1::TESTAX3(long double columnsPerYear) {
    const graph::Picture picture =
        graph::composePicture(ExposureModel, selectedDecayMethod(), columnsPerYear, Graph.tables);
    graph::paintPicture(pic_->bitmap(), picture);
    pic_->bitmapChanged();
    Graph.hintOn = !picture.constantRate;
    pic_->setHintShown(Graph.hintOn);
}

void TForm1::PICMouseMove(int x, int y) {
    const graph::PointerReadout readout = graph::readPointer(
        x, Graph, ExposureModel, selectedDecayMethod(), combo("ComboBox14")->currentIndex());
    switch (readout.kind) {
    case graph::PointerReadout::Kind::Unchanged:
        return;
    case graph::PointerReadout::Kind::ClearTime:
        edit("Edit38")->clear();
        edit("Edit42")->clear();
        return;
    case graph::PointerReadout::Kind::Texts:
        showReadout(readout.texts);
        pic_->showHint(fromUtf8(readout.texts.hint), QPoint(x, y));
        return;
    }
}

void TForm1::showReadout(const graph::ReadoutTexts& texts) {
    edit("Edit40")->setText(fromUtf8(texts.share1));
    edit("Edit41")->setText(fromUtf8(texts.share2));
    edit("Edit39")->setText(fromUtf8(texts.rate.text));
    combo("ComboBox15")->setCurrentIndex(texts.rate.unitItem);
    edit("Edit38")->setText(fromUtf8(texts.elapsed));
    qobject_cast<QLabel*>(control("Label38"))->setText(fromUtf8(texts.elapsedUnit));
    edit("Edit42")->setText(fromUtf8(texts.percent));
}

void TForm1::Edit43Change() {
    const double rateHalfLifeDays = graph::halfLifeDaysFromField(
        edit("Edit6")->text().toStdString(), combo("ComboBox4")->currentIndex());
    // Both offsets are 32-bit; their difference is taken in double so it cannot overflow.
    const double backDays = static_cast<double>(BackCalcPointDay) - FirstPointDay;
    const graph::MixShares shares = graph::readMixShares(edit("Edit34")->text().toStdString(),
                                                         edit("Edit35")->text().toStdString());
    // The shares read now also replace the model's for the next drawing of the graph.
    ExposureModel.Fraction1 = shares.fraction1;
    ExposureModel.Fraction2 = shares.fraction2;
    showBackCalculation(graph::backCalculate(ExposureModel, rateHalfLifeDays, backDays));
}

void TForm1::showBackCalculation(const graph::BackCalculation& result) {
    edit("Edit44")->setText(fromUtf8(result.rate.text));
    combo("ComboBox16")->setCurrentIndex(result.rate.unitItem);
    combo("ComboBox17")->setCurrentIndex(result.dose.unitItem);
    edit("Edit46")->setText(fromUtf8(result.dose.value));
    edit("Edit45")->setText(fromUtf8(result.dose.natural));
}
