// The drilling-path optimisation of a whole board, reporting to its progress display.
#pragma once

#include "operations/path_summary_dlg.h"

namespace tebo {

class CPcb;
class CPathProgressDlg;

// Every set, in board order, hidden and empty ones too, gets the shortest path the search
// finds; when the display says stop, the set being worked on keeps the best order found and
// the sets after it keep theirs. No hole of the board stays selected. Returns every set's path
// before and after.
PathSummary OptimizeDrillPaths(CPcb& pcb, CPathProgressDlg& progress);

}  // namespace tebo
