// The shift dialog (resource 165): the shift along X and Y, in mils or hundredths of a
// millimetre. It always hands over mils: OK converts and shows the converted values first.
#pragma once
#include <cstdint>

#include "platform/dialog.h"

namespace tebo {

class CShiftDlg : public CDialog {
  public:
    CShiftDlg(std::int32_t shiftX, std::int32_t shiftY);

    int m_units = 0;  // 0 mils, 1 hundredths of a millimetre
    std::int32_t m_shiftX;
    std::int32_t m_shiftY;

    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
};

}  // namespace tebo
