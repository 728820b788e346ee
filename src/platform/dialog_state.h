// The state of a dialog's controls, kept apart from any window: built from the dialog's
// template, changed by the program and by the operator, and read by both hosts (the scripted
// host prints it, the Qt host mirrors it into widgets). Every rule of the controls lives here
// once: sorted lists, finding lines, which controls take the focus, radio groups, typing.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialog_template.h"
#include "platform/types.h"

namespace tebo {

struct CControlState {
    CtrlKind kind = CtrlKind::Static;
    int id = 0;
    unsigned style = 0;
    std::string text;  // as given, '&' included; a combo box's edit field
    int check = 0;
    std::vector<std::string> items;  // the lines of a list or combo box
    int curSel = -1;
    int topIndex = 0;
    bool enabled = true;
    bool shown = true;
    int selStart = 0, selEnd = 0;  // selected text of an edit field (end -1: to the end)
    int rangeLo = 0, rangeHi = 100, pos = 0;
    int limit = 0;                  // characters the operator can type; 0: no limit
    std::optional<COLORREF> color;  // the colour of a custom control, once given
    // The colour mark of each line of a list, where one was given (as long as items, or empty).
    std::vector<std::optional<COLORREF>> itemColors;

    bool IsList() const { return kind == CtrlKind::ListBox || kind == CtrlKind::ComboBox; }
    bool IsSorted() const;
    // An edit box, or a combo box that has an edit field.
    bool HasEditField() const;
    bool IsCheckable() const { return kind == CtrlKind::CheckBox || kind == CtrlKind::RadioButton; }
};

// Controls of these kinds take the focus (when enabled and shown).
bool KindTakesFocus(CtrlKind kind);

// The radio buttons of the group that holds id, in template order: a group runs from a
// button that starts one (WS_GROUP, or the first after another kind) over the buttons that
// follow it. Empty when id is no radio button. Controls: templates or states.
template <class Controls>
std::vector<int> RadioGroup(const Controls& controls, int id) {
    std::vector<int> group;
    bool found = false;
    for (const auto& c : controls) {
        const bool starts = c.kind != CtrlKind::RadioButton || (c.style & WS_GROUP);
        if (starts) {
            if (found) break;
            group.clear();
        }
        if (c.kind != CtrlKind::RadioButton) continue;
        group.push_back(c.id);
        if (c.id == id && id != IDC_STATIC) found = true;
    }
    if (!found) group.clear();
    return group;
}

// What became of a text the operator typed.
enum class TypeResult {
    Typed,
    NoControl,    // no such control
    NotEditable,  // a control without an edit field
    Disabled,     // disabled or hidden
    ReadOnly,
    Refused,  // a character the control does not take (only digits in a digits-only edit)
};

// How the operator's text came: typed as a whole new text (all of it selected first), or as
// one keystroke or paste at the caret that turned the field's text into it.
enum class Typing {
    WholeText,
    AtCaret,
};

// The text an edit field takes when the operator types text into it: an upper-case edit
// turns letters into capitals, a length limit drops what is beyond it, a digits-only edit
// refuses a text with any other character (result Refused, out unchanged). At the caret only
// what the keystroke put in must be digits, so that a sign the program wrote stays while the
// digits beside it are edited.
TypeResult FilterTyped(const CControlState& c, std::string_view typed, std::string& out,
                       Typing how = Typing::WholeText);

// The line of items that starts with prefix (exact: that equals text), letter case ignored,
// searching from the line after start (-1: from the first) and around; -1 when none.
int FindItem(const std::vector<std::string>& items, int start, std::string_view text, bool exact);

class CDialogState {
  public:
    explicit CDialogState(const CDialogTemplate& t);

    int TemplateId() const { return m_templateId; }
    const std::string& Caption() const { return m_caption; }
    void SetCaption(const std::string& caption) { m_caption = caption; }
    const std::vector<CControlState>& Controls() const { return m_controls; }
    CControlState* Find(int id);
    const CControlState* Find(int id) const;

    // Focus. A control takes it only when it exists, is of a kind that takes it, and is
    // enabled and shown; otherwise the focus stays where it was.
    int Focus() const { return m_focus; }
    bool CanTakeFocus(int id) const;
    bool SetFocus(int id);
    // After the dialog's initialisation: a focus that can no longer be held moves on, and an
    // edit box that has it shows its whole text selected.
    void StartFocus();

    // Texts. A drop-down list without an edit field reads as its selected line.
    std::string GetItemText(int id) const;
    void SetItemText(int id, const std::string& text);
    // The operator types a new text into a field, which takes the focus even when it refuses
    // the text; a whole text taken leaves the caret at its end.
    TypeResult Type(int id, std::string_view typed, Typing how = Typing::WholeText);
    void LimitText(int id, int limit);
    void SetSel(int id, int start, int end);
    // The selected part of an edit field's text.
    std::string SelectedText(int id) const;

    // Check boxes and radio buttons.
    int GetCheck(int id) const;
    void SetCheck(int id, int state);
    // Checks a radio button and clears the others of its group.
    void CheckRadio(int id);

    // Lists.
    void ResetContent(int id);
    int AddString(int id, const std::string& text);  // the index of the new line, -1: none
    int GetCount(int id) const;
    std::string GetLBText(int id, int index) const;
    int FindString(int id, int start, std::string_view prefix) const;
    int FindStringExact(int id, int start, std::string_view text) const;
    int GetCurSel(int id) const;
    // Selects a line (-1 or a line that does not exist clears); an edit field shows it.
    void SetCurSel(int id, int index);
    int GetTopIndex(int id) const;
    void SetTopIndex(int id, int index);

    // Enabled and shown. Disabling or hiding the control with the focus moves it to the next
    // control that takes it, in template order and around; none left: nothing has it.
    void EnableItem(int id, bool enable);
    bool IsEnabled(int id) const;
    void ShowItem(int id, bool show);
    bool IsShown(int id) const;

    // The colour of a custom control (swatches, previews); other kinds have none.
    void SetItemColor(int id, COLORREF color);
    std::optional<COLORREF> GetItemColor(int id) const;
    // The colour mark shown beside line index of a list box; none until one is given.
    void SetLineColor(int id, int index, COLORREF color);
    std::optional<COLORREF> GetLineColor(int id, int index) const;

    // Progress bars.
    void SetRange(int id, int lower, int upper);
    void SetPos(int id, int pos);

  private:
    void MoveFocusOn(int from);

    int m_templateId = 0;
    std::string m_caption;
    std::vector<CControlState> m_controls;
    int m_focus = 0;
};

}  // namespace tebo
