/*
 * Holds a dialog's controls as plain records copied from its template and changes them by control
 * id. Operator actions such as Check, Radio and Select first refuse a missing, disabled or wrong
 * kind of control, then store the new state and the focus, and only then call the dialog's
 * OnCommand, so a handler already reads the new values. The handler answers through the
 * IDialogWindow setters, which change the same records without notifying anyone. EndDialog only
 * marks the window closed, and Describe turns the records into text lines.
 */
#include "platform/headless/headless_dialog.h"

#include <algorithm>
#include <cctype>

#include "platform/headless/quote.h"

namespace tebo {

namespace {

// These words become part of the lines Describe returns. The switch has no default, so a compiler
// that warns about unhandled enumerators can point out a newly added kind.
const char* KindName(CtrlKind k) {
    switch (k) {
        case CtrlKind::Static:
            return "static";
        case CtrlKind::Edit:
            return "edit";
        case CtrlKind::PushButton:
            return "button";
        case CtrlKind::DefPushButton:
            return "defbutton";
        case CtrlKind::CheckBox:
            return "check";
        case CtrlKind::RadioButton:
            return "radio";
        case CtrlKind::GroupBox:
            return "group";
        case CtrlKind::ComboBox:
            return "combo";
        case CtrlKind::ListBox:
            return "list";
        case CtrlKind::Icon:
            return "icon";
        case CtrlKind::Progress:
            return "progress";
        case CtrlKind::Custom:
            return "custom";
    }
    return "?";
}

// The casts matter because tolower is undefined for negative char values. Strings that differ only
// in case count as equal.
bool LessNoCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) <
               std::tolower(static_cast<unsigned char>(y));
    });
}

// Style bits have a meaning only within their own control class, so each sort flag is tested
// together with its kind.
bool IsSorted(CtrlKind kind, unsigned style) {
    return (kind == CtrlKind::ComboBox && (style & CBS_SORT)) ||
           (kind == CtrlKind::ListBox && (style & LBS_SORT));
}

// The combo box type is a small number inside the style, not a single flag, so it is masked out
// before the comparison.
bool HasEditField(CtrlKind kind, unsigned style) {
    return kind == CtrlKind::ComboBox && (style & CBS_TYPEMASK) != CBS_DROPDOWNLIST;
}

}  // namespace

// Keeps a reference to the dialog, which must therefore outlive this window. The template's texts
// are copied into strings of the window's own.
CHeadlessDialog::CHeadlessDialog(CDialog& dialog) : m_dialog(dialog) {
    const CDialogTemplate& t = dialog.Template();
    m_caption = std::string(t.caption);
    for (const CControlTemplate& c : t.controls) {
        Control ctl;
        ctl.kind = c.kind;
        ctl.id = c.id;
        ctl.style = c.style;
        ctl.text = std::string(c.text);
        // For these kinds the text stands for the edit field's content, so the template's text is
        // dropped.
        if (c.kind == CtrlKind::ComboBox || c.kind == CtrlKind::ListBox) ctl.text.clear();
        m_controls.push_back(std::move(ctl));
    }
    // The focus starts on the first control that takes it.
    for (const Control& c : m_controls)
        if (c.kind == CtrlKind::Edit || c.kind == CtrlKind::ComboBox ||
            c.kind == CtrlKind::ListBox || c.kind == CtrlKind::CheckBox ||
            c.kind == CtrlKind::RadioButton || c.kind == CtrlKind::DefPushButton ||
            c.kind == CtrlKind::PushButton) {
            m_focus = c.id;
            break;
        }
}

bool CHeadlessDialog::StartFocus() {
    // An edit box that gets the focus as the dialog opens shows its whole text selected.
    if (Control* c = Find(m_focus); c && c->kind == CtrlKind::Edit) {
        c->selStart = 0;
        // A negative end means the end of the text, as Describe reads it, so the selection still
        // covers everything if the text changes later.
        c->selEnd = -1;
    }
    return true;
}

// Labels share IDC_STATIC, so that id never names one control. With duplicate ids the first
// control wins. The pointer stays valid because m_controls grows only in the constructor.
CHeadlessDialog::Control* CHeadlessDialog::Find(int id) {
    if (id == IDC_STATIC) return nullptr;
    for (Control& c : m_controls)
        if (c.id == id) return &c;
    return nullptr;
}

const CHeadlessDialog::Control* CHeadlessDialog::Find(int id) const {
    return const_cast<CHeadlessDialog*>(this)->Find(id);
}

// Unlike Check and Select, this calls no dialog handler. An empty text passes the digit test, so a
// number box can be emptied, while "-5" is refused.
bool CHeadlessDialog::Set(int id, const std::string& text) {
    Control* c = Find(id);
    if (!c || !c->enabled || (c->kind != CtrlKind::Edit && !HasEditField(c->kind, c->style)))
        return false;
    if (c->kind == CtrlKind::Edit && (c->style & ES_NUMBER) &&
        !std::all_of(text.begin(), text.end(),
                     [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); }))
        return false;  // only digits can be typed
    c->text = text;
    // Typing leaves the caret at the end of the text, nothing selected.
    c->selStart = c->selEnd = static_cast<int>(text.size());
    // Typed text is not a choice from the list, even when it equals one of the items.
    if (c->kind == CtrlKind::ComboBox) c->curSel = -1;
    m_focus = id;
    return true;
}

bool CHeadlessDialog::Check(int id, int state) {
    Control* c = Find(id);
    if (!c || !c->enabled || c->kind != CtrlKind::CheckBox) return false;
    c->check = state ? 1 : 0;
    m_focus = id;
    m_dialog.OnCommand(id, BN_CLICKED);
    return true;
}

// With buttons A (WS_GROUP), B, C (WS_GROUP) and D in a row, choosing B walks back to A, clears A
// and B, and stops at C.
bool CHeadlessDialog::Radio(int id) {
    Control* c = Find(id);
    if (!c || !c->enabled || c->kind != CtrlKind::RadioButton) return false;
    // Clear the other buttons of the group.
    auto self = std::find_if(m_controls.begin(), m_controls.end(),
                             [id](const Control& x) { return x.id == id; });
    auto first = self;
    while (first != m_controls.begin() && !(first->style & WS_GROUP) &&
           std::prev(first)->kind == CtrlKind::RadioButton)
        --first;
    for (auto it = first; it != m_controls.end() && it->kind == CtrlKind::RadioButton; ++it) {
        // The first button normally carries WS_GROUP itself, so only a later one marks the start
        // of the next group.
        if (it != first && (it->style & WS_GROUP)) break;
        it->check = 0;
    }
    self->check = 1;
    m_focus = id;
    m_dialog.OnCommand(id, BN_CLICKED);
    return true;
}

// Index -1 removes the selection. The range is checked here because SetCurSel would quietly turn a
// bad index into -1 instead of refusing it.
bool CHeadlessDialog::Select(int id, int index) {
    Control* c = Find(id);
    if (!c || !c->enabled || (c->kind != CtrlKind::ComboBox && c->kind != CtrlKind::ListBox))
        return false;
    if (index < -1 || index >= static_cast<int>(c->items.size())) return false;
    SetCurSel(id, index);
    m_focus = id;
    m_dialog.OnCommand(id, c->kind == CtrlKind::ListBox ? LBN_SELCHANGE : CBN_SELCHANGE);
    return true;
}

// Check boxes and radio buttons go through Check and Radio, which also move the focus; a push
// button leaves the focus where it was.
bool CHeadlessDialog::Click(int id) {
    Control* c = Find(id);
    if (!c || !c->enabled) return false;
    switch (c->kind) {
        case CtrlKind::PushButton:
        case CtrlKind::DefPushButton:
            m_dialog.OnCommand(id, BN_CLICKED);
            return true;
        case CtrlKind::CheckBox:
            return Check(id, c->check ? 0 : 1);
        case CtrlKind::RadioButton:
            return Radio(id);
        case CtrlKind::Static:
        case CtrlKind::Custom:
            if (c->kind == CtrlKind::Static && !(c->style & SS_NOTIFY)) return false;
            m_dialog.OnCommand(id, STN_CLICKED);
            return true;
        default:
            return false;
    }
}

// A negative index keeps the current selection; with three items, index 3 is refused. A push
// button reports a plain click.
bool CHeadlessDialog::DblClick(int id, int index) {
    Control* c = Find(id);
    if (!c || !c->enabled) return false;
    if (c->kind == CtrlKind::ListBox || c->kind == CtrlKind::ComboBox) {
        if (index >= 0) {
            if (index >= static_cast<int>(c->items.size())) return false;
            SetCurSel(id, index);
        }
        m_focus = id;
        m_dialog.OnCommand(id, c->kind == CtrlKind::ListBox ? LBN_DBLCLK : CBN_DBLCLK);
        return true;
    }
    if (c->kind == CtrlKind::Static || c->kind == CtrlKind::Custom) {
        m_dialog.OnCommand(id, STN_DBLCLK);
        return true;
    }
    if (c->kind == CtrlKind::PushButton || c->kind == CtrlKind::DefPushButton) {
        m_dialog.OnCommand(id, BN_CLICKED);
        return true;
    }
    return false;
}

// Goes straight to OnCancel, so it works without a Cancel button or with a disabled one. The
// window closes only if the dialog then calls EndDialog.
void CHeadlessDialog::Close() {
    m_dialog.OnCancel();
}

std::vector<std::string> CHeadlessDialog::Describe() const {
    std::vector<std::string> out;
    for (const Control& c : m_controls) {
        std::string line =
            "  control " + std::to_string(c.id) + " " + KindName(c.kind) + " " + QuoteText(c.text);
        if (c.kind == CtrlKind::CheckBox || c.kind == CtrlKind::RadioButton)
            line += c.check ? " checked" : " unchecked";
        if (c.kind == CtrlKind::Progress)
            line += " range " + std::to_string(c.rangeLo) + " " + std::to_string(c.rangeHi) +
                    " pos " + std::to_string(c.pos);
        if (c.kind == CtrlKind::ComboBox || c.kind == CtrlKind::ListBox)
            line += " sel " + std::to_string(c.curSel) + " top " + std::to_string(c.topIndex);
        if (!c.enabled) line += " disabled";
        out.push_back(line);
        for (std::size_t i = 0; i < c.items.size(); ++i)
            out.push_back("    line " + std::to_string(i) + " " + QuoteText(c.items[i]));
    }
    std::string focus = "  focus " + std::to_string(m_focus);
    if (const Control* f = Find(m_focus); f && f->kind == CtrlKind::Edit) {
        int n = static_cast<int>(f->text.size());
        // SetItemText can shorten the text without touching the selection, so both ends are
        // clamped; substr would throw on a start past the end. For "hello", 1 to 3 gives "el" and
        // 0 to -1 gives the whole word.
        int s = std::clamp(f->selStart, 0, n);
        int e = f->selEnd < 0 ? n : std::clamp(f->selEnd, s, n);
        focus += " selected " + QuoteText(f->text.substr(s, e - s));
    }
    out.push_back(focus);
    return out;
}

// Labels with IDC_STATIC are left out because Find never returns them, so their text cannot change
// after construction.
std::vector<std::string> CHeadlessDialog::Texts() const {
    std::vector<std::string> out;
    for (const Control& c : m_controls)
        if (c.kind == CtrlKind::Static && c.id != IDC_STATIC) out.push_back(c.text);
    return out;
}

// A drop-down list has no text of its own and answers with the selected item. Indexing relies on
// curSel being -1 or a valid index, which SetCurSel, AddString and ResetContent maintain.
std::string CHeadlessDialog::GetItemText(int id) const {
    const Control* c = Find(id);
    if (!c) return {};
    if (c->kind == CtrlKind::ComboBox && !HasEditField(c->kind, c->style))
        return c->curSel >= 0 ? c->items[c->curSel] : std::string();
    return c->text;
}

// This is the program's way in, so neither the digits-only style nor the disabled state stops it,
// unlike Set.
void CHeadlessDialog::SetItemText(int id, const std::string& text) {
    if (Control* c = Find(id)) c->text = text;
}

int CHeadlessDialog::GetCheck(int id) const {
    const Control* c = Find(id);
    return c ? c->check : 0;
}

// Does not clear the other radio buttons of a group; only Radio does that.
void CHeadlessDialog::SetCheck(int id, int state) {
    if (Control* c = Find(id)) c->check = state ? 1 : 0;
}

void CHeadlessDialog::ResetContent(int id) {
    if (Control* c = Find(id)) {
        c->items.clear();
        c->curSel = -1;
        c->topIndex = 0;
        if (HasEditField(c->kind, c->style)) c->text.clear();  // as a window's combo box does
    }
}

// Returns the index where the item landed, or -1 for an unknown control. In a sorted list holding
// "Apple" and "pear", adding "APPLE" gives index 1, after its equal.
int CHeadlessDialog::AddString(int id, const std::string& text) {
    Control* c = Find(id);
    if (!c) return -1;
    auto pos = c->items.end();
    if (IsSorted(c->kind, c->style))
        pos = std::upper_bound(c->items.begin(), c->items.end(), text, LessNoCase);
    // Taken before the insertion, which invalidates pos.
    int index = static_cast<int>(pos - c->items.begin());
    c->items.insert(pos, text);
    // Keeps the same item selected when the new one lands at or before it.
    if (c->curSel >= index) ++c->curSel;
    return index;
}

int CHeadlessDialog::GetCount(int id) const {
    const Control* c = Find(id);
    return c ? static_cast<int>(c->items.size()) : 0;
}

std::string CHeadlessDialog::GetLBText(int id, int index) const {
    const Control* c = Find(id);
    if (!c || index < 0 || index >= static_cast<int>(c->items.size())) return {};
    return c->items[index];
}

int CHeadlessDialog::GetCurSel(int id) const {
    const Control* c = Find(id);
    return c ? c->curSel : -1;
}

// An index out of range clears the selection, and the edit field, if there is one, follows the
// choice. Select and DblClick send their notification themselves after this call.
void CHeadlessDialog::SetCurSel(int id, int index) {
    Control* c = Find(id);
    if (!c) return;
    c->curSel = (index >= 0 && index < static_cast<int>(c->items.size())) ? index : -1;
    if (HasEditField(c->kind, c->style)) c->text = c->curSel >= 0 ? c->items[c->curSel] : "";
}

int CHeadlessDialog::GetTopIndex(int id) const {
    const Control* c = Find(id);
    return c ? c->topIndex : 0;
}

// With three items an index of 7 becomes 2; an empty list gives 0.
void CHeadlessDialog::SetTopIndex(int id, int index) {
    if (Control* c = Find(id))
        c->topIndex = std::clamp(index, 0, std::max(0, static_cast<int>(c->items.size()) - 1));
}

// The id is not checked; Describe copes with one that matches no control.
void CHeadlessDialog::SetFocus(int id) {
    m_focus = id;
}

void CHeadlessDialog::SetSel(int id, int start, int end) {
    if (Control* c = Find(id)) {
        c->selStart = start;
        c->selEnd = end;
    }
}

// Disabling stops the operator's actions only; the program's setters still work, and the focus
// does not move.
void CHeadlessDialog::EnableItem(int id, bool enable) {
    if (Control* c = Find(id)) c->enabled = enable;
}

void CHeadlessDialog::SetRange(int id, int lower, int upper) {
    if (Control* c = Find(id)) {
        c->rangeLo = lower;
        c->rangeHi = upper;
    }
}

void CHeadlessDialog::SetPos(int id, int pos) {
    if (Control* c = Find(id)) c->pos = pos;
}

// Often reached from inside an OnCommand call, so it only records the outcome. The controls stay
// readable, and whoever drives the window sees the end through IsOpen.
void CHeadlessDialog::EndDialog(int result) {
    m_open = false;
    m_result = result;
}

}  // namespace tebo
