#include "platform/dialog_state_window.h"

namespace tebo {

// Nothing is shown from here: ShowChange is pure virtual, so it can be called only once the
// derived host is constructed. That is why Initialise is a separate call.
CStateDialogWindow::CStateDialogWindow(CDialog& dialog)
    : m_dialog(dialog), m_state(dialog.Template()) {}

void CStateDialogWindow::Initialise() {
    m_dialog.Attach(this);
    ShowChange(m_state.Focus(), DialogChange::Focus, -1);
    m_dialog.OnInitDialog();
    // Taken after OnInitDialog, so that only a move made by StartFocus counts as a focus change
    // below.
    const int before = m_state.Focus();
    m_state.StartFocus();
    Changed(m_state.Focus(), DialogChange::EditSelection, before);
}

// Example: control 5 has the focus and is disabled, and the state moves the focus to 6. The host
// gets Focus for 6, then Enabled for 5.
void CStateDialogWindow::Changed(int id, DialogChange what, int focusBefore, int index) {
    if (m_state.Focus() != focusBefore) ShowChange(m_state.Focus(), DialogChange::Focus, -1);
    // A focus change that was just shown is not shown twice.
    if (what != DialogChange::Focus || m_state.Focus() == focusBefore) ShowChange(id, what, index);
}

const CControlState* CStateDialogWindow::Usable(int id) const {
    const CControlState* c = m_state.Find(id);
    return c && c->enabled && c->shown ? c : nullptr;
}

TypeResult CStateDialogWindow::Type(int id, const std::string& text, Typing how) {
    const int focus = m_state.Focus();
    const TypeResult result = m_state.Type(id, text, how);
    // Compared whatever the result is, so a focus move is shown even when the text was not taken.
    if (m_state.Focus() != focus) ShowChange(m_state.Focus(), DialogChange::Focus, -1);
    if (result == TypeResult::Typed) {
        ShowChange(id, DialogChange::Text, -1);
        ShowChange(id, DialogChange::EditSelection, -1);
        if (m_state.Find(id)->kind == CtrlKind::ComboBox)
            ShowChange(id, DialogChange::Selection, -1);
        // Only an edit box sends EN_CHANGE; typing in a combo box updates the host without
        // notifying the dialog.
        if (m_state.Find(id)->kind == CtrlKind::Edit) Notify(id, EN_CHANGE);
    }
    return result;
}

void CStateDialogWindow::ClickFocus(int id, bool takeFocus) {
    // With takeFocus false the state's focus stays as it is here; FocusTaken records the move
    // instead.
    if (takeFocus && m_state.Focus() != id && m_state.SetFocus(id))
        ShowChange(id, DialogChange::Focus, -1);
}

bool CStateDialogWindow::Check(int id, int state, bool takeFocus) {
    const CControlState* c = Usable(id);
    if (!c || c->kind != CtrlKind::CheckBox) return false;
    ClickFocus(id, takeFocus);
    m_state.SetCheck(id, state);
    ShowChange(id, DialogChange::Check, -1);
    // Sent last, so a handler that calls GetCheck reads the new state.
    Notify(id, BN_CLICKED);
    return true;
}

bool CStateDialogWindow::Radio(int id, bool takeFocus) {
    const CControlState* c = Usable(id);
    if (!c || c->kind != CtrlKind::RadioButton) return false;
    ClickFocus(id, takeFocus);
    m_state.CheckRadio(id);
    // The whole group is shown again, because checking one button can clear another.
    for (int other : RadioGroup(m_state.Controls(), id)) ShowChange(other, DialogChange::Check, -1);
    Notify(id, BN_CLICKED);
    return true;
}

bool CStateDialogWindow::Select(int id, int index, bool takeFocus) {
    const CControlState* c = Usable(id);
    // Index -1 is let through and clears the selection; a list of 3 lines takes -1 to 2.
    if (!c || !c->IsList() || index < -1 || index >= static_cast<int>(c->items.size()))
        return false;
    const bool list = c->kind == CtrlKind::ListBox;
    ClickFocus(id, takeFocus);
    m_state.SetCurSel(id, index);
    ShowChange(id, DialogChange::Selection, -1);
    Notify(id, list ? LBN_SELCHANGE : CBN_SELCHANGE);
    return true;
}

bool CStateDialogWindow::Click(int id, bool takeFocus) {
    const CControlState* c = Usable(id);
    if (!c) return false;
    switch (c->kind) {
        case CtrlKind::PushButton:
        case CtrlKind::DefPushButton:
            ClickFocus(id, takeFocus);
            Notify(id, BN_CLICKED);
            return true;
        case CtrlKind::CheckBox:
            // A click toggles: 0 becomes 1, any other value becomes 0.
            return Check(id, c->check ? 0 : 1, takeFocus);
        case CtrlKind::RadioButton:
            return Radio(id, takeFocus);
        case CtrlKind::Static:
            if (!(c->style & SS_NOTIFY)) return false;
            Notify(id, STN_CLICKED);
            return true;
        case CtrlKind::Custom:
            // Unlike a static, a custom control reports clicks without SS_NOTIFY.
            Notify(id, STN_CLICKED);
            return true;
        default:
            return false;
    }
}

bool CStateDialogWindow::DblClick(int id, int index, bool takeFocus) {
    const CControlState* c = Usable(id);
    if (!c) return false;
    if (c->IsList()) {
        if (index >= static_cast<int>(c->items.size())) return false;
        // Read before any Notify, so c is not needed once a handler has run.
        const bool list = c->kind == CtrlKind::ListBox;
        ClickFocus(id, takeFocus);
        // The first click of the two selects the line, as a click does.
        if (index >= 0 && index != c->curSel) {
            m_state.SetCurSel(id, index);
            ShowChange(id, DialogChange::Selection, -1);
            Notify(id, list ? LBN_SELCHANGE : CBN_SELCHANGE);
        }
        Notify(id, list ? LBN_DBLCLK : CBN_DBLCLK);
        return true;
    }
    if ((c->kind == CtrlKind::Static && (c->style & SS_NOTIFY)) || c->kind == CtrlKind::Custom) {
        Notify(id, STN_DBLCLK);
        return true;
    }
    // A button takes a double-click as a click.
    if (c->kind == CtrlKind::PushButton || c->kind == CtrlKind::DefPushButton)
        return Click(id, takeFocus);
    return false;
}

void CStateDialogWindow::FocusTaken(int id) {
    // No ShowChange: the focus has already moved on the host's side.
    m_state.SetFocus(id);
}

void CStateDialogWindow::SetItemText(int id, const std::string& text) {
    m_state.SetItemText(id, text);
    ShowChange(id, DialogChange::Text, -1);
}

void CStateDialogWindow::LimitText(int id, int limit) {
    m_state.LimitText(id, limit);
    ShowChange(id, DialogChange::Limit, -1);
}

void CStateDialogWindow::SetCheck(int id, int state) {
    m_state.SetCheck(id, state);
    ShowChange(id, DialogChange::Check, -1);
}

void CStateDialogWindow::ResetContent(int id) {
    m_state.ResetContent(id);
    ShowChange(id, DialogChange::Items, -1);
}

int CStateDialogWindow::AddString(int id, const std::string& text) {
    const int index = m_state.AddString(id, text);
    // A negative index means no line was added, so there is nothing to show.
    if (index >= 0) ShowChange(id, DialogChange::ItemAdded, index);
    return index;
}

void CStateDialogWindow::SetCurSel(int id, int index) {
    m_state.SetCurSel(id, index);
    ShowChange(id, DialogChange::Selection, -1);
}

void CStateDialogWindow::SetTopIndex(int id, int index) {
    m_state.SetTopIndex(id, index);
    ShowChange(id, DialogChange::TopIndex, -1);
}

void CStateDialogWindow::SetFocus(int id) {
    // A control that refuses the focus causes no change to show.
    if (m_state.SetFocus(id)) ShowChange(id, DialogChange::Focus, -1);
}

void CStateDialogWindow::SetSel(int id, int start, int end) {
    m_state.SetSel(id, start, end);
    ShowChange(id, DialogChange::EditSelection, -1);
}

void CStateDialogWindow::EnableItem(int id, bool enable) {
    // Saved first, because disabling the focused control can move the focus; ShowItem does the
    // same for hiding.
    const int focus = m_state.Focus();
    m_state.EnableItem(id, enable);
    Changed(id, DialogChange::Enabled, focus);
}

void CStateDialogWindow::ShowItem(int id, bool show) {
    const int focus = m_state.Focus();
    m_state.ShowItem(id, show);
    Changed(id, DialogChange::Shown, focus);
}

void CStateDialogWindow::SetItemColor(int id, COLORREF color) {
    m_state.SetItemColor(id, color);
    ShowChange(id, DialogChange::Color, -1);
}

void CStateDialogWindow::SetLineColor(int id, int index, COLORREF color) {
    m_state.SetLineColor(id, index, color);
    if (m_state.GetLineColor(id, index)) ShowChange(id, DialogChange::LineColor, index);
}

void CStateDialogWindow::SetRange(int id, int lower, int upper) {
    m_state.SetRange(id, lower, upper);
    ShowChange(id, DialogChange::Progress, -1);
}

void CStateDialogWindow::SetPos(int id, int pos) {
    m_state.SetPos(id, pos);
    ShowChange(id, DialogChange::Progress, -1);
}

void CStateDialogWindow::SetCaption(const std::string& caption) {
    m_state.SetCaption(caption);
    // Id 0 stands for the dialog itself.
    ShowChange(0, DialogChange::Caption, -1);
}

}  // namespace tebo
