/*
 * Drives a sample property sheet with real clicks and keys and checks which page shows, what the
 * pages are told and how the sheet ends. Each test queues its actions with WhenSheetShown and then
 * calls DoModal, whose event loop runs them. An action that will be refused needs AnswerNextBox
 * queued just before it, as the refusal's message box blocks until it is answered. The pages write
 * their notifications to the sample's log, which is compared as a whole once the sheet has closed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <functional>

#include "gui_test_util.h"
#include "hosts/qt/qt_dialog.h"
#include "hosts/qt/qt_host.h"
#include "hosts/qt/qt_sheet.h"
#include "platform/message_box.h"
#include "support/sample_sheet.h"

namespace tebo {
namespace {

using namespace test;

// Answers the message box the next action raises with OK, and notes its text.
void AnswerNextBox(QString& text) {
    // The string is taken by reference and filled while the box is up, so it must live until the
    // action that raises the box returns.
    QTimer::singleShot(0, [&text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(nullptr, box);
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
}

// A failed ASSERT inside the actions leaves only the actions, with the sheet still open. It is
// then closed with 99, which is neither IDOK nor IDCANCEL, so DoModal returns and the test fails
// instead of hanging.
void WhenSheetShown(std::function<void(CQtSheet&)> actions) {
    QTimer::singleShot(0, [actions = std::move(actions)] {
        auto* sheet = qobject_cast<CQtSheet*>(QApplication::activeModalWidget());
        ASSERT_NE(nullptr, sheet);
        actions(*sheet);
        if (sheet->isVisible()) sheet->EndSheet(99);
    });
}

class SheetTest : public ::testing::Test {
  protected:
    QApplication& m_qt = test::GuiApp();
    CQtHost m_host;
};

TEST_F(SheetTest, TabsChoosePagesARefusingPageKeepsItsTabAndOkRunsTheShownPages) {
    CSampleSheet s;
    QString refusal;
    WhenSheetShown([&](CQtSheet& w) {
        EXPECT_EQ(QStringLiteral("Parametry"), w.windowTitle());
        QTabBar* tabs = w.TabBar();
        ASSERT_EQ(3, tabs->count());
        EXPECT_EQ(QStringLiteral("Čísla"), tabs->tabText(0));
        EXPECT_EQ(QStringLiteral("Volby"), tabs->tabText(1));
        EXPECT_EQ(QStringLiteral("Barvy"), tabs->tabText(2));
        EXPECT_EQ(0, tabs->currentIndex());
        EXPECT_TRUE(w.PageWindow(0)->isVisible());
        EXPECT_FALSE(w.PageWindow(1)->isVisible());
        // Every page lies wholly inside the sheet, above its buttons.
        auto* ok = w.findChild<QPushButton*>(QStringLiteral("ok"));
        ASSERT_NE(nullptr, ok);
        // Mapped into the sheet's coordinates, so that it can be compared with the sheet's
        // rectangle and the button's top edge.
        const QRect page(w.PageWindow(0)->mapTo(&w, QPoint()), w.PageWindow(0)->size());
        EXPECT_TRUE(w.rect().contains(page));
        EXPECT_LE(page.bottom(), ok->mapTo(&w, QPoint()).y());

        auto* number = qobject_cast<QLineEdit*>(w.PageWindow(0)->ControlWidget(kNumber));
        ASSERT_NE(nullptr, number);
        EXPECT_EQ(QStringLiteral("7"), number->text());
        w.PageWindow(0)->Type(kNumber, "99");
        // Queued before the click, which does not return until the box is closed: 99 lies outside
        // 0 to 50, so the first page refuses to be left.
        AnswerNextBox(refusal);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        EXPECT_EQ(QStringLiteral("Zadejte celé číslo od 0 do 50."), refusal);
        EXPECT_EQ(0, tabs->currentIndex());
        EXPECT_TRUE(w.PageWindow(0)->isVisible());
        EXPECT_EQ(kNumber, w.PageWindow(0)->GetFocus());

        // 30 is in range, so the page lets go. The click goes straight to the third tab, and the
        // second page is never shown.
        w.PageWindow(0)->Type(kNumber, "30");
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
        EXPECT_EQ(2, tabs->currentIndex());
        EXPECT_TRUE(w.PageWindow(2)->isVisible());
        const QColor swatch =
            w.PageWindow(2)->ControlWidget(kPageSwatch)->palette().color(QPalette::Window);
        EXPECT_EQ(QColor(1, 2, 3), swatch);
        ok->click();
    });
    EXPECT_EQ(IDOK, s.sheet.DoModal());
    EXPECT_EQ(30u, s.number.m_number);
    // The refused click leaves one line and no activation of another page. Page 9102 does not
    // appear, as a page is initialised only when first shown and OK goes only to such pages. The
    // page on show must agree to be left before any page gets its OK.
    const std::vector<std::string> log = {
        "9101 init",        "9101 set active", "9101 kill active refused",
        "9101 kill active", "9103 init",       "9103 set active",
        "9103 kill active", "9101 ok",         "9103 ok"};
    EXPECT_EQ(log, s.log);
    EXPECT_EQ(nullptr, s.number.Window());
}

TEST_F(SheetTest, EnterInAPageIsTheSheetsOkAndEscapeItsCancel) {
    CSampleSheet s;
    WhenSheetShown([&](CQtSheet& w) {
        QWidget* number = w.PageWindow(0)->ControlWidget(kNumber);
        number->setFocus();
        QString refusal;
        w.PageWindow(0)->Type(kNumber, "51");
        AnswerNextBox(refusal);
        QTest::keyClick(number, Qt::Key_Return);  // refused: the sheet stays
        EXPECT_FALSE(refusal.isEmpty());
        EXPECT_TRUE(w.isVisible());
        // Cancel does not ask the page to let go: 51 is still in the field, yet the log has no
        // second refusal, only the cancel.
        QTest::keyClick(number, Qt::Key_Escape);
    });
    EXPECT_EQ(IDCANCEL, s.sheet.DoModal());
    const std::vector<std::string> log = {"9101 init", "9101 set active",
                                          "9101 kill active refused", "9101 cancel"};
    EXPECT_EQ(log, s.log);
}

TEST_F(SheetTest, CtrlTabGoesToTheNextPageRoundAndCtrlShiftTabBack) {
    CSampleSheet s;
    std::vector<int> shown;
    QString refusal;
    WhenSheetShown([&](CQtSheet& w) {
        // The keys go to the focus widget, so the window must be active and its events handled
        // before the first press.
        w.activateWindow();
        QApplication::processEvents();
        // Notes the current tab after each key, whether or not the page changed.
        auto press = [&](Qt::Key key, Qt::KeyboardModifiers mods) {
            QTest::keyClick(QApplication::focusWidget(), key, mods);
            shown.push_back(w.TabBar()->currentIndex());
        };
        press(Qt::Key_Tab, Qt::ControlModifier);
        press(Qt::Key_Tab, Qt::ControlModifier);
        press(Qt::Key_Tab, Qt::ControlModifier);  // round to the first
        // Qt reports Shift+Tab as Key_Backtab, so that is the key to send.
        press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        press(Qt::Key_Tab, Qt::ControlModifier);
        // Back on the first page, a number out of range keeps it on show.
        w.PageWindow(0)->Type(kNumber, "99");
        w.PageWindow(0)->SetFocus(kNumber);
        AnswerNextBox(refusal);
        press(Qt::Key_Tab, Qt::ControlModifier);
        w.reject();
    });
    EXPECT_EQ(IDCANCEL, s.sheet.DoModal());
    // From page 0 forward to 1, 2 and round to 0, back to 2, forward to 0, and 0 again for the
    // refused step.
    EXPECT_EQ((std::vector<int>{1, 2, 0, 2, 0, 0}), shown);
    EXPECT_EQ(QStringLiteral("Zadejte celé číslo od 0 do 50."), refusal);
}

}  // namespace
}  // namespace tebo
