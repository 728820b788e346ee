// What the board's large operations take of memory beyond the board itself, estimated from
// its size before they start, so that one the system cannot hold is refused before it takes
// anything. Each figure is a little above what the operation was seen to take.
#pragma once
#include <cstdint>

namespace tebo {

class CPcb;

// A copy of the board: its holes and sets (the undo copy).
std::uint64_t BoardCopyNeed(const CPcb& pcb);
// The serpentine sort of every set, one set at a time.
std::uint64_t SortNeed(const CPcb& pcb);
// Suboptimisation: the nearest-neighbour order of every set, one set at a time.
std::uint64_t SuboptimizeNeed(const CPcb& pcb);
// The duplicate check: every hole of the board at once.
std::uint64_t DuplicatesNeed(const CPcb& pcb);
// Path optimisation: the search over every set, one set at a time.
std::uint64_t PathNeed(const CPcb& pcb);
// The holes added to a board, and the undo copy the board then needs beside it.
std::uint64_t AddedHolesNeed(std::uint64_t holes);

}  // namespace tebo
