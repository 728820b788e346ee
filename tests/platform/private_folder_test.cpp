// The program's own folder and files: made for this user alone, never through a planted
// link, and the lock by which a run shows it is alive.
#include "platform/private_folder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/atomic_file.h"
#include "support/scratch_folder.h"

namespace tebo {
namespace {

namespace fs = std::filesystem;

class PrivateFolderTest : public ::testing::Test {
  protected:
    std::string Path(const std::string& name) const { return m_scratch.Path(name); }
    // Uses lstat, so a link is reported itself and not its target. The mask drops the file type
    // but keeps the setuid, setgid and sticky bits, so a stray one would fail the comparisons.
    static unsigned Mode(const std::string& path) {
        // Zeroed so that a path that cannot be read gives mode 0, which matches none of the modes
        // expected here.
        struct stat st {};
        ::lstat(path.c_str(), &st);
        return st.st_mode & 07777;
    }
    // Unlike Mode, this follows links. A file that cannot be opened reads as an empty text.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    test::ScratchFolder m_scratch{"tebo-private"};
};

TEST_F(PrivateFolderTest, StateFolderFollowsTheEnvironment) {
    const char* oldState = std::getenv("XDG_STATE_HOME");
    const std::string keep = oldState ? oldState : "";
    ::setenv("XDG_STATE_HOME", "/x/state", 1);
    EXPECT_EQ(StateFolderOf("tebo"), "/x/state/tebo");
    ::setenv("XDG_STATE_HOME", "relative", 1);  // not absolute: ignored
    const char* oldHome = std::getenv("HOME");
    const std::string keepHome = oldHome ? oldHome : "";
    ::setenv("HOME", "/h", 1);
    EXPECT_EQ(StateFolderOf("tebo"), "/h/.local/state/tebo");
    ::unsetenv("XDG_STATE_HOME");
    EXPECT_EQ(StateFolderOf("tebo"), "/h/.local/state/tebo");
    ::unsetenv("HOME");
    EXPECT_EQ(StateFolderOf("tebo"), "");
    // A variable that was not set at first needs no other branch, since the test has left both
    // unset by now.
    if (oldHome) ::setenv("HOME", keepHome.c_str(), 1);
    if (oldState) ::setenv("XDG_STATE_HOME", keep.c_str(), 1);
}

TEST_F(PrivateFolderTest, FolderIsMadeForThisUserAloneAndNeverThroughALink) {
    const std::string folder = Path("a/b/tebo");
    ASSERT_TRUE(MakePrivateFolder(folder));
    EXPECT_EQ(Mode(folder), 0700u);
    EXPECT_EQ(Mode(Path("a/b")), 0700u);  // missing parents made for this user too
    ::chmod(folder.c_str(), 0755);
    ASSERT_TRUE(MakePrivateFolder(folder));
    EXPECT_EQ(Mode(folder), 0700u);  // narrowed

    fs::create_directories(Path("elsewhere"));
    // The link leads to a real folder, so the refusal is due to the link and not to a missing
    // target.
    fs::create_directory_symlink(Path("elsewhere"), Path("planted"));
    EXPECT_FALSE(MakePrivateFolder(Path("planted")));
    EXPECT_FALSE(MakePrivateFolder("relative/tebo"));
    std::ofstream(Path("file")) << "x";
    EXPECT_FALSE(MakePrivateFolder(Path("file")));
}

TEST_F(PrivateFolderTest, ListingTakesOnlyRegularFilesWithTheEnding) {
    const std::string folder = Path("tebo");
    ASSERT_TRUE(MakePrivateFolder(folder));
    std::ofstream(folder + "/b.recovery") << "b";
    std::ofstream(folder + "/a.recovery") << "a";
    std::ofstream(folder + "/a.lock") << "";
    std::ofstream(folder + "/.recovery") << "";
    fs::create_directory(folder + "/d.recovery");
    // Of the six entries two remain, sorted by name although b was written first. A name that is
    // nothing but the ending is left out, and so are the folder and the link, whatever they are
    // called.
    fs::create_symlink(folder + "/a.recovery", folder + "/link.recovery");
    EXPECT_EQ(PrivateFilesEndingWith(folder, ".recovery"),
              (std::vector<std::string>{"a.recovery", "b.recovery"}));
    fs::create_directory_symlink(folder, Path("planted"));
    EXPECT_TRUE(PrivateFilesEndingWith(Path("planted"), ".recovery").empty());
}

TEST_F(PrivateFolderTest, PrivateWriteIsOwnerOnlyAndReplacesAPlantedLink) {
    const std::string file = Path("own");
    ASSERT_TRUE(WritePrivateFileAtomic(file, "one"));
    EXPECT_EQ(Read(file), "one");
    EXPECT_EQ(Mode(file), 0600u);
    ::chmod(file.c_str(), 0644);
    ASSERT_TRUE(WritePrivateFileAtomic(file, "two"));
    EXPECT_EQ(Mode(file), 0600u);  // not the replaced file's mode

    std::ofstream(Path("victim")) << "victim";
    fs::create_symlink(Path("victim"), Path("link"));
    ASSERT_TRUE(WritePrivateFileAtomic(Path("link"), "three"));
    EXPECT_EQ(Read(Path("victim")), "victim");  // the link was not followed
    EXPECT_FALSE(fs::is_symlink(Path("link")));
    EXPECT_EQ(Read(Path("link")), "three");

    fs::create_directory(Path("dir"));
    EXPECT_FALSE(WritePrivateFileAtomic(Path("dir"), "x"));
    // A default iterator is the end, so equality means the folder is empty: the failed write left
    // nothing inside it.
    EXPECT_EQ(fs::directory_iterator(Path("dir")), fs::directory_iterator());
}

// Create demands that the file does not exist yet, while Open needs an existing one and reports
// whether somebody holds it. Two lock objects in one process exclude each other just as two
// processes do.
TEST_F(PrivateFolderTest, LockTellsALiveHolderFromAnEndedOne) {
    const std::string path = Path("run.lock");
    CFileLock live;
    ASSERT_EQ(live.Create(path), CFileLock::Result::Locked);
    EXPECT_EQ(Mode(path), 0600u);
    CFileLock other;
    EXPECT_EQ(other.Create(path), CFileLock::Result::Failed);  // exclusive creation
    EXPECT_EQ(other.Open(path), CFileLock::Result::Busy);
    EXPECT_FALSE(other.IsLocked());
    live.Release();
    ASSERT_EQ(other.Open(path), CFileLock::Result::Locked);
    EXPECT_TRUE(other.StillAt(path));
    fs::remove(path);
    // The lock is still held, but on a file that no longer has this name. A holder therefore has
    // to ask StillAt, because another run could create and lock a new file at the same path.
    EXPECT_FALSE(other.StillAt(path));
    EXPECT_EQ(live.Open(path), CFileLock::Result::Missing);

    // A lock held by another process is seen the same way, and goes with the process.
    ASSERT_EQ(live.Create(path), CFileLock::Result::Locked);
    // Released before the fork so that the child can take the lock; the file itself stays for its
    // Open.
    live.Release();
    // The pipe makes the parent wait until the child has tried the lock. Without it the parent
    // could open the file first and find it free.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        CFileLock held;
        const char ok = held.Open(path) == CFileLock::Result::Locked ? 'y' : 'n';
        (void)::write(ready[1], &ok, 1);
        ::pause();
        ::_exit(0);
    }
    char ok = 0;
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    EXPECT_EQ(ok, 'y');
    EXPECT_EQ(other.Open(path), CFileLock::Result::Busy);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // SIGKILL lets no destructor run, so it is the system that gave the lock back. The waitpid
    // before this makes sure the child has ended.
    EXPECT_EQ(other.Open(path), CFileLock::Result::Locked);
    ::close(ready[0]);
    ::close(ready[1]);

    fs::create_symlink(path, Path("link.lock"));
    CFileLock viaLink;
    // The target is locked by other at this point, so following the link would have given Busy;
    // Failed shows that the link itself was turned down.
    EXPECT_EQ(viaLink.Open(Path("link.lock")), CFileLock::Result::Failed);
}

}  // namespace
}  // namespace tebo
