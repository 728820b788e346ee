// A dialog window without a screen: every control of the template holds its state in memory,
// and a script (or a test) drives it by control id, as the operator would with the mouse.
#pragma once
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/dialog_window.h"
#include "platform/message_box.h"

namespace tebo {

class CHeadlessDialog : public IDialogWindow {
  public:
    explicit CHeadlessDialog(CDialog& dialog);

    CDialog& Dialog() { return m_dialog; }
    bool IsOpen() const { return m_open; }
    int Result() const { return m_result; }
    const std::string& Caption() const { return m_caption; }
    // After the dialog's initialisation: the control with the focus takes it as a window does.
    bool StartFocus();

    // What the operator does. Each returns false when the control does not exist or does
    // not take that action.
    bool Set(int id, const std::string& text);  // replaces an edit box's whole text
    bool Check(int id, int state);
    bool Radio(int id);
    bool Select(int id, int index);
    bool Click(int id);
    bool DblClick(int id, int index = -1);
    void Close();  // the close box or Escape
    // Every control: id, kind, text or state, list lines, focus and its selected text.
    std::vector<std::string> Describe() const;
    // The texts of its labels set at run time (for the end of a progress display).
    std::vector<std::string> Texts() const;

    // IDialogWindow
    std::string GetItemText(int id) const override;
    void SetItemText(int id, const std::string& text) override;
    int GetCheck(int id) const override;
    void SetCheck(int id, int state) override;
    void ResetContent(int id) override;
    int AddString(int id, const std::string& text) override;
    int GetCount(int id) const override;
    std::string GetLBText(int id, int index) const override;
    int GetCurSel(int id) const override;
    void SetCurSel(int id, int index) override;
    int GetTopIndex(int id) const override;
    void SetTopIndex(int id, int index) override;
    void SetFocus(int id) override;
    int GetFocus() const override { return m_focus; }
    void SetSel(int id, int start, int end) override;
    void EnableItem(int id, bool enable) override;
    void SetRange(int id, int lower, int upper) override;
    void SetPos(int id, int pos) override;
    void SetCaption(const std::string& caption) override { m_caption = caption; }
    void UpdateWindow() override {}
    void EndDialog(int result) override;

  private:
    struct Control {
        CtrlKind kind = CtrlKind::Static;
        int id = 0;
        unsigned style = 0;
        std::string text;
        int check = 0;
        std::vector<std::string> items;
        int curSel = -1;
        int topIndex = 0;
        bool enabled = true;
        int selStart = 0, selEnd = 0;
        int rangeLo = 0, rangeHi = 100, pos = 0;
    };
    Control* Find(int id);
    const Control* Find(int id) const;

    CDialog& m_dialog;
    std::vector<Control> m_controls;
    std::string m_caption;
    int m_focus = 0;
    bool m_open = true;
    int m_result = IDCANCEL;
};

}  // namespace tebo
