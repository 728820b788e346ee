// One dialog driven through both hosts, the same steps of the operator in each: the scripted
// host's state and the Qt host's widgets must show the same focus, enabling, visibility,
// texts and lists after every step.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "gui_test_util.h"
#include "hosts/qt/qt_dialog.h"
#include "hosts/qt/qt_host.h"
#include "hosts/qt/qt_text.h"
#include "hosts/script/headless_dialog.h"
#include "support/sample_dialog.h"

namespace tebo {
namespace {

using namespace test;

// The sample dialog with some logic: its controls enable, show and fill one another.
class CLinkedDialog : public CSampleDialog {
  public:
    bool OnInitDialog() override {
        IDialogWindow* w = Window();
        // Mixed case, and numbers of different length, make the two hosts agree on one sorting
        // rule.
        for (const char* line : {"T2", "t1", "T10", "a"}) w->AddString(kSortedList, line);
        for (const char* line : {"jedna", "dva", "tři"}) w->AddString(kPlainList, line);
        w->EnableItem(kApply, false);
        w->ShowItem(kCheck, false);
        w->SetFocus(kApply);  // disabled: the focus stays
        w->SetFocus(kCheck);  // hidden: the focus stays
        // A first colour that kNotifyLabel replaces later, so the snapshots cover both the initial
        // fill and a repaint.
        w->SetItemColor(kSwatch, RGB(200, 30, 40));
        // Goes straight to CDialog, past CSampleDialog in between.
        return CDialog::OnInitDialog();
    }
    void OnCommand(int id, int code) override {
        CSampleDialog::OnCommand(id, code);
        IDialogWindow* w = Window();
        // The step that clicks kApply depends on this, since OnInitDialog left the button
        // disabled.
        if (id == kRadioB) w->EnableItem(kApply, true);
        if (id == kApply) {
            // The button that has the focus disables itself: the focus moves on.
            w->ShowItem(kCheck, true);
            // The fifth line of the sorted list. It goes in while the operator is in the middle of
            // a click, and the next step selects by an index that counts it.
            w->AddString(kSortedList, "b");
            w->EnableItem(kApply, false);
        }
        // Reads the selection back through the window, so the text copied is the line at its
        // sorted place, not at the place it was added.
        if (id == kSortedList && code == LBN_SELCHANGE)
            w->SetItemText(kUpperEdit, w->GetLBText(kSortedList, w->GetCurSel(kSortedList)));
        // The list hides itself while its own double-click is being handled, which both hosts must
        // survive with the same focus afterwards.
        if (id == kPlainList && code == LBN_DBLCLK) w->ShowItem(kPlainList, false);
        if (id == kNotifyLabel) {
            // Takes effect because kApply has made kCheck visible by now; in OnInitDialog the same
            // request left the focus where it was.
            w->SetFocus(kCheck);
            w->LimitText(kUpperEdit, 3);
            w->SetItemColor(kSwatch, RGB(0, 128, 255));
        }
        // Empties and refills a list that already had a selection, then selects by program, so an
        // old index or line left behind in one host would show up in the comparison.
        if (id == kRadioX) {
            w->ResetContent(kSortedList);
            w->AddString(kSortedList, "Z");
            w->AddString(kSortedList, "y");
            w->SetCurSel(kSortedList, 1);
            w->EnableItem(kUpperEdit, false);
        }
    }
};

// One action of the operator, done in either host.
class COperator {
  public:
    // The steps are written against this interface, so one table serves both hosts. An index is
    // the row as the list stands at that moment.
    virtual ~COperator() = default;
    virtual void Click(int id) = 0;
    virtual void Select(int id, int index) = 0;
    virtual void DblClick(int id, int index) = 0;
    virtual void Type(int id, const std::string& text) = 0;
};

using Step = std::function<void(COperator&)>;

// The steps build on one another and must keep their order: kRadioB enables kApply, kApply shows
// kCheck, and the last step clicks kCheck. The first does nothing, so that the dialog is also
// recorded as it opens. The texts name the step in a failure message.
const std::vector<std::pair<const char*, Step>>& Steps() {
    static const std::vector<std::pair<const char*, Step>> kSteps = {
        {"opened", [](COperator&) {}},
        {"a radio button enables a button", [](COperator& o) { o.Click(kRadioB); }},
        {"the button disables itself", [](COperator& o) { o.Click(kApply); }},
        {"a sorted line goes into an edit", [](COperator& o) { o.Select(kSortedList, 3); }},
        {"typing in capitals", [](COperator& o) { o.Type(kUpperEdit, "kůň x"); }},
        {"digits only: refused", [](COperator& o) { o.Type(kDigitsEdit, "1x"); }},
        {"digits only: taken", [](COperator& o) { o.Type(kDigitsEdit, "345"); }},
        {"a double-click hides the list", [](COperator& o) { o.DblClick(kPlainList, 1); }},
        {"a label moves the focus, limits", [](COperator& o) { o.Click(kNotifyLabel); }},
        {"typing beyond the limit", [](COperator& o) { o.Type(kUpperEdit, "čtyři"); }},
        {"another radio group", [](COperator& o) { o.Click(kRadioX); }},
        {"a check box", [](COperator& o) { o.Click(kCheck); }},
    };
    return kSteps;
}

// What a dialog shows, a line a control.
using Shown = std::vector<std::string>;

// For example, id 5, enabled, hidden, text a and check 1 give: 5 enabled hidden "a" check 1. The
// quotes make an empty text or a trailing space visible.
std::string ControlLine(int id, bool enabled, bool shown, const std::string& text, int check) {
    return std::to_string(id) + (enabled ? " enabled" : " disabled") +
           (shown ? " shown" : " hidden") + " \"" + text + "\" check " + std::to_string(check);
}

// Id 9 with the lines Z and y and the second one selected gives: 9 lines "Z" "y" sel 1. No
// selection is written as -1.
std::string ListLine(int id, const std::vector<std::string>& lines, int sel) {
    std::string out = std::to_string(id) + " lines";
    for (const std::string& l : lines) out += " \"" + l + "\"";
    return out + " sel " + std::to_string(sel);
}

std::string ColorLine(COLORREF c) {
    return "swatch " + std::to_string(GetRValue(c)) + "," + std::to_string(GetGValue(c)) + "," +
           std::to_string(GetBValue(c));
}

// FromState and FromWidgets both walk this array, which keeps their lines in step; a control added
// here is compared in both hosts. The swatch has its own line at the end of a snapshot.
const int kControls[] = {kUpperEdit, kDigitsEdit, kReadOnlyEdit, kSortedList, kCheck,
                         kRadioA,    kRadioB,     kRadioX,       kRadioY,     kPlainList,
                         kApply,     IDOK,        IDCANCEL};

// Takes the interface, so the same code reads the scripted dialog and the state behind the Qt one.
Shown FromState(const IDialogWindow& w) {
    Shown out{"focus " + std::to_string(w.GetFocus())};
    for (int id : kControls)
        out.push_back(ControlLine(id, w.IsItemEnabled(id), w.IsItemShown(id), w.GetItemText(id),
                                  w.GetCheck(id)));
    for (int id : {kSortedList, kPlainList}) {
        std::vector<std::string> lines;
        for (int i = 0; i < w.GetCount(id); ++i) lines.push_back(w.GetLBText(id, i));
        out.push_back(ListLine(id, lines, w.GetCurSel(id)));
    }
    out.push_back(ColorLine(w.GetItemColor(kSwatch)));
    return out;
}

// Read from the widgets themselves, not from the state behind them.
Shown FromWidgets(CQtDialog& w) {
    int focus = 0;
    // The focus may sit on an inner widget of a control, so the search climbs to the nearest
    // parent carrying a control id and stops at the dialog. 0 means that no control was found.
    for (QWidget* f = w.focusWidget(); f && f != &w && !focus; f = f->parentWidget())
        if (f->property("teboControl").isValid()) focus = f->property("teboControl").toInt();
    Shown out{"focus " + std::to_string(focus)};
    for (int id : kControls) {
        QWidget* widget = w.ControlWidget(id);
        std::string text;
        int check = 0;
        // The lists in kControls are neither edits nor buttons, so they keep an empty text and
        // check 0; their lines are read further down.
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) text = ToStdString(edit->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            text = ToStdString(button->text());
            check = button->isChecked() ? 1 : 0;
        }
        // isHidden tells the widget's own state; isVisible would also depend on whether its
        // parents are on the screen.
        out.push_back(ControlLine(id, widget->isEnabled(), !widget->isHidden(), text, check));
    }
    for (int id : {kSortedList, kPlainList}) {
        auto* list = qobject_cast<QListWidget*>(w.ControlWidget(id));
        std::vector<std::string> lines;
        for (int i = 0; i < list->count(); ++i) lines.push_back(ToStdString(list->item(i)->text()));
        // Qt can mark a row as current without selecting it, so a row counts as the selection when
        // it is both.
        const QListWidgetItem* current = list->currentItem();
        out.push_back(
            ListLine(id, lines, current && current->isSelected() ? list->row(current) : -1));
    }
    const QColor c = w.ControlWidget(kSwatch)->palette().color(QPalette::Window);
    // The palette has a colour even when the swatch paints none, so it counts when the background
    // is filled; otherwise the line reads 0,0,0.
    out.push_back(ColorLine(
        w.ControlWidget(kSwatch)->autoFillBackground() ? RGB(c.red(), c.green(), c.blue()) : 0));
    return out;
}

class CHeadlessOperator : public COperator {
  public:
    explicit CHeadlessOperator(CHeadlessDialog& w) : m_w(w) {}
    void Click(int id) override { m_w.Click(id); }
    void Select(int id, int index) override { m_w.Select(id, index); }
    void DblClick(int id, int index) override { m_w.DblClick(id, index); }
    void Type(int id, const std::string& text) override { m_w.Set(id, text); }

  private:
    CHeadlessDialog& m_w;
};

// The mouse and the keyboard on the Qt widgets, as the window system delivers them.
class CQtOperator : public COperator {
  public:
    explicit CQtOperator(CQtDialog& w) : m_w(w) {}
    void Click(int id) override { QTest::mouseClick(m_w.ControlWidget(id), Qt::LeftButton); }
    void Select(int id, int index) override {
        auto* list = qobject_cast<QListWidget*>(m_w.ControlWidget(id));
        // The click below goes to a position in the viewport, so the row must be scrolled into
        // view first.
        list->scrollToItem(list->item(index));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(index)).center());
    }
    void DblClick(int id, int index) override {
        auto* list = qobject_cast<QListWidget*>(m_w.ControlWidget(id));
        // The position is taken once, before the clicks, because the handler may hide the list.
        // The row must already be in view, as nothing scrolls here.
        const QPoint at = list->visualItemRect(list->item(index)).center();
        // A single click comes first, so the row is selected before the double-click is reported.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    void Type(int id, const std::string& text) override {
        // Into the field as the keyboard does: a click, all selected, the text in one go.
        QWidget* edit = m_w.ControlWidget(id);
        QTest::mouseClick(edit, Qt::LeftButton);
        // Selecting everything makes the typed text replace the old one.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        // One key event carries the whole text, so the field takes or refuses it as a unit: "1x"
        // in the digits field is refused whole, where separate keys would offer the 1 alone.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, ToQString(text));
        QApplication::sendEvent(edit, &press);
    }

  private:
    CQtDialog& m_w;
};

class DialogHostsTest : public ::testing::Test {
  protected:
    QApplication& m_qt = test::GuiApp();
    CQtHost m_host;
};

TEST_F(DialogHostsTest, BothHostsShowTheSameDialogAfterEveryStepOfTheOperator) {
    // The scripted host.
    std::vector<Shown> headless;
    // Outlives its window, because m_commands is compared after both dialogs have closed.
    CLinkedDialog scripted;
    {
        CHeadlessDialog w(scripted);
        w.Open();
        CHeadlessOperator op(w);
        for (const auto& [what, step] : Steps()) {
            step(op);
            headless.push_back(FromState(w));
        }
    }

    // The Qt host, on the screen.
    std::vector<Shown> fromState, fromWidgets;
    CLinkedDialog real;
    // Queued before DoModal, which blocks; the timer fires once the dialog's event loop runs.
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<CQtDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(nullptr, w);
        // Keyboard focus needs an active window, and activation arrives as an event, hence the
        // processEvents before the first step.
        w->activateWindow();
        QApplication::processEvents();
        EXPECT_TRUE(w->isActiveWindow());
        CQtOperator op(*w);
        for (const auto& [what, step] : Steps()) {
            step(op);
            fromState.push_back(FromState(*w));
            fromWidgets.push_back(FromWidgets(*w));
        }
        // Ends the event loop, so that DoModal returns and the comparison can start.
        w->EndDialog(IDCANCEL);
    });
    m_host.DoModal(real);

    // Guards the indexing below, and fails if the steps did not run in the Qt host.
    ASSERT_EQ(Steps().size(), fromWidgets.size());
    for (std::size_t i = 0; i < Steps().size(); ++i) {
        SCOPED_TRACE(Steps()[i].first);
        // Two comparisons tell the cases apart: if just the second fails, the Qt state is right
        // but its widgets do not show it.
        EXPECT_EQ(headless[i], fromState[i]);
        EXPECT_EQ(headless[i], fromWidgets[i]);
    }
    EXPECT_EQ(scripted.m_commands, real.m_commands);
    // The steps did what they say (the hosts could agree on doing nothing).
    const Shown& last = headless.back();
    // Both readers write the focus line first, so front() is the focus after the last step.
    EXPECT_EQ("focus 107", last.front());
    // The first real step enables kApply, so at least that control's line must differ from the
    // opened dialog.
    EXPECT_NE(headless[0], headless[1]);
}

}  // namespace
}  // namespace tebo
