/*
 * Runs a dialog's life cycle and moves data between its members and its controls. OnInitDialog
 * fills the controls through UpdateData(false); OnOK reads them back through UpdateData(true) and
 * closes only when that succeeds. Each pass makes one CDataExchange and hands it to
 * DoDataExchange, where an override calls the DDX and DDV functions in turn. They share its
 * m_bFailed flag, so the first failure stops the later ones. Controls can be reached only while a
 * window is attached.
 */
#include "platform/dialog.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>

#include "platform/dialog_state.h"
#include "platform/format.h"
#include "platform/framework_ids.h"
#include "platform/host.h"
#include "platform/message_box.h"
#include "platform/static_ctrl.h"
#include "platform/string_table.h"
#include "platform/win_app.h"

namespace tebo {

CDialog::CDialog(int templateId, CDialog* parent) : m_templateId(templateId), m_pParent(parent) {}

CDialog::CDialog(const CDialogTemplate& t, CDialog* parent)
    : m_templateId(t.id), m_pTemplate(&t), m_pParent(parent) {}

CDialog::~CDialog() {
    // The controls are not owned and may outlive the dialog, so their back pointers are cleared
    // here.
    for (CStatic* c : m_controls) c->m_pParent = nullptr;
}

void CDialog::AddControl(CStatic* control) {
    m_controls.push_back(control);
}

void CDialog::RemoveControl(CStatic* control) {
    std::erase(m_controls, control);
}

CStatic* CDialog::FindControl(int id) const {
    for (CStatic* c : m_controls)
        if (c->GetDlgCtrlID() == id) return c;
    return nullptr;
}

void CDialog::Notify(int id, int code) {
    if (CStatic* c = FindControl(id)) {
        if (code == STN_CLICKED)
            c->OnLButtonDown();
        else if (code == STN_DBLCLK)
            c->OnLButtonDblClk();
    }
    OnCommand(id, code);
}

const CDialogTemplate& CDialog::Template() const {
    // Static because the function returns a reference, which must stay valid when no template is
    // found.
    static const CDialogTemplate kEmpty{0, "", 0, 0, {}};
    const CDialogTemplate* t = m_pTemplate ? m_pTemplate : FindDialogTemplate(m_templateId);
    return t ? *t : kEmpty;
}

int CDialog::DoModal() {
    IHost* host = AfxGetHost();
    // With no host there is nobody to answer, so the result is that of a cancelled dialog.
    const int result = host ? host->DoModal(*this) : IDCANCEL;
    if (CWinApp* app = AfxGetApp()) app->CommandStateChanged();
    return result;
}

void CDialog::Create() {
    if (IHost* host = AfxGetHost()) host->CreateModeless(*this);
}

void CDialog::DestroyWindow() {
    if (IHost* host = AfxGetHost()) host->DestroyModeless(*this);
    if (CWinApp* app = AfxGetApp()) app->CommandStateChanged();
}

bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CDialog::OnOK() {
    // A field that fails to parse or validate keeps the dialog open. So does a missing window,
    // since UpdateData then returns false.
    if (!UpdateData(true)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::OnCommand(int id, int code) {
    if (code != BN_CLICKED) return;
    if (id == IDOK)
        OnOK();
    else if (id == IDCANCEL)
        OnCancel();
}

bool CDialog::UpdateData(bool saveAndValidate) {
    if (!m_pWnd) return false;
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    return !dx.m_bFailed;
}

void CDialog::EndDialog(int result) {
    if (m_pWnd) m_pWnd->EndDialog(result);
}

void CDialog::DoDataExchange(CDataExchange*) {}

int CDialog::MessageBox(const std::string& text, const std::string& caption, unsigned type) {
    return MessageBoxOwned(text, caption, type, this);
}

void CDialog::GotoEditCtrl(int id) {
    if (!m_pWnd) return;
    m_pWnd->SetFocus(id);
    m_pWnd->SetSel(id, 0, -1);
}

std::string CDialog::GetDlgItemText(int id) const {
    return m_pWnd ? m_pWnd->GetItemText(id) : "";
}

void CDialog::SetDlgItemText(int id, const std::string& text) {
    if (m_pWnd) m_pWnd->SetItemText(id, text);
}

// Recording the control before its value is read is what lets Fail return the focus to it.
void CDataExchange::PrepareCtrl(int id) {
    m_idLastControl = id;
    m_bEditLastControl = false;
}

void CDataExchange::PrepareEditCtrl(int id) {
    m_idLastControl = id;
    m_bEditLastControl = true;
}

void CDataExchange::Fail() {
    m_bFailed = true;
    // While the controls are being filled only the flag is set; the focus moves when reading back,
    // where the operator has a field to correct.
    if (!m_bSaveAndValidate || !m_pDlgWnd->Window()) return;
    if (m_bEditLastControl)
        m_pDlgWnd->GotoEditCtrl(m_idLastControl);
    else
        m_pDlgWnd->Window()->SetFocus(m_idLastControl);
}

namespace {

IDialogWindow* Wnd(CDataExchange* pDX) {
    return pDX->m_pDlgWnd->Window();
}

// An integer as the framework reads it from an edit box: optional blanks, an optional sign
// (only for signed values), digits, nothing after them.
bool ParseWholeText(const std::string& text, bool allowSign, long long& out) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (!allowSign) return false;
        negative = text[i] == '-';
        ++i;
    }
    // Empty text, blanks alone or a lone sign have no digit and are refused.
    if (i >= text.size()) return false;
    long long v = 0;
    for (; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (!std::isdigit(c)) return false;
        v = v * 10 + (c - '0');
        // Checked after each digit, so v stays within 32 unsigned bits and the next multiplication
        // by ten cannot overflow. 4294967295 passes and 4294967296 is refused, whatever the sign;
        // a signed caller narrows the range itself.
        if (v > 4294967295LL) return false;
    }
    out = negative ? -v : v;
    return true;
}

}  // namespace

void DDX_Text(CDataExchange* pDX, int id, std::string& value) {
    if (pDX->m_bFailed || !Wnd(pDX)) return;
    pDX->PrepareEditCtrl(id);
    if (pDX->m_bSaveAndValidate)
        value = Wnd(pDX)->GetItemText(id);
    else
        Wnd(pDX)->SetItemText(id, value);
}

void DDX_Text(CDataExchange* pDX, int id, std::int32_t& value) {
    if (pDX->m_bFailed || !Wnd(pDX)) return;
    pDX->PrepareEditCtrl(id);
    if (!pDX->m_bSaveAndValidate) {
        Wnd(pDX)->SetItemText(id, Format("%d", value));
        return;
    }
    long long v = 0;
    // The parser accepts magnitudes up to 4294967295, so 3000000000 gets through it and is stopped
    // by the INT_MAX test. The member keeps its old value on failure.
    if (!ParseWholeText(Wnd(pDX)->GetItemText(id), true, v) || v < INT_MIN || v > INT_MAX) {
        AfxMessageBox(AFX_IDP_PARSE_INT, MB_ICONEXCLAMATION | MB_OK);
        pDX->Fail();
        return;
    }
    value = static_cast<std::int32_t>(v);
}

void DDX_TextAtoi(CDataExchange* pDX, int id, std::string& text, std::int32_t& value) {
    if (pDX->m_bFailed || !Wnd(pDX)) return;
    pDX->PrepareEditCtrl(id);
    if (!pDX->m_bSaveAndValidate) {
        Wnd(pDX)->SetItemText(id, text);
        return;
    }
    // The text is stored before the check, so a refused number still replaces text while value
    // stays as it was.
    text = Wnd(pDX)->GetItemText(id);
    int v = 0;
    if (!ParseAtoiInRange(text, v)) {
        AfxMessageBox(AFX_IDP_PARSE_INT, MB_ICONEXCLAMATION | MB_OK);
        pDX->Fail();
        return;
    }
    value = v;
}

void DDX_Text(CDataExchange* pDX, int id, std::uint32_t& value) {
    if (pDX->m_bFailed || !Wnd(pDX)) return;
    pDX->PrepareEditCtrl(id);
    if (!pDX->m_bSaveAndValidate) {
        Wnd(pDX)->SetItemText(id, Format("%u", value));
        return;
    }
    long long v = 0;
    if (!ParseWholeText(Wnd(pDX)->GetItemText(id), false, v)) {
        AfxMessageBox(AFX_IDP_PARSE_UINT, MB_ICONEXCLAMATION | MB_OK);
        pDX->Fail();
        return;
    }
    value = static_cast<std::uint32_t>(v);
}

void DDV_MinMaxUInt(CDataExchange* pDX, std::uint32_t value, std::uint32_t minVal,
                    std::uint32_t maxVal) {
    // Prepares no control of its own, so it must directly follow the DDX_Text for its value: Fail
    // returns to the last control prepared. By then the member already holds the value, even one
    // out of range. Both bounds are allowed.
    if (pDX->m_bFailed || !pDX->m_bSaveAndValidate) return;
    if (value < minVal || value > maxVal) {
        AfxMessageBox(FormatString2(LoadString(AFX_IDP_PARSE_INT_RANGE), Format("%u", minVal),
                                    Format("%u", maxVal)),
                      MB_ICONEXCLAMATION | MB_OK);
        pDX->Fail();
    }
}

void DDX_Check(CDataExchange* pDX, int id, int& value) {
    if (pDX->m_bFailed || !Wnd(pDX)) return;
    pDX->PrepareCtrl(id);
    if (pDX->m_bSaveAndValidate)
        value = Wnd(pDX)->GetCheck(id);
    else
        Wnd(pDX)->SetCheck(id, value);
}

void DDX_Radio(CDataExchange* pDX, int id, int& value) {
    if (pDX->m_bFailed || !Wnd(pDX)) return;
    pDX->PrepareCtrl(id);
    // The group's buttons from id on.
    std::vector<int> group = RadioGroup(pDX->m_pDlgWnd->Template().controls, id);
    // Buttons before id are dropped so that indexes count from it. With a group 10, 11, 12 and id
    // 11, a checked 12 gives value 1 and a checked 10 gives -1.
    group.erase(group.begin(), std::find(group.begin(), group.end(), id));
    if (pDX->m_bSaveAndValidate) value = -1;
    for (int index = 0; index < static_cast<int>(group.size()); ++index) {
        if (pDX->m_bSaveAndValidate) {
            if (Wnd(pDX)->GetCheck(group[index])) value = index;
        } else {
            // An index outside the group, such as -1, clears the buttons from id on.
            Wnd(pDX)->SetCheck(group[index], index == value ? 1 : 0);
        }
    }
}

void DDX_CBIndex(CDataExchange* pDX, int id, int& index) {
    if (pDX->m_bFailed || !Wnd(pDX)) return;
    pDX->PrepareCtrl(id);
    if (pDX->m_bSaveAndValidate)
        index = Wnd(pDX)->GetCurSel(id);
    else
        Wnd(pDX)->SetCurSel(id, index);
}

void DDX_LBIndex(CDataExchange* pDX, int id, int& index) {
    // List boxes and combo boxes share GetCurSel and SetCurSel, so one exchange serves both.
    DDX_CBIndex(pDX, id, index);
}

}  // namespace tebo
