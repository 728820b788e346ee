// Memory refused as a full disk refuses a file: a command whose need the memory available
// cannot hold does not start, one that runs out of memory all the same leaves the board, the
// undo copy, the drill table and the flags as they were, and either way the operator is told
// and the program goes on.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "document/tebo_doc.h"
#include "hosts/script/headless_dialog.h"
#include "hosts/script/quote.h"
#include "model/drill_set.h"
#include "operations/edit_test_util.h"
#include "platform/available_memory.h"
#include "resources/resource_ids.h"
#include "support/program.h"

namespace tebo {
namespace {

using test::AddBoard;
using test::BoardSet;
using test::Message;
using test::Program;
using test::Text;

constexpr int kSortX = 32777, kSortY = 32778, kSuboptimize = 32779, kSwap = 32780,
              kPanelize = 32785, kDuplicates = 32786, kUnify = 32789, kClearSelection = 32813,
              kOptimizePath = 32840, kUndo = 57643;

const char kNoMemory[] = "Na operaci nestačí paměť, data nebyla změněna.";

// The memory available as the test says, for as long as it lives.
class MemoryFigure {
  public:
    explicit MemoryFigure(MemoryMeasure measure) : m_previous(SetMemoryMeasure(measure)) {}
    ~MemoryFigure() { SetMemoryMeasure(m_previous); }
    MemoryFigure(const MemoryFigure&) = delete;
    MemoryFigure& operator=(const MemoryFigure&) = delete;

  private:
    MemoryMeasure m_previous;
};

MemoryMeasure Fixed(std::uint64_t bytes) {
    return [bytes] { return bytes; };
}

constexpr std::uint64_t kPlenty = std::uint64_t{64} << 30;

class MemoryRefusal : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(p.Start()); }
    CTeboDoc& Doc() { return p.Doc(); }
    // A board of holes holes in two tools, one selected, after one edit (so that the undo
    // copy holds the board before it), and a drill table.
    void BoardAfterAnEdit(int holes) {
        std::vector<std::pair<std::int32_t, std::int32_t>> a, b;
        for (int i = 0; i < holes; ++i)
            (i % 3 ? a : b).push_back({i % 400 * 25 + i / 400 % 7, i / 400 * 31});
        AddBoard(*Doc().m_pPcb, {{1, a}, {2, b}});
        Doc().m_pDrills->AddTail(new CDrill(1, 315));
        Doc().m_pDrills->AddTail(new CDrill(2, 400));
        ASSERT_TRUE(p.App().DoCommand(kSwap));
        CHoleSet* s = Doc().m_pPcb->GetHead();
        s->SelectHole(s->GetHead(), true);
        p.Host().ClearTranscript();
    }
    std::string State() {
        std::string drills;
        for (const CDrill* d : *Doc().m_pDrills)
            drills += " T" + std::to_string(d->m_tool) + "=" + std::to_string(d->m_diameter);
        // The boards by their size and a digest of every hole, taken without memory of its
        // own (it runs where memory is short): a failure stays readable.
        const auto board = [](const CPcb& pcb) {
            std::uint64_t holes = 0, digest = 1469598103934665603ull;
            const auto mix = [&](std::int64_t v) {
                digest = (digest ^ static_cast<std::uint64_t>(v)) * 1099511628211ull;
            };
            for (const CHoleSet* set : pcb) {
                mix(set->m_tool);
                for (const CHole* h : *set) {
                    mix(h->m_x);
                    mix(h->m_y);
                    mix(h->IsSelected());
                    ++holes;
                }
            }
            return std::to_string(holes) + "/" + std::to_string(digest);
        };
        return "board " + board(*Doc().m_pPcb) + " undo " + board(*Doc().m_pUndoPcb) + " drills" +
               drills + " flags " + std::to_string(Doc().IsModified()) + " " +
               std::to_string(Doc().m_dataModified) + " " + std::to_string(Doc().m_drillsModified) +
               " bounds " + test::Bounds(*Doc().m_pPcb);
    }
    Program p;
};

// With no memory to spare, every large command is refused before it opens a dialog or touches
// a hole (a command that only copies the board for undo needs the room of the copy it
// replaces and a little more).
TEST_F(MemoryRefusal, EveryLargeCommandIsRefusedBeforeItStarts) {
    BoardAfterAnEdit(3000);
    Doc().SetModifiedFlag(false);
    Doc().m_dataModified = 0;
    const std::string before = State();
    const MemoryFigure figure(Fixed(0));
    for (const int id : {kSortX, kSortY, kSuboptimize, kOptimizePath, kDuplicates, kPanelize,
                         kUnify, kClearSelection}) {
        SCOPED_TRACE(id);
        p.Host().ClearTranscript();
        ASSERT_TRUE(p.App().DoCommand(id));
        EXPECT_EQ(p.Messages(),
                  std::vector<std::string>{Message("exclamation", "OK", kNoMemory, "OK")});
        EXPECT_EQ(State(), before);
        EXPECT_FALSE(p.Host().HadError());  // no dialog opened
    }
    // The undo takes no memory: it is done all the same.
    p.Host().ClearTranscript();
    ASSERT_TRUE(p.App().DoCommand(kUndo));
    EXPECT_EQ(p.Messages(), std::vector<std::string>{});
    EXPECT_TRUE(Doc().m_pUndoPcb->IsEmpty());
}

// The estimate follows the board: what holds a small board's copy and work refuses a large
// one's, one set's work counting for the sort and the whole board's for the duplicate check.
TEST_F(MemoryRefusal, TheNeedGrowsWithTheBoard) {
    BoardAfterAnEdit(3000);
    const std::uint64_t room = (std::uint64_t{32} << 20) + (std::uint64_t{1} << 20);
    {
        const MemoryFigure figure(Fixed(room));
        ASSERT_TRUE(p.App().DoCommand(kSortX));
        EXPECT_EQ(p.Messages(), std::vector<std::string>{});
    }
    Doc().m_pUndoPcb->RemoveAllSets();
    Doc().m_pPcb->RemoveAllSets();
    BoardAfterAnEdit(30000);
    const std::string before = State();
    const MemoryFigure figure(Fixed(room));
    ASSERT_TRUE(p.App().DoCommand(kSortX));
    EXPECT_EQ(p.Messages(),
              std::vector<std::string>{Message("exclamation", "OK", kNoMemory, "OK")});
    EXPECT_EQ(State(), before);
}

// A panel whose copies and the undo copy beside it would not fit what is available is refused
// as one memory would not hold, though it is far below the most holes a panel may have.
TEST_F(MemoryRefusal, APanelBeyondTheMemoryAvailableIsRefused) {
    BoardAfterAnEdit(3000);
    const std::string board = Text(*Doc().m_pPcb);
    const MemoryFigure figure(Fixed(std::uint64_t{48} << 20));
    p.Host().QueueDialog(IDD_PANELIZE, [](CHeadlessDialog& d) {
        d.SetItemText(IDC_PANEL_SHIFT_X, "1000");
        d.SetItemText(IDC_PANEL_COPIES_X, "20");
        d.SetItemText(IDC_PANEL_COPIES_Y, "20");  // 1.2 M holes: about 80 MB with their undo copy
        d.Click(IDOK_ID);
    });
    ASSERT_TRUE(p.App().DoCommand(kPanelize));
    EXPECT_EQ(p.Messages(),
              std::vector<std::string>{Message(
                  "exclamation", "OK", "Na panel nestačí paměť, data nebyla změněna.", "OK")});
    EXPECT_EQ(Text(*Doc().m_pPcb), board);
}

// A command the frame does not guard that runs out of memory all the same is told, and the
// program goes on with its next command.
TEST_F(MemoryRefusal, ACommandThatRunsOutOfMemoryDoesNotEndTheProgram) {
    constexpr int kThrows = 40001;
    Doc().AddCommand(kThrows, [] { throw std::bad_alloc(); });
    EXPECT_TRUE(p.App().DoCommand(kThrows));
    EXPECT_EQ(p.Messages(),
              std::vector<std::string>{Message("exclamation", "OK", kNoMemory, "OK")});
    EXPECT_TRUE(p.App().IsCommandEnabled(kThrows));
}

// Inch 2:4, the leading zeros left out: three holes in two tools.
const char kExcellon[] =
    "M48\nINCH,TZ\nT1C0.0315\nT2C0.0400\n%\nT1\nX10000Y5000\nX15000\nT2\nX100Y100\nM30\n";

class ImportRefusal : public MemoryRefusal {
  protected:
    void SetUp() override {
        MemoryRefusal::SetUp();
        BoardAfterAnEdit(3000);
        Doc().SetModifiedFlag(false);
        Doc().m_dataModified = 0;
        p.Write("deska.drl", kExcellon);
        before = State();
    }
    // The import of deska.drl, its dialog answered by act.
    void Import(std::function<void(CHeadlessDialog&)> act) {
        p.Host().QueueFileAnswer(p.Path("deska.drl"));
        if (act) p.Host().QueueDialog(IDD_EXCELLON_IMPORT, std::move(act));
        ASSERT_TRUE(p.App().DoCommand(ID_FILE_IMPORT));
    }
    std::string before;
};

// Plenty of memory until short is set, none after.
MemoryMeasure RunningShortOnce(const bool& short_) {
    return [&short_]() -> std::uint64_t { return short_ ? 0 : kPlenty; };
}

TEST_F(ImportRefusal, AReadMemoryCannotHoldIsRefusedBeforeTheDialog) {
    const MemoryFigure figure(Fixed(0));
    Import(nullptr);
    EXPECT_EQ(p.Messages(),
              std::vector<std::string>{Message("exclamation", "OK", kNoMemory, "OK")});
    EXPECT_EQ(State(), before);
    EXPECT_FALSE(p.Host().HadError());
}

// Memory runs short while the dialog is open: a new choice of format cannot be read, which
// the summary and OK say as they say a file's error; Cancel keeps the board.
TEST_F(ImportRefusal, AReadOfTheDialogThatMemoryCannotHoldLeavesTheBoard) {
    bool short_ = false;
    const MemoryFigure figure(RunningShortOnce(short_));
    bool open = false;
    std::vector<std::string> shown;
    Import([&](CHeadlessDialog& d) {
        short_ = true;
        d.Radio(IDC_EXC_METRIC);
        shown = d.Describe();
        d.Click(IDOK_ID);
        open = d.IsOpen();
        d.Click(IDCANCEL_ID);
    });
    EXPECT_NE(
        std::find(shown.begin(), shown.end(), "  control 1409 static " + QuoteText(kNoMemory)),
        shown.end());
    EXPECT_TRUE(open);
    EXPECT_EQ(p.Messages(),
              std::vector<std::string>{Message("exclamation", "OK", kNoMemory, "OK")});
    EXPECT_EQ(State(), before);
}

// The board the file gives is made beside the one it replaces: when memory cannot hold it, the
// document keeps its board, drill table and flags.
TEST_F(ImportRefusal, ABoardThatMemoryCannotHoldLeavesTheDocumentAsItWas) {
    {
        bool short_ = false;
        const MemoryFigure figure(RunningShortOnce(short_));
        Import([&](CHeadlessDialog& d) {
            short_ = true;
            d.Click(IDOK_ID);
        });
        EXPECT_EQ(p.Messages(),
                  std::vector<std::string>{Message("exclamation", "OK", kNoMemory, "OK")});
        EXPECT_EQ(State(), before);
    }
    // With memory for it, the same import gives the file's board.
    const MemoryFigure figure(Fixed(kPlenty));
    Import([](CHeadlessDialog& d) { d.Click(IDOK_ID); });
    EXPECT_EQ(Text(*Doc().m_pPcb), "T1 (990,490) (1490,490) | T2 (0,0)");
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLimitableAddressSpace = false;  // the sanitiser reserves its shadow beforehand
#else
constexpr bool kLimitableAddressSpace = true;
#endif

std::size_t AddressSpace() {
    std::size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    return pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

struct RunOutCase {
    const char* name;
    int id;
    std::size_t room;  // bytes the address space may grow by
};

class RunOut : public MemoryRefusal, public ::testing::WithParamInterface<RunOutCase> {};

// The estimate lets the command start (the figure says there is plenty), but the address space
// of the child it runs in allows only a little more: the copy for undo or the work runs out,
// and the board, the undo copy of the edit before, the drill table and the flags are what they
// were.
TEST_P(RunOut, AnEditThatRunsOutOfMemoryLeavesEverythingAsItWas) {
    if (!kLimitableAddressSpace) GTEST_SKIP() << "the address space cannot be limited here";
    BoardAfterAnEdit(400000);
    const std::string before = State();
    const MemoryFigure figure(Fixed(kPlenty));
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rlimit limit{};
        limit.rlim_cur = AddressSpace() + GetParam().room;
        limit.rlim_max = RLIM_INFINITY;
        if (::setrlimit(RLIMIT_AS, &limit) != 0) std::_Exit(3);
        p.Host().QueueDialog(IDD_DUPLICATES, [](CHeadlessDialog& d) { d.Click(IDOK_ID); });
        p.App().DoCommand(GetParam().id);
        const bool told =
            p.Messages() == std::vector<std::string>{Message("exclamation", "OK", kNoMemory, "OK")};
        const bool same = State() == before;
        std::fprintf(stderr, "told %d same %d\n", told, same);
        // The program goes on: the edit can be undone as before.
        p.App().DoCommand(kUndo);
        std::_Exit(told && same && Doc().m_pUndoPcb->IsEmpty() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not as it was or not told, 3: no limit";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunOut,
    ::testing::Values(RunOutCase{"TheCopyForUndo", kSortX, std::size_t{4} << 20},
                      RunOutCase{"TheSort", kSortX, std::size_t{14} << 20},
                      RunOutCase{"TheSuboptimisation", kSuboptimize, std::size_t{18} << 20},
                      RunOutCase{"ThePathOptimisation", kOptimizePath, std::size_t{24} << 20},
                      RunOutCase{"TheDuplicateCheck", kDuplicates, std::size_t{20} << 20}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tebo
