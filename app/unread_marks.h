#pragma once
// Marks the number fields whose text the last calculation could not read as a number, so that
// results resting on a default the user never typed do not pass for valid: a warning background
// and a tooltip naming the value used instead. The mark changes neither the text nor anything the
// calculation reads, so no change handler runs.
#include "app/main_controls.h"
#include "calc/unread_inputs.h"

#include <QColor>
#include <QPalette>
#include <QString>

#include <map>
#include <optional>
#include <vector>

class QLineEdit;

class UnreadMarks {
  public:
    // Warning colours: dark red text on a light red background, readable on any desktop palette.
    static constexpr QRgb Background = 0xFFFFC7CE;
    static constexpr QRgb Text = 0xFF9C0006;
    // The dynamic property a marked field carries.
    static constexpr const char* Property = "unreadNumber";

    explicit UnreadMarks(const MainControls& ui) : ui_(ui) {}

    // Marks exactly the fields listed; every other field loses its mark.
    void show(const std::vector<calc::UnreadInput>& unread);
    // Takes the mark off a field, as when its text changes.
    void remove(QLineEdit* field);
    // Every field that can carry a mark.
    std::vector<QLineEdit*> markableFields() const;

  private:
    struct Unmarked {
        QString toolTip;
        QString description;
        std::optional<QPalette> ownPalette; // none when the field follows the window's palette
    };

    void mark(QLineEdit* field, double used);

    const MainControls& ui_;
    std::map<QLineEdit*, Unmarked> marked_;
};
