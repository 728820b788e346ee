// Control holes: one check hole for every hole set, so one with every tool, in a straight
// row outside the board.
#pragma once
#include <cstdint>

namespace tebo {

class CPcb;

// Appends one unselected hole to the end of every set, hidden and empty sets included: the
// n-th set's hole lies n × distance from the start along +X (orientation 0), +Y (1), -X (2)
// or -Y (3). A row that would leave the coordinate range is refused with its message and
// nothing changed; returns false then.
bool AddControlHoleRow(CPcb& pcb, std::int32_t x, std::int32_t y, int orientation,
                       std::int32_t distance);

}  // namespace tebo
