/*
 * Carries the drawing options from the profile through a dialog and back. CPrintDlg holds them as
 * integers for the check boxes and radio buttons, and Options() turns them back into flags.
 */
#include "view/print_dlg.h"

#include "platform/host.h"
#include "platform/message_box.h"
#include "resources/resource_ids.h"

namespace tebo {

CPrintDlg::CPrintDlg(const CDrawingOptions& options)
    : CDialog(IDD_PRINT),
      m_scale(options.trueScale ? 1 : 0),
      m_table(options.table),
      m_mirror(options.mirror),
      m_hidden(options.hidden) {}

void CPrintDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Radio(pDX, IDC_PRINT_FIT, m_scale);
    DDX_Check(pDX, IDC_PRINT_TABLE, m_table);
    DDX_Check(pDX, IDC_PRINT_MIRROR, m_mirror);
    DDX_Check(pDX, IDC_PRINT_HIDDEN, m_hidden);
}

CDrawingOptions CPrintDlg::Options() const {
    // Values go in by position, so their order must match that of CDrawingOptions.
    return CDrawingOptions{m_scale == 1, m_table != 0, m_mirror != 0, m_hidden != 0};
}

bool AskDrawingOptions(CDrawingOptions& options) {
    IHost* host = AfxGetHost();
    if (!host) return false;
    // Replaces whatever the caller passed in. After a cancel, options therefore holds the loaded
    // choices, and the profile is not written.
    options.Load(host->Profile());
    CPrintDlg dlg(options);
    if (dlg.DoModal() != IDOK) return false;
    options = dlg.Options();
    options.Store(host->Profile());
    return true;
}

}  // namespace tebo
