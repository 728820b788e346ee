// A dialog window without a screen: the state of its controls is all there is, and a script
// (or a test) drives it by control id, as the operator would with the mouse and keyboard.
#pragma once
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/dialog_state_window.h"
#include "platform/message_box.h"

namespace tebo {

class CHeadlessDialog : public CStateDialogWindow {
  public:
    explicit CHeadlessDialog(CDialog& dialog) : CStateDialogWindow(dialog) {}

    bool IsOpen() const { return m_open; }
    int Result() const { return m_result; }
    const std::string& Caption() const { return State().Caption(); }
    // Attaches the dialog and runs its initialisation.
    void Open() { Initialise(); }

    // Replaces an edit field's whole text as typing it would; false when it is refused.
    bool Set(int id, const std::string& text) { return Type(id, text) == TypeResult::Typed; }
    void Close();  // the close box or Escape
    // Every control: id, kind, text or state, list lines, focus and its selected text.
    std::vector<std::string> Describe() const;
    // The texts of its labels set at run time (for the end of a progress display).
    std::vector<std::string> Texts() const;

    // IDialogWindow
    void UpdateWindow() override {}
    void EndDialog(int result) override;

  protected:
    void ShowChange(int, DialogChange, int) override {}

  private:
    bool m_open = true;
    int m_result = IDCANCEL;
};

// Why the operator's text did not go into a control, for a transcript.
const char* TypeRefusal(TypeResult result);

}  // namespace tebo
