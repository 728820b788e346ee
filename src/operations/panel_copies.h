// The copies of a panel: the board's motif repeated along X and Y.
#pragma once
#include <cstddef>
#include <cstdint>

namespace tebo {

class CPcb;

// The motifs along each axis (the existing one included) and the steps between them, in
// mils.
struct CPanelLayout {
    std::int32_t copiesX = 1;
    std::int32_t copiesY = 1;
    std::int32_t shiftX = 0;
    std::int32_t shiftY = 0;
};

// The most holes a board may hold after panelisation, well beyond any real panel, however
// much memory there is; below it, a panel must fit into the memory available together with
// the undo copy that its next edit makes.
constexpr std::size_t kMaxPanelHoles = 50'000'000;

enum class PanelRefusal {
    None,          // the copies were added
    OutOfRange,    // a copy would leave the 32-bit coordinates
    TooManyHoles,  // the board would hold more than kMaxPanelHoles
    OutOfMemory,   // memory cannot hold the panel, or ran out while the copies were made
};

// Appends to every hole set, after its holes, the copies of each of them: for hole H the
// copies at H + (i × shiftX, j × shiftY) for i from 0 below copiesX (outer) and j from 0
// below copiesY (inner), leaving out i = j = 0; copies are unselected and never copied
// again. Everything is checked first: a refused panel leaves the board exactly as it was.
PanelRefusal AddPanelCopies(CPcb& pcb, const CPanelLayout& layout);

}  // namespace tebo
