// The progress displays repaint at a human rate however often they are told, and show the
// last counts when flushed.
#include "operations/progress_dlg.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "operations/duplicates_dlg.h"
#include "operations/suboptimize_dlg.h"
#include "platform/headless/headless_dialog.h"

namespace tebo {
namespace {

// A window that counts its repaints.
class CCountingWindow : public CHeadlessDialog {
  public:
    using CHeadlessDialog::CHeadlessDialog;
    void UpdateWindow() override { ++repaints; }
    int repaints = 0;
};

TEST(ProgressDisplay, RepaintsAboutEveryFiftyMillisecondsNotOncePerHole) {
    CSuboptimizeProgressDlg dlg;
    CCountingWindow window(dlg);
    window.Open();
    constexpr int kHoles = 200000;
    const auto start = std::chrono::steady_clock::now();
    dlg.Report(SUBOPT_SET_TOTAL, kHoles);
    for (int i = 1; i <= kHoles; ++i) dlg.Report(SUBOPT_SET_DONE, i);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // At most one repaint for every 50 ms that passed, and the first one at once.
    const auto allowed = 2 + elapsed / std::chrono::milliseconds(50);
    EXPECT_GE(window.repaints, 1);
    EXPECT_LE(window.repaints, allowed);
    dlg.Flush();
    EXPECT_EQ(window.Texts(), (std::vector<std::string>{"", "", "", "200000", "200000"}));
    dlg.Detach();
}

TEST(ProgressDisplay, DuplicateCountsStayEmptyUntilGiven) {
    CDuplicatesProgressDlg dlg;
    CCountingWindow window(dlg);
    window.Open();
    EXPECT_EQ(window.Texts(), (std::vector<std::string>{"", "", ""}));
    dlg.Report(DUP_FOUND, 0);
    dlg.Flush();
    EXPECT_EQ(window.Texts(), (std::vector<std::string>{"", "", "0"}));
    dlg.Detach();
}

}  // namespace
}  // namespace tebo
