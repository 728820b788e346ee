// The dialog of the Excellon export (resource 185): the units the file is written in, kept in
// the profile from one export to the next.
#pragma once
#include "platform/dialog.h"

namespace tebo {

class CProfile;

class CExcellonExportDlg : public CDialog {
  public:
    CExcellonExportDlg();

    int m_units = 1;  // 0 millimetres, 1 inches

    void DoDataExchange(CDataExchange* pDX) override;

    // The units chosen last (inches before any choice), and keeping a choice.
    static int LoadUnits(CProfile& profile);
    static void SaveUnits(CProfile& profile, int units);
};

}  // namespace tebo
