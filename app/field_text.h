#pragma once
// Writing a field's or a label's text as the program does.
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

// Gives a control the explanation it keeps as its tooltip whatever the program writes into it.
void setOwnToolTip(QWidget* control, const QString& tip);

// Writes a field's text. setText leaves the cursor at the end, which would show the tail of a
// result longer than its field ("7454682658" for "114.597454682658"); a written field shows its
// text from the start, and a text too long to show whole is also its tooltip, above the field's
// own explanation. The field's change handler runs inside setText.
void writeFieldText(QLineEdit* field, const QString& text);

// Writes a label's caption; a label grows to the right to show a longer caption whole, keeping
// its place.
void writeLabelText(QLabel* label, const QString& text);
