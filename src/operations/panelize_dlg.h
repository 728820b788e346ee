// The panelisation dialog (resource 161): motifs along X and Y and the steps between them,
// in mils or hundredths of a millimetre. OK checks the combination and asks before a step
// shorter than 10 mm.
#pragma once
#include <cstdint>

#include "platform/dialog.h"

namespace tebo {

class CPanelizeDlg : public CDialog {
  public:
    CPanelizeDlg(std::int32_t shiftX, std::int32_t shiftY);

    std::int32_t m_shiftX;
    std::int32_t m_copiesX = 1;
    std::int32_t m_shiftY;
    std::int32_t m_copiesY = 1;
    int m_units = 0;  // 0 mils, 1 hundredths of a millimetre

    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
};

}  // namespace tebo
