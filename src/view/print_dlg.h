// The dialog of the drill drawing (resource 182): the board fitted to the page or at 1:1,
// the table of drills, mirrored, hidden sets too. It starts from the choices kept in the
// profile and keeps what OK confirms.
#pragma once
#include "platform/dialog.h"
#include "view/drill_drawing.h"

namespace tebo {

class CPrintDlg : public CDialog {
  public:
    explicit CPrintDlg(const CDrawingOptions& options);

    void DoDataExchange(CDataExchange* pDX) override;
    CDrawingOptions Options() const;

    int m_scale = 0;  // 0 the whole board on the page, 1 at 1:1
    int m_table = 1;
    int m_mirror = 0;
    int m_hidden = 0;
};

// Asks for the choices, starting from those of the profile; OK keeps them there. False when
// cancelled.
bool AskDrawingOptions(CDrawingOptions& options);

}  // namespace tebo
