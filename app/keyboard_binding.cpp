// The main window without the mouse: Return runs the dose calculation from any input field and
// presses a focused button, Tab enters each radio group on its checked item, and Alt+Down or F4
// open the half-life list from a half-life field as a double click does. A disabled control takes
// no input, however it would be reached.
#include "app/main_window.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Return, or Enter on the keypad, without other modifiers: what presses a dialog's default button.
bool isPlainReturn(const QKeyEvent& key) {
    const Qt::KeyboardModifiers others = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && others == Qt::NoModifier;
}

// Alt+Down and F4 open a drop-down list; Alt+F4 closes the window and is left alone.
bool opensDropDown(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_Down && modifiers == Qt::AltModifier) ||
           (key.key() == Qt::Key_F4 && modifiers == Qt::NoModifier);
}

const QKeyEvent* keyPress(const QEvent* event) {
    return event->type() == QEvent::KeyPress ? static_cast<const QKeyEvent*>(event) : nullptr;
}

// Only the checked item of a radio group is a tab stop; the arrow keys move and select within the
// group.
void tabStopOnCheckedItem(const QButtonGroup* group) {
    for (QAbstractButton* item : group->buttons()) {
        item->setFocusPolicy(item->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

} // namespace

void MainWindow::wireKeyboard() {
    for (QLineEdit* field : findChildren<QLineEdit*>()) {
        if (!field->isReadOnly()) {
            // As a form's default button: the calculation runs from any field the user types in.
            connect(field, &QLineEdit::returnPressed, ui_.calculateButton, &QPushButton::click);
        }
    }
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->installEventFilter(this);
    }
    for (QButtonGroup* group : {methodButtons_, sexButtons_}) {
        tabStopOnCheckedItem(group);
        connect(group, &QButtonGroup::idToggled, this, [group] { tabStopOnCheckedItem(group); });
        // Qt makes a focused item the group's tab stop, and a press that ends off an item leaves
        // the focus on an unchecked one: leaving the item puts the tab stop back on the checked.
        for (QAbstractButton* item : group->buttons()) {
            item->installEventFilter(this);
        }
    }
    ui_.halfLife1->installEventFilter(this);
    ui_.halfLife2->installEventFilter(this);
    // The first focus goes to the chosen method, where one Space changes nothing.
    methodButtons_->checkedButton()->setFocus();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_.halfLife1 || watched == ui_.halfLife2) {
        auto* field = static_cast<QLineEdit*>(watched);
        if (event->type() == QEvent::FocusIn)
            lastHalfLifeField_ = field;
        const QKeyEvent* key = keyPress(event);
        const bool opens =
            event->type() == QEvent::MouseButtonDblClick || (key != nullptr && opensDropDown(*key));
        if (opens && field->isEnabled()) {
            runGuarded([this, field] { openHalfLifeList(field); });
            // A double click still selects the word under the pointer; the keys do nothing else.
            return key != nullptr;
        }
    } else if (auto* button = qobject_cast<QPushButton*>(watched)) {
        const QKeyEvent* key = keyPress(event);
        if (key != nullptr && isPlainReturn(*key)) {
            button->click();
            return true;
        }
    } else if (event->type() == QEvent::FocusOut && qobject_cast<QRadioButton*>(watched)) {
        if (const QButtonGroup* group = static_cast<QRadioButton*>(watched)->group()) {
            tabStopOnCheckedItem(group);
        }
    }
    return QWidget::eventFilter(watched, event);
}
