// The desktop host: message boxes, dialogs, file dialogs, the settings store and the main
// window on Qt Widgets. Constructing it installs it as the program's host.
#pragma once
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/beep_gate.h"
#include "platform/host.h"

class QWidget;

namespace tebo {

class CQtDialog;
class CQtMainWindow;
class CQtProfile;
class CQtViewWindow;

class CQtHost : public IHost {
  public:
    CQtHost();
    ~CQtHost() override;
    CQtHost(const CQtHost&) = delete;
    CQtHost& operator=(const CQtHost&) = delete;

    int MessageBox(const std::string& text, const std::string& caption, unsigned type,
                   CDialog* owner) override;
    int DoModal(CDialog& dialog) override;
    int DoModalSheet(CPropertySheet& sheet) override;
    void CreateModeless(CDialog& dialog) override;
    void DestroyModeless(CDialog& dialog) override;
    bool FileDialog(const CFileDialogRequest& request, std::string& path) override;
    bool CanPrint() const override { return true; }
    // Qt's print dialog, or its print preview, for the source's page.
    void PrintPage(IPageSource& source, bool preview) override;
    void MessageBeep() override;
    CProfile& Profile() override;
    IFrameWindow* CreateFrameWindow(CFrameWnd& frame) override;
    IViewWindow* CreateViewWindow(CView& view) override;
    std::string ProgramFolder() override;
    bool OpenInViewer(const std::string& path) override;

    CQtMainWindow* MainWindow() const { return m_mainWindow.get(); }
    CQtViewWindow* ViewWindow() const { return m_viewWindow; }
    // The modeless dialog shown for a dialog object, or null.
    CQtDialog* ModelessWindow(const CDialog& dialog) const;

    // "Name (*.ext)|*.ext|All Files (*.*)|*.*||" as Qt's name filters.
    static QStringList NameFilters(const std::string& filter);

  private:
    QWidget* OwnerWidget(const CDialog* owner) const;

    std::unique_ptr<CQtProfile> m_profile;
    std::unique_ptr<CQtMainWindow> m_mainWindow;
    CQtViewWindow* m_viewWindow = nullptr;
    std::unique_ptr<CQtViewWindow> m_ownViewWindow;  // when there is no main window
    std::vector<std::unique_ptr<CQtDialog>> m_modeless;
    CBeepGate m_beeps;  // beeps closer together than one sound lasts make one sound
    IHost* m_previous = nullptr;
};

}  // namespace tebo
