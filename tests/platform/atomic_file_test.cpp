/*
 * Runs WriteFileAtomic against a real file system, inside a scratch folder made for each test. A
 * test prepares files, links or mounts, saves, and then checks the content together with the set
 * of names in the folder, so that a leftover temporary file shows up as an extra name. Several
 * tests alter more than files: they mount file systems, lower a limit of the whole process, or
 * save from a child process under another user. Those that need rights the process lacks are
 * skipped.
 */
#include "platform/atomic_file.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/scratch_folder.h"

namespace tebo {
namespace {

namespace fs = std::filesystem;

// Old and new content differ, so reading the target back tells which of the two is there.
const char* const kOld = "T1\r\nX00100Y00200\r\n";
const char* const kNew = "T2\r\nX00300Y00400\r\n";

// Gives each test its own folder, short names for paths in it, and mounts that are undone at the
// end.
class AtomicFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // This sets 0777 without the sticky bit. With that bit the kernel itself would stop a user
        // from renaming over another user's file, and the test with "nobody" would prove nothing
        // about WriteFileAtomic.
        fs::permissions(m_dir, fs::perms::all);  // others may create files here too
    }
    // Runs before the members are destroyed, so the mounts are detached while m_scratch still has
    // its folder. MNT_DETACH works even on a mount that is busy.
    void TearDown() override {
        // The folder goes with the test; what is mounted in it goes first.
        for (const std::string& mount : m_mounts) ::umount2(mount.c_str(), MNT_DETACH);
    }
    std::string Path(const std::string& name) const { return m_scratch.Path(name); }
    std::string Write(const std::string& name, const std::string& bytes) const {
        return m_scratch.Write(name, bytes);
    }
    std::string Read(const std::string& name) const { return m_scratch.Read(name); }
    // The names in folder (the test's folder when empty): a failed save leaves no temporary
    // file behind, a good one nothing but its target.
    std::set<std::string> Names(const std::string& folder = "") const {
        // Looks at one level only; a subfolder appears by its name and its content needs a call of
        // its own.
        std::set<std::string> out;
        for (const fs::directory_entry& e :
             fs::directory_iterator(folder.empty() ? m_dir : fs::path(Path(folder))))
            out.insert(e.path().filename().string());
        return out;
    }
    // Mounts a file system of type on a new folder name; false when this process may not.
    bool Mount(const std::string& name, const char* type, const char* options,
               const char* source = "none", unsigned long flags = 0) {
        // A folder that already exists is accepted too, which the read-only test relies on when it
        // mounts "ro" over itself.
        fs::create_directories(Path(name));
        if (::mount(source, Path(name).c_str(), type, flags, options) != 0) return false;
        // Recorded only after the mount succeeded, so TearDown has nothing to detach for a failed
        // one.
        m_mounts.push_back(Path(name));
        return true;
    }
    test::ScratchFolder m_scratch{"tebo-atomic"};
    // Initialised from m_scratch, so it must stay declared after it.
    const fs::path m_dir{m_scratch.Folder()};
    std::vector<std::string> m_mounts;
};

TEST_F(AtomicFileTest, WritesANewFileAndReplacesAnOldOneWhole) {
    ASSERT_TRUE(WriteFileAtomic(Path("deska.drl"), kOld));
    EXPECT_EQ(Read("deska.drl"), kOld);
    // The explicit length keeps the final zero byte; built from the bare literal, the string would
    // end before it.
    const std::string withNul("T2\r\n\0", 5);
    ASSERT_TRUE(WriteFileAtomic(Path("deska.drl"), withNul));
    EXPECT_EQ(Read("deska.drl"), withNul);
    // Empty content leaves an existing file of no bytes, it does not remove the file.
    ASSERT_TRUE(WriteFileAtomic(Path("deska.drl"), ""));
    EXPECT_EQ(Read("deska.drl"), "");
    EXPECT_EQ(Names(), std::set<std::string>{"deska.drl"});
}

// The modes all let the owner write, since a file without that right is refused. The last one,
// 0777, would lose bits to a usual umask if the mode were merely passed when creating the new
// file.
TEST_F(AtomicFileTest, ReplacedFileKeepsItsPermissions) {
    for (fs::perms mode :
         {fs::perms::owner_read | fs::perms::owner_write,
          fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read, fs::perms::all}) {
        Write("deska.drl", kOld);
        fs::permissions(Path("deska.drl"), mode);
        ASSERT_TRUE(WriteFileAtomic(Path("deska.drl"), kNew));
        EXPECT_EQ(Read("deska.drl"), kNew);
        EXPECT_EQ(fs::status(Path("deska.drl")).permissions(), mode);
    }
}

// A rename onto the link's own path would put a regular file in its place and leave the real file
// old, so each case checks the link, its stored target and the file behind it.
TEST_F(AtomicFileTest, WritesThroughSymbolicLinksToTheFileTheyName) {
    fs::create_directories(Path("real"));
    Write("real/deska.drl", kOld);
    struct Case {
        const char* link;
        std::string target;  // what the link holds
    } cases[] = {
        {"absolute.drl", Path("real/deska.drl")},
        {"relative.drl", "real/deska.drl"},
        {"chain.drl", "absolute.drl"},
    };
    // All links are made first because chain.drl leads through absolute.drl.
    for (const Case& c : cases) fs::create_symlink(c.target, Path(c.link));
    for (const Case& c : cases) {
        // The text differs for each link, so content left by the previous case cannot pass for a
        // successful save.
        const std::string content = std::string("T9\r\n") + c.link;
        ASSERT_TRUE(WriteFileAtomic(Path(c.link), content)) << c.link;
        EXPECT_TRUE(fs::is_symlink(Path(c.link))) << c.link;
        EXPECT_EQ(fs::read_symlink(Path(c.link)), c.target) << c.link;
        EXPECT_EQ(Read("real/deska.drl"), content) << c.link;
    }
    EXPECT_EQ(Names("real"), std::set<std::string>{"deska.drl"});
    // A link from another folder, relative to where the link is.
    fs::create_directories(Path("other"));
    // The target is resolved from the folder "other"; taken from the scratch folder it would lead
    // outside it.
    fs::create_symlink("../real/deska.drl", Path("other/up.drl"));
    ASSERT_TRUE(WriteFileAtomic(Path("other/up.drl"), kNew));
    EXPECT_EQ(Read("real/deska.drl"), kNew);
    EXPECT_EQ(Names("other"), std::set<std::string>{"up.drl"});
}

TEST_F(AtomicFileTest, LinkToAMissingFileCreatesItAndALoopFails) {
    fs::create_symlink("new.drl", Path("dangling.drl"));
    ASSERT_TRUE(WriteFileAtomic(Path("dangling.drl"), kNew));
    EXPECT_TRUE(fs::is_symlink(Path("dangling.drl")));
    EXPECT_EQ(Read("new.drl"), kNew);

    // Each link names the other, so there is no file at the end. The save has to fail instead of
    // replacing loop1, which a plain rename would manage.
    fs::create_symlink("loop2", Path("loop1"));
    fs::create_symlink("loop1", Path("loop2"));
    EXPECT_FALSE(WriteFileAtomic(Path("loop1"), kNew));
    EXPECT_TRUE(fs::is_symlink(Path("loop1")));
    EXPECT_TRUE(fs::is_symlink(Path("loop2")));
    EXPECT_EQ(Names(), (std::set<std::string>{"dangling.drl", "new.drl", "loop1", "loop2"}));
}

// Renaming needs rights on the folder, not on the file, so the missing write permission has to be
// looked at separately. None of the four modes lets the owner write.
TEST_F(AtomicFileTest, FileWhosePermissionsForbidWritingIsNeverReplaced) {
    // Also when the tests run as root, who could write to it.
    for (fs::perms mode : {fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                           fs::perms::owner_read, fs::perms::none,
                           fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read}) {
        Write("deska.drl", kOld);
        fs::permissions(Path("deska.drl"), mode);
        // The link gives the same refusal, as the permissions that count are those of the file it
        // names.
        fs::create_symlink("deska.drl", Path("link.drl"));
        EXPECT_FALSE(WriteFileAtomic(Path("deska.drl"), kNew));
        EXPECT_FALSE(WriteFileAtomic(Path("link.drl"), kNew));
        EXPECT_EQ(fs::status(Path("deska.drl")).permissions(), mode);
        EXPECT_EQ(Names(), (std::set<std::string>{"deska.drl", "link.drl"}));
        // Creating a link whose name exists throws, so it has to go before the next pass.
        fs::remove(Path("link.drl"));
        fs::permissions(Path("deska.drl"), fs::perms::owner_all);  // readable by its owner
        EXPECT_EQ(Read("deska.drl"), kOld);
    }
}

// Besides a regular file or a new name, nothing may be replaced, whether named directly or through
// a link.
TEST_F(AtomicFileTest, OnlyRegularFilesAreReplaced) {
    fs::create_directories(Path("folder/inside"));
    // Opening a pipe for writing blocks until a reader comes, so a save that did so would hang
    // here.
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0666), 0);
    fs::create_symlink("/dev/full", Path("full.drl"));
    fs::create_symlink("/dev/null", Path("null.drl"));
    fs::create_symlink("folder", Path("folder.drl"));
    for (const char* name : {"folder", "pipe", "full.drl", "null.drl", "folder.drl"}) {
        EXPECT_FALSE(WriteFileAtomic(Path(name), kNew)) << name;
        EXPECT_EQ(Names(),
                  (std::set<std::string>{"folder", "pipe", "full.drl", "null.drl", "folder.drl"}))
            << name;
    }
    EXPECT_TRUE(fs::is_directory(Path("folder/inside")));
    EXPECT_TRUE(fs::is_fifo(Path("pipe")));
    // Run as root, a rename through the links could have swapped these device nodes for regular
    // files.
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    // A missing parent folder, a path ending in a slash and an empty path: none of them names a
    // file to write.
    for (const std::string& path : {Path("missing/deska.drl"), Path("folder/"), std::string()})
        EXPECT_FALSE(WriteFileAtomic(path, kNew)) << path;
}

TEST_F(AtomicFileTest, LinkInThePlaceOfTheTemporaryFileIsNotFollowed) {
    // Names another program might have put beside the target, linked to a file of its own.
    Write("victim", "mine");
    Write("deska.drl", kOld);
    // Plausible names for a temporary file. Opening one without exclusive creation would follow
    // the link and overwrite "victim".
    for (const char* name :
         {"deska.drl.tebo-save", "deska.drl.tmp", ".deska.drl", "deska.drl~", "deska.drl.new"})
        fs::create_symlink(Path("victim"), Path(name));
    const std::set<std::string> before = Names();
    // Repeated, so that a temporary name that changes between calls gets more than one chance to
    // collide.
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(WriteFileAtomic(Path("deska.drl"), kNew));
    EXPECT_EQ(Read("victim"), "mine");
    EXPECT_EQ(Read("deska.drl"), kNew);
    EXPECT_FALSE(fs::is_symlink(Path("deska.drl")));
    // The planted links are still there and nothing has been added.
    EXPECT_EQ(Names(), before);
}

// WriteFileAtomic(path, 100000 bytes) under a file-size limit, which makes the kernel refuse
// the write beyond 4096 bytes.
bool WriteBeyondTheFileSizeLimit(const std::string& path) {
    // If the limit cannot be set up, the result is true, which fails the callers' EXPECT_FALSE
    // instead of passing without a test.
    struct rlimit saved {};
    if (::getrlimit(RLIMIT_FSIZE, &saved) != 0) return true;
    // By default SIGXFSZ ends the process; ignored, it lets the write return an error that
    // WriteFileAtomic can handle.
    void (*oldHandler)(int) = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = saved;
    // Only the soft limit is lowered, since a process without privileges may raise it again up to
    // the unchanged hard limit.
    limit.rlim_cur = 4096;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return true;
    const bool written = WriteFileAtomic(path, std::string(100000, 'X'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, oldHandler);
    // Limit and handler are restored by now, as both apply to the whole test process.
    return written;
}

TEST_F(AtomicFileTest, FailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    Write("deska.drl", kOld);
    EXPECT_FALSE(WriteBeyondTheFileSizeLimit(Path("deska.drl")));
    EXPECT_EQ(Read("deska.drl"), kOld);
    EXPECT_EQ(Names(), std::set<std::string>{"deska.drl"});
}

TEST_F(AtomicFileTest, FileNamesUpToTheLongestTheSystemTakesAreWritten) {
    // The longest name depends on the file system that holds the folder, so it is asked for.
    const long most = ::pathconf(m_dir.c_str(), _PC_NAME_MAX);
    ASSERT_GE(most, 255) << "a folder taking names of 255 bytes";
    // A name of two-byte characters (č), whose shortening falls inside one of them.
    std::string czech = "ab";
    while (czech.size() < 254) czech += "\xC4\x8D";
    // The two letters and 126 characters of two bytes make 254, and this one makes 255.
    czech += "x";
    // The lengths are 239, 240, 243 and three times 255 bytes. Where 255 is the limit, a temporary
    // name made by adding to the last three would be too long, so it has to be shortened.
    for (const std::string& name : {std::string(235, 'a') + ".drl", std::string(236, 'b') + ".drl",
                                    std::string(239, 'c') + ".drl", std::string(251, 'd') + ".drl",
                                    std::string(255, 'e'), czech}) {
        ASSERT_TRUE(WriteFileAtomic(Path(name), kOld)) << name.size() << " bytes";
        // The first save creates the file and this one replaces it; both need a temporary name
        // that fits.
        ASSERT_TRUE(WriteFileAtomic(Path(name), kNew)) << name.size() << " bytes";
        EXPECT_EQ(Read(name), kNew) << name.size() << " bytes";
        // A failed save of such a name removes its temporary file too.
        EXPECT_FALSE(WriteBeyondTheFileSizeLimit(Path(name))) << name.size() << " bytes";
        EXPECT_EQ(Read(name), kNew) << name.size() << " bytes";
        EXPECT_EQ(Names(), std::set<std::string>{name}) << name.size() << " bytes";
        fs::remove(Path(name));
    }
}

TEST_F(AtomicFileTest, FullDiskLeavesTheOldFileAndNoTemporaryFile) {
    // The 200000 bytes below cannot fit into 64 KiB, so the disk runs full in the middle of the
    // save.
    if (!Mount("disk", "tmpfs", "size=64k")) GTEST_SKIP() << "cannot mount a small tmpfs here";
    std::ofstream(Path("disk/deska.drl"), std::ios::binary) << kOld;
    EXPECT_FALSE(WriteFileAtomic(Path("disk/deska.drl"), std::string(200000, 'X')));
    EXPECT_EQ(Read("disk/deska.drl"), kOld);
    EXPECT_EQ(Names("disk"), std::set<std::string>{"deska.drl"});
    // This also shows that the failed save gave its space back.
    ASSERT_TRUE(WriteFileAtomic(Path("disk/deska.drl"), kNew));  // what fits is written
    EXPECT_EQ(Read("disk/deska.drl"), kNew);
}

TEST_F(AtomicFileTest, ReadOnlyMountIsNotWritten) {
    fs::create_directories(Path("ro"));
    Write("ro/deska.drl", kOld);
    // A bind mount ignores the read-only flag when it is made, so a second call remounts it with
    // MS_RDONLY. Unlike permission bits, a read-only mount stops root as well.
    if (!Mount("ro", nullptr, nullptr, Path("ro").c_str(), MS_BIND) ||
        ::mount(nullptr, Path("ro").c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) !=
            0)
        GTEST_SKIP() << "cannot bind-mount a folder read-only here";
    EXPECT_FALSE(WriteFileAtomic(Path("ro/deska.drl"), kNew));
    EXPECT_FALSE(WriteFileAtomic(Path("ro/new.drl"), kNew));
    EXPECT_EQ(Read("ro/deska.drl"), kOld);
    EXPECT_EQ(Names("ro"), std::set<std::string>{"deska.drl"});
}

// Runs WriteFileAtomic(path, kNew) as the unprivileged user "nobody" in a child process.
int WriteAsNobody(const std::string& path) {
    // The result is 0 for a save, 1 for a refusal, 3 when the child could not change user and 4
    // when it did not exit normally. A child is used because the change of user could not be taken
    // back in the test process.
    pid_t child = ::fork();
    if (child == 0) {
        // The user comes last: after setuid the child no longer has the right to change its
        // groups. The child leaves through _exit so that it does not run the test program's own
        // cleanup.
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(3);
        ::_exit(WriteFileAtomic(path, kNew) ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 4;
}

TEST_F(AtomicFileTest, AnotherUsersFileIsNotReplacedThroughAWritableFolder) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    // The folder lets everybody create files, so a rename over the file would succeed.
    Write("theirs.drl", kOld);
    // Mode 0644 lets "nobody" read this file but not write it.
    fs::permissions(Path("theirs.drl"), fs::perms::owner_read | fs::perms::owner_write |
                                            fs::perms::group_read | fs::perms::others_read);
    Write("shared.drl", kOld);
    fs::permissions(Path("shared.drl"), fs::perms::all);
    Write("own.drl", kOld);
    ASSERT_EQ(::chown(Path("own.drl").c_str(), 65534, 65534), 0);
    fs::permissions(Path("own.drl"), fs::perms::owner_read | fs::perms::owner_write);

    // Expecting exactly 1 tells a refused save from a child that failed to change user.
    EXPECT_EQ(WriteAsNobody(Path("theirs.drl")), 1);
    EXPECT_EQ(Read("theirs.drl"), kOld);
    // Root still owns this file; its permission for everybody to write is what allows the save.
    EXPECT_EQ(WriteAsNobody(Path("shared.drl")), 0);
    EXPECT_EQ(Read("shared.drl"), kNew);
    EXPECT_EQ(WriteAsNobody(Path("own.drl")), 0);
    EXPECT_EQ(Read("own.drl"), kNew);
    EXPECT_EQ(Names(), (std::set<std::string>{"theirs.drl", "shared.drl", "own.drl"}));
}

}  // namespace
}  // namespace tebo
