// Only regular files are read: a folder, a named pipe or a device chosen as drill data or as
// a drill table, named on the command line, or found by the automatic drill-table load, is
// refused at once with the open failure message, and the document stays as it was. So is a
// file with a line longer than any drill file has, such as a disk image chosen by mistake.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "hosts/script/quote.h"
#include "platform/file_lines.h"
#include "platform/message_box.h"
#include "support/program.h"

namespace tebo {
namespace {

using test::Program;

const char* const kBoard = "T1\r\nX100Y200\r\nX300Y400\r\nT2\r\nX00050Y00060\r\n";

enum class Kind { Folder, NamedPipe, LinkToFolder, LinkToEndlessDevice };

struct KindCase {
    Kind kind;
    const char* what;
};

const KindCase kKinds[] = {
    {Kind::Folder, "folder"},
    {Kind::NamedPipe, "named pipe"},
    {Kind::LinkToFolder, "link to a folder"},
    {Kind::LinkToEndlessDevice, "link to /dev/zero"},
};

// Makes the thing named name in the program's folder.
void Make(const Program& p, Kind kind, const std::string& name) {
    const std::string path = p.Path(name);
    switch (kind) {
        case Kind::Folder:
            std::filesystem::create_directories(path + "/inside");
            break;
        case Kind::NamedPipe:
            ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0) << path;
            break;
        case Kind::LinkToFolder:
            std::filesystem::create_directories(p.Path("elsewhere"));
            std::filesystem::create_symlink(p.Path("elsewhere"), path);
            break;
        case Kind::LinkToEndlessDevice:
            std::filesystem::create_symlink("/dev/zero", path);
            break;
    }
}

std::string Refusal(const std::string& path) {
    return "message exclamation OK \"Soubor " + path + " nelze otevřít.\" -> OK";
}

// A program showing a.drl with a drill table, both marked changed.
void StartWithBoard(Program& p) {
    p.Write("a.drl", kBoard);
    p.Write("t.dri", "T1C10\r\nT2C20\r\n");
    ASSERT_TRUE(p.Start());
    p.OpenDrills("t.dri");
    p.OpenData("a.drl");
    p.Doc().m_dataModified = 1;
    p.Doc().m_drillsModified = 1;
    p.Doc().SetModifiedFlag(true);
    p.Host().ClearTranscript();
}

void ExpectBoardAsItWas(Program& p, const std::string& what) {
    CTeboDoc& d = p.Doc();
    ASSERT_EQ(d.m_pPcb->GetCount(), 2u) << what;
    EXPECT_EQ(d.m_pPcb->GetHead()->GetCount(), 2u) << what;
    EXPECT_EQ(d.m_pDrills->GetCount(), 2u) << what;
    EXPECT_EQ(d.m_dataPath, p.Path("a.drl")) << what;
    EXPECT_EQ(d.m_drillPath, p.Path("t.dri")) << what;
    EXPECT_EQ(d.m_dataModified, 1) << what;
    EXPECT_EQ(d.m_drillsModified, 1) << what;
    EXPECT_TRUE(d.IsModified()) << what;
    EXPECT_EQ(p.Caption(), "a.drl - Revuvera") << what;
}

TEST(OpenNonRegular, ChosenAsDrillDataIsRefused) {
    for (const KindCase& k : kKinds) {
        Program p;
        StartWithBoard(p);
        Make(p, k.kind, "x.drl");
        p.Host().QueueMessageAnswer(IDNO);  // the data is not saved first
        p.Host().QueueFileAnswer(p.Path("x.drl"));
        p.App().DoCommand(57601);
        ExpectBoardAsItWas(p, k.what);
        std::vector<std::string> m = p.Messages();
        ASSERT_EQ(m.size(), 2u) << k.what;
        EXPECT_EQ(m[1], Refusal(p.Path("x.drl"))) << k.what;
        EXPECT_FALSE(p.Host().HadError()) << k.what;  // no coefficient dialog was shown
    }
}

TEST(OpenNonRegular, ChosenAsDrillTableIsRefused) {
    for (const KindCase& k : kKinds) {
        Program p;
        StartWithBoard(p);
        Make(p, k.kind, "x.dri");
        p.Host().QueueMessageAnswer(IDNO);  // the drill table is not saved first
        p.Host().QueueFileAnswer(p.Path("x.dri"));
        p.App().DoCommand(32771);
        ExpectBoardAsItWas(p, k.what);
        std::vector<std::string> m = p.Messages();
        ASSERT_EQ(m.size(), 2u) << k.what;
        EXPECT_EQ(m[1], Refusal(p.Path("x.dri"))) << k.what;
        EXPECT_FALSE(p.Host().HadError()) << k.what;
    }
}

TEST(OpenNonRegular, NamedOnTheCommandLineFailsStartUpWithTheMessage) {
    for (const KindCase& k : kKinds) {
        Program p;
        Make(p, k.kind, "x.drl");
        EXPECT_FALSE(p.Start("x.drl")) << k.what;
        std::vector<std::string> m = p.Messages();
        ASSERT_EQ(m.size(), 1u) << k.what;
        EXPECT_EQ(m[0], Refusal(p.Path("x.drl"))) << k.what;
    }
}

TEST(OpenNonRegular, FoundByTheAutomaticDrillTableLoadKeepsTheDataRead) {
    for (const KindCase& k : kKinds) {
        Program p;
        p.Write("b.drl", kBoard);
        p.Write("t.dri", "T1C10\r\n");
        Make(p, k.kind, "b.dri");
        ASSERT_TRUE(p.Start());
        p.OpenDrills("t.dri");
        AppSettings().m_autoDriLoad = 1;
        p.OpenData("b.drl");
        CTeboDoc& d = p.Doc();
        EXPECT_EQ(d.m_pPcb->GetCount(), 2u) << k.what;
        EXPECT_EQ(d.m_dataPath, p.Path("b.drl")) << k.what;
        EXPECT_EQ(d.m_pDrills->GetCount(), 1u) << k.what;
        EXPECT_EQ(d.m_drillPath, p.Path("t.dri")) << k.what;
        EXPECT_EQ(p.Caption(), "b.drl - Revuvera") << k.what;
        std::vector<std::string> m = p.Messages();
        ASSERT_EQ(m.size(), 1u) << k.what;
        EXPECT_EQ(m[0], Refusal(p.Path("b.dri"))) << k.what;
    }
}

TEST(OpenNonRegular, LinkToARegularFileIsRead) {
    Program p;
    p.Write("real.drl", kBoard);
    std::filesystem::create_symlink(p.Path("real.drl"), p.Path("link.drl"));
    ASSERT_TRUE(p.Start());
    p.OpenData("link.drl");
    EXPECT_EQ(p.Doc().m_pPcb->GetCount(), 2u);
    EXPECT_EQ(p.Doc().m_dataPath, p.Path("link.drl"));
    EXPECT_TRUE(p.Messages().empty());
}

// Writes good lines, then a line of length bytes ("X" and NUL bytes, a hole in the file that
// takes no room on the disk), then good lines again.
void WriteWithLongLine(const Program& p, const std::string& name, std::size_t length) {
    const std::string head = "T1\r\nX1Y1\r\n";
    p.Write(name, head + "X");
    std::filesystem::resize_file(p.Path(name), head.size() + length);
    std::ofstream(p.Path(name), std::ios::binary | std::ios::app) << "\r\nX2Y2\r\n";
}

TEST(OpenNonRegular, LineLongerThanAnyDrillFileIsRefused) {
    struct Case {
        const char* what;
        const char* name;
        int command;
    } cases[] = {{"drill data", "x.drl", 57601}, {"drill table", "x.dri", 32771}};
    for (const Case& c : cases) {
        Program p;
        StartWithBoard(p);
        WriteWithLongLine(p, c.name, CFileLines::kLongestLine + 1);
        p.Host().QueueMessageAnswer(IDNO);  // the file shown is not saved first
        p.Host().QueueFileAnswer(p.Path(c.name));
        p.App().DoCommand(c.command);
        ExpectBoardAsItWas(p, c.what);
        std::vector<std::string> m = p.Messages();
        ASSERT_EQ(m.size(), 2u) << c.what;
        EXPECT_EQ(m[1], Refusal(p.Path(c.name))) << c.what;
        EXPECT_FALSE(p.Host().HadError()) << c.what;
    }
}

// The longest line allowed is still read whole: a malformed one is reported as before, with
// the first 200 characters quoted.
TEST(OpenNonRegular, LongestLineAllowedIsReadAndQuotedShortened) {
    // The line's NUL bytes are quoted as escapes.
    const auto Escapes = [](int count) {
        std::string out;
        for (int i = 0; i < count; ++i) out += "\\x00";
        return out;
    };
    Program p;
    StartWithBoard(p);
    WriteWithLongLine(p, "x.drl", CFileLines::kLongestLine);
    p.Host().QueueMessageAnswer(IDNO);
    p.OpenData("x.drl");
    std::vector<std::string> m = p.Messages();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[1], "message exclamation OK " +
                        QuoteText("Chybný formát dat na řádku 3 :\n\nX" + Escapes(199) + "…") +
                        " -> OK");
    EXPECT_EQ(p.Doc().m_pPcb->GetCount(), 0u);  // a malformed file gives no board
    EXPECT_EQ(p.Doc().m_pDrills->GetCount(), 2u);
    EXPECT_FALSE(p.Host().HadError());
}

}  // namespace
}  // namespace tebo
