// The pre-drilling dialog (resource 175): the drills of the board, the pre-drill tool and
// the tools to be pre-drilled, proposed when it opens and changed with its three buttons.
#pragma once
#include <memory>
#include <string>

#include "model/hole_set.h"
#include "platform/dialog.h"

namespace tebo {

class CPcb;
class CDrillSet;

class CPreDrillDlg : public CDialog {
  public:
    // The board lists its sets; the drill table gives their diameters. Neither is owned.
    CPreDrillDlg(const CPcb* pcb, const CDrillSet* drills);

    std::string m_preDrillText = "?";
    // Filled by OK with copies of the holes to be pre-drilled; owned by the dialog.
    std::unique_ptr<CHoleSet> m_pCollection;

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCommand(int id, int code) override;
    void OnOK() override;

  private:
    void OnChoosePreDrill();
    void OnAdd();
    void OnRemove();

    const CPcb* m_pPcb;
    const CDrillSet* m_pDrills;
};

// The command: the dialog, then the copies at the end of the pre-drill set ("Sada der
// nenalezena !" when the pre-drill text names none); nothing changes on Cancel.
void AddPreDrilling(CPcb& pcb, const CDrillSet* drills);

}  // namespace tebo
