#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "document/coefficient_dlg.h"
#include "gui_test_util.h"
#include "hosts/qt/qt_dialog.h"
#include "hosts/qt/qt_host.h"
#include "modal_actions.h"
#include "operations/path_progress_dlg.h"
#include "platform/message_box.h"
#include "resources/resource_ids.h"
#include "view/zoom_dlg.h"

namespace tebo {
namespace {

// Records the commands the window sends; its data is a shift and a unit choice.
class CShiftDialog : public CDialog {
  public:
    CShiftDialog() : CDialog(IDD_SHIFT) {}
    std::int32_t m_x = 150;
    int m_unit = 1;
    std::vector<std::pair<int, int>> m_commands;
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, IDC_SHIFT_X, m_x);
        DDX_Radio(pDX, IDC_SHIFT_MILS, m_unit);
    }
    void OnCommand(int id, int code) override {
        m_commands.emplace_back(id, code);
        CDialog::OnCommand(id, code);
    }
};

void Type(QWidget* target, Qt::Key key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release);
}

constexpr int kAbandoned = 99;

// Acts inside the next modal dialog once it is on the screen, and closes it in every case.
void WhenShown(std::function<void(CQtDialog&)> actions) {
    test::OnNextModal(std::move(actions), kAbandoned);
}

class DialogTest : public ::testing::Test {
  protected:
    // First of all: the application, with the settings kept away from the user's.
    QApplication& m_qt = test::GuiApp();
    CQtHost m_host;
};

TEST_F(DialogTest, TheCoefficientDialogShowsItsTemplateAndEndsWithEnter) {
    CCoefficientDlg dlg;
    bool acted = false;
    WhenShown([&](CQtDialog& w) {
        acted = true;
        EXPECT_EQ(QStringLiteral("  Zadání koeficientu"), w.windowTitle());
        auto* label = w.findChild<QLabel*>(QStringLiteral("ctrl-1"));
        ASSERT_NE(nullptr, label);
        EXPECT_EQ(QStringLiteral("Koeficient pro načítání souřadnic X a Y"), label->text());
        auto* edit = test::Child<QLineEdit>(&w, QStringLiteral("ctrl1149"));
        auto* ok = test::Child<QPushButton>(&w, QStringLiteral("ctrl1"));
        auto* cancel = test::Child<QPushButton>(&w, QStringLiteral("ctrl2"));
        ASSERT_TRUE(edit && ok && cancel);
        EXPECT_EQ(QStringLiteral("OK"), ok->text());
        EXPECT_TRUE(ok->isDefault());
        EXPECT_EQ(QStringLiteral("Cancel"), cancel->text());
        // Dialog units: x × base X ÷ 4, y × base Y ÷ 8 (the edit is at 10,24 and 80 × 13).
        const double bx = w.BaseUnitX(), by = w.BaseUnitY();
        EXPECT_NEAR(10 * bx / 4, edit->x(), 1);
        EXPECT_NEAR(24 * by / 8, edit->y(), 1);
        EXPECT_NEAR(80 * bx / 4, edit->width(), 1);
        EXPECT_NEAR(186 * bx / 4, w.width(), 1);
        // The dialog ends below its controls (at 38 units) by its smallest margin, not with
        // the empty band of the template (62 units high).
        EXPECT_NEAR(38 * by / 8 + std::min(10 * bx / 4, 12 * by / 8), w.height(), 2);
        // The data went into the edit box; the focus starts there.
        EXPECT_EQ(QStringLiteral("1.0"), edit->text());
        EXPECT_EQ(1149, w.GetFocus());
        edit->selectAll();
        Type(edit, Qt::Key_2, QStringLiteral("2"));
        Type(edit, Qt::Key_Period, QStringLiteral("."));
        Type(edit, Qt::Key_5, QStringLiteral("5"));
        EXPECT_EQ("2.5", w.GetItemText(1149));
        Type(edit, Qt::Key_Return);  // the default button
    });
    EXPECT_EQ(IDOK, m_host.DoModal(dlg));
    EXPECT_TRUE(acted);
    EXPECT_DOUBLE_EQ(2.5, dlg.m_value);
    EXPECT_EQ(nullptr, dlg.Window());
}

TEST_F(DialogTest, RadioGroupsDigitOnlyEditsAndCancelling) {
    CShiftDialog dlg;
    WhenShown([&](CQtDialog& w) {
        auto* x = test::Child<QLineEdit>(&w, QStringLiteral("ctrl1112"));
        auto* mils = test::Child<QRadioButton>(&w, QStringLiteral("ctrl1114"));
        auto* mm = test::Child<QRadioButton>(&w, QStringLiteral("ctrl1115"));
        ASSERT_TRUE(x && mils && mm);
        EXPECT_EQ(QStringLiteral("     miles"), mils->text());
        EXPECT_EQ("150", w.GetItemText(1112));
        EXPECT_TRUE(x->alignment() & Qt::AlignRight);
        EXPECT_EQ(0, w.GetCheck(1114));
        EXPECT_EQ(1, w.GetCheck(1115));
        // Only digits can be typed into the shift.
        x->setFocus();
        x->end(false);
        Type(x, Qt::Key_A, QStringLiteral("a"));
        Type(x, Qt::Key_7, QStringLiteral("7"));
        EXPECT_EQ("1507", w.GetItemText(1112));
        // A click moves the check within the group and is reported.
        mils->click();
        EXPECT_EQ(1, w.GetCheck(1114));
        EXPECT_EQ(0, w.GetCheck(1115));
        // The program may clear a whole group.
        w.SetCheck(1114, 0);
        EXPECT_EQ(0, w.GetCheck(1114));
        EXPECT_EQ(0, w.GetCheck(1115));
        w.SetCheck(1114, 1);
        // Escape cancels: nothing is stored.
        Type(&w, Qt::Key_Escape);
    });
    EXPECT_EQ(IDCANCEL, m_host.DoModal(dlg));
    EXPECT_EQ(150, dlg.m_x);
    EXPECT_EQ(1, dlg.m_unit);
    // The digit taken is reported as a change of the edit (the refused letter is not).
    EXPECT_EQ((std::vector<std::pair<int, int>>{{1112, EN_CHANGE}, {1114, BN_CLICKED}}),
              dlg.m_commands);

    // An empty number is refused with the framework's message; the dialog stays, with the
    // focus on the field. Corrected, OK stores both values.
    QString refusal;
    WhenShown([&](CQtDialog& w) {
        w.SetItemText(1112, "");
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(nullptr, box);
            refusal = box->windowTitle() + QLatin1Char('|') + box->text();
            box->button(QMessageBox::Ok)->click();
        });
        test::Child<QPushButton>(&w, QStringLiteral("ctrl1"))->click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(1112, w.GetFocus());
        w.SetItemText(1112, "42");
        w.SetCheck(1114, 1);
        w.SetCheck(1115, 0);
        test::Child<QPushButton>(&w, QStringLiteral("ctrl1"))->click();
    });
    EXPECT_EQ(IDOK, m_host.DoModal(dlg));
    EXPECT_EQ(QStringLiteral("tebo|Zadejte celé číslo."), refusal);
    EXPECT_EQ(42, dlg.m_x);
    EXPECT_EQ(0, dlg.m_unit);
}

TEST_F(DialogTest, AComboBoxWithItsListAlwaysShown) {
    // The zoom dialog selects the current zoom and scrolls it to the third visible line
    // before it is on the screen; the screen then shows exactly that.
    int zoom = 100;
    CZoomDlg dlg(&zoom);
    WhenShown([&](CQtDialog& w) {
        auto* edit = test::Child<QLineEdit>(&w, QStringLiteral("ctrl1044.edit"));
        auto* list = test::Child<QListWidget>(&w, QStringLiteral("ctrl1044.list"));
        ASSERT_TRUE(edit && list);
        EXPECT_EQ(30, list->count());
        EXPECT_EQ("    100", w.GetItemText(1044));
        EXPECT_EQ(12, w.GetCurSel(1044));
        EXPECT_EQ(10, w.GetTopIndex(1044));
        EXPECT_EQ(10, list->indexAt(QPoint(2, 2)).row());
        // Near the end the list scrolls no further than its last line allows.
        w.SetTopIndex(1044, 29);
        EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(list->item(29))));
        EXPECT_EQ(list->verticalScrollBar()->maximum(), w.GetTopIndex(1044));
        w.SetTopIndex(1044, 10);
        EXPECT_EQ(QStringLiteral("        5"), list->item(0)->text());
        // Picking a line puts it into the edit field; typing there unselects the list.
        list->setCurrentRow(24);
        EXPECT_EQ(" 1 500", w.GetItemText(1044));
        EXPECT_EQ(24, w.GetCurSel(1044));
        edit->selectAll();
        Type(edit, Qt::Key_3, QStringLiteral("3"));
        EXPECT_EQ(-1, w.GetCurSel(1044));
        EXPECT_EQ("3", w.GetItemText(1044));
        list->setCurrentRow(13);
        test::Child<QPushButton>(&w, QStringLiteral("ctrl1"))->click();
    });
    EXPECT_EQ(IDOK, m_host.DoModal(dlg));
    EXPECT_EQ(150, zoom);
}

TEST_F(DialogTest, AModelessDialogIsShownAtOnceUntilDestroyed) {
    CCoefficientDlg dlg;
    m_host.CreateModeless(dlg);
    CQtDialog* w = m_host.ModelessWindow(dlg);
    ASSERT_NE(nullptr, w);
    EXPECT_TRUE(w->isVisible());
    // It does not wait, but the rest of the program takes no input while it is on show.
    EXPECT_EQ(Qt::ApplicationModal, w->windowModality());
    EXPECT_EQ(w, dlg.Window());
    EXPECT_EQ(1, CQtDialog::ModelessCount());
    dlg.SetDlgItemText(IDC_COEFFICIENT, "7");
    w->UpdateWindow();
    EXPECT_EQ(QStringLiteral("7"), test::Child<QLineEdit>(w, QStringLiteral("ctrl1149"))->text());
    dlg.DestroyWindow();
    EXPECT_EQ(nullptr, dlg.Window());
    EXPECT_EQ(nullptr, m_host.ModelessWindow(dlg));
    EXPECT_EQ(0, CQtDialog::ModelessCount());
}

TEST_F(DialogTest, AModelessDialogTakesAClickWhenTheWorkLetsItIn) {
    CPathProgressDlg dlg;
    m_host.CreateModeless(dlg);
    CQtDialog* w = m_host.ModelessWindow(dlg);
    ASSERT_NE(nullptr, w);
    QPushButton* stop = test::Child<QPushButton>(w, QStringLiteral("ctrl1276"));
    QMetaObject::invokeMethod(stop, "click", Qt::QueuedConnection);
    EXPECT_FALSE(dlg.Stopped());  // nothing arrives while the work goes on
    w->ProcessInput();
    EXPECT_TRUE(dlg.Stopped());
    dlg.DestroyWindow();
}

}  // namespace
}  // namespace tebo
