// The summary of a drilling-path optimisation, shown when it ends, finished or stopped: the
// path of the whole board and of every set before and after, and how much shorter it came
// out in per cent, in the units of the information dialog (whole inches or whole
// centimetres, switched by its radio buttons; inches first).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/dialog.h"

namespace tebo {

// The path of one set before and after the run, in data units.
struct SetPathChange {
    int tool = 0;
    std::int64_t before = 0, after = 0;
};

// What a run did: every set in board order, and whether the operator stopped it.
struct PathSummary {
    std::vector<SetPathChange> sets;
    bool stopped = false;
    std::int64_t Before() const;
    std::int64_t After() const;
};

// How much shorter after is than before, in per cent with one decimal ("25.0 %"); a path of
// no length has nothing to lose ("0.0 %").
std::string ShorterText(std::int64_t before, std::int64_t after);
// The list line of a set: " T<tool>", then a tab before each of before, after and per cent,
// each right-aligned by the width rule.
std::string PathSummaryLine(const SetPathChange& set, bool imperial);

class CPathSummaryDlg : public CDialog {
  public:
    explicit CPathSummaryDlg(PathSummary summary);

    int m_imperial = 1;  // 1 imperial, 0 metric

    bool OnInitDialog() override;
    void OnCommand(int id, int code) override;
    void DoDataExchange(CDataExchange* pDX) override;

  private:
    void Show();

    PathSummary m_summary;
    std::string m_note, m_units, m_before, m_after, m_shorter;
};

}  // namespace tebo
