// The duplicate check's display in the Qt host: modeless with its bar and without its OK
// during the scan, then modal with OK and without the bar as the summary, its counts kept.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "gui_test_util.h"
#include "hosts/qt/qt_dialog.h"
#include "hosts/qt/qt_host.h"
#include "operations/duplicates_dlg.h"
#include "platform/message_box.h"
#include "resources/resource_ids.h"

namespace tebo {
namespace {

class ProgressDialogTest : public ::testing::Test {
  protected:
    // Declared before m_host, so GuiApp runs first; Qt needs its QApplication before any widget is
    // made.
    QApplication& m_qt = test::GuiApp();
    CQtHost m_host;
};

TEST_F(ProgressDialogTest, DuplicateDisplayShowsTheBarWhileScanningAndOkInTheSummary) {
    CDuplicatesProgressDlg dlg;
    m_host.CreateModeless(dlg);
    CQtDialog* w = m_host.ModelessWindow(dlg);
    ASSERT_NE(nullptr, w);
    auto* bar = test::Child<QProgressBar>(w, QStringLiteral("ctrl1133"));
    auto* ok = test::Child<QPushButton>(w, QStringLiteral("ctrl1"));
    ASSERT_NE(nullptr, bar);
    ASSERT_NE(nullptr, ok);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FALSE(ok->isVisible());
    dlg.Report(DUP_TOTAL, 40);
    dlg.Report(DUP_VISITED, 10);
    dlg.Report(DUP_FOUND, 3);
    // The checks follow with no turn of the event loop between: total 40 is the bar's maximum,
    // visited 10 its value and the text of ctrl1131.
    dlg.Flush();
    EXPECT_EQ(QStringLiteral("10"), test::Child<QLabel>(w, QStringLiteral("ctrl1131"))->text());
    EXPECT_EQ(40, bar->maximum());
    EXPECT_EQ(10, bar->value());
    dlg.DestroyWindow();

    // Set before DoModal so that the same object comes up as the summary. The 3 reported to the
    // first window must still show in ctrl1132 of the second.
    dlg.m_summary = true;
    bool checked = false;
    // DoModal blocks, so the checks are queued first and run inside its event loop; the click on
    // ctrl1 then ends it with IDOK.
    QTimer::singleShot(0, [&] {
        auto* summary = qobject_cast<CQtDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(nullptr, summary);
        EXPECT_FALSE(test::Child<QProgressBar>(summary, QStringLiteral("ctrl1133"))->isVisible());
        auto* close = test::Child<QPushButton>(summary, QStringLiteral("ctrl1"));
        EXPECT_TRUE(close->isVisible());
        EXPECT_EQ(QStringLiteral("3"),
                  test::Child<QLabel>(summary, QStringLiteral("ctrl1132"))->text());
        checked = true;
        close->click();
    });
    EXPECT_EQ(IDOK, m_host.DoModal(dlg));
    // A failed ASSERT leaves only the lambda, so this flag shows that the checks ran through.
    EXPECT_TRUE(checked);
}

}  // namespace
}  // namespace tebo
