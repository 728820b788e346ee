// The About box.
#pragma once
#include "platform/dialog.h"

namespace tebo {

class CAboutDlg : public CDialog {
  public:
    CAboutDlg();
};

}  // namespace tebo
