// The hole choice dialog: when several holes lie under the pointer, one line for each, in
// board order, the first highlighted. A double-click on a line, or Enter, takes the
// highlighted hole; Escape or the close box takes none.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "view/hole_pick.h"

namespace tebo {

class CDrillSet;

// The line of a hole at (x, y) drilled by tool with that diameter (tenths of a mil, -1 for
// none): the position, then the tool and its diameter in mils ending at one place.
std::string HoleChoiceLine(std::int32_t x, std::int32_t y, int tool, int diameter);

class CHoleChoiceDlg : public CDialog {
  public:
    // On OK, *set and *hole designate the chosen pick. Nothing is owned.
    CHoleChoiceDlg(const std::vector<HolePick>* picks, CHoleSet** set, CHole** hole,
                   const CDrillSet* drills);

    bool OnInitDialog() override;
    void OnCommand(int id, int code) override;
    // Enter: the highlighted line.
    void OnOK() override;

  private:
    // Hands out the highlighted pick and closes with OK; with no line highlighted the
    // dialog stays open.
    void TakeHighlighted();

    const std::vector<HolePick>* m_pPicks;
    CHoleSet** m_ppSet;
    CHole** m_ppHole;
    const CDrillSet* m_pDrills;
};

}  // namespace tebo
