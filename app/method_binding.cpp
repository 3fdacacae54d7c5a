// Which inputs the chosen calculation method uses, and the complementary mix percentages.
#include "app/main_window.h"

#include "app/field_text.h"
#include "app/flag_scope.h"
#include "app/input_controls.h"

#include "calc/mix_percent.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

namespace {

// Writes the rest to 100 of a share's field into the other share's field.
void writeComplement(bool& guard, const MainControls& ui, calc::Input share) {
    const std::optional<calc::ShareComplement> complement = calc::complementOf(share);
    if (guard || !complement) {
        return;
    }
    // MixPercentGuard stays set while the complement is written.
    const FlagScope scope(guard);
    const QLineEdit* own = ui.*layout::inputField(share);
    writeFieldText(ui.*layout::inputField(complement->other),
                   QString::fromStdString(calc::complementPercentText(own->text().toStdString(),
                                                                      complement->outOfRange)));
}

} // namespace

void MainWindow::chooseMethod() {
    const calc::DecayMethod method = selectedMethod();
    const bool halfLife = method != calc::DecayMethod::NoDecay;
    const bool twoPoint = calc::isTwoPointMethod(method);
    const bool mix = calc::isNuclideMixMethod(method);

    const std::pair<QWidget*, bool> states[] = {
        {ui_.halfLife1, halfLife},
        {ui_.halfLife1Unit, halfLife},
        {ui_.halfLifeListButton, halfLife},
        {ui_.secondPointDays, twoPoint},
        {ui_.secondReading, twoPoint},
        {ui_.secondReadingUnit, twoPoint},
        {ui_.secondPointDateButton, twoPoint},
        {ui_.secondPointWording, twoPoint},
        {ui_.halfLife2, mix},
        {ui_.share1, mix},
        {ui_.share2, mix},
        {ui_.twoPointDose, twoPoint},
        {ui_.twoPointNatural, twoPoint},
        {ui_.halfLife2Unit, mix},
        {ui_.stayEndRateUnit, twoPoint},
    };
    for (const auto& [control, enabled] : states) {
        control->setEnabled(enabled);
    }
    if (!mix) {
        writeFieldText(ui_.share1, QStringLiteral("100"));
        writeFieldText(ui_.share2, QStringLiteral("0"));
    }
}

void MainWindow::share1Changed() {
    writeComplement(state_.MixPercentGuard, ui_, calc::Input::Percent1);
}

void MainWindow::share2Changed() {
    writeComplement(state_.MixPercentGuard, ui_, calc::Input::Percent2);
}
