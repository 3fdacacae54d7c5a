#include "app/input_controls.h"

#include "app/internal_error.h"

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

} // namespace layout
