#pragma once
#include <QLineEdit>

// Writes a field's text as the program does. setText leaves the cursor at the end, which would
// show the tail of a result longer than its field ("7454682658" for "114.597454682658"); a
// written field shows its text from the start. The field's change handler runs inside setText.
inline void writeFieldText(QLineEdit* field, const QString& text) {
    field->setText(text);
    field->setCursorPosition(0);
}
