// A double-click on the board as the operator makes it: the choice among the holes under the
// pointer, the parameter dialog of one hole, and what its answer does to the board.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../operations/edit_test_util.h"
#include "model/drill_set.h"
#include "platform/message_box.h"
#include "resources/resource_ids.h"
#include "support/transcript.h"
#include "view/hole_choice_dlg.h"
#include "view_test_util.h"

namespace tebo {
namespace {

using test::AddBoard;
using test::Message;
using test::RasterSurface;
using test::RecordingWindow;
using test::Text;
using test::ViewProgram;
using Actions = std::function<void(CHeadlessDialog&)>;

// The expected lines follow from three rules. A coordinate is padded with zeros to five
// characters, sign included, so -120 is -0120, while 123456 stays whole. A diameter in tenths of a
// mil is cut to mils, 315 to 31, and -1 is written as a question mark. The blanks before it number
// 15 less two for each character of the tool number and of the diameter, with one as the least: T1
// and 31 leave 15 - 2 - 4 = 9, while T1000 and 1234 come to -1 and get one.
TEST(HoleChoiceLine, WritesPositionToolAndDiameterEndingAtOnePlace) {
    struct Case {
        std::int32_t x, y;
        int tool, diameter;
        const char* line;
    } cases[] = {
        {1234, 5678, 1, 315, "X01234 Y05678  T1         31"},
        {-120, 40, 12, -1, "X-0120 Y00040  T12         ?"},
        // Each digit of the tool takes two blanks, each digit of the diameter one more.
        {0, 0, 123, 1000, "X00000 Y00000  T123   100"},
        {7, 99999, 9, 50, "X00007 Y99999  T9           5"},
        {123456, -5, 1, 3150, "X123456 Y-0005  T1       315"},
        // A tool number so long that the field has no room left: the diameter follows it after
        // one blank.
        {1, 2, 1234567, -1, "X00001 Y00002  T1234567 ?"},
        {1, 2, 1000, 12340, "X00001 Y00002  T1000 1234"},
        {1, 2, 12345, 315, "X00001 Y00002  T12345 31"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HoleChoiceLine(c.x, c.y, c.tool, c.diameter), c.line) << c.tool;
}

// The board that every test below starts from, and the same with the hole of T12 selected.
constexpr char kBoard[] = "T1 (100,100) (-120,40) | T12 (300,300) | T7 (500,500) (600,600)";
constexpr char kSelected[] = "T1 (100,100) (-120,40) | T12 (300,300)* | T7 (500,500) (600,600)";

// Fixture that calls EditHole directly, past the mouse. A recording window stands in for the
// program's own during a test so that repaints can be counted.
class HoleEdit : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(p.Started());
        AddBoard(
            Pcb(),
            {{1, {{100, 100}, {-120, 40}}}, {12, {{300, 300}}}, {7, {{500, 500}, {600, 600}}}});
        // T12 gets no drill, so its diameter is unknown and the dialog's list shows a question
        // mark for it.
        p.Doc().m_pDrills->AddTail(new CDrill(1, 315));
        p.Doc().m_pDrills->AddTail(new CDrill(7, 800));
        // Sets and drills were added straight to the model, so the views are told here. Doing it
        // before the recording window is attached keeps this update out of the counts that the
        // tests compare with 0 or 1.
        p.Doc().UpdateAllViews(nullptr);
        p.Host().ClearTranscript();
        p.View().AttachWindow(&window);
    }
    // Members are destroyed in reverse order, window before p, so the view has to get the
    // program's window back while both still exist.
    void TearDown() override { p.View().AttachWindow(&p.Window()); }

    CPcb& Pcb() { return p.Board(); }
    // Sets and holes are found by their position from 0, not by tool number: Set(1) is T12, and
    // Hole(2, 1) is the T7 hole at (600,600).
    CHoleSet* Set(std::size_t i) { return Pcb().FindIndex(i); }
    CHole* Hole(std::size_t i, std::size_t j) { return Set(i)->FindIndex(j); }
    // Edits hole j of set i with the parameter dialog answered by the actions.
    void Edit(std::size_t i, std::size_t j, Actions actions) {
        // The answer has to be queued first because the dialog runs inside EditHole. Once Edit
        // returns, whatever the actions captured can be checked.
        p.Host().QueueDialog(IDD_HOLE, std::move(actions));
        p.View().EditHole(Set(i), Hole(i, j));
    }
    // A change is recorded in two places, the document's own flag and m_dataModified; either one
    // counts here.
    bool Modified() { return p.Doc().IsModified() || p.Doc().m_dataModified != 0; }
    std::vector<std::string> Messages() { return test::MessageLines(p.Host().Transcript()); }

    // The order of these members matters: window is built from p and surface, so it must be
    // declared after both.
    ViewProgram p;
    RasterSurface surface{800, 600};
    RecordingWindow window{p.Window(), surface};
};

TEST_F(HoleEdit, TheDialogListsTheSetsWithTheHolesSetChosenAndShowsTheHole) {
    // With this hole selected, the cases below cover both states of the check box: T12 opens
    // checked, the other two unchecked.
    Set(1)->SelectHole(Hole(1, 0), true);
    struct Case {
        std::size_t set, hole;
        int line;
        const char *x, *y;
        int selected;
    };
    for (const Case& c : {Case{0, 1, 0, "-0120", "00040", 0}, Case{1, 0, 1, "00300", "00300", 1},
                          Case{2, 1, 2, "00600", "00600", 0}}) {
        std::vector<std::string> lines;
        // None of the expected values is -1, so a dialog that never ran cannot pass on these
        // starting values.
        int line = -1, selected = -1, removal = -1;
        std::string x, y, caption;
        Edit(c.set, c.hole, [&](CHeadlessDialog& d) {
            caption = d.Caption();
            for (int i = 0; i < d.GetCount(IDC_HOLE_SET_LIST); ++i)
                lines.push_back(d.GetLBText(IDC_HOLE_SET_LIST, i));
            line = d.GetCurSel(IDC_HOLE_SET_LIST);
            x = d.GetItemText(IDC_HOLE_X);
            y = d.GetItemText(IDC_HOLE_Y);
            selected = d.GetCheck(IDC_HOLE_SELECTED);
            removal = d.GetCheck(IDC_HOLE_DELETE);
            // Cancelling leaves the board as it was for the next pass of the loop.
            d.Click(IDCANCEL_ID);
        });
        EXPECT_EQ(caption, " Parametry díry");
        EXPECT_EQ(lines,
                  (std::vector<std::string>{" T1\t   31           2", " T12\t     ?           1",
                                            " T7\t   80           2"}));
        EXPECT_EQ(line, c.line);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(selected, c.selected);
        EXPECT_EQ(removal, 0);
    }
    EXPECT_FALSE(p.Host().HadError());
}

// One edit and its outcome. The board is the text after the edit, with a star behind a selected
// hole. The two flags are separate because a change of selection repaints the view without marking
// the document as changed.
struct EditCase {
    const char* name;
    std::size_t set, hole;
    Actions actions;
    const char* board;
    bool modified;
    bool repainted;
};

class HoleEdits : public HoleEdit, public ::testing::WithParamInterface<EditCase> {};

// Each case starts with the hole of T12 selected, so an edit of another hole also shows that this
// selection survives.
TEST_P(HoleEdits, ChangeTheBoardAsTheDialogSays) {
    Set(1)->SelectHole(Hole(1, 0), true);
    const EditCase& c = GetParam();
    Edit(c.set, c.hole, c.actions);
    EXPECT_FALSE(p.Host().HadError());
    EXPECT_EQ(Text(Pcb()), c.board);
    EXPECT_EQ(p.Doc().IsModified(), c.modified);
    EXPECT_EQ(p.Doc().m_dataModified, c.modified ? 1 : 0);
    // An edit that changes something asks for one full repaint, even when it both moves the hole
    // and puts it in another set.
    EXPECT_EQ(window.m_invalidatedAll, c.repainted ? 1 : 0);
    // The selection counts follow the holes.
    std::size_t selected = 0;
    Pcb().ForEachHole([&](CHole* h) { selected += h->IsSelected() ? 1 : 0; });
    EXPECT_EQ(Pcb().SelectedCount(), selected);
    // No undo copy is taken.
    EXPECT_TRUE(!p.Doc().m_pUndoPcb || p.Doc().m_pUndoPcb->IsEmpty());
}

// The name of a case becomes part of its test's name, so it has to be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, HoleEdits,
    ::testing::Values(
        EditCase{"OkAsOpenedChangesNothing", 0, 1, [](CHeadlessDialog& d) { d.Click(IDOK_ID); },
                 kSelected, false, false},
        // An emptied box reads as 0.
        EditCase{"MoveToTypedPosition", 0, 0,
                 [](CHeadlessDialog& d) {
                     d.Set(IDC_HOLE_X, "2500");
                     d.Set(IDC_HOLE_Y, "");
                     d.Click(IDOK_ID);
                 },
                 "T1 (2500,0) (-120,40) | T12 (300,300)* | T7 (500,500) (600,600)", true, true},
        EditCase{"LargestCoordinatesAreTaken", 2, 0,
                 [](CHeadlessDialog& d) {
                     d.Set(IDC_HOLE_X, "2147483647");
                     // Leading zeros do not count against the range: these thirteen digits still
                     // read as 2147483647, the largest 32-bit value.
                     d.Set(IDC_HOLE_Y, "0002147483647");
                     d.Click(IDOK_ID);
                 },
                 "T1 (100,100) (-120,40) | T12 (300,300)* | T7 (2147483647,2147483647) (600,600)",
                 true, true},
        EditCase{"AnotherSetTakesTheHoleAtTheEndOfItsOrder", 0, 0,
                 [](CHeadlessDialog& d) {
                     d.Select(IDC_HOLE_SET_LIST, 2);
                     d.Click(IDOK_ID);
                 },
                 "T1 (-120,40) | T12 (300,300)* | T7 (500,500) (600,600) (100,100)", true, true},
        EditCase{"SelectedHoleMovesAndChangesSet", 1, 0,
                 [](CHeadlessDialog& d) {
                     d.Set(IDC_HOLE_X, "1");
                     d.Set(IDC_HOLE_Y, "2");
                     // The star moves along with the hole to T1, and T12 stays on the board as an
                     // empty set.
                     d.Select(IDC_HOLE_SET_LIST, 0);
                     d.Click(IDOK_ID);
                 },
                 "T1 (100,100) (-120,40) (1,2)* | T12 | T7 (500,500) (600,600)", true, true},
        EditCase{"NoLineChosenKeepsTheSet", 2, 1,
                 [](CHeadlessDialog& d) {
                     d.Select(IDC_HOLE_SET_LIST, -1);
                     d.Click(IDOK_ID);
                 },
                 kSelected, false, false},
        EditCase{"RemovalWinsOverEverythingElse", 1, 0,
                 [](CHeadlessDialog& d) {
                     // Position, set and selection are all changed as well; the result shows the
                     // hole gone and nothing added to T7.
                     d.Set(IDC_HOLE_X, "9");
                     d.Select(IDC_HOLE_SET_LIST, 2);
                     d.Check(IDC_HOLE_SELECTED, 0);
                     d.Check(IDC_HOLE_DELETE, 1);
                     d.Click(IDOK_ID);
                 },
                 "T1 (100,100) (-120,40) | T12 | T7 (500,500) (600,600)", true, true},
        EditCase{"RemovalNeedsNoReadableCoordinate", 0, 1,
                 [](CHeadlessDialog& d) {
                     // This value is beyond 32 bits and would keep the dialog open on OK if the
                     // hole were to stay. With removal checked it does not stand in the way.
                     d.Set(IDC_HOLE_Y, "99999999999");
                     d.Check(IDC_HOLE_DELETE, 1);
                     d.Click(IDOK_ID);
                 },
                 "T1 (100,100) | T12 (300,300)* | T7 (500,500) (600,600)", true, true},
        EditCase{"UnselectingIsNoChangeOfTheData", 1, 0,
                 [](CHeadlessDialog& d) {
                     // The selection is not part of the saved state that the document flags track,
                     // yet the view must be redrawn to show it.
                     d.Check(IDC_HOLE_SELECTED, 0);
                     d.Click(IDOK_ID);
                 },
                 kBoard, false, true},
        EditCase{"SelectingIsNoChangeOfTheData", 2, 1,
                 [](CHeadlessDialog& d) {
                     // The hole of T12 keeps its star: selecting a hole here adds to the selection
                     // instead of replacing it.
                     d.Check(IDC_HOLE_SELECTED, 1);
                     d.Click(IDOK_ID);
                 },
                 "T1 (100,100) (-120,40) | T12 (300,300)* | T7 (500,500) (600,600)*", false, true},
        EditCase{"CancelChangesNothing", 0, 0,
                 [](CHeadlessDialog& d) {
                     // Each control is changed before cancelling, so a value applied too early
                     // would be seen in the board text.
                     d.Set(IDC_HOLE_X, "9");
                     d.Select(IDC_HOLE_SET_LIST, 2);
                     d.Check(IDC_HOLE_SELECTED, 1);
                     d.Check(IDC_HOLE_DELETE, 1);
                     d.Click(IDCANCEL_ID);
                 },
                 kSelected, false, false},
        EditCase{"EscapeChangesNothing", 2, 0,
                 [](CHeadlessDialog& d) {
                     d.Check(IDC_HOLE_DELETE, 1);
                     d.Close();
                 },
                 kSelected, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The first text is 2^31, one more than fits; the second is too long even for 64 bits. In both
// cases OK shows a message and leaves the dialog open on the faulty field, with the board
// untouched.
TEST_F(HoleEdit, ACoordinateBeyondThirtyTwoBitsIsRefusedNotCut) {
    struct Case {
        int field;
        const char* text;
    };
    for (const Case& c :
         {Case{IDC_HOLE_X, "2147483648"}, Case{IDC_HOLE_Y, "99999999999999999999"}}) {
        // Messages reads the whole transcript, so the message of the previous case must be cleared
        // away first.
        p.Host().ClearTranscript();
        // The message box appears while OK is being handled inside the dialog, so its answer has
        // to be waiting before the edit starts.
        p.Host().QueueMessageAnswer(IDOK);
        bool stayedOpen = false;
        std::string focus;
        Edit(0, 0, [&](CHeadlessDialog& d) {
            d.Set(c.field, c.text);
            d.Click(IDOK_ID);
            stayedOpen = d.IsOpen();
            // The last line of the description names the field with the focus and its selected
            // text. The whole entry is selected, ready to be typed over.
            focus = d.Describe().back();
            // The refused OK did not end the dialog, so the actions have to close it themselves.
            d.Click(IDCANCEL_ID);
        });
        EXPECT_EQ(
            Messages(),
            (std::vector<std::string>{Message("exclamation", "OK", "Zadejte celé číslo.", "OK")}));
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(focus, "  focus " + std::to_string(c.field) + " selected \"" + c.text + "\"");
        EXPECT_EQ(Text(Pcb()), kBoard);
        EXPECT_FALSE(Modified());
    }
    EXPECT_FALSE(p.Host().HadError());
}

// The double-click: one hole under the pointer goes straight to its parameters, several are
// offered for a choice first.
class HoleDoubleClick : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(p.Started());
        // T1 and T2 both have a hole at (5000,5000), the one place where a double-click has to
        // offer a choice.
        AddBoard(Pcb(),
                 {{1, {{1000, 1000}, {5000, 5000}}}, {2, {{5000, 5000}}}, {3, {{9000, 2000}}}});
        p.Doc().m_pDrills->AddTail(new CDrill(1, 315));
        p.Doc().UpdateAllViews(nullptr);
        p.Host().ClearTranscript();
    }
    CPcb& Pcb() { return p.Board(); }
    // Takes board coordinates and turns them into the pixel the view shows them at, so the click
    // goes through the view's own search for holes.
    void DoubleClick(std::int32_t x, std::int32_t y) {
        p.View().OnLButtonDblClk(MK_LBUTTON, p.PixelOf(x, y));
    }
    // The dialogs that opened, in order.
    std::vector<std::string> Dialogs() {
        std::vector<std::string> out;
        // Finding the prefix at position 0 means that the line starts with it. Both prefixes are
        // needed, as a line for the end of a dialog does not start with the first.
        for (const std::string& l : p.Host().Transcript())
            if (l.rfind("dialog ", 0) == 0 || l.rfind("end dialog ", 0) == 0) out.push_back(l);
        return out;
    }
    ViewProgram p;
};

// The bounds are written as least x, least y, greatest x, greatest y. Moving the hole from x 1000
// to 1500 takes away the leftmost one, so the least x must become 1500; bounds that could merely
// grow would stay at 1000.
TEST_F(HoleDoubleClick, OneHoleOpensItsParametersAndTheBoundsFollowTheEdit) {
    std::string x;
    p.Host().QueueDialog(IDD_HOLE, [&](CHeadlessDialog& d) {
        x = d.GetItemText(IDC_HOLE_X);
        d.Set(IDC_HOLE_X, "1500");
        d.Click(IDOK_ID);
    });
    DoubleClick(1000, 1000);
    EXPECT_FALSE(p.Host().HadError());
    EXPECT_EQ(Dialogs(),
              (std::vector<std::string>{"dialog 159 \" Parametry díry\"", "end dialog 159 OK"}));
    EXPECT_EQ(x, "01000");
    EXPECT_EQ(Text(Pcb()), "T1 (1500,1000) (5000,5000) | T2 (5000,5000) | T3 (9000,2000)");
    EXPECT_EQ(test::Bounds(Pcb()), "1500 1000 9000 5000");
}

TEST_F(HoleDoubleClick, SeveralHolesAreListedInBoardOrderAndTheOneChosenIsEdited) {
    std::vector<std::string> lines;
    int highlighted = -1, setLine = -1;
    // The two dialogs are queued in the order in which the double-click opens them. Both use the
    // same id for their list, though here it holds holes and in the second dialog sets.
    p.Host().QueueDialog(IDD_HOLE_CHOICE, [&](CHeadlessDialog& d) {
        for (int i = 0; i < d.GetCount(IDC_HOLE_SET_LIST); ++i)
            lines.push_back(d.GetLBText(IDC_HOLE_SET_LIST, i));
        highlighted = d.GetCurSel(IDC_HOLE_SET_LIST);
        // A double-click on a line both chooses it and closes the list, so no OK follows.
        d.DblClick(IDC_HOLE_SET_LIST, 1);
    });
    p.Host().QueueDialog(IDD_HOLE, [&](CHeadlessDialog& d) {
        setLine = d.GetCurSel(IDC_HOLE_SET_LIST);
        d.Check(IDC_HOLE_DELETE, 1);
        d.Click(IDOK_ID);
    });
    DoubleClick(5000, 5000);
    EXPECT_FALSE(p.Host().HadError());
    EXPECT_EQ(lines, (std::vector<std::string>{"X05000 Y05000  T1         31",
                                               "X05000 Y05000  T2           ?"}));
    EXPECT_EQ(highlighted, 0);
    EXPECT_EQ(setLine, 1);  // the hole of T2
    EXPECT_EQ(Text(Pcb()), "T1 (1000,1000) (5000,5000) | T2 | T3 (9000,2000)");
    EXPECT_TRUE(p.Doc().IsModified());
}

TEST_F(HoleDoubleClick, EscapeInTheChoiceEditsNothing) {
    // No answer is queued for the parameter dialog, since it must not open. Closing is recorded as
    // Cancel.
    p.Host().QueueDialog(IDD_HOLE_CHOICE, [](CHeadlessDialog& d) { d.Close(); });
    DoubleClick(5000, 5000);
    EXPECT_FALSE(p.Host().HadError());
    EXPECT_EQ(Dialogs(),
              (std::vector<std::string>{"dialog 160 \" Výběr díry\"", "end dialog 160 Cancel"}));
    EXPECT_EQ(Text(Pcb()), "T1 (1000,1000) (5000,5000) | T2 (5000,5000) | T3 (9000,2000)");
    EXPECT_FALSE(p.Doc().IsModified());
}

// The view keeps an index of the holes for painting. After an edit this index must find the hole
// at its new place, or a partial repaint there would leave it out.
TEST_F(HoleDoubleClick, AMovedHoleIsPaintedWhereItNowIs) {
    // A board large enough to be painted through the grid over its holes.
    Pcb().RemoveAllSets();
    // The pointer stays in use after the set is handed to the board, to read the moved hole at the
    // end.
    auto* s = new CHoleSet(1);
    s->m_color = RGB(0, 0, 255);
    for (int i = 0; i < 64; ++i)
        for (int j = 0; j < 64; ++j) s->AddTail(new CHole(i * 100, j * 100));
    Pcb().AddTail(s);
    Pcb().UpdateBounds();
    p.Doc().UpdateAllViews(nullptr);
    RasterSurface whole(800, 600);
    p.Paint(whole);
    // Without a built index the rest would pass without testing it, so the test stops here in that
    // case.
    ASSERT_TRUE(p.View().BoardIndex().IsBuilt());

    p.Host().QueueDialog(IDD_HOLE, [](CHeadlessDialog& d) {
        // The holes stand 100 apart, so 3050 lies halfway between two columns and two rows, where
        // no other hole is centred.
        d.Set(IDC_HOLE_X, "3050");
        d.Set(IDC_HOLE_Y, "3050");
        d.Click(IDOK_ID);
    });
    DoubleClick(0, 0);
    EXPECT_EQ(s->GetHead()->m_x, 3050);
    // Only the pixels around the new place are repainted, as after a small invalidation.
    const CPoint at = p.PixelOf(3050, 3050);
    // The right and bottom edges lie outside a rectangle, so this covers three by three pixels
    // around the centre.
    const CRect clip{at.x - 1, at.y - 1, at.x + 2, at.y + 2};
    // A fresh surface, so that the colour found below can only come from this partial paint.
    RasterSurface part(800, 600);
    part.SetClip(clip);
    p.View().OnPaint(part, clip);
    EXPECT_EQ(part.At(at.x, at.y), RGB(0, 0, 255));
}

}  // namespace
}  // namespace tebo
