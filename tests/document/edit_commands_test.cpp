// The edit menu as the operator uses it: the frame around each command (undo copy, bounds,
// views, modified flags), the single-level undo and the rules that enable each command.
#include "document/edit_commands.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "model/drill_set.h"
#include "operations/edit_test_util.h"
#include "platform/message_box.h"
#include "support/program.h"

namespace tebo {
namespace {

using test::AddBoard;
using test::BoardSet;
using test::Bounds;
using test::Message;
using test::Program;
using test::Text;

// The commands are sent by number, so these must agree with the ids the program's menu uses.
constexpr int kSortX = 32777, kSortY = 32778, kSuboptimize = 32779, kSwap = 32780, kShift = 32781,
              kMirrorX = 32782, kMirrorY = 32783, kCorrect = 32784, kPanelize = 32785,
              kDuplicates = 32786, kControlHoles = 32788, kOrderNumber = 32811, kUnify = 32789,
              kPredrill = 32812, kClearSelection = 32813, kDeleteSelected = 32814, kUndo = 57643,
              kExportLpkf = 32837, kExportHpgl = 32838;

const char kDeleteQuestion[] = "Opravdu smazat všechny vybrané díry ?";

// A started program whose board and drill table are put in place directly.
class EditCommands : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(p.Start()); }

    CTeboDoc& Doc() { return p.Doc(); }
    CPcb& Pcb() { return *Doc().m_pPcb; }
    // Fills the board without running a command, so the undo copy stays empty and no modified flag
    // is set. What a test later finds there comes from the commands it ran.
    void Board(const std::vector<BoardSet>& sets) { AddBoard(Pcb(), sets); }
    void Drill(int tool, int diameter) { Doc().m_pDrills->AddTail(new CDrill(tool, diameter)); }
    void Select(int set, int hole) {
        // set and hole are positions counted from 0, not tool numbers, and neither is checked: the
        // board must be filled before Select is called.
        CHoleSet* s = Pcb().FindIndex(static_cast<std::size_t>(set));
        s->SelectHole(s->FindIndex(static_cast<std::size_t>(hole)), true);
    }
    std::string Flags() {
        return "modified " + std::to_string(Doc().IsModified()) + " data " +
               std::to_string(Doc().m_dataModified) + " drills " +
               std::to_string(Doc().m_drillsModified);
    }
    bool Enabled(int id) { return p.App().IsCommandEnabled(id); }

    Program p;
};

// One state of the document and the full list of commands that must be enabled in it; any command
// of the test's loop that is not in the list must be disabled.
struct EnablingCase {
    const char* name;
    std::vector<BoardSet> board;
    bool drills;
    bool selected;  // the first hole of the first set (which may be hidden)
    std::vector<int> on;
};

class Enabling : public EditCommands, public ::testing::WithParamInterface<EnablingCase> {};

TEST_P(Enabling, FollowsTheSetsTheDrillsAndTheSelection) {
    const EnablingCase& c = GetParam();
    Board(c.board);
    // Tool 9 is used by none of the boards. The commands that need drills therefore depend on the
    // table having an entry, not on one that fits a hole set.
    if (c.drills) Drill(9, 100);
    if (c.selected) Select(0, 0);
    for (int id : {kSortX, kSortY, kSuboptimize, kSwap, kShift, kMirrorX, kMirrorY, kCorrect,
                   kPanelize, kDuplicates, kControlHoles, kOrderNumber, kUnify, kPredrill,
                   kClearSelection, kDeleteSelected, kUndo, kExportLpkf, kExportHpgl}) {
        // Comparing both ways catches a command that is enabled by mistake as well as one that is
        // missing.
        const bool expected = std::find(c.on.begin(), c.on.end(), id) != c.on.end();
        EXPECT_EQ(Enabled(id), expected) << id;
    }
}

// Commands that need at least one hole set and nothing else. Undo is in none of the lists, since
// these cases leave the undo copy empty.
const std::vector<int> kWithSets = {kSortX,   kSortY,   kSuboptimize, kSwap,     kShift,
                                    kMirrorX, kMirrorY, kCorrect,     kPanelize, kDuplicates};

// ids is taken by value, so the list passed in stays as it is and can be extended again.
std::vector<int> Plus(std::vector<int> ids, const std::vector<int>& more) {
    ids.insert(ids.end(), more.begin(), more.end());
    return ids;
}

// Built from kWithSets, which has to stay above it: objects at namespace scope in one source file
// are initialised from top to bottom.
const std::vector<int> kWithDrills =
    Plus(kWithSets, {kControlHoles, kOrderNumber, kUnify, kPredrill, kExportLpkf, kExportHpgl});

// Drills without sets enable nothing. A selection without drills adds nothing either, so clearing
// and deleting the selection need the drill table too. In the last case the selected hole lies in
// a hidden set and still counts.
INSTANTIATE_TEST_SUITE_P(
    Cases, Enabling,
    ::testing::Values(EnablingCase{"Nothing", {}, false, false, {}},
                      EnablingCase{"DrillsOnly", {}, true, false, {}},
                      // Sets are counted, not holes.
                      EnablingCase{"OneEmptySet", {{1, {}}}, false, false, kWithSets},
                      EnablingCase{
                          "SelectionWithoutDrills", {{1, {{1, 1}}}}, false, true, kWithSets},
                      EnablingCase{"SetsAndDrills", {{1, {{1, 1}}}}, true, false, kWithDrills},
                      EnablingCase{"SelectedInHiddenSet",
                                   {{1, {{1, 1}}, 0}},
                                   true,
                                   true,
                                   Plus(kWithDrills, {kClearSelection, kDeleteSelected})}),
    [](const auto& info) { return info.param.name; });

TEST_F(EditCommands, UndoIsEnabledByTheUndoCopyAlone) {
    EXPECT_FALSE(Enabled(kUndo));
    // The set goes into the undo copy while the board stays empty, so undo is enabled and a
    // command that needs sets is not. An empty set is enough here as well.
    AddBoard(*Doc().m_pUndoPcb, {{1, {}}});
    EXPECT_TRUE(Enabled(kUndo));
    EXPECT_FALSE(Enabled(kSortX));
}

// One command run on the common board and the state expected afterwards. The last two members have
// defaults, so a command that opens no dialog and says nothing can leave them out.
struct FrameCase {
    int id;
    const char* after;   // the board after the command
    const char* bounds;  // and its bounds
    bool undoable;       // the undo copy holds the board as it was
    const char* flags;
    int cancelled = 0;                       // a dialog the command opens, answered with Cancel
    std::vector<std::string> messages = {};  // what the operation says
};

class Frame : public EditCommands, public ::testing::WithParamInterface<FrameCase> {};

// The board: bounds 10 5 30 40, stale in the document (as after an edit outside the frame).
TEST_P(Frame, BacksUpRunsTheOperationAndMarksTheDocument) {
    const FrameCase& c = GetParam();
    // The holes of T1 are out of order so that sorting shows. T2 is hidden by the 0 after its
    // holes and T3 is empty, so each command meets both kinds of set.
    Board({{1, {{10, 5}, {30, 40}, {10, 20}}}, {2, {{20, 7}}, 0}, {3, {}}});
    Drill(1, 315);
    Drill(2, 400);
    Drill(3, 500);
    Select(0, 1);
    // The true minimum is 10. A command that recomputes the bounds gives 10 again, while one that
    // does not keeps -1 in the expected text.
    Pcb().m_minX = -1;  // stale
    const std::string before = Text(Pcb());
    // 2 is the standard id of Cancel. The handler is queued only for commands that open a dialog.
    if (c.cancelled) p.Host().QueueDialog(c.cancelled, [](CHeadlessDialog& d) { d.Click(2); });
    ASSERT_TRUE(p.App().DoCommand(c.id));
    EXPECT_EQ(Text(Pcb()), c.after);
    EXPECT_EQ(Bounds(Pcb()), c.bounds);
    if (c.undoable) {
        // The copy carries every hole, none selected, and the bounds as they were.
        std::string unselected = before;
        // Select marked exactly one hole, so taking out the one star gives the text of the copy.
        unselected.erase(unselected.find('*'), 1);
        EXPECT_EQ(Text(*Doc().m_pUndoPcb), unselected);
        // The copy is made before the command touches the board, so it has the stale -1 even where
        // the board's own bounds are recomputed.
        EXPECT_EQ(Bounds(*Doc().m_pUndoPcb), "-1 5 30 40");
        EXPECT_TRUE(Enabled(kUndo));
    } else {
        // A command that cannot be undone must leave no copy, or undo would be enabled for it.
        EXPECT_TRUE(Doc().m_pUndoPcb->IsEmpty());
        EXPECT_FALSE(Enabled(kUndo));
    }
    EXPECT_EQ(Flags(), c.flags);
    EXPECT_EQ(p.Messages(), c.messages);
    EXPECT_FALSE(p.Host().HadError());
}

// Worked values: kMirrorX maps y to 5 + 40 - y, so 20 becomes 25 and 7 becomes 38 while the bounds
// stay the same. kUnify reads diameters in tenths of a mil: 315 is 0.80 mm and gives T80, 400 is
// 1.016 mm and gives T100, 500 is 1.27 mm and gives T125. For the commands with a cancelled dialog
// the board keeps its holes, but the backup and the flags are still expected.
INSTANTIATE_TEST_SUITE_P(
    Cases, Frame,
    ::testing::Values(
        FrameCase{kSortX, "T1 (10,5) (10,20) (30,40)* | T2 (20,7) | T3", "10 5 30 40", true,
                  "modified 1 data 1 drills 0"},
        FrameCase{kSortY, "T1 (10,5) (10,20) (30,40)* | T2 (20,7) | T3", "10 5 30 40", true,
                  "modified 1 data 1 drills 0"},
        FrameCase{kSwap, "T1 (5,10) (40,30)* (20,10) | T2 (7,20) | T3", "5 10 40 30", true,
                  "modified 1 data 1 drills 0"},
        FrameCase{kMirrorX, "T1 (10,40) (30,5)* (10,25) | T2 (20,38) | T3", "10 5 30 40", true,
                  "modified 1 data 1 drills 0"},
        // About the stale bounds -1..30: x := 29 − x.
        FrameCase{kMirrorY, "T1 (19,5) (-1,40)* (19,20) | T2 (9,7) | T3", "-1 5 19 40", true,
                  "modified 1 data 1 drills 0"},
        // Suboptimisation neither recomputes the bounds nor updates the views; it reorders
        // and unselects, and says so of the empty set.
        FrameCase{kSuboptimize,
                  "T1 (10,5) (10,20) (30,40) | T2 (20,7) | T3",
                  "-1 5 30 40",
                  true,
                  "modified 1 data 1 drills 0",
                  0,
                  {Message("none", "OK", "Chyba - hCount == 0", "OK")}},
        FrameCase{kPanelize, "T1 (10,5) (30,40)* (10,20) | T2 (20,7) | T3", "10 5 30 40", true,
                  "modified 1 data 1 drills 0", 161},
        // The duplicate check clears the selection before its dialog, so a cancel keeps that.
        FrameCase{kDuplicates, "T1 (10,5) (30,40) (10,20) | T2 (20,7) | T3", "10 5 30 40", true,
                  "modified 1 data 1 drills 0", 167},
        FrameCase{kControlHoles, "T1 (10,5) (30,40)* (10,20) | T2 (20,7) | T3", "10 5 30 40", true,
                  "modified 1 data 1 drills 0", 174},
        FrameCase{kOrderNumber, "T1 (10,5) (30,40)* (10,20) | T2 (20,7) | T3", "10 5 30 40", true,
                  "modified 1 data 1 drills 0", 172},
        // Unification and pre-drilling change the drill table as well and cannot be undone.
        // Each tool becomes its diameter in hundredths of a millimetre, by steps of 0.05.
        FrameCase{kUnify, "T80 (10,5) (30,40)* (10,20) | T100 (20,7) | T125", "10 5 30 40", false,
                  "modified 1 data 1 drills 1"},
        FrameCase{kPredrill, "T1 (10,5) (30,40)* (10,20) | T2 (20,7) | T3", "10 5 30 40", false,
                  "modified 1 data 1 drills 1", 175},
        // Clearing the selection marks nothing modified and keeps the bounds.
        FrameCase{kClearSelection, "T1 (10,5) (30,40) (10,20) | T2 (20,7) | T3", "-1 5 30 40", true,
                  "modified 0 data 0 drills 0"}),
    [](const auto& info) { return std::to_string(info.param.id); });

TEST_F(EditCommands, SuboptimisationAndUnificationApplyTheDrillTable) {
    Board({{1, {{1, 1}}}, {2, {{2, 2}}}});
    Drill(1, 315);
    Drill(2, 400);
    // Unification applies the table it rebuilt: T2 of 400 has become T100 of 394.
    for (auto [id, tailRadius] : {std::pair{kSuboptimize, 200}, {kUnify, 197}}) {
        // Reset on each pass, so the radii checked below can only come from the command just run.
        // The order of the two commands matters as well: suboptimisation has to see the diameter
        // 400 before unification replaces it.
        for (CHoleSet* s : Pcb()) s->m_radius = 1;
        ASSERT_TRUE(p.App().DoCommand(id));
        // Radii are half the diameter as integers: 315 gives 157, 400 gives 200 and 394 gives 197.
        EXPECT_EQ(Pcb().GetHead()->m_radius, 157) << id;
        EXPECT_EQ(Pcb().GetTail()->m_radius, tailRadius) << id;
    }
}

TEST_F(EditCommands, UnificationEmptiesAnEarlierUndoCopy) {
    Board({{1, {{1, 1}}}});
    Drill(1, 315);
    // Swapping leaves an undo copy, which the next line confirms, so that unification has
    // something to empty.
    ASSERT_TRUE(p.App().DoCommand(kSwap));
    ASSERT_TRUE(Enabled(kUndo));
    // A copy kept from before would bring back T1 beside a drill table that now has T80.
    ASSERT_TRUE(p.App().DoCommand(kUnify));
    EXPECT_FALSE(Enabled(kUndo));
}

TEST_F(EditCommands, CancelledDialogIsStillBackedUpAndMarkedModified) {
    Board({{1, {{100, 200}}}});
    p.Host().QueueDialog(165, [](CHeadlessDialog& d) { d.Click(2); });
    // The second dialog is closed instead of cancelled by its button; both ways out must be
    // treated alike.
    p.Host().QueueDialog(170, [](CHeadlessDialog& d) { d.Close(); });
    for (int id : {kShift, kCorrect}) {
        // Cleared on each pass, otherwise the flags set by the first command would satisfy the
        // check of the second.
        Doc().m_dataModified = 0;
        Doc().SetModifiedFlag(false);
        // The command counts as carried out even though its dialog was cancelled.
        ASSERT_TRUE(p.App().DoCommand(id));
        EXPECT_EQ(Text(Pcb()), "T1 (100,200)") << id;
        EXPECT_EQ(Text(*Doc().m_pUndoPcb), "T1 (100,200)") << id;
        EXPECT_EQ(Flags(), "modified 1 data 1 drills 0") << id;
    }
}

TEST_F(EditCommands, RefusedTransformRunsTheFrameAroundAnUnchangedBoard) {
    // A shift by 10 would take x from 2147483642 past the largest int, 2147483647. The hole at 0
    // has room, but it must stay too: the transform is refused as a whole.
    Board({{1, {{0, 0}, {INT_MAX - 5, 0}}}});
    p.Host().QueueDialog(165, [](CHeadlessDialog& d) {
        d.Set(1112, "10");
        d.Click(1);
    });
    ASSERT_TRUE(p.App().DoCommand(kShift));
    EXPECT_EQ(Text(Pcb()), "T1 (0,0) (2147483642,0)");
    EXPECT_EQ(Text(*Doc().m_pUndoPcb), "T1 (0,0) (2147483642,0)");
    EXPECT_EQ(Flags(), "modified 1 data 1 drills 0");
    EXPECT_EQ(p.Messages(),
              (std::vector<std::string>{Message("exclamation", "OK", test::kOutOfRange, "OK")}));
}

TEST_F(EditCommands, ShiftCommandBringsTheCornerToTheOrigin) {
    Board({{1, {{1500, -200}, {1700, 300}}}});
    // OK is pressed on the values the dialog offers, here -1500 and 200, which bring the lowest x
    // and y to 0: (1700,300) becomes (200,500).
    p.Host().QueueDialog(165, [](CHeadlessDialog& d) { d.Click(1); });
    ASSERT_TRUE(p.App().DoCommand(kShift));
    EXPECT_EQ(Text(Pcb()), "T1 (0,0) (200,500)");
    EXPECT_EQ(Bounds(Pcb()), "0 0 200 500");
}

TEST_F(EditCommands, UndoGivesBackTheBoardBeforeTheLastEditOnlyOnce) {
    Board({{1, {{1, 2}, {3, 8}}}, {2, {{5, 6}}, 0}});
    Pcb().GetHead()->m_radius = 77;
    Select(0, 0);
    // The first of two edits. The second one replaces its copy, so undo leads back to the board
    // after this swap and not to the one the test began with.
    ASSERT_TRUE(p.App().DoCommand(kSwap));
    const std::string afterFirst = Text(Pcb());
    Pcb().GetHead()->m_radius = 99;  // changed after the copy, taken back by undo
    ASSERT_TRUE(p.App().DoCommand(kMirrorX));
    ASSERT_TRUE(p.App().DoCommand(kUndo));
    EXPECT_EQ(Text(Pcb()), "T1 (2,1) (8,3) | T2 (6,5)");  // none selected
    EXPECT_EQ(afterFirst, "T1 (2,1)* (8,3) | T2 (6,5)");
    EXPECT_EQ(Bounds(Pcb()), "2 1 8 5");  // as copied with the board
    // The second edit made its copy after 99 was set, so undo gives 99 and not the 77 of the first
    // copy.
    EXPECT_EQ(Pcb().GetHead()->m_radius, 99);
    // Whether a set is hidden is carried by the copy too.
    EXPECT_EQ(Pcb().GetTail()->m_visible, 0);
    EXPECT_TRUE(Doc().m_pUndoPcb->IsEmpty());
    EXPECT_FALSE(Enabled(kUndo));
    // The first undo emptied the copy, so the command is disabled and DoCommand reports that it
    // did not run.
    EXPECT_FALSE(p.App().DoCommand(kUndo));
    EXPECT_EQ(Flags(), "modified 1 data 1 drills 0");
}

TEST_F(EditCommands, UndoAfterSelectingAndShiftingPutsTheHolesBackUnselected) {
    Board({{1, {{10, 10}, {20, 30}}}});
    // Clearing a selection is disabled while the drill table is empty. Without this drill the
    // check after undo would pass even if a hole were still selected.
    Drill(1, 315);
    Select(0, 1);
    p.Host().QueueDialog(165, [](CHeadlessDialog& d) { d.Click(1); });
    ASSERT_TRUE(p.App().DoCommand(kShift));
    ASSERT_EQ(Text(Pcb()), "T1 (0,0) (10,20)*");
    // Cleared after the shift, so that the flags checked at the end are those set by undo.
    Doc().m_dataModified = 0;
    Doc().SetModifiedFlag(false);
    ASSERT_TRUE(p.App().DoCommand(kUndo));
    EXPECT_EQ(Text(Pcb()), "T1 (10,10) (20,30)");
    EXPECT_EQ(Bounds(Pcb()), "10 10 20 30");
    EXPECT_FALSE(Enabled(kClearSelection));
    EXPECT_EQ(Flags(), "modified 1 data 1 drills 0");
}

TEST_F(EditCommands, DeleteSelectedAsksFirstAndDoesNothingUnlessYes) {
    Board({{1, {{1, 1}, {2, 2}}}});
    Drill(1, 315);
    // Holes on the diagonal are their own mirror image under a swap, so the coordinates stay
    // readable and only the undo copy is new.
    ASSERT_TRUE(p.App().DoCommand(kSwap));  // an undo copy to keep
    Select(0, 0);
    // The swap set the flags; they are cleared so that a refused deletion can be seen to set none.
    Doc().m_dataModified = 0;
    Doc().SetModifiedFlag(false);
    p.Host().QueueMessageAnswer(IDNO);
    ASSERT_TRUE(p.App().DoCommand(kDeleteSelected));
    EXPECT_EQ(Text(Pcb()), "T1 (1,1)* (2,2)");
    EXPECT_EQ(Text(*Doc().m_pUndoPcb), "T1 (1,1) (2,2)");
    EXPECT_EQ(Flags(), "modified 0 data 0 drills 0");
    EXPECT_EQ(p.Messages(),
              (std::vector<std::string>{Message("none", "YesNo", kDeleteQuestion, "No")}));
}

TEST_F(EditCommands, DeleteSelectedBacksUpDeletesAndRecomputesTheBounds) {
    Board({{1, {{1, 1}, {50, 60}}}, {2, {{5, 5}}, 0}, {3, {{7, 7}}}});
    Drill(1, 315);
    Select(0, 1);
    // The hole of the hidden set is selected as well, so it has to be deleted along with the
    // visible one.
    Select(1, 0);
    p.Host().QueueMessageAnswer(IDYES);
    ASSERT_TRUE(p.App().DoCommand(kDeleteSelected));
    // T2 has lost its only hole but stays on the board as an empty set.
    EXPECT_EQ(Text(Pcb()), "T1 (1,1) | T2 | T3 (7,7)");
    // The bounds no longer take in the deleted holes.
    EXPECT_EQ(Bounds(Pcb()), "1 1 7 7");
    EXPECT_EQ(Text(*Doc().m_pUndoPcb), "T1 (1,1) (50,60) | T2 (5,5) | T3 (7,7)");
    EXPECT_EQ(Flags(), "modified 1 data 1 drills 0");
    EXPECT_FALSE(Enabled(kDeleteSelected));
    ASSERT_TRUE(p.App().DoCommand(kUndo));
    EXPECT_EQ(Text(Pcb()), "T1 (1,1) (50,60) | T2 (5,5) | T3 (7,7)");
    // With the holes back, the bounds reach out to (50,60) again.
    EXPECT_EQ(Bounds(Pcb()), "1 1 50 60");
}

TEST_F(EditCommands, ClearSelectionClearsHiddenSetsAndUndoKeepsThemUnselected) {
    Board({{1, {{1, 1}}}, {2, {{2, 2}}, 0}});
    Drill(1, 315);
    Select(0, 0);
    Select(1, 0);
    ASSERT_TRUE(p.App().DoCommand(kClearSelection));
    EXPECT_EQ(Text(Pcb()), "T1 (1,1) | T2 (2,2)");
    ASSERT_TRUE(p.App().DoCommand(kUndo));
    // Clearing made an undo copy, but a copy holds no selection, so undo cannot bring the marks
    // back.
    EXPECT_EQ(Text(Pcb()), "T1 (1,1) | T2 (2,2)");
    EXPECT_EQ(Flags(), "modified 1 data 1 drills 0");  // undo marks the data
}

TEST_F(EditCommands, ReadingDrillsKeepsTheUndoCopyAndReadingDataEmptiesIt) {
    p.Write("a.drl", "T1\r\nX100Y200\r\n");
    p.Write("a.dri", "T1C10\r\n");
    p.OpenData("a.drl");
    // Leaves both an undo copy and unsaved data; the latter is what the program asks about when
    // the data file is opened again.
    ASSERT_TRUE(p.App().DoCommand(kSwap));
    p.Host().QueueFileAnswer(p.Path("a.dri"));
    ASSERT_TRUE(p.App().DoCommand(32771));
    // The holes were not replaced by reading drills, so the copy still belongs to this board.
    EXPECT_TRUE(Enabled(kUndo));
    p.Host().QueueMessageAnswer(IDNO);  // the unsaved data
    p.OpenData("a.drl");
    EXPECT_FALSE(Enabled(kUndo));
}

TEST_F(EditCommands, BackupReplacesTheUndoCopy) {
    Board({{1, {{1, 1}}}});
    // The earlier copy has more sets than the board and other tools, so anything left over from it
    // would show in the text.
    AddBoard(*Doc().m_pUndoPcb, {{5, {{9, 9}}}, {6, {}}});
    Select(0, 0);
    BackupForUndo(Doc());
    EXPECT_EQ(Text(*Doc().m_pUndoPcb), "T1 (1,1)");
    // Only the copy loses the selection; the board keeps its own, so a command that works on the
    // selected holes can still run after the backup.
    EXPECT_EQ(Text(Pcb()), "T1 (1,1)*");
}

}  // namespace
}  // namespace tebo
