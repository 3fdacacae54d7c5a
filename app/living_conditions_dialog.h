#pragma once
// 「生活条件」: how many hours a day the person spends outdoors, how much a building shields them
// indoors, and whether the food dose uses a child's ingestion coefficients. Every choice is stated
// with its source. The program keeps no settings: each start is with every option off.
//
// The custom entry takes the hours and the factor as typed, never turned into another number: a
// value that is empty, does not read or lies outside its range is shown as wrong beside its field,
// with the range, and the dialog is not accepted until it is corrected. Both are needed, so that
// hours outdoors never go without the factor that makes them a correction.
#include "calc/inputs.h"

#include <QDialog>

#include <array>
#include <string>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;

class LivingConditionsDialog : public QDialog {
    Q_OBJECT
  public:
    explicit LivingConditionsDialog(QWidget* parent);

    // The text the dialog holds for hours outdoors or the shielding factor: blank for a day
    // wholly outdoors.
    std::string text(calc::Input input) const;
    // The item chosen for the food coefficients.
    int item(calc::Input input) const;
    // One line for the main window naming the options that are on; empty when none is.
    QString note() const;

    // Takes the choices of a case file's row, as the calculation reads them from `fields`, the
    // way a user makes them: a day wholly outdoors when neither the hours nor the factor corrects
    // anything, else the custom entry with both numbers; the food coefficients.
    void enterCase(const calc::CalculationFields& fields);
    // Shows the dialog; a cancelled dialog keeps the choices it was opened with.
    int exec() override;
    // Accepts only when every value the choice reads is right.
    void accept() override;

  private:
    struct Choice {
        int place = 0; // a preset's index, or the custom entry after them
        QString hoursOutdoors;
        QString shieldingFactor;
        int food = 0;
    };
    // A number of the custom entry, with the label that says when it is wrong.
    struct Entry {
        calc::Input input;
        QLineEdit* field = nullptr;
        QLabel* wrong = nullptr;
    };
    Choice choice() const;
    void restore(const Choice& choice);
    void enableCustomEntry();
    bool correctsTimeOutdoors() const;
    // Shows each custom value as wrong or right, and lets the dialog be accepted only when right.
    void checkEntries();
    bool entriesRight() const;
    const Entry& entry(calc::Input input) const;

    QButtonGroup* places_ = nullptr;
    QButtonGroup* foodCoefficients_ = nullptr;
    std::array<Entry, 2> entries_{};
    QPushButton* ok_ = nullptr;
};
