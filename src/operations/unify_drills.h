// Drill unification: tools of nearly the same diameter become one tool. Every set's diameter
// is rounded to a step of 0.05 mm or 0.10 mm; the rounded diameter in hundredths of a
// millimetre is the set's new tool number, sets that end with the same number are merged, and
// the drill table is rebuilt with one drill per remaining set.
#pragma once

namespace tebo {

class CPcb;
class CDrillSet;

// The new tool number of a diameter (tenths of a mil): step 0.05 mm when unifRound is 0,
// 0.10 mm otherwise. A quotient whose fraction is 0.49 or more goes up (0.51 is added).
int UnifiedTool(int diameter, int unifRound);
// The diameter (tenths of a mil) of the drill rebuilt for a unified tool number.
int UnifiedDiameter(int tool);

// Merges the sets of the board and rebuilds the drill table. Refuses, with its message and
// nothing changed, a missing drill table, a board without sets and a set whose tool has no
// drill; returns false then. Holes move between sets; none is copied.
bool UnifyDrills(CPcb& pcb, CDrillSet* drills, int unifRound);

}  // namespace tebo
