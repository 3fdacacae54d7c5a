#pragma once
// Where the main window shows each output of the calculation: its edit field, its unit list, or
// for the back-calculation's enabling, its date button.
#include "app/main_controls.h"
#include "calc/outputs.h"

#include <variant>

namespace layout {

using OutputSlot = std::variant<QLineEdit * MainControls::*, QComboBox * MainControls::*,
                                QPushButton * MainControls::*>;

OutputSlot outputControl(calc::Output output);

struct Control;
// The layout row of the control that shows an output: its name, its row title.
const Control& controlShowing(calc::Output output);

} // namespace layout
