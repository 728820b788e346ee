// The progress display of suboptimisation (resource 169): the holes of the board and of the
// current set, and how many of them are placed, with a bar for each.
#pragma once
#include <string>

#include "operations/progress_dlg.h"

namespace tebo {

// The counters suboptimisation reports: the holes of the board and how many are placed, the
// tool of the current set, its holes and how many of them are placed.
enum SuboptimizeCounter : int {
    SUBOPT_TOTAL,
    SUBOPT_DONE,
    SUBOPT_SET_TOOL,
    SUBOPT_SET_TOTAL,
    SUBOPT_SET_DONE,
};

class CSuboptimizeProgressDlg : public CProgressDlg {
  public:
    CSuboptimizeProgressDlg();

    // The counters of SuboptimizeCounter.
    void Report(int counter, int value) override;

    void DoDataExchange(CDataExchange* pDX) override;

  protected:
    void Transfer() override;

  private:
    CCounter m_total, m_done, m_tool, m_setTotal, m_setDone;
    std::string m_totalText, m_doneText, m_labelText, m_setTotalText, m_setDoneText;
};

}  // namespace tebo
