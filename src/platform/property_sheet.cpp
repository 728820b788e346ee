/*
 * Runs a sheet's pages for the host. A window must be attached before Open, since Activate does
 * nothing without one. m_shown runs parallel to m_pages and records which pages have had their
 * window created; OK and Cancel reach only those. Changing page and OK first need the consent of
 * the page on show through OnKillActive; Cancel does not ask.
 */
#include "platform/property_sheet.h"

#include "platform/host.h"
#include "platform/message_box.h"
#include "platform/string_table.h"
#include "platform/win_app.h"

namespace tebo {

bool CPropertyPage::OnSetActive() {
    return true;
}

bool CPropertyPage::OnKillActive() {
    return UpdateData(true);
}

CPropertySheet::CPropertySheet(int captionId, CDialog* parent, int selectPage)
    : m_captionId(captionId), m_pParent(parent), m_startPage(selectPage) {}

void CPropertySheet::AddPage(CPropertyPage* page) {
    page->m_pSheet = this;
    m_pages.push_back(page);
    m_shown.push_back(false);
}

CPropertyPage* CPropertySheet::GetPage(int index) const {
    return index >= 0 && index < GetPageCount() ? m_pages[index] : nullptr;
}

int CPropertySheet::FindPage(int templateId) const {
    for (int i = 0; i < GetPageCount(); ++i)
        if (m_pages[i]->TemplateId() == templateId) return i;
    return -1;
}

std::string CPropertySheet::Caption() const {
    return std::string(LoadString(m_captionId));
}

int CPropertySheet::DoModal() {
    IHost* host = AfxGetHost();
    const int result = host && !m_pages.empty() ? host->DoModalSheet(*this) : IDCANCEL;
    if (CWinApp* app = AfxGetApp()) app->CommandStateChanged();
    return result;
}

void CPropertySheet::Detach() {
    for (CPropertyPage* page : m_pages) page->Detach();
    m_pWnd = nullptr;
    m_active = -1;
    // Forgotten, so that the next run creates the page windows anew.
    m_shown.assign(m_pages.size(), false);
}

void CPropertySheet::Open() {
    // A start page out of range becomes page 0, which must exist: DoModal answers IDCANCEL for an
    // empty sheet without calling the host.
    Activate(GetPage(m_startPage) ? m_startPage : 0);
}

void CPropertySheet::Activate(int index) {
    if (!m_pWnd) return;
    if (!m_shown[index]) {
        // Marked before CreatePage, so that a page change made while the page initialises cannot
        // create it twice.
        m_shown[index] = true;
        m_pWnd->CreatePage(index);
    }
    m_active = index;
    m_pWnd->ShowPage(index);
    m_pages[index]->OnSetActive();
}

bool CPropertySheet::SetActivePage(int index) {
    if (!GetPage(index)) return false;
    if (index == m_active) return true;
    if (CPropertyPage* page = GetActivePage(); page && !page->OnKillActive()) return false;
    Activate(index);
    return true;
}

bool CPropertySheet::WasShown(int index) const {
    return index >= 0 && index < GetPageCount() && m_shown[index];
}

bool CPropertySheet::PressOK() {
    // Asking the page on show is enough: SetActivePage left the others only after their own
    // OnKillActive.
    if (CPropertyPage* page = GetActivePage(); page && !page->OnKillActive()) return false;
    for (int i = 0; i < GetPageCount(); ++i)
        if (m_shown[i]) m_pages[i]->OnOK();
    if (m_pWnd) m_pWnd->EndSheet(IDOK);
    return true;
}

void CPropertySheet::PressCancel() {
    for (int i = 0; i < GetPageCount(); ++i)
        if (m_shown[i]) m_pages[i]->OnCancel();
    if (m_pWnd) m_pWnd->EndSheet(IDCANCEL);
}

}  // namespace tebo
