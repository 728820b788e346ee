// The framework's static control: an object that stands for one static or custom control of
// a dialog's window (placed by the dialog's template) and hears what the operator does to it
// before its dialog does, as a control with a window procedure of its own would.
#pragma once
#include "platform/dialog_window.h"

namespace tebo {

class CDialog;

class CStatic {
  public:
    CStatic() = default;
    virtual ~CStatic();
    CStatic(const CStatic&) = delete;
    CStatic& operator=(const CStatic&) = delete;

    // Becomes the control id of parent's window; false without a parent. The object keeps
    // the control until it is destroyed, or its dialog is.
    bool SubclassDlgItem(int id, CDialog* parent);

    int GetDlgCtrlID() const { return m_id; }
    CDialog* GetParent() const { return m_pParent; }
    // The window of the dialog that holds the control; null while it has none.
    IDialogWindow* ParentWindow() const;

    // The left button went down on the control, or double-clicked it. The dialog hears of
    // it afterwards (STN_CLICKED, STN_DBLCLK), as the default handling of a static that
    // notifies tells its parent.
    virtual void OnLButtonDown() {}
    virtual void OnLButtonDblClk() {}

  private:
    friend class CDialog;
    int m_id = 0;
    CDialog* m_pParent = nullptr;
};

}  // namespace tebo
