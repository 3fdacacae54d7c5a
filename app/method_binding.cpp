// Which inputs the chosen calculation method uses, and the complementary mix percentages.
#include "app/tform1.h"

#include "app/field_text.h"

#include "calc/mix_percent.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Keeps MixPercentGuard set while one write or one handler runs, and clears it even on an error.
class GuardScope {
  public:
    explicit GuardScope(bool& guard) : guard_(guard) { guard_ = true; }
    ~GuardScope() { guard_ = false; }
    GuardScope(const GuardScope&) = delete;
    GuardScope& operator=(const GuardScope&) = delete;

  private:
    bool& guard_;
};

// Writes the rest to 100 of the own field's share into the other field.
void writeComplement(bool& guard, const QLineEdit* own, QLineEdit* other, double outOfRange) {
    if (guard) {
        return;
    }
    const GuardScope scope(guard);
    writeFieldText(other, QString::fromStdString(
                              calc::complementPercentText(own->text().toStdString(), outOfRange)));
}

} // namespace

void TForm1::RadioGroup1Click() {
    const calc::DecayMethod method = selectedMethod();
    const bool halfLife = method != calc::DecayMethod::NoDecay;
    const bool twoPoint = calc::isTwoPointMethod(method);
    const bool mix = calc::isNuclideMixMethod(method);

    const std::pair<QWidget*, bool> states[] = {
        {ui_.Edit6, halfLife},  {ui_.ComboBox4, halfLife}, {ui_.Edit2, twoPoint},
        {ui_.Edit5, twoPoint},  {ui_.ComboBox3, twoPoint}, {ui_.Button2, twoPoint},
        {ui_.Label5, twoPoint}, {ui_.Edit33, mix},         {ui_.Edit34, mix},
        {ui_.Edit35, mix},      {ui_.Edit36, twoPoint},    {ui_.Edit37, twoPoint},
        {ui_.ComboBox6, mix},   {ui_.ComboBox7, twoPoint},
    };
    for (const auto& [control, enabled] : states) {
        control->setEnabled(enabled);
    }
    if (!mix) {
        writeFieldText(ui_.Edit34, QStringLiteral("100"));
        writeFieldText(ui_.Edit35, QStringLiteral("0"));
    }
}

void TForm1::Edit34Change() {
    writeComplement(state_.MixPercentGuard, ui_.Edit34, ui_.Edit35, 100);
}

void TForm1::Edit35Change() {
    writeComplement(state_.MixPercentGuard, ui_.Edit35, ui_.Edit34, 0);
}
