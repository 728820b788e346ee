/*
 * Runs a dialog without a screen and writes its state as lines of text. Describe goes through the
 * controls in their stored order and builds a line for each with ControlLine, followed by the
 * control's items and, at the end, the focus. Closing goes through the dialog's own cancel
 * handling, while EndDialog records the result.
 */
#include "hosts/script/headless_dialog.h"

#include "hosts/script/quote.h"

namespace tebo {

namespace {

// A colour as the transcript writes it: r,g,b.
std::string ColorText(COLORREF color) {
    return std::to_string(GetRValue(color)) + "," + std::to_string(GetGValue(color)) + "," +
           std::to_string(GetBValue(color));
}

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
    // Reached only by a value that matches none of the kinds above.
    return "?";
}

// The optional parts come in a fixed order and are left out when they do not apply, so a shown,
// enabled control says nothing about either. A progress bar from 0 to 100 at 40 adds "range 0 100
// pos 40".
std::string ControlLine(const CDialogState& state, const CControlState& c) {
    const bool listOnly = c.IsList() && !c.HasEditField();
    std::string line = "  control " + std::to_string(c.id) + " " + KindName(c.kind) + " " +
                       QuoteText(listOnly ? state.GetItemText(c.id) : c.text);
    if (c.IsCheckable()) line += c.check ? " checked" : " unchecked";
    if (c.kind == CtrlKind::Progress)
        line += " range " + std::to_string(c.rangeLo) + " " + std::to_string(c.rangeHi) + " pos " +
                std::to_string(c.pos);
    if (c.IsList())
        line += " sel " + std::to_string(c.curSel) + " top " + std::to_string(c.topIndex);
    if (c.color) line += " color " + ColorText(*c.color);
    if (!c.shown) line += " hidden";
    if (!c.enabled) line += " disabled";
    return line;
}

}  // namespace

// Typed gives an empty text, and each refusal gives a reason.
const char* TypeRefusal(TypeResult result) {
    switch (result) {
        case TypeResult::Typed:
            return "";
        case TypeResult::NoControl:
            return "no such control";
        case TypeResult::NotEditable:
            return "no edit field";
        case TypeResult::Disabled:
            return "the field is disabled or hidden";
        case TypeResult::ReadOnly:
            return "the field is read-only";
        case TypeResult::Refused:
            return "only digits can be typed there";
    }
    return "";
}

void CHeadlessDialog::Close() {
    // Leaves m_open and m_result alone; they change when EndDialog is called.
    Dialog().OnCancel();
}

// Two controls, one of them a list of three items, give six lines: two for the controls, three for
// the items and one for the focus.
std::vector<std::string> CHeadlessDialog::Describe() const {
    const CDialogState& state = State();
    std::vector<std::string> out;
    for (const CControlState& c : state.Controls()) {
        out.push_back(ControlLine(state, c));
        for (std::size_t i = 0; i < c.items.size(); ++i) {
            std::string line = "    line " + std::to_string(i) + " " + QuoteText(c.items[i]);
            // itemColors may be shorter than items, so the index is checked before the entry is
            // read; an item without a colour gets no colour part.
            if (i < c.itemColors.size() && c.itemColors[i])
                line += " color " + ColorText(*c.itemColors[i]);
            out.push_back(line);
        }
    }
    std::string focus = "  focus " + std::to_string(state.Focus());
    // The focus id may match no control, and then only the number is written. The selection is
    // added for plain edit controls, not for a combo box's edit field.
    if (const CControlState* f = state.Find(state.Focus()); f && f->kind == CtrlKind::Edit)
        focus += " selected " + QuoteText(state.SelectedText(f->id));
    out.push_back(focus);
    return out;
}

std::vector<std::string> CHeadlessDialog::Texts() const {
    std::vector<std::string> out;
    // IDC_STATIC is the common id of labels that a program does not address, so this keeps the
    // statics with an id of their own, hidden ones included.
    for (const CControlState& c : State().Controls())
        if (c.kind == CtrlKind::Static && c.id != IDC_STATIC) out.push_back(c.text);
    return out;
}

// Only the outcome is recorded; the state of the controls is not touched here.
void CHeadlessDialog::EndDialog(int result) {
    m_open = false;
    m_result = result;
}

}  // namespace tebo
