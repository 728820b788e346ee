/*
 * Builds the About box from its dialog template and leaves its behaviour to CDialog.
 */
#include "app/about_dlg.h"

#include "resources/resource_ids.h"

namespace tebo {

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

}  // namespace tebo
