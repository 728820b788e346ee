// The program killed after an edit with the backup setting on: the next run offers the
// recovery file and restores the board and the drill table as they were.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/scratch_folder.h"

namespace tebo {
namespace {

namespace fs = std::filesystem;

class KilledRun : public ::testing::Test {
  protected:
    std::string Path(const std::string& name) const { return m_scratch.Path(name); }
    void Write(const std::string& name, const std::string& bytes) const {
        m_scratch.Write(name, bytes);
    }
    std::string Read(const std::string& name) const { return m_scratch.Read(name); }
    std::vector<std::string> StateFiles() const {
        std::vector<std::string> out;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(Path("state/tebo"), ec))
            out.push_back(e.path().filename().string());
        return out;
    }
    // Starts tebo-script on a script of the test's folder, its transcript into out.
    pid_t Run(const std::string& script, const std::string& out) const {
        const std::string program = TEBO_SCRIPT_PROGRAM;
        const std::string scriptPath = Path(script);
        const std::string outPath = Path(out);
        const std::string state = Path("state");
        const pid_t child = ::fork();
        if (child == 0) {
            const int fd = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd < 0) ::_exit(127);
            ::dup2(fd, 1);
            ::setenv("XDG_STATE_HOME", state.c_str(), 1);
            ::execl(program.c_str(), program.c_str(), "--view", "1000x700", scriptPath.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        return child;
    }
    static int Wait(pid_t child) {
        int status = 0;
        ::waitpid(child, &status, 0);
        return status;
    }
    // The lines of a transcript from the one starting with "board" to the last hole line.
    static std::vector<std::string> Board(const std::string& transcript) {
        std::vector<std::string> lines;
        std::istringstream in(transcript);
        std::string line;
        bool inBoard = false;
        while (std::getline(in, line)) {
            if (line.rfind("board ", 0) == 0)
                inBoard = true;
            else if (inBoard && line.rfind("set ", 0) != 0 && line.rfind("  ", 0) != 0)
                break;
            if (inBoard) lines.push_back(line);
        }
        return lines;
    }

    test::ScratchFolder m_scratch{"tebo-killed"};
};

TEST_F(KilledRun, NextRunRestoresTheBoardByteForByte) {
    Write("deska.drl",
          "T1\r\nX00000Y00000\r\nX09600Y07600\r\nX02000Y02000\r\nT2\r\n"
          "X05000Y04000\r\nX05100Y04000\r\n");
    Write("deska.dri", "T1C32\r\nT2C20\r\n");
    ASSERT_EQ(::mkfifo(Path("wait").c_str(), 0600), 0);
    // Two holes selected by a band, the drill table read, one edit; then the program waits
    // on the pipe until it is killed.
    Write("first.tebo",
          "setting autoBackup 1\n"
          "start\n"
          "command 57601\n"
          "file deska.drl\n"
          "dialog 171\n"
          "  ok\n"
          "command 32771\n"
          "file deska.dri\n"
          "mouse down 520 380\n"
          "mouse up 470 340\n"
          "command 32780\n"
          "print board\n"
          "print drills\n"
          "print file wait\n");
    const pid_t first = Run("first.tebo", "first.txt");
    ASSERT_GT(first, 0);
    // The board is printed once the edit is done; the recovery file follows within a second.
    const auto start = std::chrono::steady_clock::now();
    bool written = false;
    while (!written && std::chrono::steady_clock::now() - start < std::chrono::seconds(60)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const std::string out = Read("first.txt");
        bool recovery = false;
        for (const std::string& f : StateFiles())
            if (f.size() > 9 && f.substr(f.size() - 9) == ".recovery") recovery = true;
        written = recovery && out.find("T2 200") != std::string::npos;
    }
    ASSERT_TRUE(written) << Read("first.txt");
    ASSERT_EQ(::kill(first, SIGKILL), 0);
    const int killed = Wait(first);
    ASSERT_TRUE(WIFSIGNALED(killed) && WTERMSIG(killed) == SIGKILL);
    const std::string before = Read("first.txt");
    const std::vector<std::string> board = Board(before);
    ASSERT_EQ(board.size(), 8u) << before;
    EXPECT_NE(before.find("  4000 5000 S"), std::string::npos) << before;  // swapped, selected
    EXPECT_EQ(StateFiles().size(), 2u);  // the recovery file and the dead run's lock

    Write("second.tebo",
          "start\n"
          "message Yes\n"
          "print board\n"
          "print drills\n"
          "print doc\n"
          "command 57603\n"
          "exit\n");
    const int status = Wait(Run("second.tebo", "second.txt"));
    const std::string after = Read("second.txt");
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << after;
    // The transcript names the files relative to the script's folder.
    EXPECT_NE(after.find("caption \"Untitled - Revuvera\"\n"
                         "message question YesNo \"Obnovit neuložená data souboru deska.drl z "),
              std::string::npos)
        << after;
    EXPECT_EQ(Board(after), board);
    EXPECT_NE(after.find("T1 320\nT2 200\n"), std::string::npos) << after;
    EXPECT_NE(after.find("caption \"deska.drl - Revuvera\""), std::string::npos) << after;
    // Saved where it came from, swapped; the program ended with nothing left behind.
    EXPECT_EQ(Read("deska.drl"),
              "T1\r\nX00000Y00000\r\nX07600Y09600\r\nX02000Y02000\r\nT2\r\n"
              "X04000Y05000\r\nX04000Y05100\r\n");
    EXPECT_TRUE(StateFiles().empty());
}

}  // namespace
}  // namespace tebo
