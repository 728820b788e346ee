#include "platform/dialog_state.h"

#include <algorithm>
#include <cctype>

#include "platform/text_case.h"

namespace tebo {

bool CControlState::IsSorted() const {
    return (kind == CtrlKind::ComboBox && (style & CBS_SORT)) ||
           (kind == CtrlKind::ListBox && (style & LBS_SORT));
}

bool CControlState::HasEditField() const {
    // CBS_DROPDOWNLIST shares its bits with the other combo box types, so the masked value is
    // compared instead of testing one bit.
    return kind == CtrlKind::Edit ||
           (kind == CtrlKind::ComboBox && (style & CBS_TYPEMASK) != CBS_DROPDOWNLIST);
}

bool KindTakesFocus(CtrlKind kind) {
    switch (kind) {
        case CtrlKind::Edit:
        case CtrlKind::ComboBox:
        case CtrlKind::ListBox:
        case CtrlKind::CheckBox:
        case CtrlKind::RadioButton:
        case CtrlKind::DefPushButton:
        case CtrlKind::PushButton:
            return true;
        default:
            return false;
    }
}

namespace {

// What one change at the caret put into before to make after: after without the longest
// beginning and end the two share.
std::string_view Inserted(std::string_view before, std::string_view after) {
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
    std::size_t tail = 0;
    // The end may not reach into the shared beginning: from 11 to 111 the head takes two
    // characters, the tail none, and the result is 1. Without these bounds the length below would
    // go under zero. A deletion gives an empty result.
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    return after.substr(head, after.size() - head - tail);
}

}  // namespace

TypeResult FilterTyped(const CControlState& c, std::string_view typed, std::string& out,
                       Typing how) {
    if (!c.HasEditField()) return TypeResult::NotEditable;
    if (!c.enabled || !c.shown) return TypeResult::Disabled;
    // The edit styles belong to edit boxes; a combo box's style bits mean other things.
    const unsigned style = c.kind == CtrlKind::Edit ? c.style : 0;
    if (style & ES_READONLY) return TypeResult::ReadOnly;
    const std::string_view put = how == Typing::AtCaret ? Inserted(c.text, typed) : typed;
    // An empty insertion passes, so characters can be deleted. Changing -12 to -152 at the caret
    // tests only the 5, while the same text typed as a whole is refused for its sign.
    if ((style & ES_NUMBER) && !std::all_of(put.begin(), put.end(), [](char ch) {
            return std::isdigit(static_cast<unsigned char>(ch));
        }))
        return TypeResult::Refused;
    std::string text = (style & ES_UPPERCASE) ? ToUpperText(typed) : std::string(typed);
    if (c.limit > 0) text = FirstCharacters(text, static_cast<std::size_t>(c.limit));
    out = std::move(text);
    return TypeResult::Typed;
}

int FindItem(const std::vector<std::string>& items, int start, std::string_view text, bool exact) {
    const int n = static_cast<int>(items.size());
    if (n == 0) return -1;
    // Starting after the given line and wrapping round tests that line last, so repeated searches
    // cycle through the matches. With 3 lines and start 2, first is 3 and the order is 0, 1, 2.
    const int first = start < 0 || start >= n ? 0 : start + 1;
    for (int k = 0; k < n; ++k) {
        const int i = (first + k) % n;
        if (exact ? EqualNoCase(items[i], text) : StartsWithNoCase(items[i], text)) return i;
    }
    return -1;
}

CDialogState::CDialogState(const CDialogTemplate& t) : m_templateId(t.id), m_caption(t.caption) {
    m_controls.reserve(t.controls.size());
    for (const CControlTemplate& tc : t.controls) {
        CControlState c;
        c.kind = tc.kind;
        c.id = tc.id;
        c.style = tc.style;
        if (!c.IsList()) c.text = std::string(tc.text);
        m_controls.push_back(std::move(c));
    }
    // The focus starts on the first control that takes it.
    for (const CControlState& c : m_controls)
        if (KindTakesFocus(c.kind)) {
            m_focus = c.id;
            break;
        }
}

// Returns the first control with the id. m_controls is not resized after construction, so the
// pointer stays valid as long as the object does.
CControlState* CDialogState::Find(int id) {
    // Labels share IDC_STATIC, so that id names no single control.
    if (id == IDC_STATIC) return nullptr;
    for (CControlState& c : m_controls)
        if (c.id == id) return &c;
    return nullptr;
}

const CControlState* CDialogState::Find(int id) const {
    return const_cast<CDialogState*>(this)->Find(id);
}

bool CDialogState::CanTakeFocus(int id) const {
    const CControlState* c = Find(id);
    return c && KindTakesFocus(c->kind) && c->enabled && c->shown;
}

bool CDialogState::SetFocus(int id) {
    if (!CanTakeFocus(id)) return false;
    m_focus = id;
    return true;
}

void CDialogState::StartFocus() {
    // Must come before the selection, which belongs to the control that ends up with the focus.
    if (!CanTakeFocus(m_focus)) MoveFocusOn(m_focus);
    if (CControlState* c = Find(m_focus); c && c->kind == CtrlKind::Edit) {
        c->selStart = 0;
        c->selEnd = -1;
    }
}

void CDialogState::MoveFocusOn(int from) {
    const int n = static_cast<int>(m_controls.size());
    int at = -1;
    for (int i = 0; i < n; ++i)
        if (m_controls[i].id == from && from != IDC_STATIC) at = i;
    // Walks the controls after from in template order and round to from itself, which comes last.
    // When from is not found, at stays -1 and k = 1 gives index 0, the first control. With 4
    // controls and at 2 the order is 3, 0, 1, 2.
    for (int k = 1; k <= n; ++k) {
        const CControlState& c = m_controls[((at < 0 ? -1 : at) + k + n) % n];
        if (CanTakeFocus(c.id)) {
            m_focus = c.id;
            return;
        }
    }
    m_focus = 0;
}

std::string CDialogState::GetItemText(int id) const {
    const CControlState* c = Find(id);
    if (!c) return {};
    if (c->kind == CtrlKind::ComboBox && !c->HasEditField())
        return c->curSel >= 0 ? c->items[c->curSel] : std::string();
    return c->text;
}

void CDialogState::SetItemText(int id, const std::string& text) {
    CControlState* c = Find(id);
    // A list box or a drop-down list has no text of its own to set, so the call does nothing;
    // SetCurSel changes what it shows.
    if (!c || (c->IsList() && !c->HasEditField())) return;
    c->text = text;
}

TypeResult CDialogState::Type(int id, std::string_view typed, Typing how) {
    CControlState* c = Find(id);
    if (!c) return TypeResult::NoControl;
    std::string text;
    const TypeResult result = FilterTyped(*c, typed, text, how);
    // The operator typing into a field has put the focus there first, taken or not.
    if (result == TypeResult::Typed || result == TypeResult::ReadOnly ||
        result == TypeResult::Refused)
        m_focus = id;
    if (result != TypeResult::Typed) return result;
    c->text = std::move(text);
    // Typing leaves the caret at the end of the text, nothing selected.
    c->selStart = c->selEnd = static_cast<int>(c->text.size());
    // Typed text need not match a line, so a combo box loses its selection even when the text
    // equals one.
    if (c->kind == CtrlKind::ComboBox) c->curSel = -1;
    return result;
}

void CDialogState::LimitText(int id, int limit) {
    if (CControlState* c = Find(id); c && c->HasEditField()) c->limit = std::max(0, limit);
}

void CDialogState::SetSel(int id, int start, int end) {
    if (CControlState* c = Find(id); c && c->HasEditField()) {
        c->selStart = start;
        c->selEnd = end;
    }
}

std::string CDialogState::SelectedText(int id) const {
    const CControlState* c = Find(id);
    if (!c) return {};
    const int n = static_cast<int>(c->text.size());
    // Offsets are clamped because the text may have become shorter since they were set, and
    // swapped when reversed. For hello, start 1 and end -1 give ello.
    int s = std::clamp(c->selStart, 0, n);
    int e = c->selEnd < 0 ? n : std::clamp(c->selEnd, 0, n);
    if (e < s) std::swap(s, e);
    return c->text.substr(s, e - s);
}

int CDialogState::GetCheck(int id) const {
    const CControlState* c = Find(id);
    return c && c->IsCheckable() ? c->check : 0;
}

void CDialogState::SetCheck(int id, int state) {
    if (CControlState* c = Find(id); c && c->IsCheckable()) c->check = state ? 1 : 0;
}

void CDialogState::CheckRadio(int id) {
    for (int other : RadioGroup(m_controls, id)) Find(other)->check = other == id ? 1 : 0;
}

void CDialogState::ResetContent(int id) {
    CControlState* c = Find(id);
    if (!c || !c->IsList()) return;
    c->items.clear();
    c->itemColors.clear();
    c->curSel = -1;
    c->topIndex = 0;
    if (c->HasEditField()) c->text.clear();  // as a window's combo box does
}

int CDialogState::AddString(int id, const std::string& text) {
    CControlState* c = Find(id);
    if (!c || !c->IsList()) return -1;
    auto pos = c->items.end();
    if (c->IsSorted())
        pos = std::upper_bound(
            c->items.begin(), c->items.end(), text,
            [](const std::string& a, const std::string& b) { return LessNoCase(a, b); });
    const int index = static_cast<int>(pos - c->items.begin());
    c->items.insert(pos, text);
    if (!c->itemColors.empty()) c->itemColors.insert(c->itemColors.begin() + index, std::nullopt);
    // Adding a line selects nothing and keeps the selected line selected.
    if (c->curSel >= index) ++c->curSel;
    return index;
}

int CDialogState::GetCount(int id) const {
    const CControlState* c = Find(id);
    return c ? static_cast<int>(c->items.size()) : 0;
}

std::string CDialogState::GetLBText(int id, int index) const {
    const CControlState* c = Find(id);
    if (!c || index < 0 || index >= static_cast<int>(c->items.size())) return {};
    return c->items[index];
}

int CDialogState::FindString(int id, int start, std::string_view prefix) const {
    const CControlState* c = Find(id);
    return c ? FindItem(c->items, start, prefix, false) : -1;
}

int CDialogState::FindStringExact(int id, int start, std::string_view text) const {
    const CControlState* c = Find(id);
    return c ? FindItem(c->items, start, text, true) : -1;
}

int CDialogState::GetCurSel(int id) const {
    const CControlState* c = Find(id);
    return c ? c->curSel : -1;
}

void CDialogState::SetCurSel(int id, int index) {
    CControlState* c = Find(id);
    if (!c || !c->IsList()) return;
    c->curSel = index >= 0 && index < static_cast<int>(c->items.size()) ? index : -1;
    if (c->HasEditField()) c->text = c->curSel >= 0 ? c->items[c->curSel] : std::string();
}

int CDialogState::GetTopIndex(int id) const {
    const CControlState* c = Find(id);
    return c ? c->topIndex : 0;
}

void CDialogState::SetTopIndex(int id, int index) {
    // The last line is the highest top index; an empty list gives 0, since the inner max keeps the
    // upper bound from dropping to -1.
    if (CControlState* c = Find(id); c && c->IsList())
        c->topIndex = std::clamp(index, 0, std::max(0, static_cast<int>(c->items.size()) - 1));
}

void CDialogState::EnableItem(int id, bool enable) {
    CControlState* c = Find(id);
    if (!c) return;
    // The flag is set first because MoveFocusOn comes back to this control last and would
    // otherwise choose it again. Enabling it later does not return the focus.
    c->enabled = enable;
    if (!enable && m_focus == id) MoveFocusOn(id);
}

bool CDialogState::IsEnabled(int id) const {
    const CControlState* c = Find(id);
    return c && c->enabled;
}

void CDialogState::ShowItem(int id, bool show) {
    CControlState* c = Find(id);
    if (!c) return;
    // As in EnableItem, the flag must change before the search for a new focus.
    c->shown = show;
    if (!show && m_focus == id) MoveFocusOn(id);
}

bool CDialogState::IsShown(int id) const {
    const CControlState* c = Find(id);
    return c && c->shown;
}

void CDialogState::SetItemColor(int id, COLORREF color) {
    if (CControlState* c = Find(id); c && c->kind == CtrlKind::Custom) c->color = color;
}

std::optional<COLORREF> CDialogState::GetItemColor(int id) const {
    const CControlState* c = Find(id);
    return c ? c->color : std::nullopt;
}

void CDialogState::SetLineColor(int id, int index, COLORREF color) {
    CControlState* c = Find(id);
    if (!c || c->kind != CtrlKind::ListBox || index < 0 ||
        index >= static_cast<int>(c->items.size()))
        return;
    c->itemColors.resize(c->items.size());
    c->itemColors[static_cast<std::size_t>(index)] = color;
}

std::optional<COLORREF> CDialogState::GetLineColor(int id, int index) const {
    const CControlState* c = Find(id);
    if (!c || index < 0 || index >= static_cast<int>(c->itemColors.size())) return std::nullopt;
    return c->itemColors[static_cast<std::size_t>(index)];
}

void CDialogState::SetRange(int id, int lower, int upper) {
    if (CControlState* c = Find(id); c && c->kind == CtrlKind::Progress) {
        c->rangeLo = lower;
        // A range given backwards collapses to lower, so clamp gets ordered bounds. Limits of 50
        // and 20 become 50 and 50, and pos moves to 50.
        c->rangeHi = std::max(lower, upper);
        c->pos = std::clamp(c->pos, c->rangeLo, c->rangeHi);
    }
}

void CDialogState::SetPos(int id, int pos) {
    if (CControlState* c = Find(id); c && c->kind == CtrlKind::Progress)
        c->pos = std::clamp(pos, c->rangeLo, c->rangeHi);
}

}  // namespace tebo
