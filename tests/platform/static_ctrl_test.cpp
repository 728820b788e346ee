/*
 * Checks how a static control object shares a dialog control's clicks with the dialog that owns
 * it. The object and the dialog write into one log, so the order of the entries shows who heard a
 * click first. The second test destroys a control object before its dialog, then a dialog before
 * its control object, and checks that the survivor no longer refers to the other.
 */
#include "platform/static_ctrl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "hosts/script/headless_dialog.h"
#include "support/sample_dialog.h"

namespace tebo {
namespace {

using namespace test;

// A control object that writes down what it heard, into the same log as its dialog.
class CLoggingStatic : public CStatic {
  public:
    explicit CLoggingStatic(std::vector<std::string>& log) : m_log(log) {}
    void OnLButtonDown() override { m_log.push_back("down " + std::to_string(GetDlgCtrlID())); }
    void OnLButtonDblClk() override { m_log.push_back("dblclk " + std::to_string(GetDlgCtrlID())); }

  private:
    // The log belongs to the dialog, so no handler of this object may run once that dialog is
    // destroyed.
    std::vector<std::string>& m_log;
};

class CLoggingDialog : public CSampleDialog {
  public:
    std::vector<std::string> m_log;
    void OnCommand(int id, int code) override {
        m_log.push_back("command " + std::to_string(id) + " " + std::to_string(code));
        CSampleDialog::OnCommand(id, code);
    }
};

TEST(StaticControl, HearsClicksOnItsControlBeforeTheDialogDoes) {
    CLoggingDialog dlg;
    CHeadlessDialog w(dlg);
    w.Open();
    CLoggingStatic swatch(dlg.m_log);
    ASSERT_TRUE(swatch.SubclassDlgItem(kSwatch, &dlg));
    EXPECT_EQ(swatch.ParentWindow(), &w);
    ASSERT_TRUE(w.Click(kSwatch));
    ASSERT_TRUE(w.DblClick(kSwatch));
    // Another control's clicks reach the dialog alone.
    ASSERT_TRUE(w.Click(kNotifyLabel));
    EXPECT_EQ(dlg.m_log,
              (std::vector<std::string>{"down 113", "command 113 " + std::to_string(STN_CLICKED),
                                        "dblclk 113", "command 113 " + std::to_string(STN_DBLCLK),
                                        "command 117 " + std::to_string(STN_CLICKED)}));
}

TEST(StaticControl, LetsGoOfItsDialogWhenEitherIsDestroyed) {
    auto dlg = std::make_unique<CLoggingDialog>();
    CHeadlessDialog w(*dlg);
    w.Open();
    {
        CLoggingStatic gone(dlg->m_log);
        gone.SubclassDlgItem(kNotifyLabel, dlg.get());
    }
    CLoggingStatic outlives(dlg->m_log);
    outlives.SubclassDlgItem(kSwatch, dlg.get());
    ASSERT_TRUE(w.Click(kNotifyLabel));
    // The click left no "down 117", so the destroyed object was not called, while the dialog still
    // got its command.
    EXPECT_EQ(dlg->m_log, (std::vector<std::string>{"command 117 " + std::to_string(STN_CLICKED)}));
    // w was built on *dlg and lives longer than it, so the dialog is detached before it is
    // destroyed.
    w.Dialog().Detach();
    dlg.reset();
    EXPECT_EQ(outlives.GetParent(), nullptr);
    EXPECT_EQ(outlives.ParentWindow(), nullptr);
    EXPECT_FALSE(outlives.SubclassDlgItem(kSwatch, nullptr));
}

}  // namespace
}  // namespace tebo
