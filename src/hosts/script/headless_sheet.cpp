/*
 * Keeps one window slot for each page, empty until CreatePage fills it, and reports no page on
 * show until ShowPage has been called.
 */
#include "hosts/script/headless_sheet.h"

namespace tebo {

CHeadlessSheet::CHeadlessSheet(CPropertySheet& sheet)
    : m_sheet(sheet), m_pages(static_cast<std::size_t>(sheet.GetPageCount())) {}

CHeadlessDialog* CHeadlessSheet::PageOnShow() const {
    return m_onShow >= 0 ? m_pages[m_onShow].get() : nullptr;
}

void CHeadlessSheet::CreatePage(int index) {
    m_pages[index] = std::make_unique<CHeadlessDialog>(*m_sheet.GetPage(index));
    m_pages[index]->Open();
}

void CHeadlessSheet::EndSheet(int result) {
    m_open = false;
    m_result = result;
}

}  // namespace tebo
