#pragma once
// Where the main window holds each input of the calculation: the control that carries the input's
// title, and the field its text is typed into, or that the living-conditions dialog holds it. With
// the table of inputs (calc/inputs.h) this is all the window needs to gather the fields, to mark
// those that did not read and to title them. Each is found from the inputs the layout table's rows
// hold.
#include "app/window_layout.h"
#include "calc/inputs.h"

namespace layout {

// Whether the main window holds the input; the living conditions are held by their dialog.
bool onMainWindow(calc::Input input);

// The control titled with the input's title: its edit field, list, radio group, time point's day
// field, or the box that gives the last day of stay.
Slot inputControl(calc::Input input);
// The field an input's text is typed into: its own control, or the day field beside the box of
// the last day of stay. Only for inputs with a text.
QLineEdit* MainControls::*inputField(calc::Input input);

// The item chosen in the drop-down list or radio group of a list input.
int chosenItem(const MainControls& ui, calc::Input input);
// Chooses an item of a list input's drop-down list or radio group; a radio item counts as a click.
void chooseItem(const MainControls& ui, calc::Input input, int item);
// The box that gives an optional input.
QCheckBox* inputCheckBox(const MainControls& ui, calc::Input input);

// The layout row of the control titled with the input's title.
const Control& controlTitled(calc::Input input);

} // namespace layout
