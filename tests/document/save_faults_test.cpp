// Saving onto what may not be replaced: the old file stays, the operator is told, and the
// document keeps its changes; saving through a symbolic link writes the file it names. Save
// writes to the file it read only where a save may replace it, and otherwise asks for a name,
// as for a read-only file.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/message_box.h"
#include "support/program.h"

namespace tebo {
namespace {

namespace fs = std::filesystem;
using test::Program;

// The coordinates have no leading zeros here, while a save pads them to five digits, X100 becoming
// X00100. A file written again therefore differs from this text even when the board was not
// changed.
const char* const kBoard = "T1\r\nX100Y200\r\nX300Y400\r\n";
const char* const kSaved = "T1\r\nX00100Y00200\r\nX00300Y00400\r\n";

// The path is the one the operator chose, so for a link the message names the link and not the
// file behind it.
std::string Refusal(const std::string& path) {
    return "message exclamation OK \"Soubor " + path + " nelze uložit.\" -> OK";
}

// A set, because a folder is listed in no fixed order. Only the top level is listed, not what its
// folders hold.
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
    // Each case gets a fresh program and folder, with all five targets made in it, so one case
    // cannot disturb the next and the untouched targets are checked too.
    for (const Case& c : cases) {
        Program p;
        p.Write("a.drl", kBoard);
        p.Write("readonly.drl", "old");
        fs::permissions(p.Path("readonly.drl"),
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        fs::create_symlink("readonly.drl", p.Path("readonly-link.drl"));
        fs::create_symlink("/dev/full", p.Path("full.drl"));
        // Opening a pipe for writing waits for a reader, and there is none here, so a save that
        // simply opened the target would hang.
        ASSERT_EQ(::mkfifo(p.Path("pipe.drl").c_str(), 0644), 0);
        fs::create_directories(p.Path("folder.drl"));
        // Taken once all the targets exist and before the program starts, so any name added or
        // lost by the save shows up in the comparison at the end.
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
        // When the tests run as root, a save that renamed its new file over the link's target
        // would replace the device itself.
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
    // Moves the first hole from X100 to X7, which the saved file shows as X00007.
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
    // A save that opened this fixed name for its temporary file would follow the link and
    // overwrite victim. One that then renamed it would leave b.drl as a link.
    fs::create_symlink(p.Path("victim"), p.Path("b.drl.tebo-save"));
    ASSERT_TRUE(p.Start());
    p.OpenData("a.drl");
    p.Host().QueueFileAnswer(p.Path("b.drl"));
    ASSERT_TRUE(p.Doc().OnFileSaveAs());
    EXPECT_EQ(p.Read("b.drl"), kSaved);
    EXPECT_EQ(p.Read("victim"), "mine");
    EXPECT_FALSE(fs::is_symlink(p.Path("b.drl")));
}

// SaveAsNobody passes these values between processes as an exit status, so they must stay within 0
// to 255.
enum class Outcome { Wrote, Asked, Refused, Other };

const char* Name(Outcome o) {
    switch (o) {
        case Outcome::Wrote:
            return "writes to the file";
        case Outcome::Asked:
            return "asks for a name";
        case Outcome::Refused:
            return "says it cannot save";
        case Outcome::Other:
            break;
    }
    return "something else";
}

// Starts the program on deska.drl, changes the board and runs Save; the file dialog, if one
// opens, is cancelled.
Outcome SaveOfAChangedBoard(Program& p) {
    // Failures are returned as Other, since the ASSERT macros work only in functions returning
    // void, and this one may also run in a child process that reports by its exit status alone.
    if (!p.Start()) return Outcome::Other;
    p.OpenData("deska.drl");
    if (p.Doc().m_pPcb->GetCount() != 1) return Outcome::Other;
    p.Doc().m_pPcb->GetHead()->GetHead()->m_x = 7;
    p.Doc().m_dataModified = 1;
    // Drops the lines from starting and loading, so that only what Save itself does is judged
    // below.
    p.Host().ClearTranscript();
    p.Host().QueueFileAnswer("");
    p.App().DoCommand(57603);
    bool asked = false;
    for (const std::string& line : p.Host().Transcript())
        if (line.rfind("file-dialog save", 0) == 0) asked = true;
    const bool wrote = p.Read("deska.drl") == "T1\r\nX00007Y00200\r\nX00300Y00400\r\n";
    const bool refused = !p.Messages().empty();
    // Exactly one of the three signs must be present. A mixture, such as a dialog followed by a
    // refusal, or no sign at all, counts as Other.
    if (asked && !wrote && !refused) return Outcome::Asked;
    if (wrote && !asked && !refused) return Outcome::Wrote;
    if (refused && !asked && !wrote) return Outcome::Refused;
    return Outcome::Other;
}

// The same as the unprivileged user "nobody", in a child process.
Outcome SaveAsNobody(Program& p) {
    // Giving up root cannot be undone, so it is done in a child and the test process keeps its
    // rights. The child leaves by _exit, or it would run the remaining tests and the destructors a
    // second time.
    const pid_t child = ::fork();
    if (child == 0) {
        // The order matters: after setuid the process may no longer change its groups. The extra
        // groups are dropped so that none of root's can grant access to a file.
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(static_cast<int>(Outcome::Other));
        ::_exit(static_cast<int>(SaveOfAChangedBoard(p)));
    }
    int status = 0;
    // A child that crashed or was killed has no exit status to read, so it counts as Other.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return Outcome::Other;
    return static_cast<Outcome>(WEXITSTATUS(status));
}

struct PermissionCase {
    const char* what;
    uid_t owner;    // 0: the user running the tests; else that user
    ::mode_t mode;  // of deska.drl
    bool link;      // deska.drl is a link to the file
    bool asNobody;  // Save runs as the user nobody
    Outcome outcome;
};

void Prepare(const Program& p, const PermissionCase& c) {
    // With the folder open to all, a file could be replaced by renaming whatever its own mode, so
    // the cases show that Save heeds the file's mode.
    fs::permissions(p.Path(""), fs::perms::all);  // anybody may create files here
    const std::string file = c.link ? "real.drl" : "deska.drl";
    p.Write(file, kBoard);
    if (c.owner != 0) {
        // The group is set to the same number as the owner.
        ASSERT_EQ(::chown(p.Path(file).c_str(), c.owner, c.owner), 0) << c.what;
    }
    // The mode comes last, as a file without write permission could not be filled by an ordinary
    // user. Unlike a mode given at creation, chmod is not cut down by the umask.
    ASSERT_EQ(::chmod(p.Path(file).c_str(), c.mode), 0) << c.what;
    if (c.link) fs::create_symlink("real.drl", p.Path("deska.drl"));
}

void ExpectOutcomes(const std::vector<PermissionCase>& cases) {
    for (const PermissionCase& c : cases) {
        Program p;
        Prepare(p, c);
        const Outcome o = c.asNobody ? SaveAsNobody(p) : SaveOfAChangedBoard(p);
        // Compared as strings, so that a failure prints words and the texts are compared, not
        // their addresses.
        EXPECT_EQ(Name(o), std::string(Name(c.outcome))) << c.what;
    }
}

TEST(SaveFaults, SaveWritesToAnOwnFileThatMayBeWrittenAndAsksForANameElsewhere) {
    ExpectOutcomes({
        {"own file 0644", 0, 0644, false, false, Outcome::Wrote},
        {"own file 0444", 0, 0444, false, false, Outcome::Asked},
        {"link to an own file 0444", 0, 0444, true, false, Outcome::Asked},
        {"own file 0400", 0, 0400, false, false, Outcome::Asked},
    });
}

TEST(SaveFaults, SaveJudgesOtherUsersFilesAsTheSaveDoes) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    // For nobody, only one class of bits counts. At 0664 the group is root's, so the last digit,
    // 4, applies and Save asks. At 0466 nobody is the owner, so the first digit, 4, decides,
    // although group and others may write.
    ExpectOutcomes({
        // Root may write any file, but one made read-only only when a write bit is set.
        {"root's file 0464", 0, 0464, false, false, Outcome::Wrote},
        {"root's file 0446", 0, 0446, false, false, Outcome::Wrote},
        {"another user's file 0644", 0, 0644, false, true, Outcome::Asked},
        {"link to another user's file 0644", 0, 0644, true, true, Outcome::Asked},
        {"another user's file 0664", 0, 0664, false, true, Outcome::Asked},
        {"another user's file 0666", 0, 0666, false, true, Outcome::Wrote},
        {"own file 0644", 65534, 0644, false, true, Outcome::Wrote},
        {"own file 0444", 65534, 0444, false, true, Outcome::Asked},
        {"own file 0466", 65534, 0466, false, true, Outcome::Asked},
    });
}

TEST(SaveFaults, SaveOfAFileOnAReadOnlyDiskAsksForAName) {
    Program p;
    fs::create_directories(p.Path("ro"));
    p.Write("ro/deska.drl", kBoard);
    // Binding the folder onto itself makes it a mount of its own, which can be made read-only
    // without a second disk. That takes a second call, because the first ignores the read-only
    // flag.
    if (::mount(p.Path("ro").c_str(), p.Path("ro").c_str(), nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "cannot bind-mount a folder read-only here";
    // The result is kept instead of skipping at once, because the mount must be detached before
    // the test returns.
    const bool readOnly = ::mount(nullptr, p.Path("ro").c_str(), nullptr,
                                  MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    Outcome o = Outcome::Other;
    if (readOnly) {
        // The link lies in a writable folder, so the outcome depends on the disk of the file it
        // names.
        fs::create_symlink("ro/deska.drl", p.Path("deska.drl"));
        o = SaveOfAChangedBoard(p);
    }
    ::umount2(p.Path("ro").c_str(), MNT_DETACH);
    if (!readOnly) GTEST_SKIP() << "cannot bind-mount a folder read-only here";
    EXPECT_EQ(Name(o), std::string(Name(Outcome::Asked)));
    EXPECT_EQ(p.Read("ro/deska.drl"), kBoard);
}

}  // namespace
}  // namespace tebo
