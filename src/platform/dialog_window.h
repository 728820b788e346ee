// The window of an open dialog, as a host implements it: the core reads and writes its
// controls by id, moves the focus and closes it.
#pragma once
#include <string>

#include "platform/types.h"

namespace tebo {

class IDialogWindow {
  public:
    virtual ~IDialogWindow() = default;

    // Text of an edit box, a static text, a button, or a combo box's edit field.
    virtual std::string GetItemText(int id) const = 0;
    virtual void SetItemText(int id, const std::string& text) = 0;
    // The most characters the operator can type into an edit field (0: no limit).
    virtual void LimitText(int id, int limit) = 0;
    // Whether typing into that edit field stops where its text would be wider than the field
    // (an edit marked ES_NOHSCROLL, in a host that draws text in a font). A host that does
    // not leaves the width to a character limit.
    virtual bool KeepsTextInWidth(int) const { return false; }

    // Check boxes and radio buttons: 0 or 1.
    virtual int GetCheck(int id) const = 0;
    virtual void SetCheck(int id, int state) = 0;

    // List boxes and the lists of combo boxes. A sorted list inserts in order.
    virtual void ResetContent(int id) = 0;
    virtual int AddString(int id, const std::string& text) = 0;  // the index of the new line
    virtual int GetCount(int id) const = 0;
    virtual std::string GetLBText(int id, int index) const = 0;
    // The first line after start (-1: from the top, then around) that begins with prefix
    // (exact: that is text), letter case ignored; -1 when there is none.
    virtual int FindString(int id, int start, const std::string& prefix) const = 0;
    virtual int FindStringExact(int id, int start, const std::string& text) const = 0;
    virtual int GetCurSel(int id) const = 0;  // -1 when nothing is selected
    // Selects a line (-1 clears); a combo box's edit field then shows it.
    virtual void SetCurSel(int id, int index) = 0;
    virtual int GetTopIndex(int id) const = 0;
    virtual void SetTopIndex(int id, int index) = 0;

    // Focus and the selection of an edit box's text (end -1: to the end). A disabled,
    // hidden or unknown control does not take the focus.
    virtual void SetFocus(int id) = 0;
    virtual int GetFocus() const = 0;
    virtual void SetSel(int id, int start, int end) = 0;

    virtual void EnableItem(int id, bool enable) = 0;
    virtual bool IsItemEnabled(int id) const = 0;
    // Shows or hides a control; a hidden control keeps its state.
    virtual void ShowItem(int id, bool show) = 0;
    virtual bool IsItemShown(int id) const = 0;

    // The colour a custom control (a colour swatch, a preview) is filled with; 0 (black)
    // until one is given.
    virtual void SetItemColor(int id, COLORREF color) = 0;
    virtual COLORREF GetItemColor(int id) const = 0;
    // A colour mark beside line index of a list box.
    virtual void SetLineColor(int id, int index, COLORREF color) = 0;

    // Progress bars.
    virtual void SetRange(int id, int lower, int upper) = 0;
    virtual void SetPos(int id, int pos) = 0;

    virtual void SetCaption(const std::string& caption) = 0;
    virtual std::string GetCaption() const = 0;
    // Shows what changed at once (modeless dialogs updated during long work).
    virtual void UpdateWindow() = 0;
    // Lets a modeless dialog take the operator's clicks while the program works without
    // returning to its message loop; the rest of the program takes no input meanwhile.
    virtual void ProcessInput() {}
    // Ends a modal dialog with that result.
    virtual void EndDialog(int result) = 0;
};

}  // namespace tebo
