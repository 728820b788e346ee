#include "document/excellon_export_dlg.h"

#include "platform/profile.h"
#include "platform/program_identity.h"
#include "resources/resource_ids.h"

namespace tebo {

namespace {

constexpr const char kUnitsEntry[] = "excellonUnits";

}  // namespace

CExcellonExportDlg::CExcellonExportDlg() : CDialog(IDD_EXCELLON_EXPORT) {}

void CExcellonExportDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Radio(pDX, IDC_EXC_METRIC, m_units);
}

int CExcellonExportDlg::LoadUnits(CProfile& profile) {
    return profile.GetProfileInt(kSettingsGroup, kUnitsEntry, 1) == 0 ? 0 : 1;
}

void CExcellonExportDlg::SaveUnits(CProfile& profile, int units) {
    profile.WriteProfileInt(kSettingsGroup, kUnitsEntry, units);
}

}  // namespace tebo
