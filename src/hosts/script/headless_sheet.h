// A property sheet without a screen: the windows of the pages shown so far, and the page on
// show, which a script (or a test) drives like a dialog.
#pragma once
#include <memory>
#include <vector>

#include "hosts/script/headless_dialog.h"
#include "platform/property_sheet.h"

namespace tebo {

class CHeadlessSheet : public ISheetWindow {
  public:
    explicit CHeadlessSheet(CPropertySheet& sheet);

    CPropertySheet& Sheet() { return m_sheet; }
    bool IsOpen() const { return m_open; }
    int Result() const { return m_result; }
    // The window of the page on show.
    CHeadlessDialog* PageOnShow() const;

    // ISheetWindow
    void CreatePage(int index) override;
    void ShowPage(int index) override { m_onShow = index; }
    void EndSheet(int result) override;

  private:
    CPropertySheet& m_sheet;
    std::vector<std::unique_ptr<CHeadlessDialog>> m_pages;
    int m_onShow = -1;
    bool m_open = true;
    int m_result = IDCANCEL;
};

}  // namespace tebo
