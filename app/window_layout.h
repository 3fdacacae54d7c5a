#pragma once
// The main window's controls as data: kind, name, place, caption or default content and state.
// The window builds itself from this table; tests read the same names back.
#include "app/main_controls.h"
#include "calc/inputs.h"

#include <QRgb>

#include <optional>
#include <span>
#include <variant>

namespace layout {

enum class Kind { Label, Edit, Combo, Button, Check, RadioGroup, GroupBox, Memo };

// Fixed item lists of the drop-down lists and radio groups.
enum class Items { None, DoseRate, ShortDoseRate, Dose, HalfLife, Methods, Sexes, Periods };

enum Flag : unsigned {
    Disabled = 1u << 0,
    ReadOnly = 1u << 1,
    Hidden = 1u << 2,
    Checked = 1u << 3,
    Bold = 1u << 4,
};

// Left, top, width and height in the parent's client area. A zero width or height means the
// control takes the size its text needs (labels whose size the design leaves open).
struct Place {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The member of MainControls that holds a control; its type is the control's widget class.
using Slot =
    std::variant<QLabel * MainControls::*, QLineEdit * MainControls::*, QComboBox * MainControls::*,
                 QPushButton * MainControls::*, QCheckBox * MainControls::*,
                 QGroupBox * MainControls::*, QPlainTextEdit * MainControls::*>;

struct Control {
    Kind kind = Kind::Label;
    const char* name = "";
    Slot slot;
    // The input of the calculation the control holds. The first control that holds an input is
    // titled with it; the edit field among them is where its text is typed (the days beside the
    // box of the last day of stay).
    std::optional<calc::Input> input{};
    Place place;
    const char* text = ""; // caption, or default content of an edit field (UTF-8)
    Items items = Items::None;
    int item = -1; // default item of a list or radio group
    unsigned flags = 0;
    QRgb colour = 0;                            // text colour of a coloured label
    const char* accessibleName = "";            // the row title a screen reader says
    QGroupBox* MainControls::*parent = nullptr; // the enclosing group box; none: the window
    const char* toolTip = "";
};

std::span<const Control> mainWindowControls();
// Item texts of a list, UTF-8.
std::span<const char* const> itemTexts(Items items);
// The order in which the Tab key visits the controls.
std::span<const Slot> tabOrder();

} // namespace layout
