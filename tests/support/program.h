// The whole program on the headless host, for tests that act as the operator does.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/tebo_app.h"
#include "document/tebo_doc.h"
#include "hosts/script/headless_host.h"
#include "model/settings.h"
#include "platform/frame_wnd.h"
#include "support/scratch_folder.h"
#include "support/transcript.h"

namespace tebo::test {

class Program {
  public:
    Program() { AppSettings() = CSettings{}; }
    ~Program() { m_app.reset(); }

    // Starts the program, with a file named on the command line or none.
    bool Start(const std::string& file = "") {
        m_app = std::make_unique<CTeboApp>();
        m_app->SetCurrentFolder(m_dir.Folder());
        m_app->SetCommandLineFile(file.empty() ? file : Path(file));
        return m_app->InitInstance();
    }

    CHeadlessHost& Host() { return m_host; }
    CTeboApp& App() { return *m_app; }
    CTeboDoc& Doc() { return *TheDocument(); }
    std::string Caption() { return m_app->GetMainWnd()->GetWindowText(); }

    std::string Path(const std::string& name) const { return m_dir.Path(name); }
    std::string Write(const std::string& name, const std::string& bytes) const {
        return m_dir.Write(name, bytes);
    }
    std::string Read(const std::string& name) const { return m_dir.Read(name); }
    bool Exists(const std::string& name) const { return std::filesystem::exists(Path(name)); }

    // Opens drill data with the Open command, typing the coefficient into its dialog.
    void OpenData(const std::string& name, const std::string& coefficient = "1") {
        m_host.QueueFileAnswer(Path(name));
        m_host.QueueDialog(171, [coefficient](CHeadlessDialog& d) {
            d.Set(1149, coefficient);
            d.Click(1);
        });
        m_app->DoCommand(57601);
    }

    // Opens a drill table with the drill-table open command.
    void OpenDrills(const std::string& name) {
        m_host.QueueFileAnswer(Path(name));
        m_app->DoCommand(32771);
    }

    // The transcript lines that are message boxes.
    std::vector<std::string> Messages() const { return test::MessageLines(m_host.Transcript()); }

  private:
    ScratchFolder m_dir{"tebo-test"};
    CHeadlessHost m_host;  // outlives the application
    std::unique_ptr<CTeboApp> m_app;
};

}  // namespace tebo::test
