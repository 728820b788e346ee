// A dialog window whose controls live in a CDialogState: every read and write of the program
// goes to the state, every action of the operator changes it as a window would, and the host
// is told what changed so that it can show it. Both hosts derive from it, so the program and
// the operator meet the same dialog on either.
#pragma once
#include <string>

#include "platform/dialog.h"
#include "platform/dialog_state.h"
#include "platform/dialog_window.h"

namespace tebo {

// What changed in a control.
enum class DialogChange {
    Text,
    Limit,
    Check,
    Items,      // the lines were cleared
    ItemAdded,  // a line was inserted at index
    Selection,  // the selected line of a list (and a combo box's edit field)
    TopIndex,
    Focus,  // the focus moved to the control (id 0: to none)
    EditSelection,
    Enabled,
    Shown,
    Color,
    LineColor,  // the colour mark of the line at index
    Progress,
    Caption,  // of the dialog (id 0)
};

class CStateDialogWindow : public IDialogWindow {
  public:
    explicit CStateDialogWindow(CDialog& dialog);

    CDialog& Dialog() { return m_dialog; }
    const CDialogState& State() const { return m_state; }

    // What the operator does. Each returns false when the control does not exist, is
    // disabled or hidden, or does not take that action; the dialog is told as a window
    // tells it. A click moves the focus to a control that takes it, unless the window
    // itself moves it (takeFocus false).
    // Replaces an edit field's whole text, or (at the caret) changes it as one keystroke did.
    TypeResult Type(int id, const std::string& text, Typing how = Typing::WholeText);
    bool Check(int id, int state, bool takeFocus = true);
    bool Radio(int id, bool takeFocus = true);
    bool Select(int id, int index, bool takeFocus = true);
    bool Click(int id, bool takeFocus = true);
    bool DblClick(int id, int index = -1, bool takeFocus = true);
    // The focus moved by the operator's hand (a click, the Tab key).
    void FocusTaken(int id);

    // IDialogWindow
    std::string GetItemText(int id) const override { return m_state.GetItemText(id); }
    void SetItemText(int id, const std::string& text) override;
    void LimitText(int id, int limit) override;
    int GetCheck(int id) const override { return m_state.GetCheck(id); }
    void SetCheck(int id, int state) override;
    void ResetContent(int id) override;
    int AddString(int id, const std::string& text) override;
    int GetCount(int id) const override { return m_state.GetCount(id); }
    std::string GetLBText(int id, int index) const override { return m_state.GetLBText(id, index); }
    int FindString(int id, int start, const std::string& prefix) const override {
        return m_state.FindString(id, start, prefix);
    }
    int FindStringExact(int id, int start, const std::string& text) const override {
        return m_state.FindStringExact(id, start, text);
    }
    int GetCurSel(int id) const override { return m_state.GetCurSel(id); }
    void SetCurSel(int id, int index) override;
    int GetTopIndex(int id) const override { return m_state.GetTopIndex(id); }
    void SetTopIndex(int id, int index) override;
    void SetFocus(int id) override;
    int GetFocus() const override { return m_state.Focus(); }
    void SetSel(int id, int start, int end) override;
    void EnableItem(int id, bool enable) override;
    bool IsItemEnabled(int id) const override { return m_state.IsEnabled(id); }
    void ShowItem(int id, bool show) override;
    bool IsItemShown(int id) const override { return m_state.IsShown(id); }
    void SetItemColor(int id, COLORREF color) override;
    COLORREF GetItemColor(int id) const override { return m_state.GetItemColor(id).value_or(0); }
    void SetLineColor(int id, int index, COLORREF color) override;
    void SetRange(int id, int lower, int upper) override;
    void SetPos(int id, int pos) override;
    void SetCaption(const std::string& caption) override;
    std::string GetCaption() const override { return m_state.Caption(); }

  protected:
    CDialogState& MutableState() { return m_state; }
    // Attaches the dialog and runs its initialisation; the focus then settles.
    void Initialise();
    // Passes a notification to the dialog object.
    virtual void Notify(int id, int code) { m_dialog.Notify(id, code); }
    // Shows one change; index is the line of ItemAdded and LineColor.
    virtual void ShowChange(int id, DialogChange what, int index) = 0;

  private:
    // Tells the host; a focus that the change moved is shown first.
    void Changed(int id, DialogChange what, int focusBefore, int index = -1);
    // The control when the operator can act on it.
    const CControlState* Usable(int id) const;
    // The focus goes to a control the operator clicked.
    void ClickFocus(int id, bool takeFocus);

    CDialog& m_dialog;
    CDialogState m_state;
};

}  // namespace tebo
