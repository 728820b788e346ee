// The progress display of the drilling-path optimisation (resource 176): the path of the
// whole board and of the set being worked on, before and as a stop would keep it, in inches; a bar
// over the holes of the sets done and the share worked of the set being worked on; and Stop,
// which keeps the best order found so far.
#pragma once
#include <chrono>
#include <cstdint>
#include <string>

#include "operations/progress_dlg.h"

namespace tebo {

// The counters of the bar: the holes of the board, and those done: of the sets done, and of
// the set being worked on its share worked.
enum PathCounter : int {
    PATH_HOLES,
    PATH_HOLES_DONE,
};

class CPathProgressDlg : public CProgressDlg {
  public:
    CPathProgressDlg();

    // The counters of PathCounter.
    void Report(int counter, int value) override;
    // The lengths of the paths, in data units.
    void SetBoard(std::int64_t before, std::int64_t now);
    void SetSet(int tool, std::int64_t before, std::int64_t now);

    // True while the run goes on; now and then the display takes the operator's Stop.
    virtual bool KeepGoing();
    bool Stopped() const { return m_stopped; }

    void OnCommand(int id, int code) override;
    void OnCancel() override;  // the close box and Escape stop as Stop does
    void DoDataExchange(CDataExchange* pDX) override;

  protected:
    void Transfer() override;
    void Stop() { m_stopped = true; }

  private:
    bool m_stopped = false;
    int m_holes = 0, m_holesDone = 0;
    std::chrono::steady_clock::time_point m_asked{};
    std::string m_totalBefore, m_totalNow, m_setLabel, m_setBefore, m_setNow;
};

}  // namespace tebo
