// The progress displays repaint at a human rate however often they are told, fill an empty
// text at once, show a new set's label on time, and show the last counts when flushed.
#include "operations/progress_dlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hosts/script/headless_dialog.h"
#include "hosts/script/headless_host.h"
#include "model/pcb.h"
#include "operations/duplicates_dlg.h"
#include "operations/edit_test_util.h"
#include "operations/suboptimize_dlg.h"
#include "resources/resource_ids.h"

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

// A host whose progress windows write down the texts of every repaint.
class CShowingHost : public CHeadlessHost {
  public:
    class CWindow : public CHeadlessDialog {
      public:
        CWindow(CDialog& dialog, std::vector<std::vector<std::string>>& shown)
            : CHeadlessDialog(dialog), m_shown(shown) {}
        void UpdateWindow() override { m_shown.push_back(Texts()); }

      private:
        std::vector<std::vector<std::string>>& m_shown;
    };
    void CreateModeless(CDialog& dialog) override {
        m_window = std::make_unique<CWindow>(dialog, shown);
        m_window->Open();
    }
    void DestroyModeless(CDialog& dialog) override {
        dialog.Detach();
        m_window.reset();
    }
    std::vector<std::vector<std::string>> shown;

  private:
    std::unique_ptr<CWindow> m_window;
};

struct StartCase {
    const char* name;
    std::function<void(CPcb&, CShowingHost&)> run;
    std::vector<std::string> start;  // what the display shows as the run starts
    friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }
};

class FirstCounts : public ::testing::TestWithParam<StartCase> {};

TEST_P(FirstCounts, ShowAtOnceAsTheRunStarts) {
    CShowingHost host;
    CPcb pcb;
    test::AddBoard(pcb, {{1, {{10, 10}, {500, 0}, {0, 500}}}, {2, {{10, 10}, {900, 900}}}});
    GetParam().run(pcb, host);
    const auto& shown = host.shown;
    EXPECT_NE(std::find(shown.begin(), shown.end(), GetParam().start), shown.end());
}

INSTANTIATE_TEST_SUITE_P(
    Runs, FirstCounts,
    ::testing::Values(StartCase{"Suboptimisation",
                                [](CPcb& pcb, CShowingHost&) { pcb.Suboptimize(); },
                                {"5", "0", "Počet děr v sadě T1", "3", "0"}},
                      StartCase{"DuplicateCheck",
                                [](CPcb& pcb, CShowingHost& host) {
                                    host.QueueDialog(IDD_DUPLICATES,
                                                     [](CHeadlessDialog& d) { d.Click(IDOK_ID); });
                                    host.QueueDialog(IDD_DUPLICATES_PROGRESS,
                                                     [](CHeadlessDialog& d) { d.Click(IDOK_ID); });
                                    pcb.CheckDuplicates();
                                    ASSERT_EQ(test::Text(pcb),
                                              "T1 (10,10) (500,0) (0,500) | T2 (10,10)* (900,900)");
                                },
                                {"5", "0", "0"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The suboptimisation display on a clock the test moves.
class CClockedSuboptimizeDlg : public CSuboptimizeProgressDlg {
  public:
    std::chrono::steady_clock::time_point now{};

  protected:
    std::chrono::steady_clock::time_point Now() const override { return now; }
};

TEST(ProgressDisplay, NewSetsLabelShowsWithTheFirstChangeThatIsDue) {
    CClockedSuboptimizeDlg dlg;
    CCountingWindow window(dlg);
    window.Open();
    dlg.Report(SUBOPT_TOTAL, 100000);
    dlg.Report(SUBOPT_DONE, 0);
    dlg.Report(SUBOPT_SET_TOOL, 1);
    dlg.Report(SUBOPT_SET_TOTAL, 50000);
    dlg.Report(SUBOPT_SET_DONE, 0);
    EXPECT_EQ(window.Texts(),
              (std::vector<std::string>{"100000", "0", "Počet děr v sadě T1", "50000", "0"}));
    const int atStart = window.repaints;
    // Within one interval nothing more is shown, however many holes are placed.
    for (int i = 1; i <= 50000; ++i) {
        dlg.Report(SUBOPT_DONE, i);
        dlg.Report(SUBOPT_SET_DONE, i);
    }
    dlg.Report(SUBOPT_SET_TOOL, 2);
    dlg.Report(SUBOPT_SET_TOTAL, 50000);
    dlg.Report(SUBOPT_SET_DONE, 0);
    EXPECT_EQ(window.repaints, atStart);
    // The interval is over: the very next change shows the new set, not the 64th.
    dlg.now += std::chrono::milliseconds(60);
    dlg.Report(SUBOPT_DONE, 54096);
    EXPECT_EQ(window.repaints, atStart + 1);
    EXPECT_EQ(window.Texts(),
              (std::vector<std::string>{"100000", "54096", "Počet děr v sadě T2", "50000", "0"}));
    // Shown, the label no longer makes every change look at the clock: a change after the
    // interval waits for the gate again.
    dlg.now += std::chrono::milliseconds(60);
    dlg.Report(SUBOPT_SET_DONE, 4096);
    EXPECT_EQ(window.repaints, atStart + 1);
    for (int i = 0; i < 64; ++i) dlg.Report(SUBOPT_SET_DONE, 4096);
    EXPECT_EQ(window.repaints, atStart + 2);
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
