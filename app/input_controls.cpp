#include "app/input_controls.h"

#include "app/internal_error.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>

#include <algorithm>

namespace layout {
namespace {

bool holds(const Control& control, calc::Input input) {
    return control.input == input;
}

// The first row of the layout that holds the input, or none for an input of the
// living-conditions dialog.
const Control* firstHolding(calc::Input input) {
    const std::span<const Control> controls = mainWindowControls();
    const auto found =
        std::find_if(controls.begin(), controls.end(),
                     [input](const Control& control) { return holds(control, input); });
    return found == controls.end() ? nullptr : &*found;
}

// The buttons of a list input's radio group; none when its control is a drop-down list.
const QButtonGroup* radioButtonsOf(const MainControls& ui, const Slot& control) {
    const auto* group = std::get_if<QGroupBox * MainControls::*>(&control);
    const QButtonGroup* buttons = group ? (ui.**group)->findChild<QButtonGroup*>() : nullptr;
    if (buttons == nullptr)
        internalError("a list input on a control that is no list");
    return buttons;
}

} // namespace

bool onMainWindow(calc::Input input) {
    return firstHolding(input) != nullptr;
}

const Control& controlTitled(calc::Input input) {
    const Control* control = firstHolding(input);
    if (control == nullptr)
        internalError("an input of the living-conditions dialog has no control in the window");
    return *control;
}

Slot inputControl(calc::Input input) {
    return controlTitled(input).slot;
}

QLineEdit* MainControls::*inputField(calc::Input input) {
    if (calc::hasText(calc::describe(input)))
        for (const Control& control : mainWindowControls())
            if (holds(control, input))
                if (const auto* field = std::get_if<QLineEdit * MainControls::*>(&control.slot))
                    return *field;
    internalError("an input without a text field");
}

int chosenItem(const MainControls& ui, calc::Input input) {
    const Slot control = inputControl(input);
    if (const auto* list = std::get_if<QComboBox * MainControls::*>(&control))
        return (ui.**list)->currentIndex();
    return radioButtonsOf(ui, control)->checkedId();
}

void chooseItem(const MainControls& ui, calc::Input input, int item) {
    const Slot control = inputControl(input);
    if (const auto* list = std::get_if<QComboBox * MainControls::*>(&control)) {
        (ui.**list)->setCurrentIndex(item);
        return;
    }
    QAbstractButton* button = radioButtonsOf(ui, control)->button(item);
    if (button == nullptr)
        internalError("an item outside a radio group");
    button->setChecked(true);
}

QCheckBox* inputCheckBox(const MainControls& ui, calc::Input input) {
    const Slot control = inputControl(input);
    const auto* box = std::get_if<QCheckBox * MainControls::*>(&control);
    if (box == nullptr)
        internalError("an optional input without its check box");
    return ui.**box;
}

} // namespace layout
