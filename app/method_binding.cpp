// Which inputs the chosen calculation method uses, and the complementary mix percentages.
#include "app/tform1.h"

#include "calc/display.h"
#include "calc/parse.h"

#include <QLineEdit>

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

// Writes the rest to 100 of the own field's share into the other field. An out-of-range share
// is replaced by `outOfRange` for the complement only: the own field keeps what was typed.
void writeComplement(bool& guard, const QLineEdit* own, QLineEdit* other, double outOfRange) {
    if (guard) {
        return;
    }
    const GuardScope scope(guard);
    double percent = calc::parseNumberOr(own->text().toStdString(), 0);
    if (percent > 100 || !(percent >= 0)) {
        percent = outOfRange;
    }
    other->setText(QString::fromStdString(calc::GeneralText(100 - percent)));
    other->setText(QString::fromStdString(calc::ClipToSeven(other->text().toStdString())));
}

} // namespace

void TForm1::RadioGroup1Click() {
    const auto method = static_cast<calc::DecayMethod>(selectedMethod());
    const bool halfLife = method != calc::DecayMethod::NoDecay;
    const bool twoPoint = method == calc::DecayMethod::TwoPointInterpolation ||
                          method == calc::DecayMethod::TwoPointNuclideMix;
    const bool mix = method == calc::DecayMethod::NuclideMix || method == calc::DecayMethod::TwoPointNuclideMix;

    const std::pair<const char*, bool> states[] = {
        {"Edit6", halfLife}, {"ComboBox4", halfLife}, {"Edit2", twoPoint},  {"Edit5", twoPoint},
        {"ComboBox3", twoPoint}, {"Button2", twoPoint}, {"Label5", twoPoint}, {"Edit33", mix},
        {"Edit34", mix},     {"Edit35", mix},       {"Edit36", twoPoint}, {"Edit37", twoPoint},
        {"ComboBox6", mix},  {"ComboBox7", twoPoint},
    };
    for (const auto& [name, enabled] : states) {
        control(name)->setEnabled(enabled);
    }
    if (!mix) {
        edit("Edit34")->setText(QStringLiteral("100"));
        edit("Edit35")->setText(QStringLiteral("0"));
    }
}

void TForm1::Edit34Change() { writeComplement(MixPercentGuard, edit("Edit34"), edit("Edit35"), 100); }

void TForm1::Edit35Change() { writeComplement(MixPercentGuard, edit("Edit35"), edit("Edit34"), 0); }
