// The progress display of suboptimisation (resource 169): the holes of the board and of the
// current set, and how many of them are placed, with a bar for each.
#pragma once
#include <string>

#include "operations/progress_dlg.h"

namespace tebo {

class CSuboptimizeProgressDlg : public CProgressDlg {
  public:
    CSuboptimizeProgressDlg();

    void SetTotal(int holes);
    void SetDone(int holes);
    void SetSetLabel(int tool);
    void SetSetTotal(int holes);
    void SetSetDone(int holes);

    // Raised before the first set of a run: that set starts the overall count again.
    bool m_firstSet = false;

    void DoDataExchange(CDataExchange* pDX) override;

  protected:
    void Transfer() override;

  private:
    CCounter m_total, m_done, m_tool, m_setTotal, m_setDone;
    std::string m_totalText, m_doneText, m_labelText, m_setTotalText, m_setDoneText;
};

}  // namespace tebo
