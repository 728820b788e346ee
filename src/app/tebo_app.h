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

    int m_fileMode = 0;            // what the next framework load or save means
    CTeboView* m_pView = nullptr;  // the board view, registered by the view itself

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
