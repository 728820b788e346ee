// The hole parameter dialog (a double-click on one hole): its coordinates, the set (tool)
// that drills it, its selection mark, or its removal. The dialog only collects the answer;
// the view applies it (CTeboView::EditHole).
#pragma once
#include <cstdint>
#include <string>

#include "platform/dialog.h"

namespace tebo {

class CDrillSet;
class CHole;
class CHoleSet;
class CPcb;

class CHoleDlg : public CDialog {
  public:
    // The board lists its sets, the drill table gives their diameters; set holds hole.
    // None is owned.
    CHoleDlg(const CPcb* pcb, const CDrillSet* drills, const CHoleSet* set, const CHole* hole);

    int m_setIndex = 0;  // the chosen line: the position of the hole's set; -1 for none
    std::int32_t m_x;
    std::int32_t m_y;
    std::string m_xText;
    std::string m_yText;
    int m_selected;  // 0 or 1
    int m_delete = 0;

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

  private:
    const CPcb* m_pPcb;
    const CDrillSet* m_pDrills;
    const CHoleSet* m_pSet;
};

}  // namespace tebo
