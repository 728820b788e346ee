// The hole-set display dialog: every hole set of the board with its tool, diameter and hole
// count; the selected set's extents; whether it is shown, and its colour. Each change goes
// to the board at once and the board view repaints while the dialog is still open; none
// marks the document modified or takes an undo copy.
#pragma once
#include <array>
#include <string>

#include "platform/dialog.h"

namespace tebo {

class CPcb;
class CDrillSet;
class CHoleSet;
class CView;

class CHoleSetDlg : public CDialog {
  public:
    // view: the board view, repainted after each change (may be null).
    CHoleSetDlg(CPcb* pcb, const CDrillSet* drills, CView* view);

    int m_show = 0;                       // the selected set is shown
    std::array<std::string, 4> m_extent;  // min X, min Y, max X, max Y

    bool OnInitDialog() override;
    void OnCommand(int id, int code) override;
    void DoDataExchange(CDataExchange* pDX) override;

  private:
    // The set at a list line: the first for none selected, the last past the end; null only
    // on a board without sets.
    CHoleSet* SetAt(int line) const;
    CHoleSet* SelectedSet() const;
    void ShowSet(int line);
    void OnShowClicked();
    void ShowAll(bool show);
    void OnColor();
    void OnStandardColors();
    // With each tool in a colour of its own, every line shows its set's colour.
    void ShowLineColors();
    void Repaint();

    CPcb* m_pPcb;
    const CDrillSet* m_pDrills;
    CView* m_pView;
};

}  // namespace tebo
