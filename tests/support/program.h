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
#include "support/transcript.h"

namespace tebo::test {

class Program {
  public:
    Program() {
        AppSettings() = CSettings{};
        static int counter = 0;
        m_dir = std::filesystem::temp_directory_path() /
                ("tebo-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    ~Program() {
        m_app.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }

    // Starts the program, with a file named on the command line or none.
    bool Start(const std::string& file = "") {
        m_app = std::make_unique<CTeboApp>();
        m_app->SetCurrentFolder(m_dir.string());
        m_app->SetCommandLineFile(file.empty() ? file : Path(file));
        return m_app->InitInstance();
    }

    CHeadlessHost& Host() { return m_host; }
    CTeboApp& App() { return *m_app; }
    CTeboDoc& Doc() { return *TheDocument(); }
    std::string Caption() { return m_app->GetMainWnd()->GetWindowText(); }

    std::string Path(const std::string& name) const { return (m_dir / name).string(); }
    std::string Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
        return Path(name);
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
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
    std::filesystem::path m_dir;
    CHeadlessHost m_host;  // outlives the application
    std::unique_ptr<CTeboApp> m_app;
};

}  // namespace tebo::test
