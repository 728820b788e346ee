// The dialog that asks for the multiplier applied to X and Y while drill data is read.
#pragma once
#include <string>

#include "platform/dialog.h"

namespace tebo {

class CCoefficientDlg : public CDialog {
  public:
    CCoefficientDlg();

    std::string m_text = "1.0";  // the edit box's text
    double m_value = 1.0;        // the coefficient, set by OK

    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
};

}  // namespace tebo
