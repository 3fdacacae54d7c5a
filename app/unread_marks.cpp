#include "app/unread_marks.h"

#include "app/input_controls.h"
#include "calc/display.h"

#include <QLineEdit>
#include <QVariant>

namespace {

QString usedInsteadText(double used) {
    return QStringLiteral("数値として読めないため %1 を使いました")
        .arg(QString::fromStdString(calc::generalText(used)));
}

} // namespace

std::vector<QLineEdit*> UnreadMarks::markableFields() const {
    std::vector<QLineEdit*> fields;
    for (const calc::InputDescription& input : calc::Inputs) {
        // The dialog's numbers are chosen from their ranges: they always read.
        if (calc::hasText(input) && layout::onMainWindow(input.input)) {
            fields.push_back(ui_.*layout::inputField(input.input));
        }
    }
    return fields;
}

void UnreadMarks::show(const std::vector<calc::UnreadInput>& unread) {
    while (!marked_.empty()) {
        remove(marked_.begin()->first);
    }
    for (const calc::UnreadInput& input : unread) {
        mark(ui_.*layout::inputField(input.input), input.used);
    }
}

void UnreadMarks::mark(QLineEdit* field, double used) {
    marked_[field] = {field->toolTip(), field->accessibleDescription(),
                      field->testAttribute(Qt::WA_SetPalette) ? std::optional(field->palette())
                                                              : std::nullopt};
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, QColor(Background));
    // A disabled field keeps the style's greyed text.
    palette.setColor(QPalette::Active, QPalette::Text, QColor(Text));
    palette.setColor(QPalette::Inactive, QPalette::Text, QColor(Text));
    field->setPalette(palette);
    const QString explanation = usedInsteadText(used);
    field->setToolTip(explanation);
    field->setAccessibleDescription(explanation);
    field->setProperty(Property, true);
}

void UnreadMarks::remove(QLineEdit* field) {
    const auto found = marked_.find(field);
    if (found == marked_.end()) {
        return;
    }
    const Unmarked& before = found->second;
    field->setPalette(before.ownPalette.value_or(QPalette()));
    field->setToolTip(before.toolTip);
    field->setAccessibleDescription(before.description);
    field->setProperty(Property, false);
    marked_.erase(found);
}
