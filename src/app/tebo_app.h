// The application object: start-up, exit, the file modes, the open commands and About.
#pragma once
#include <string>

#include "platform/win_app.h"

namespace tebo {

class CTeboView;

class CTeboApp : public CWinApp {
  public:
    CTeboApp();
    ~CTeboApp() override;

    CTeboView* m_pView = nullptr;  // the board view, once start-up has made it

    // The file named on the command line (empty: none).
    void SetCommandLineFile(const std::string& file) { m_commandLineFile = file; }
    bool InitInstance() override;
    int ExitInstance() override;

    // Open drill data (57601), open a drill table (32771), About (57664).
    void OnOpenData();
    void OnOpenDrillTable();
    void OnAppAbout();
    // The drill table named after the main window's caption; empty when none can be formed.
    std::string MakeDrillTableName() const;

  private:
    // Where a drill table named after the data is looked for.
    std::string DrillTableFolder() const;

    std::string m_commandLineFile;
};

// The running application object, or null.
CTeboApp* TheTeboApp();

}  // namespace tebo
