#pragma once
// The rough graph's state kept by the main window between drawings: the column heights the
// pointer readout reads back and the hint flag that switches the readout on.
#include <array>

namespace graph {

inline constexpr int CanvasWidth = 367;
inline constexpr int CanvasHeight = 245;
inline constexpr int TableSlots = 400;

struct ColumnTables {
    // Pixel height above the background, both nuclides.
    std::array<float, TableSlots> ExcessHeights{};
    std::array<float, TableSlots> Nuclide1Heights{}; // the nuclide-1 part of it
};

struct GraphState {
    ColumnTables tables;
    bool hintOn = false; // the pointer readout works only after a decay method was drawn
};

} // namespace graph
