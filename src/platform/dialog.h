// Dialogs: a dialog object holds the dialog's data and logic; its window is built by the host
// from the dialog's template. Data moves between the two by control id (DoDataExchange).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/dialog_template.h"
#include "platform/dialog_window.h"

namespace tebo {

class CDataExchange;
class CStatic;

// Notification codes handed to CDialog::OnCommand.
constexpr int BN_CLICKED = 0;
constexpr int BN_DOUBLECLICKED = 5;
constexpr int LBN_SELCHANGE = 1;
constexpr int LBN_DBLCLK = 2;
constexpr int CBN_SELCHANGE = 1;
constexpr int CBN_DBLCLK = 2;
constexpr int STN_CLICKED = 0;
constexpr int STN_DBLCLK = 1;
constexpr int EN_CHANGE = 0x0300;

class CDialog {
  public:
    explicit CDialog(int templateId, CDialog* parent = nullptr);
    // A dialog built from a template of its own rather than one of the resources (which
    // must outlive the dialog).
    explicit CDialog(const CDialogTemplate& t, CDialog* parent = nullptr);
    virtual ~CDialog();
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    // Runs the dialog modally; IDOK or IDCANCEL (or what EndDialog was given).
    int DoModal();
    // Shows the dialog modeless until DestroyWindow.
    void Create();
    void DestroyWindow();

    int TemplateId() const { return m_templateId; }
    const CDialogTemplate& Template() const;
    CDialog* Parent() const { return m_pParent; }

    // Called by the host.
    void Attach(IDialogWindow* window) { m_pWnd = window; }
    void Detach() { m_pWnd = nullptr; }
    IDialogWindow* Window() const { return m_pWnd; }
    virtual bool OnInitDialog();               // default: UpdateData(false)
    virtual void OnOK();                       // default: UpdateData(true), then EndDialog(IDOK)
    virtual void OnCancel();                   // default: EndDialog(IDCANCEL)
    virtual void OnCommand(int id, int code);  // buttons 1 and 2 reach OnOK and OnCancel
    // A notification from the window: a control object that holds the control hears of a
    // click or a double-click first, then OnCommand.
    void Notify(int id, int code);

    bool UpdateData(bool saveAndValidate = true);
    void EndDialog(int result);
    virtual void DoDataExchange(CDataExchange* pDX);

    // A message box owned by this dialog.
    int MessageBox(const std::string& text, const std::string& caption, unsigned type);

    // Focus on an edit box with its whole text selected (and scrolled into view).
    void GotoEditCtrl(int id);

    std::string GetDlgItemText(int id) const;
    void SetDlgItemText(int id, const std::string& text);

  private:
    friend class CStatic;
    void AddControl(CStatic* control);
    void RemoveControl(CStatic* control);
    CStatic* FindControl(int id) const;

    int m_templateId;
    const CDialogTemplate* m_pTemplate = nullptr;
    std::vector<CStatic*> m_controls;  // not owned
    CDialog* m_pParent;
    IDialogWindow* m_pWnd = nullptr;
};

// Data exchange between a dialog's members and its controls.
class CDataExchange {
  public:
    CDataExchange(CDialog* dlg, bool saveAndValidate)
        : m_pDlgWnd(dlg), m_bSaveAndValidate(saveAndValidate) {}

    CDialog* m_pDlgWnd;
    bool m_bSaveAndValidate;
    int m_idLastControl = 0;
    bool m_bEditLastControl = false;
    bool m_bFailed = false;

    void PrepareCtrl(int id);
    void PrepareEditCtrl(int id);
    // Marks the exchange failed and puts the focus back on the last control.
    void Fail();
};

// Each does nothing once the exchange has failed. On a value that cannot be exchanged, the
// framework's message is shown once and the exchange fails.
void DDX_Text(CDataExchange* pDX, int id, std::string& value);
void DDX_Text(CDataExchange* pDX, int id, std::int32_t& value);
void DDX_Text(CDataExchange* pDX, int id, std::uint32_t& value);
// An edit box read as atoi reads it: the leading integer of its text, 0 when there is none;
// text keeps the whole text. A number beyond int32 is refused with the framework's integer
// message rather than cut. Writing shows text.
void DDX_TextAtoi(CDataExchange* pDX, int id, std::string& text, std::int32_t& value);
void DDV_MinMaxUInt(CDataExchange* pDX, std::uint32_t value, std::uint32_t minVal,
                    std::uint32_t maxVal);
void DDX_Check(CDataExchange* pDX, int id, int& value);
// The radio group that starts at id: the index of the checked button, -1 for none.
void DDX_Radio(CDataExchange* pDX, int id, int& value);
void DDX_CBIndex(CDataExchange* pDX, int id, int& index);
void DDX_LBIndex(CDataExchange* pDX, int id, int& index);

}  // namespace tebo
