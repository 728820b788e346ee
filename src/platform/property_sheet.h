// Property sheets: a sheet of pages, each page a dialog built from its own template, shown one
// at a time behind tabs, with OK and Cancel for the whole sheet. The sheet decides which page
// is on show, when a page may be left, and what OK and Cancel do to the pages; the host only
// builds the windows and shows the page it is told.
#pragma once
#include <string>
#include <vector>

#include "platform/dialog.h"

namespace tebo {

class CPropertySheet;

// A page: a dialog whose window is built when the page is first brought to the front.
class CPropertyPage : public CDialog {
  public:
    explicit CPropertyPage(int templateId) : CDialog(templateId) {}
    explicit CPropertyPage(const CDialogTemplate& t) : CDialog(t) {}

    CPropertySheet* Sheet() const { return m_pSheet; }
    // The text of its tab: the caption of its template.
    std::string TabText() const { return std::string(Template().caption); }

    // The page comes to the front (after its initialisation the first time); default true.
    virtual bool OnSetActive();
    // The page is to be left, or the sheet closed with OK: false keeps the page on show.
    // Default: the page's data exchange.
    virtual bool OnKillActive();
    // The sheet is closed with OK or Cancel: called for every page that has been shown.
    // Default: nothing (the page's data went out in OnKillActive).
    void OnOK() override {}
    void OnCancel() override {}

  private:
    friend class CPropertySheet;
    CPropertySheet* m_pSheet = nullptr;
};

// The window of an open sheet, as a host implements it.
class ISheetWindow {
  public:
    virtual ~ISheetWindow() = default;
    // Builds the window of a page, attaches it and runs the page's initialisation.
    virtual void CreatePage(int index) = 0;
    // Shows the page's window in front, its tab chosen.
    virtual void ShowPage(int index) = 0;
    // Ends the modal sheet with that result.
    virtual void EndSheet(int result) = 0;
};

class CPropertySheet {
  public:
    // The caption is the text of a string-table id, which also names the sheet in scripts.
    explicit CPropertySheet(int captionId, CDialog* parent = nullptr, int selectPage = 0);
    virtual ~CPropertySheet() = default;
    CPropertySheet(const CPropertySheet&) = delete;
    CPropertySheet& operator=(const CPropertySheet&) = delete;

    // The pages stay the caller's.
    void AddPage(CPropertyPage* page);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage* GetPage(int index) const;
    // The index of a page built on that template, -1 when none is.
    int FindPage(int templateId) const;
    int GetActiveIndex() const { return m_active; }
    CPropertyPage* GetActivePage() const { return GetPage(m_active); }
    // Brings a page to the front, as a click on its tab does; false when the page on show
    // refuses to be left (it then stays) or there is no such page.
    bool SetActivePage(int index);

    int CaptionId() const { return m_captionId; }
    std::string Caption() const;
    CDialog* Parent() const { return m_pParent; }

    // Runs the sheet modally; IDOK or IDCANCEL.
    int DoModal();

    // Called by the host.
    void Attach(ISheetWindow* window) { m_pWnd = window; }
    void Detach();
    ISheetWindow* Window() const { return m_pWnd; }
    // The sheet opens on the page chosen first.
    void Open();
    // The sheet's OK: the page on show must let go, then every page that has been shown
    // takes its OK and the sheet ends; false when the page refused (the sheet stays open).
    bool PressOK();
    // Cancel or the close box: every page that has been shown is told and the sheet ends.
    void PressCancel();
    bool WasShown(int index) const;

  private:
    void Activate(int index);

    int m_captionId;
    CDialog* m_pParent;
    int m_startPage;
    std::vector<CPropertyPage*> m_pages;
    std::vector<bool> m_shown;
    int m_active = -1;
    ISheetWindow* m_pWnd = nullptr;
};

}  // namespace tebo
