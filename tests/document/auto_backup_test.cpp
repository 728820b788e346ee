// The backup setting: the data file kept as NAME.bak before the first save of a run, the
// recovery file after every edit, its offer at start-up; and the automatic drill table save.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "document/recovery.h"
#include "io/recovery_file.h"
#include "platform/atomic_file.h"
#include "platform/message_box.h"
#include "platform/private_folder.h"
#include "support/program.h"

namespace tebo {
namespace {

namespace fs = std::filesystem;
using test::Program;

const char* const kBoard = "T1\r\nX100Y200\r\nX300Y400\r\nT2\r\nX00050Y00060\r\n";
const char* const kSaved = "T1\r\nX00100Y00200\r\nX00300Y00400\r\nT2\r\nX00050Y00060\r\n";
const char* const kSwapped = "T1\r\nX00200Y00100\r\nX00400Y00300\r\nT2\r\nX00060Y00050\r\n";

constexpr int ID_FILE_NEW = 57600;
constexpr int ID_FILE_SAVE = 57603;
constexpr int ID_FILE_SAVE_AS = 57604;
constexpr int ID_EDIT_SWAP_XY = 32780;
constexpr int ID_EDIT_UNIFY = 32789;

// A program whose state folder lies in its own test folder.
class Backup : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* old = std::getenv("XDG_STATE_HOME");
        m_hadState = old != nullptr;
        if (old) m_oldState = old;
        ::setenv("XDG_STATE_HOME", p.Path("state").c_str(), 1);
    }
    void TearDown() override {
        if (m_hadState)
            ::setenv("XDG_STATE_HOME", m_oldState.c_str(), 1);
        else
            ::unsetenv("XDG_STATE_HOME");
    }
    std::string Folder() const { return p.Path("state") + "/tebo"; }
    std::vector<std::string> Recoveries() const {
        return PrivateFilesEndingWith(Folder(), kRecoveryEnding);
    }
    void StartWithBoard(int autoBackup) {
        p.Write("a.drl", kBoard);
        ASSERT_TRUE(p.Start());
        AppSettings().m_autoBackup = autoBackup;
        p.OpenData("a.drl");
    }
    // A recovery file of another run, with its lock file, written as that run would.
    std::string PlantRecovery(const std::string& run, const std::string& dataPath) {
        EXPECT_TRUE(MakePrivateFolder(Folder()));
        CPcb pcb;
        CDrillSet drills;
        auto* s = new CHoleSet(4);
        s->m_color = RGB(9, 8, 7);
        pcb.AddTail(s);
        s->AddTail(new CHole(11, 22, HOLE_SELECTED));
        s->UpdateBounds();
        pcb.UpdateBounds();
        drills.AddTail(new CDrill(4, 315));
        CRecoverySnapshot snapshot = TakeRecoverySnapshot(pcb, drills);
        drills.DeleteAll();
        snapshot.dataPath = dataPath;
        snapshot.dataModified = 1;
        snapshot.drillsModified = 1;
        const std::string path = Folder() + "/" + run + kRecoveryEnding;
        EXPECT_TRUE(WritePrivateFileAtomic(path, WriteRecovery(snapshot)));
        std::ofstream(Folder() + "/" + run + kRecoveryLockEnding);
        return path;
    }

    Program p;
    bool m_hadState = false;
    std::string m_oldState;
};

unsigned ModeOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

TEST_F(Backup, OffWritesNothingToTheStateFolderNorABackup) {
    StartWithBoard(0);
    p.App().DoCommand(ID_EDIT_SWAP_XY);
    p.Doc().FlushRecovery();
    p.App().DoCommand(ID_FILE_SAVE);
    EXPECT_EQ(p.Read("a.drl"), kSwapped);
    EXPECT_FALSE(fs::exists(p.Path("state")));
    EXPECT_FALSE(p.Exists("a.drl.bak"));
    EXPECT_TRUE(p.Doc().RecoveryPath().empty());
}

TEST_F(Backup, FirstSaveOfTheRunKeepsTheFileAsItWasOnce) {
    StartWithBoard(1);
    p.App().DoCommand(ID_EDIT_SWAP_XY);
    p.App().DoCommand(ID_FILE_SAVE);
    EXPECT_EQ(p.Read("a.drl"), kSwapped);
    EXPECT_EQ(p.Read("a.drl.bak"), kBoard);  // the bytes as they were, not as rewritten
    p.App().DoCommand(ID_EDIT_SWAP_XY);
    p.App().DoCommand(ID_FILE_SAVE);
    EXPECT_EQ(p.Read("a.drl"), kSaved);
    EXPECT_EQ(p.Read("a.drl.bak"), kBoard);  // one generation a run
    // Save as to a new file has nothing to keep; to an existing one it keeps that one.
    p.Write("b.drl", "T9\r\n");
    p.Host().QueueFileAnswer(p.Path("new.drl"));
    p.App().DoCommand(ID_FILE_SAVE_AS);
    EXPECT_FALSE(p.Exists("new.drl.bak"));
    p.Host().QueueFileAnswer(p.Path("b.drl"));
    p.App().DoCommand(ID_FILE_SAVE_AS);
    EXPECT_EQ(p.Read("b.drl.bak"), "T9\r\n");
    EXPECT_FALSE(p.Host().HadError());
}

TEST_F(Backup, ALaterRunReplacesTheBackup) {
    StartWithBoard(1);
    p.App().DoCommand(ID_EDIT_SWAP_XY);
    p.App().DoCommand(ID_FILE_SAVE);
    ASSERT_EQ(p.Read("a.drl.bak"), kBoard);
    p.App().OnAppExit();
    p.App().ExitInstance();
    ASSERT_TRUE(p.Start());
    AppSettings().m_autoBackup = 1;
    p.OpenData("a.drl");
    p.App().DoCommand(ID_EDIT_SWAP_XY);
    p.App().DoCommand(ID_FILE_SAVE);
    EXPECT_EQ(p.Read("a.drl.bak"), kSwapped);
    EXPECT_EQ(p.Read("a.drl"), kSaved);
}

TEST_F(Backup, BackupThatCannotBeWrittenStopsTheSave) {
    StartWithBoard(1);
    fs::create_directory(p.Path("a.drl.bak"));  // a folder where the backup goes
    p.App().DoCommand(ID_EDIT_SWAP_XY);
    p.App().DoCommand(ID_FILE_SAVE);
    EXPECT_EQ(p.Read("a.drl"), kBoard);
    EXPECT_EQ(p.Doc().m_dataModified, 1);
    ASSERT_EQ(p.Messages().size(), 1u);
    EXPECT_NE(p.Messages()[0].find("Záložní soubor " + p.Path("a.drl.bak") +
                                   " nelze zapsat, soubor nebyl uložen."),
              std::string::npos);
}

TEST_F(Backup, EveryEditIsKeptPrivatelyUntilSaved) {
    StartWithBoard(1);
    EXPECT_TRUE(Recoveries().empty());  // nothing unsaved yet
    p.App().DoCommand(ID_EDIT_SWAP_XY);
    p.Doc().FlushRecovery();
    ASSERT_EQ(Recoveries().size(), 1u);
    const std::string path = p.Doc().RecoveryPath();
    EXPECT_EQ(path, Folder() + "/" + Recoveries()[0]);
    EXPECT_EQ(ModeOf(Folder()), 0700u);
    EXPECT_EQ(ModeOf(path), 0600u);
    CRecoverySnapshot s;
    ASSERT_TRUE(ReadRecovery(p.Read("state/tebo/" + Recoveries()[0]), s));
    EXPECT_EQ(s.dataPath, p.Path("a.drl"));
    EXPECT_EQ(s.dataModified, 1);
    ASSERT_EQ(s.holes.size(), 3u);
    EXPECT_EQ(s.holes[0].x, 200);  // after the swap

    p.App().DoCommand(ID_FILE_SAVE);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(Recoveries().empty());
}

TEST_F(Backup, ClosingWithoutSavingRemovesTheRecoveryFile) {
    StartWithBoard(1);
    p.App().DoCommand(ID_EDIT_SWAP_XY);
    p.Doc().FlushRecovery();
    ASSERT_EQ(Recoveries().size(), 1u);
    p.Host().QueueMessageAnswer(IDNO);
    p.App().DoCommand(ID_FILE_NEW);
    EXPECT_TRUE(Recoveries().empty());

    // An edit of the drill table alone is kept as well; the program's end without saving
    // removes it, with the run's lock.
    p.OpenData("a.drl");
    p.Write("a.dri", "T1C32\r\nT2C20\r\n");
    p.OpenDrills("a.dri");
    p.App().DoCommand(ID_EDIT_UNIFY);
    p.Doc().FlushRecovery();
    ASSERT_EQ(Recoveries().size(), 1u);
    p.Host().QueueMessageAnswer(IDNO);
    p.Host().QueueMessageAnswer(IDNO);
    ASSERT_TRUE(p.App().OnAppExit());
    p.App().ExitInstance();
    p.Start();
    EXPECT_TRUE(fs::is_empty(Folder()));
}

TEST_F(Backup, TurningTheSettingOffRemovesTheFileAtTheNextEdit) {
    StartWithBoard(1);
    p.App().DoCommand(ID_EDIT_SWAP_XY);
    p.Doc().FlushRecovery();
    ASSERT_EQ(Recoveries().size(), 1u);
    AppSettings().m_autoBackup = 0;
    p.App().DoCommand(ID_EDIT_SWAP_XY);
    EXPECT_TRUE(Recoveries().empty());
}

TEST_F(Backup, FileOfAnEndedRunIsOfferedAndRestoredAsUnsavedChanges) {
    const std::string planted = PlantRecovery("run-1-dead", p.Path("x.drl"));
    p.Write("x.drl", "T1\r\n");
    p.Host().Profile().WriteProfileInt("Params", "autoBackup", 1);
    p.Host().QueueMessageAnswer(IDYES);
    ASSERT_TRUE(p.Start());
    ASSERT_EQ(p.Messages().size(), 1u);
    EXPECT_NE(p.Messages()[0].find("question YesNo \"Obnovit neuložená data souboru " +
                                   p.Path("x.drl") + " z "),
              std::string::npos)
        << p.Messages()[0];
    CTeboDoc& d = p.Doc();
    ASSERT_EQ(d.m_pPcb->GetCount(), 1u);
    const CHoleSet* s = d.m_pPcb->GetHead();
    EXPECT_EQ(s->m_tool, 4);
    EXPECT_EQ(s->m_color, RGB(9, 8, 7));
    EXPECT_TRUE(s->GetHead()->IsSelected());
    EXPECT_TRUE(d.m_pPcb->AnySelected());
    EXPECT_EQ(d.m_pDrills->FindDiameter(4), 315);
    EXPECT_EQ(d.m_dataPath, p.Path("x.drl"));
    EXPECT_EQ(d.m_dataModified, 1);
    EXPECT_EQ(d.m_drillsModified, 1);
    EXPECT_TRUE(d.IsModified());
    EXPECT_EQ(p.Caption(), "x.drl - Revuvera");
    // The file is now this run's; the ended run's lock is gone.
    EXPECT_FALSE(fs::exists(planted));
    EXPECT_FALSE(fs::exists(Folder() + "/run-1-dead.lock"));
    EXPECT_TRUE(fs::exists(d.RecoveryPath()));
    p.Doc().FlushRecovery();
    CRecoverySnapshot kept;
    ASSERT_TRUE(ReadRecovery(p.Read("state/tebo/" + Recoveries().at(0)), kept));
    EXPECT_EQ(kept.dataPath, p.Path("x.drl"));
    // Saving the data keeps the file as it was; the recovery file stays while the drill
    // table is unsaved, and goes with its save.
    p.App().DoCommand(ID_FILE_SAVE);
    EXPECT_EQ(p.Read("x.drl"), "T4\r\nX00011Y00022\r\n");
    EXPECT_EQ(p.Read("x.drl.bak"), "T1\r\n");
    EXPECT_EQ(Recoveries().size(), 1u);
    p.Host().QueueFileAnswer(p.Path("x.dri"));
    p.App().DoCommand(32773);
    EXPECT_EQ(p.Read("x.dri"), "T4C32\r\n");
    EXPECT_TRUE(Recoveries().empty());
    EXPECT_FALSE(p.Host().HadError());
}

TEST_F(Backup, NoDeletesTheFileAndLiveRunsFilesAreLeftAlone) {
    const std::string dead = PlantRecovery("run-1-dead", p.Path("x.drl"));
    const std::string live = PlantRecovery("run-2-live", p.Path("y.drl"));
    CFileLock liveLock;  // the live run holds its lock
    ASSERT_EQ(liveLock.Open(Folder() + "/run-2-live.lock"), CFileLock::Result::Locked);
    // A run that ended after removing its lock but not its recovery file is ended too.
    const std::string lockless = PlantRecovery("run-3-gone", "");
    fs::remove(Folder() + "/run-3-gone.lock");
    p.Host().QueueMessageAnswer(IDNO);
    p.Host().QueueMessageAnswer(IDNO);
    ASSERT_TRUE(p.Start());
    ASSERT_EQ(p.Messages().size(), 2u);
    EXPECT_NE(p.Messages()[0].find(p.Path("x.drl")), std::string::npos);
    EXPECT_NE(p.Messages()[1].find("souboru Untitled z"), std::string::npos);
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_FALSE(fs::exists(lockless));
    EXPECT_TRUE(fs::exists(live));
    EXPECT_TRUE(p.Doc().m_pPcb->IsEmpty());
    EXPECT_FALSE(p.Host().HadError());
}

TEST_F(Backup, FileThatIsNotARecoveryFileIsNotOffered) {
    ASSERT_TRUE(MakePrivateFolder(Folder()));
    std::ofstream(Folder() + "/run-9-x.recovery") << "tebo recovery 1\ndata 3 abc\n";
    ASSERT_TRUE(p.Start());
    EXPECT_TRUE(p.Messages().empty());
    EXPECT_TRUE(fs::exists(Folder() + "/run-9-x.recovery"));
    EXPECT_FALSE(fs::exists(Folder() + "/run-9-x.lock"));
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLimitableAddressSpace = false;  // the sanitiser reserves its shadow beforehand
#else
constexpr bool kLimitableAddressSpace = true;
#endif

TEST_F(Backup, RecoveryCopyThatMemoryCannotHoldLeavesTheEditAndTheFileBefore) {
    if (!kLimitableAddressSpace) GTEST_SKIP() << "the address space cannot be limited here";
    StartWithBoard(1);
    p.App().DoCommand(ID_EDIT_SWAP_XY);
    p.Doc().FlushRecovery();
    const std::string path = p.Doc().RecoveryPath();
    const std::string before = p.Read("state/tebo/" + fs::path(path).filename().string());
    CHoleSet* s = p.Doc().m_pPcb->GetHead();
    for (int i = 0; i < 8000000; ++i) s->AddTail(new CHole(i, i));
    // In a child whose address space allows 16 MB more than it holds, the copy of eight
    // million holes for the writer (96 MB, more than the writer's own reserve of memory)
    // cannot be made: the edit stands and the file of the edit before stays.
    const auto child = [&] {
        std::size_t pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        rlimit limit{};
        limit.rlim_cur = pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)) + (16u << 20);
        limit.rlim_max = RLIM_INFINITY;
        if (::setrlimit(RLIMIT_AS, &limit) != 0) std::_Exit(2);
        const bool kept = p.Doc().KeepRecoveryCurrent();
        std::_Exit(
            !kept && p.Read("state/tebo/" + fs::path(path).filename().string()) == before ? 0 : 1);
    };
    EXPECT_EXIT(child(), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(p.Doc().m_pPcb->GetHead()->GetCount(), 8000002u);
    EXPECT_TRUE(p.Doc().KeepRecoveryCurrent());  // with the memory there is
}

// The automatic drill table save.
TEST(AutoDriSave, DataSaveAlsoSavesAModifiedDrillTableUnderTheDataName) {
    Program p;
    p.Write("moje deska.drl", kBoard);
    p.Write("old.dri", "T1C32\r\nT2C20\r\n");
    ASSERT_TRUE(p.Start());
    AppSettings().m_autoDriSave = 1;
    p.OpenData("moje deska.drl");
    p.OpenDrills("old.dri");
    // Unchanged drill table: only the data is written.
    p.App().DoCommand(ID_FILE_SAVE);
    EXPECT_FALSE(p.Exists("moje.dri"));
    p.App().DoCommand(ID_EDIT_UNIFY);
    ASSERT_EQ(p.Doc().m_drillsModified, 1);
    p.App().DoCommand(ID_FILE_SAVE);
    EXPECT_EQ(p.Read("moje.dri"), "T80C32\r\nT50C20\r\n");  // the name the automatic load reads
    EXPECT_EQ(p.Read("old.dri"), "T1C32\r\nT2C20\r\n");
    EXPECT_EQ(p.Doc().m_drillsModified, 0);
    EXPECT_EQ(p.Doc().m_drillPath, p.Path("moje.dri"));
    EXPECT_EQ(p.Caption(), "moje deska.drl - Revuvera");
    EXPECT_EQ(p.Doc().GetPathName(), p.Path("moje deska.drl"));
    EXPECT_FALSE(p.Host().HadError());

    // A drill table there that may not be replaced makes it ask for a name, as Save does;
    // the exit then asks about nothing.
    p.App().DoCommand(ID_EDIT_UNIFY);
    ::chmod(p.Path("moje.dri").c_str(), 0444);
    if (!MayReplace(p.Path("moje.dri"))) {
        p.Host().QueueFileAnswer(p.Path("other.dri"));
        p.App().DoCommand(ID_FILE_SAVE);
        EXPECT_TRUE(p.Exists("other.dri"));
        EXPECT_EQ(p.Doc().m_drillsModified, 0);
    }
    EXPECT_TRUE(p.App().OnAppExit());
    EXPECT_FALSE(p.Host().HadError());
}

TEST(AutoDriSave, OffSavesTheDataAlone) {
    Program p;
    p.Write("a.drl", kBoard);
    p.Write("old.dri", "T1C32\r\nT2C20\r\n");
    ASSERT_TRUE(p.Start());
    p.OpenData("a.drl");
    p.OpenDrills("old.dri");
    p.App().DoCommand(ID_EDIT_UNIFY);
    p.App().DoCommand(ID_FILE_SAVE);
    EXPECT_FALSE(p.Exists("a.dri"));
    EXPECT_EQ(p.Doc().m_drillsModified, 1);
}

}  // namespace
}  // namespace tebo
