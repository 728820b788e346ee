// The recovery file: the board and the drill table as they stood after an edit, with where
// they came from and what was unsaved, so that a run that did not end can be taken up again
// exactly as it was (every set's attributes and bounds, every hole with its marks).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

namespace tebo {

class CDrillSet;
class CPcb;

struct CRecoverySnapshot {
    struct Set {
        int tool = 0;
        COLORREF color = 0;
        int visible = 1;
        int radius = 0;
        int minX = 0, minY = 0, maxX = 0, maxY = 0;
        std::size_t holes = 0;  // how many of the holes below, in order, are this set's
    };
    struct Hole {
        std::int32_t x = 0, y = 0;
        std::uint16_t flags = 0;
    };
    struct Drill {
        int tool = 0;
        int diameter = 0;
    };

    std::string dataPath;
    std::string drillPath;
    int dataModified = 0;
    int drillsModified = 0;
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    std::vector<Set> sets;
    std::vector<Hole> holes;
    std::vector<Drill> drills;
};

// The board and the drill table taken as they are (the paths and flags are the caller's).
CRecoverySnapshot TakeRecoverySnapshot(const CPcb& pcb, const CDrillSet& drills);
// The snapshot as the bytes of a recovery file.
std::string WriteRecovery(const CRecoverySnapshot& snapshot);
// Reads the bytes of a recovery file; false for anything that is not one, whole.
bool ReadRecovery(std::string_view bytes, CRecoverySnapshot& snapshot);
// Appends the snapshot's sets to pcb (taking its bounds) and its drills to drills.
void RestoreRecovery(const CRecoverySnapshot& snapshot, CPcb& pcb, CDrillSet& drills);

}  // namespace tebo
