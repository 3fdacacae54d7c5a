// The dated rows (time points 1 and 2, the end of stay, the back-calculation point) and the two
// dialogs. Writing a day field raises its change handler inside the write, so a handler may run
// again, nested, while another is still under way.
#include "app/desktop_services.h"
#include "app/tform1.h"

#include "app/field_text.h"
#include "calc/display.h"
#include "calc/parse.h"
#include "dialogs/half_life.h"
#include "dialogs/qt_dates.h"
#include "dialogs/tform2.h"
#include "dialogs/tform3.h"
#include "dialogs/time_points.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

struct TForm1::DatedRow {
    const char* dayField;
    const char* wordingLabel;
    std::int32_t TForm1::*offset;
    bool mustPrecedeFirstPoint; // the back-calculation row
};

namespace {

std::int32_t dayCountIn(const QLineEdit* field) {
    return calc::parseIntegerOr(field->text().toStdString(), 0);
}

} // namespace

void TForm1::createDialogs() {
    const dialogs::TodayFunction today = [this] { return desktop_.today(); };
    dateDialog_ = new TForm2(today, this);
    halfLifeList_ = new TForm3(this);
    connect(halfLifeList_, &TForm3::halfLifeSelected, this, &TForm1::storeSelectedHalfLife);
}

void TForm1::setUpTimePoints() {
    const std::int32_t baseline = dialogs::DayOffsetOf(dialogs::AccidentBaseline(),
                                                       dialogs::CalendarDateOf(desktop_.today()));
    DialogDayOffset = baseline;
    FirstPointDay = baseline;
    SecondPointDay = 0;
    writeFieldText(edit("Edit1"), QString::number(-static_cast<std::int64_t>(baseline)));
    label("Label4")->setText(QString::fromStdString(dialogs::BeforeWording()));
}

void TForm1::Button1Click() {
    static const DatedRow row{"Edit1", "Label4", &TForm1::FirstPointDay, false};
    PickRowDate(row);
}

void TForm1::Button2Click() {
    static const DatedRow row{"Edit2", "Label5", &TForm1::SecondPointDay, false};
    PickRowDate(row);
}

void TForm1::Button9Click() {
    static const DatedRow row{"Edit43", "Label40", &TForm1::BackCalcPointDay, true};
    PickRowDate(row);
}

void TForm1::PickRowDate(const DatedRow& row) {
    QLineEdit* dayField = edit(row.dayField);
    QLabel* wording = label(row.wordingLabel);
    DialogDayOffset =
        dialogs::DialogOffsetFromRow(dayCountIn(dayField), wording->text().toStdString());
    showDateDialog();
    if (row.mustPrecedeFirstPoint && DialogDayOffset >= FirstPointDay) {
        desktop_.showMessage(nullptr, QStringLiteral("時間指定1より前を指定してください"),
                             QStringLiteral("Error"));
        return;
    }
    this->*row.offset = DialogDayOffset;
    writeFieldText(dayField,
                   QString::fromStdString(dialogs::RowTextFor(this->*row.offset).dayField));
    // Writing the day field may have run the row again (a day count of 0 asks for a date once
    // more), so the wording follows the offset as it stands now.
    wording->setText(QString::fromStdString(dialogs::RowTextFor(this->*row.offset).wording));
    if (row.mustPrecedeFirstPoint)
        Edit43Change();
}

void TForm1::showDateDialog() {
    // Start-up writes time point 1 before the dialogs exist; on the accident day itself that
    // write asks for a date, which then keeps the offset it has.
    if (dateDialog_ == nullptr)
        return;
    dateDialog_->setDayOffset(DialogDayOffset);
    dateDialog_->exec();
    DialogDayOffset = dateDialog_->dayOffset();
}

void TForm1::Button5Click() {
    QLineEdit* stayEnd = edit("Edit12");
    DialogDayOffset = dayCountIn(stayEnd);
    showDateDialog();
    writeFieldText(stayEnd, QString::number(DialogDayOffset));
    qobject_cast<QCheckBox*>(control("CheckBox5"))->setChecked(true);
}

void TForm1::Edit1Change() {
    applyTypedDays(FirstPointDay, "Edit1", &TForm1::Button1Click);
}

void TForm1::Edit2Change() {
    applyTypedDays(SecondPointDay, "Edit2", &TForm1::Button2Click);
}

void TForm1::applyTypedDays(std::int32_t& offset, const char* dayField,
                            void (TForm1::*pickDate)()) {
    offset = dialogs::OffsetFromTypedDays(dayCountIn(edit(dayField)), offset);
    if (offset == 0)
        (this->*pickDate)();
}

void TForm1::Edit12Change() {
    if (dayCountIn(edit("Edit12")) == 0)
        Button5Click();
    qobject_cast<QCheckBox*>(control("CheckBox5"))->setChecked(true);
}

void TForm1::Edit6DblClick(QLineEdit* sender) {
    halfLifeList_->exec();
    const double days = SelectedHalfLifeDays;
    if (days == 0)
        return;
    const bool firstNuclide = sender == edit("Edit6");
    QLineEdit* field = edit(firstNuclide ? "Edit6" : "Edit33");
    QComboBox* unit = combo(firstNuclide ? "ComboBox4" : "ComboBox6");
    const dialogs::FieldHalfLife shown = dialogs::FieldHalfLifeFor(days);
    writeFieldText(field, QString::fromStdString(calc::GeneralText(shown.value)));
    unit->setCurrentIndex(static_cast<int>(shown.unit));
}

void TForm1::storeSelectedHalfLife(double days) {
    SelectedHalfLifeDays = days;
}
