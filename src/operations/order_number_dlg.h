// The order-number dialog (resource 172): the text, the corner, the orientation and the set
// whose tool drills the holes. Every use opens it afresh: no text, corner 0, 0, 0°.
#pragma once
#include <cstdint>
#include <string>

#include "platform/dialog.h"

namespace tebo {

class CPcb;
class CDrillSet;

class COrderNumberDlg : public CDialog {
  public:
    // The board lists its sets; the drill table gives their diameters. Neither is owned.
    COrderNumberDlg(const CPcb* pcb, const CDrillSet* drills);

    std::string m_text;
    std::int32_t m_x = 0;
    std::int32_t m_y = 0;
    int m_orientation = 0;  // 0°, 90°, 180°, 270°
    int m_tool = 0;         // read from the chosen line on OK

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

  private:
    const CPcb* m_pPcb;
    const CDrillSet* m_pDrills;
};

// The command: the dialog, then the text's holes at the end of the chosen set; nothing
// changes on Cancel.
void AddOrderNumber(CPcb& pcb, const CDrillSet* drills);

}  // namespace tebo
