// The dialogs of a double-click on the board, as the Qt host builds them: in the choice among
// holes, Enter and a double-click take the line the operator sees highlighted; the parameter
// dialog takes only digits into its coordinates.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "gui_test_util.h"
#include "hosts/qt/qt_dialog.h"
#include "hosts/qt/qt_host.h"
#include "modal_actions.h"
#include "model/drill_set.h"
#include "model/pcb.h"
#include "platform/message_box.h"
#include "resources/resource_ids.h"
#include "view/hole_choice_dlg.h"
#include "view/hole_dlg.h"

namespace tebo {
namespace {

class HoleDialogs : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int tool : {1, 12}) {
            auto* s = new CHoleSet(tool);
            s->AddTail(new CHole(1234, -120));
            pcb.AddTail(s);
            picks.push_back({s, s->GetHead()});
        }
        drills.AddTail(new CDrill(1, 315));
        // As the double-click leaves them: the last hole found.
        set = picks.back().m_pSet;
        hole = picks.back().m_pHole;
    }
    static void Press(QWidget* target, Qt::Key key, const QString& text = {}) {
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, Qt::NoModifier, text);
            QCoreApplication::sendEvent(target, &event);
        }
    }
    static QListWidget* List(CQtDialog& w) {
        return test::Child<QListWidget>(&w, QStringLiteral("ctrl1018"));
    }

    QApplication& m_qt = test::GuiApp();
    CQtHost m_host;
    CPcb pcb;
    CDrillSet drills;
    std::vector<HolePick> picks;
    CHoleSet* set = nullptr;
    CHole* hole = nullptr;
};

TEST_F(HoleDialogs, EnterInTheChoiceTakesTheHighlightedLine) {
    // The first line is taken although the last hole was found last.
    CHoleChoiceDlg first(&picks, &set, &hole, &drills);
    test::OnNextModal([&](CQtDialog& w) {
        EXPECT_EQ(QStringLiteral(" Výběr díry"), w.windowTitle());
        QListWidget* list = List(w);
        ASSERT_NE(nullptr, list);
        ASSERT_EQ(2, list->count());
        EXPECT_EQ(QStringLiteral("X01234 Y-0120  T1         31"), list->item(0)->text());
        EXPECT_EQ(QStringLiteral("X01234 Y-0120  T12         ?"), list->item(1)->text());
        EXPECT_EQ(0, list->currentRow());
        EXPECT_EQ(1018, w.GetFocus());
        Press(list, Qt::Key_Return);
    });
    EXPECT_EQ(IDOK, m_host.DoModal(first));
    EXPECT_EQ(picks[0].m_pSet, set);
    EXPECT_EQ(picks[0].m_pHole, hole);

    // The arrow key moves the highlight; Enter takes the line it is on.
    CHoleChoiceDlg second(&picks, &set, &hole, &drills);
    test::OnNextModal([&](CQtDialog& w) {
        QListWidget* list = List(w);
        ASSERT_NE(nullptr, list);
        Press(list, Qt::Key_Down);
        EXPECT_EQ(1, w.GetCurSel(1018));
        Press(list, Qt::Key_Return);
    });
    EXPECT_EQ(IDOK, m_host.DoModal(second));
    EXPECT_EQ(picks[1].m_pSet, set);
    EXPECT_EQ(picks[1].m_pHole, hole);
}

TEST_F(HoleDialogs, WithNoLineHighlightedEnterTakesNoneAndEscapeEndsTheChoice) {
    set = nullptr;
    hole = nullptr;
    CHoleChoiceDlg dlg(&picks, &set, &hole, &drills);
    bool stayed = false;
    test::OnNextModal([&](CQtDialog& w) {
        QListWidget* list = List(w);
        ASSERT_NE(nullptr, list);
        list->clearSelection();
        EXPECT_EQ(-1, w.GetCurSel(1018));
        Press(list, Qt::Key_Return);
        stayed = w.isVisible();
        Press(list, Qt::Key_Escape);
    });
    EXPECT_EQ(IDCANCEL, m_host.DoModal(dlg));
    EXPECT_TRUE(stayed);
    EXPECT_EQ(nullptr, set);
    EXPECT_EQ(nullptr, hole);
}

TEST_F(HoleDialogs, ADoubleClickOnALineTakesIt) {
    set = nullptr;
    hole = nullptr;
    CHoleChoiceDlg dlg(&picks, &set, &hole, &drills);
    test::OnNextModal([&](CQtDialog& w) {
        QListWidget* list = List(w);
        ASSERT_NE(nullptr, list);
        // The second line, as the window system delivers a double-click: a click first.
        const QPoint at = list->visualItemRect(list->item(1)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    });
    EXPECT_EQ(IDOK, m_host.DoModal(dlg));
    EXPECT_EQ(picks[1].m_pSet, set);
    EXPECT_EQ(picks[1].m_pHole, hole);
}

TEST_F(HoleDialogs, TheParameterCoordinatesTakeOnlyDigits) {
    CHoleDlg dlg(&pcb, &drills, picks[1].m_pSet, picks[1].m_pHole);
    test::OnNextModal([&](CQtDialog& w) {
        EXPECT_EQ(QStringLiteral(" Parametry díry"), w.windowTitle());
        QListWidget* list = List(w);
        auto* y = test::Child<QLineEdit>(&w, QStringLiteral("ctrl1095"));
        ASSERT_TRUE(list && y);
        EXPECT_EQ(1, list->currentRow());
        EXPECT_EQ(QStringLiteral("-0120"), y->text());
        // The sign the hole gave stays while digits are typed beside it; none other can be.
        y->setFocus();
        y->end(false);
        Press(y, Qt::Key_5, QStringLiteral("5"));
        Press(y, Qt::Key_Minus, QStringLiteral("-"));
        Press(y, Qt::Key_A, QStringLiteral("a"));
        EXPECT_EQ("-01205", w.GetItemText(1095));
        y->selectAll();
        Press(y, Qt::Key_4, QStringLiteral("4"));
        Press(y, Qt::Key_2, QStringLiteral("2"));
        EXPECT_EQ("42", w.GetItemText(1095));
        Press(y, Qt::Key_Return);  // the default button
    });
    EXPECT_EQ(IDOK, m_host.DoModal(dlg));
    EXPECT_EQ(1234, dlg.m_x);
    EXPECT_EQ(42, dlg.m_y);
    EXPECT_EQ(1, dlg.m_setIndex);
}

}  // namespace
}  // namespace tebo
