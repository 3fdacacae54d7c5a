#include "app/living_conditions_dialog.h"

#include "app/internal_error.h"
#include "app/unread_marks.h"
#include "calc/display.h"
#include "calc/food.h"
#include "calc/living.h"
#include "calc/names.h"
#include "fallible/result.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int CustomPlace = static_cast<int>(calc::LivingPresets.size());

QString fromUtf8(const char* text) {
    return QString::fromUtf8(text);
}

// A source or an explanation under a choice, in the dialog's own wording.
QLabel* explanation(const QString& text) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    label->setIndent(24);
    return label;
}

QLineEdit* numberField(const calc::InputDescription& input) {
    auto* field = new QLineEdit;
    field->setObjectName(QString::fromLatin1(input.batchName));
    field->setAccessibleName(fromUtf8(input.title));
    field->setFixedWidth(96);
    return field;
}

// Beside a field: why its value is wrong, with the range it must lie in; empty while it is right.
QLabel* wrongValueLabel(const calc::InputDescription& input) {
    auto* label = new QLabel;
    label->setObjectName(QString::fromLatin1(input.batchName) + QStringLiteral("Wrong"));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(UnreadMarks::Text));
    label->setPalette(palette);
    return label;
}

QString rangeText(const calc::InputDescription& input) {
    return QStringLiteral("%1〜%2").arg(QString::fromStdString(calc::generalText(input.least)),
                                        QString::fromStdString(calc::generalText(input.most)));
}

// Whether a typed value can be used; fails with why not, naming the range.
fallible::Result<void, QString> valueUsable(const calc::InputDescription& input,
                                            const QString& text) {
    if (text.trimmed().isEmpty())
        return fallible::Failure{
            QStringLiteral("%1 の数値を入力してください").arg(rangeText(input))};
    if (!calc::optionReads(input, text.toStdString()))
        return fallible::Failure{QStringLiteral("%1 の数値ではありません").arg(rangeText(input))};
    return {};
}

// A wrong field is marked as the window marks a value it could not read.
void markWrong(QLineEdit* field, bool wrong) {
    QPalette palette; // unset: the field's usual colours
    if (wrong) {
        palette.setColor(QPalette::Base, QColor(UnreadMarks::Background));
        palette.setColor(QPalette::Text, QColor(UnreadMarks::Text));
    }
    field->setPalette(palette);
}

// ICRP 72's groups by the ages they serve, for the food choice's explanation.
QString ageGroupsText() {
    QStringList groups;
    for (const calc::AgeGroupCoefficients& row : calc::Icrp72IngestionCoefficients)
        groups << fromUtf8(row.name);
    return groups.join(QStringLiteral("・"));
}

} // namespace

LivingConditionsDialog::LivingConditionsDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("LivingConditionsDialog"));
    setWindowTitle(QStringLiteral("生活条件"));

    auto* placeBox = new QGroupBox(QStringLiteral("屋外で過ごす時間と建物の遮蔽(&P)"));
    auto* placeLayout = new QVBoxLayout(placeBox);
    placeLayout->addWidget(explanation(QStringLiteral(
        "汚染による被曝量(自然放射線を超える分)に (屋外の時間 + 屋内の時間 × 遮蔽係数) ÷ 24 を"
        "掛けます。測定値・自然放射線・線量率はすべて屋外の値のままです。")));
    places_ = new QButtonGroup(this);
    for (int i = 0; i < CustomPlace; ++i) {
        const calc::LivingPreset& preset = calc::LivingPresets.at(static_cast<std::size_t>(i));
        auto* button = new QRadioButton(fromUtf8(preset.name));
        button->setObjectName(QStringLiteral("LivingPreset%1").arg(i));
        places_->addButton(button, i);
        placeLayout->addWidget(button);
        placeLayout->addWidget(explanation(fromUtf8(preset.source)));
    }
    auto* custom = new QRadioButton(QStringLiteral("時間と遮蔽係数を指定する"));
    custom->setObjectName(QStringLiteral("LivingPresetCustom"));
    places_->addButton(custom, CustomPlace);
    placeLayout->addWidget(custom);
    const QString labels[] = {
        QStringLiteral("屋外にいる時間(&H)(0〜24時間/日)"),
        QStringLiteral("屋内の遮蔽係数(&S)(0〜1、屋内で受ける屋外線量率の割合)")};
    auto* customForm = new QFormLayout;
    customForm->setContentsMargins(24, 0, 0, 0);
    const calc::Input customInputs[] = {calc::Input::HoursOutdoors, calc::Input::Shielding};
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const calc::InputDescription& input = calc::describe(customInputs[i]);
        Entry& entry = entries_.at(i);
        entry = {input.input, numberField(input), wrongValueLabel(input)};
        auto* row = new QHBoxLayout;
        row->addWidget(entry.field);
        row->addWidget(entry.wrong, 1);
        auto* label = new QLabel(labels[i]);
        label->setBuddy(entry.field);
        customForm->addRow(label, row);
        connect(entry.field, &QLineEdit::textChanged, this, [this] { checkEntries(); });
    }
    placeLayout->addLayout(customForm);
    places_->button(0)->setChecked(true);

    auto* foodBox = new QGroupBox(QStringLiteral("食品の線量係数(&F)"));
    auto* foodLayout = new QVBoxLayout(foodBox);
    foodCoefficients_ = new QButtonGroup(this);
    const auto names = calc::foodCoefficientNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto* button = new QRadioButton(fromUtf8(names[i]));
        button->setObjectName(QStringLiteral("FoodCoefficients%1").arg(i));
        foodCoefficients_->addButton(button, static_cast<int>(i));
        foodLayout->addWidget(button);
    }
    foodCoefficients_->button(0)->setChecked(true);
    foodLayout->addWidget(
        explanation(QStringLiteral("年齢別の係数は ICRP Publication 72 の経口摂取の実効線量係数で、"
                                   "入力した年齢の区分(%1)の値を使います。")
                        .arg(ageGroupsText()) +
                    fromUtf8(calc::ChildFoodUpperEstimateNote) + QStringLiteral("。")));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(places_, &QButtonGroup::idToggled, this, [this] { enableCustomEntry(); });

    auto* layout = new QVBoxLayout(this);
    // Wide enough that each wrapped explanation takes two lines at most.
    setMinimumWidth(720);
    layout->addWidget(placeBox);
    layout->addWidget(foodBox);
    layout->addWidget(explanation(QStringLiteral("この設定は保存されません。起動するたびに、"
                                                 "終日屋外・成人の係数に戻ります。")));
    layout->addWidget(buttons);
    enableCustomEntry();
    adjustSize();
}

std::string LivingConditionsDialog::text(calc::Input input) const {
    const int place = places_->checkedId();
    if (place == 0)
        return {}; // a day wholly outdoors: no correction
    if (place == CustomPlace)
        return entry(input).field->text().trimmed().toStdString();
    const calc::LivingPreset& preset = calc::LivingPresets.at(static_cast<std::size_t>(place));
    switch (input) {
    case calc::Input::HoursOutdoors:
        return calc::generalText(preset.hoursOutdoors);
    case calc::Input::Shielding:
        return calc::generalText(preset.shieldingFactor);
    default:
        internalError("an input the living-conditions dialog does not hold");
    }
}

const LivingConditionsDialog::Entry& LivingConditionsDialog::entry(calc::Input input) const {
    for (const Entry& entry : entries_)
        if (entry.input == input)
            return entry;
    internalError("an input the living-conditions dialog does not hold");
}

int LivingConditionsDialog::item(calc::Input input) const {
    if (input != calc::Input::FoodCoefficients)
        internalError("a list the living-conditions dialog does not hold");
    return foodCoefficients_->checkedId();
}

bool LivingConditionsDialog::correctsTimeOutdoors() const {
    return places_->checkedId() != 0;
}

QString LivingConditionsDialog::note() const {
    QStringList on;
    if (correctsTimeOutdoors())
        on << QStringLiteral("屋外%1時間・遮蔽係数%2で被曝量を補正")
                  .arg(QString::fromStdString(text(calc::Input::HoursOutdoors)),
                       QString::fromStdString(text(calc::Input::Shielding)));
    if (foodCoefficients_->checkedId() == static_cast<int>(calc::FoodCoefficients::ByAge))
        on << QStringLiteral("食品は年齢別の係数");
    if (on.isEmpty())
        return {};
    return QStringLiteral("生活条件: ") + on.join(QStringLiteral("、"));
}

void LivingConditionsDialog::enterCase(const calc::CalculationFields& fields) {
    const calc::ExposureInputs read = calc::readExposureInputs(fields);
    const calc::InputDescription& hours = calc::describe(calc::Input::HoursOutdoors);
    const calc::InputDescription& factor = calc::describe(calc::Input::Shielding);
    const bool correctsNothing = calc::numberRead(hours, read) == hours.fallback &&
                                 calc::numberRead(factor, read) == factor.fallback;
    places_->button(correctsNothing ? 0 : CustomPlace)->setChecked(true);
    // The numbers the calculation read, each the shortest text that reads back as itself.
    for (const Entry& entry : entries_)
        entry.field->setText(QString::number(calc::numberRead(calc::describe(entry.input), read),
                                             'g', QLocale::FloatingPointShortest));
    const calc::InputDescription& food = calc::describe(calc::Input::FoodCoefficients);
    foodCoefficients_->button(calc::itemRead(food, read))->setChecked(true);
}

int LivingConditionsDialog::exec() {
    const Choice before = choice();
    const int result = QDialog::exec();
    if (result != QDialog::Accepted)
        restore(before);
    return result;
}

void LivingConditionsDialog::accept() {
    if (entriesRight())
        QDialog::accept();
}

LivingConditionsDialog::Choice LivingConditionsDialog::choice() const {
    return {places_->checkedId(), entries_[0].field->text(), entries_[1].field->text(),
            foodCoefficients_->checkedId()};
}

void LivingConditionsDialog::restore(const Choice& choice) {
    places_->button(choice.place)->setChecked(true);
    entries_[0].field->setText(choice.hoursOutdoors);
    entries_[1].field->setText(choice.shieldingFactor);
    foodCoefficients_->button(choice.food)->setChecked(true);
}

void LivingConditionsDialog::enableCustomEntry() {
    const bool custom = places_->checkedId() == CustomPlace;
    for (const Entry& entry : entries_)
        entry.field->setEnabled(custom);
    checkEntries();
}

bool LivingConditionsDialog::entriesRight() const {
    if (places_->checkedId() != CustomPlace)
        return true;
    return std::all_of(entries_.begin(), entries_.end(), [](const Entry& entry) {
        return valueUsable(calc::describe(entry.input), entry.field->text()).ok();
    });
}

void LivingConditionsDialog::checkEntries() {
    const bool custom = places_->checkedId() == CustomPlace;
    for (const Entry& entry : entries_) {
        const fallible::Result<void, QString> usable =
            custom ? valueUsable(calc::describe(entry.input), entry.field->text())
                   : fallible::Result<void, QString>();
        entry.wrong->setText(usable ? QString() : usable.error());
        markWrong(entry.field, !usable);
    }
    if (ok_ != nullptr)
        ok_->setEnabled(entriesRight());
}
