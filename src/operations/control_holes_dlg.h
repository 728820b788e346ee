// The control-holes dialog (resource 174): the start of the row, its direction and the
// distance between holes. Every use opens it afresh: start 0, 0, 0°, distance 400.
#pragma once
#include <cstdint>

#include "platform/dialog.h"

namespace tebo {

class CPcb;

class CControlHolesDlg : public CDialog {
  public:
    CControlHolesDlg();

    std::int32_t m_x = 0;
    std::int32_t m_y = 0;
    int m_orientation = 0;  // 0°, 90°, 180°, 270°
    std::int32_t m_distance = 400;

    void DoDataExchange(CDataExchange* pDX) override;
};

// The command: the dialog, then one control hole for every set; nothing changes on Cancel.
void AddControlHoles(CPcb& pcb);

}  // namespace tebo
