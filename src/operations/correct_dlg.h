// The dimension-correction dialog (resource 170): a percentage for each axis.
#pragma once
#include <string>

#include "platform/dialog.h"

namespace tebo {

class CCorrectDlg : public CDialog {
  public:
    CCorrectDlg();

    float m_xPercent = 100.0f;
    float m_yPercent = 100.0f;
    std::string m_xText;  // the edit boxes' texts
    std::string m_yText;

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
};

// A percentage as the dialog reads it from a cleaned text: the leading decimal number as
// atof gives it, held as a 32-bit float, and 0 when the text holds anything but digits and
// points. A number beyond the float range becomes infinite (and is refused when applied).
float ParsePercent(const std::string& text);

}  // namespace tebo
