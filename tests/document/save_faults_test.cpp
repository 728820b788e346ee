// Saving onto what may not be replaced: the old file stays, the operator is told, and the
// document keeps its changes; saving through a symbolic link writes the file it names.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/message_box.h"
#include "support/program.h"

namespace tebo {
namespace {

namespace fs = std::filesystem;
using test::Program;

const char* const kBoard = "T1\r\nX100Y200\r\nX300Y400\r\n";
const char* const kSaved = "T1\r\nX00100Y00200\r\nX00300Y00400\r\n";

std::string Refusal(const std::string& path) {
    return "message exclamation OK \"Soubor " + path + " nelze uložit.\" -> OK";
}

std::set<std::string> Names(const Program& p) {
    std::set<std::string> out;
    for (const fs::directory_entry& e : fs::directory_iterator(fs::path(p.Path(""))))
        out.insert(e.path().filename().string());
    return out;
}

TEST(SaveFaults, SaveAsOntoWhatMayNotBeReplacedKeepsItAndTheChanges) {
    struct Case {
        const char* what;
        const char* name;
    } cases[] = {
        {"read-only file", "readonly.drl"}, {"link to a read-only file", "readonly-link.drl"},
        {"link to /dev/full", "full.drl"},  {"named pipe", "pipe.drl"},
        {"folder", "folder.drl"},
    };
    for (const Case& c : cases) {
        Program p;
        p.Write("a.drl", kBoard);
        p.Write("readonly.drl", "old");
        fs::permissions(p.Path("readonly.drl"),
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        fs::create_symlink("readonly.drl", p.Path("readonly-link.drl"));
        fs::create_symlink("/dev/full", p.Path("full.drl"));
        ASSERT_EQ(::mkfifo(p.Path("pipe.drl").c_str(), 0644), 0);
        fs::create_directories(p.Path("folder.drl"));
        const std::set<std::string> before = Names(p);
        ASSERT_TRUE(p.Start());
        p.OpenData("a.drl");
        p.Doc().m_dataModified = 1;
        p.Doc().SetModifiedFlag(true);
        p.Host().QueueFileAnswer(p.Path(c.name));
        EXPECT_FALSE(p.Doc().OnFileSaveAs()) << c.what;
        EXPECT_EQ(p.Messages().back(), Refusal(p.Path(c.name))) << c.what;
        EXPECT_EQ(p.Doc().m_dataModified, 1) << c.what;
        EXPECT_TRUE(p.Doc().IsModified()) << c.what;
        EXPECT_EQ(p.Doc().m_dataPath, p.Path("a.drl")) << c.what;
        EXPECT_EQ(p.Read("readonly.drl"), "old") << c.what;
        EXPECT_TRUE(fs::is_symlink(p.Path("full.drl"))) << c.what;
        EXPECT_TRUE(fs::is_character_file("/dev/full")) << c.what;
        EXPECT_TRUE(fs::is_fifo(p.Path("pipe.drl"))) << c.what;
        EXPECT_EQ(Names(p), before) << c.what;  // no temporary file is left behind
    }
}

TEST(SaveFaults, SaveThroughALinkWritesTheFileItNames) {
    Program p;
    fs::create_directories(p.Path("boards"));
    p.Write("boards/deska.drl", kBoard);
    fs::create_symlink("boards/deska.drl", p.Path("deska.drl"));
    ASSERT_TRUE(p.Start());
    p.OpenData("deska.drl");
    p.Doc().m_pPcb->GetHead()->GetHead()->m_x = 7;
    p.Doc().m_dataModified = 1;
    ASSERT_TRUE(p.App().DoCommand(57603));  // Save: no file dialog, the file is there
    EXPECT_TRUE(fs::is_symlink(p.Path("deska.drl")));
    EXPECT_EQ(p.Read("boards/deska.drl"), "T1\r\nX00007Y00200\r\nX00300Y00400\r\n");
    EXPECT_EQ(p.Doc().m_dataModified, 0);
    EXPECT_FALSE(p.Host().HadError());
    EXPECT_EQ(Names(p), (std::set<std::string>{"boards", "deska.drl"}));
}

TEST(SaveFaults, SaveAsOntoAFileWithTheOldTemporaryNameLinkedElsewhereLeavesThatFile) {
    Program p;
    p.Write("a.drl", kBoard);
    p.Write("victim", "mine");
    fs::create_symlink(p.Path("victim"), p.Path("b.drl.tebo-save"));
    ASSERT_TRUE(p.Start());
    p.OpenData("a.drl");
    p.Host().QueueFileAnswer(p.Path("b.drl"));
    ASSERT_TRUE(p.Doc().OnFileSaveAs());
    EXPECT_EQ(p.Read("b.drl"), kSaved);
    EXPECT_EQ(p.Read("victim"), "mine");
    EXPECT_FALSE(fs::is_symlink(p.Path("b.drl")));
}

}  // namespace
}  // namespace tebo
