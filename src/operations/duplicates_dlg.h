// The dialogs of the duplicate check: its parameters (resource 167), and the display that
// counts the holes during the scan and then, run again modally, is its summary (168).
#pragma once
#include <cstdint>
#include <string>

#include "operations/progress_dlg.h"

namespace tebo {

class CDuplicatesDlg : public CDialog {
  public:
    CDuplicatesDlg();

    std::uint32_t m_distance = 0;  // D, in mils
    int m_remove = 0;              // delete the holes found

    void DoDataExchange(CDataExchange* pDX) override;
};

// The counters the duplicate check reports: the holes of the board, how many the scan has
// visited, how many it has found.
enum DuplicatesCounter : int {
    DUP_TOTAL,
    DUP_VISITED,
    DUP_FOUND,
};

class CDuplicatesProgressDlg : public CProgressDlg {
  public:
    CDuplicatesProgressDlg();

    // The counters of DuplicatesCounter.
    void Report(int counter, int value) override;

    // Set for the modal summary: the bar is hidden and OK shown, not the other way round.
    bool m_summary = false;

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

  protected:
    void Transfer() override;

  private:
    CCounter m_total, m_visited, m_found;
    std::string m_totalText, m_visitedText, m_foundText;
};

}  // namespace tebo
