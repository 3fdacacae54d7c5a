// The dated rows (time points 1 and 2, the end of stay, the back-calculation point) and the two
// dialogs. Writing a day field raises its change handler inside the write, so a handler may run
// again, nested, while another is still under way.
#include "app/desktop_services.h"
#include "app/main_window.h"

#include "app/field_text.h"
#include "app/flag_scope.h"
#include "calc/date_text.h"
#include "calc/display.h"
#include "calc/inputs.h"
#include "calc/parse.h"
#include "dates/half_life.h"
#include "dates/time_points.h"
#include "dialogs/date_dialog.h"
#include "dialogs/half_life_list.h"
#include "dialogs/qt_dates.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

std::int32_t dayCountIn(const QLineEdit* field) {
    return calc::parseIntegerOr(field->text().toStdString(), 0);
}

} // namespace

// Most sessions never open a dialog: each is built when it is first needed, then kept with its
// state between openings.
DateDialog& MainWindow::dateDialog() {
    if (dateDialog_ == nullptr) {
        dateDialog_ = new DateDialog(state_.OffsetsCountFrom, this);
    }
    return *dateDialog_;
}

HalfLifeList& MainWindow::halfLifeList() {
    if (halfLifeList_ == nullptr) {
        halfLifeList_ = new HalfLifeList(this);
        connect(halfLifeList_, &HalfLifeList::halfLifeSelected, this,
                &MainWindow::storeSelectedHalfLife);
    }
    return *halfLifeList_;
}

std::int32_t MainWindow::accidentDayOffset() const {
    return dates::DayOffsetOf(dates::AccidentBaseline(),
                              dialogs::CalendarDateOf(state_.OffsetsCountFrom));
}

void MainWindow::setUpTimePoints() {
    state_.OffsetsCountFrom = desktop_.now().date();
    const std::int32_t baseline = accidentDayOffset();
    state_.DialogDayOffset = baseline;
    state_.FirstPointDay = baseline;
    state_.SecondPointDay = 0;
    writeFieldText(ui_.firstPointDays, QString::number(-static_cast<std::int64_t>(baseline)));
    writeLabelText(ui_.firstPointWording, QString::fromStdString(dates::BeforeWording()));
    showDates();
}

MainWindow::DatedRow MainWindow::firstPointRow() {
    return {ui_.firstPointDays, ui_.firstPointWording, &State::FirstPointDay, false};
}

MainWindow::DatedRow MainWindow::secondPointRow() {
    return {ui_.secondPointDays, ui_.secondPointWording, &State::SecondPointDay, false};
}

void MainWindow::chooseFirstDate() {
    pickRowDate(firstPointRow());
}

void MainWindow::chooseSecondDate() {
    pickRowDate(secondPointRow());
}

void MainWindow::chooseBackCalcDate() {
    backCalculationFaultShown_ = false;
    pickRowDate({ui_.backCalcDays, ui_.backCalcWording, &State::BackCalcPointDay, true});
}

void MainWindow::pickRowDate(const DatedRow& row) {
    state_.DialogDayOffset =
        dates::DialogOffsetFromRow(dayCountIn(row.dayField), row.wording->text().toStdString());
    showDateDialog();
    if (row.mustPrecedeFirstPoint && state_.DialogDayOffset >= state_.FirstPointDay) {
        desktop_.showMessage(nullptr, QStringLiteral("時間指定1より前を指定してください"),
                             QStringLiteral("Error"));
        return;
    }
    showRowOffset(row, state_.DialogDayOffset);
    if (row.mustPrecedeFirstPoint)
        backCalculate();
}

void MainWindow::showRowOffset(const DatedRow& row, std::int32_t offset) {
    state_.*row.offset = offset;
    writeDayCount(row.dayField,
                  QString::fromStdString(dates::RowTextFor(state_.*row.offset).dayField));
    writeLabelText(row.wording,
                   QString::fromStdString(dates::RowTextFor(state_.*row.offset).wording));
    showDates();
}

void MainWindow::showDateDialog() {
    // Start-up writes time point 1 before the window is shown, and a case writes its dates as they
    // are in the file; on the accident day, or on today, that write asks for a date, which then
    // keeps the offset it has.
    if (!mayOpenDialogs())
        return;
    DateDialog& dialog = dateDialog();
    dialog.setDayOffset(state_.DialogDayOffset);
    dialog.exec();
    state_.DialogDayOffset = dialog.dayOffset();
}

void MainWindow::chooseStayEndDate() {
    QLineEdit* stayEnd = ui_.stayEndDays;
    state_.DialogDayOffset = dayCountIn(stayEnd);
    showDateDialog();
    writeDayCount(stayEnd, QString::number(state_.DialogDayOffset));
    ui_.stayEnd->setChecked(true);
}

// The 0 of a date just chosen as today is not a day field the user cleared: it asks for no date.
void MainWindow::writeDayCount(QLineEdit* dayField, const QString& text) {
    const FlagScope scope(writingChosenDate_);
    writeFieldText(dayField, text);
}

void MainWindow::firstPointDaysTyped() {
    applyTypedDays(state_.FirstPointDay, ui_.firstPointDays, &MainWindow::chooseFirstDate);
}

void MainWindow::secondPointDaysTyped() {
    applyTypedDays(state_.SecondPointDay, ui_.secondPointDays, &MainWindow::chooseSecondDate);
}

void MainWindow::applyTypedDays(std::int32_t& offset, const QLineEdit* dayField,
                                void (MainWindow::*pickDate)()) {
    offset = dates::OffsetFromTypedDays(dayCountIn(dayField), offset);
    if (offset == 0 && !writingChosenDate_)
        (this->*pickDate)();
}

void MainWindow::stayEndDaysTyped() {
    if (dayCountIn(ui_.stayEndDays) == 0 && !writingChosenDate_)
        chooseStayEndDate();
    ui_.stayEnd->setChecked(true);
}

void MainWindow::openHalfLifeList(QLineEdit* halfLifeField) {
    halfLifeList().exec();
    const double days = state_.SelectedHalfLifeDays;
    if (days == 0)
        return;
    const bool firstNuclide = halfLifeField == ui_.halfLife1;
    QLineEdit* field = firstNuclide ? ui_.halfLife1 : ui_.halfLife2;
    QComboBox* unit = firstNuclide ? ui_.halfLife1Unit : ui_.halfLife2Unit;
    const calc::HalfLifeInUnit shown = calc::halfLifeInBestUnit(days);
    writeFieldText(field, QString::fromStdString(calc::generalText(shown.value)));
    unit->setCurrentIndex(static_cast<int>(shown.unit));
}

void MainWindow::openHalfLifeListForLastField() {
    QLineEdit* field = lastHalfLifeField_ != nullptr && lastHalfLifeField_->isEnabled()
                           ? lastHalfLifeField_
                           : ui_.halfLife1;
    if (field->isEnabled())
        openHalfLifeList(field);
}

// 「時間指定１: 2011年3月11日　時間指定２: 2024年6月1日　最終滞在日: 指定なし　遡り計算: ...」: the
// rows' offsets as they stand, the last day of stay as the calculation would read it.
void MainWindow::showDates() {
    const std::chrono::year_month_day from = dialogs::CalendarDateOf(state_.OffsetsCountFrom);
    const auto dateOf = [from](double offset) {
        const auto date = calc::dateAtOffset(from, offset);
        return date ? calc::dateText(*date) : std::string("—");
    };
    const double stayEnd = calc::parseNumberOr(ui_.stayEndDays->text().toStdString(),
                                               calc::describe(calc::Input::StayEnd).fallback);
    const std::string stayEndDate = ui_.stayEnd->isChecked() ? dateOf(stayEnd) : "指定なし";
    const std::pair<calc::Input, std::string> rows[] = {
        {calc::Input::FirstPointDay, dateOf(state_.FirstPointDay)},
        {calc::Input::SecondPointDay, dateOf(state_.SecondPointDay)},
        {calc::Input::StayEnd, stayEndDate},
    };
    std::string line;
    for (const auto& [input, date] : rows) {
        line += std::string(calc::describe(input).title) + ": " + date + "　";
    }
    line += "遡り計算: " + dateOf(state_.BackCalcPointDay);
    writeLabelText(ui_.datesLine, QString::fromStdString(line));
}

void MainWindow::storeSelectedHalfLife(double days) {
    state_.SelectedHalfLifeDays = days;
}
