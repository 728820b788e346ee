// A property sheet on the screen: a tab a page, the page windows built from their templates
// in a stack below the tabs, and OK and Cancel for the sheet. The core's sheet decides which
// page may come to the front; a refused tab click leaves the tab where it was.
#pragma once
#include <QDialog>
#include <vector>

#include "platform/property_sheet.h"

class QPushButton;
class QStackedWidget;
class QTabBar;

namespace tebo {

class CQtDialog;

class CQtSheet : public QDialog, public ISheetWindow {
    Q_OBJECT
  public:
    CQtSheet(CPropertySheet& sheet, QWidget* parent);
    ~CQtSheet() override;

    // Runs the sheet modally on the page chosen first; IDOK or IDCANCEL.
    int RunModal();
    QTabBar* TabBar() const { return m_tabs; }
    // The window of a page (built at once, initialised when first shown).
    CQtDialog* PageWindow(int index) const { return m_pages[index]; }

    // ISheetWindow
    void CreatePage(int index) override;
    void ShowPage(int index) override;
    void EndSheet(int result) override;

  public slots:
    void accept() override;
    void reject() override;

  private:
    CPropertySheet& m_sheet;
    QTabBar* m_tabs = nullptr;
    QStackedWidget* m_stack = nullptr;
    std::vector<CQtDialog*> m_pages;
    bool m_updating = false;
    bool m_ended = false;
    int m_result = 2;
};

}  // namespace tebo
