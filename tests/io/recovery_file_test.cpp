// The recovery file keeps everything of the board and the drill table, and the reader takes
// only a whole, well-formed file.
#include "io/recovery_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/drill_set.h"
#include "model/pcb.h"

namespace tebo {
namespace {

// A board with what a drill data file does not keep: colours, a hidden set, radii, stale
// bounds, an empty set, two sets of one tool, selected holes, extreme coordinates.
void FillBoard(CPcb& pcb, CDrillSet& drills) {
    // The set joins the board while still empty, so the selected hole added below has to reach the
    // board's count as well as the set's own.
    auto* a = new CHoleSet(3);
    a->m_color = RGB(1, 2, 3);
    a->m_radius = 125;
    pcb.AddTail(a);
    a->AddTail(new CHole(100, -200));
    a->AddTail(new CHole(INT32_MIN, INT32_MAX, HOLE_SELECTED));
    // Only this set has its bounds brought up to date. The set b gets no such call, so bounds must
    // travel as stored numbers.
    a->UpdateBounds();
    auto* empty = new CHoleSet(9);
    empty->m_visible = 0;
    pcb.AddTail(empty);
    auto* b = new CHoleSet(3);
    b->m_color = RGB(255, 255, 0);
    pcb.AddTail(b);
    b->AddTail(new CHole(5, 6, HOLE_SELECTED));
    // Bounds worked out again from the holes would give INT32_MIN and INT32_MAX here, so -7 and 99
    // come back only if the file carries them.
    pcb.m_minX = -7;
    pcb.m_maxY = 99;
    drills.AddTail(new CDrill(3, 315));
    // Tool 12 has no set on the board and tool 9 has no drill, so the table must be kept apart
    // from the sets, negative diameter included.
    drills.AddTail(new CDrill(12, -1));
}

// Flattens board and table into lines in list order, so one vector comparison covers values, order
// and counts. For FillBoard the first line ends in "sel 2", and the sets give 1, 0 and 1.
std::vector<std::string> Describe(const CPcb& pcb, const CDrillSet& drills) {
    std::vector<std::string> out;
    out.push_back(std::to_string(pcb.m_minX) + " " + std::to_string(pcb.m_minY) + " " +
                  std::to_string(pcb.m_maxX) + " " + std::to_string(pcb.m_maxY) + " sel " +
                  std::to_string(pcb.SelectedCount()));
    for (const CHoleSet* s : pcb) {
        out.push_back("set " + std::to_string(s->m_tool) + " " + std::to_string(s->m_color) + " " +
                      std::to_string(s->m_visible) + " " + std::to_string(s->m_radius) + " " +
                      std::to_string(s->m_minX) + " " + std::to_string(s->m_minY) + " " +
                      std::to_string(s->m_maxX) + " " + std::to_string(s->m_maxY) + " sel " +
                      std::to_string(s->SelectedCount()));
        for (const CHole* h : *s)
            out.push_back(std::to_string(h->m_x) + " " + std::to_string(h->m_y) + " " +
                          std::to_string(h->m_flags));
    }
    for (const CDrill* d : drills)
        out.push_back("T" + std::to_string(d->m_tool) + " " + std::to_string(d->m_diameter));
    return out;
}

// Builds its own board on each call, so the bytes depend on nothing the caller holds. The text is
// finished before the drills are destroyed.
std::string Bytes() {
    CPcb pcb;
    CDrillSet drills;
    FillBoard(pcb, drills);
    CRecoverySnapshot s = TakeRecoverySnapshot(pcb, drills);
    // The newline inside the path means a line end cannot close it. The format puts a length
    // before each path, 21 bytes for this one.
    s.dataPath = "/data/moje deska\n.drl";
    s.drillPath = "";
    // The two marks differ, as do the two paths, so a reader that swaps them is caught.
    s.dataModified = 1;
    s.drillsModified = 0;
    std::string bytes = WriteRecovery(s);
    drills.DeleteAll();
    return bytes;
}

// Checks the way back twice: the restored board is described beside a freshly filled one, and the
// snapshot is written out again. The second check also covers what Describe does not print, such
// as the paths.
TEST(RecoveryFile, RoundTripKeepsEveryAttributeMarkAndPath) {
    CPcb pcb;
    CDrillSet drills;
    FillBoard(pcb, drills);
    const std::string bytes = Bytes();

    CRecoverySnapshot read;
    ASSERT_TRUE(ReadRecovery(bytes, read));
    EXPECT_EQ(read.dataPath, "/data/moje deska\n.drl");
    EXPECT_EQ(read.drillPath, "");
    EXPECT_EQ(read.dataModified, 1);
    EXPECT_EQ(read.drillsModified, 0);
    CPcb back;
    CDrillSet backDrills;
    RestoreRecovery(read, back, backDrills);
    EXPECT_EQ(Describe(back, backDrills), Describe(pcb, drills));
    EXPECT_EQ(WriteRecovery(read), bytes);
    drills.DeleteAll();
    backDrills.DeleteAll();
}

TEST(RecoveryFile, ReaderRefusesAnythingButAWholeFile) {
    const std::string good = Bytes();
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The first cases damage a good file; substr(15) drops exactly the 15 characters of "tebo
    // recovery 1". The later ones are written by hand, and their counts must be refused without
    // trying to make room for them: 18446744073709551615 is the largest 64-bit value. 2147483648
    // is one above INT32_MAX.
    const std::vector<Case> cases = {
        {"empty", ""},
        {"cut short", good.substr(0, good.size() - 1)},
        {"cut in the holes", good.substr(0, good.size() / 2)},
        {"another version", "tebo recovery 2" + good.substr(15)},
        {"bytes after the end", good + "x"},
        {"path longer than the file", "tebo recovery 1\ndata 99999 /a\n"},
        {"huge set count",
         "tebo recovery 1\ndata 0 \ndrills 0 \nmodified 1 0\ntable 0\n"
         "board 0 0 0 0 18446744073709551615\nend\n"},
        {"huge hole count",
         "tebo recovery 1\ndata 0 \ndrills 0 \nmodified 1 0\ntable 0\n"
         "board 0 0 0 0 1\nset 1 0 1 250 0 0 0 0 99999999999\nend\n"},
        {"flag not 0 or 1",
         "tebo recovery 1\ndata 0 \ndrills 0 \nmodified 2 0\ntable 0\n"
         "board 0 0 0 0 0\nend\n"},
        {"coordinate out of range",
         "tebo recovery 1\ndata 0 \ndrills 0 \nmodified 1 0\ntable 0\n"
         "board 0 0 0 0 1\nset 1 0 1 250 0 0 0 0 1\n"
         "2147483648 0 0\nend\n"},
    };
    for (const Case& c : cases) {
        CRecoverySnapshot s;
        // A refused file must leave the caller's snapshot as it was, so the path is filled in
        // first and looked at afterwards.
        s.dataPath = "untouched";
        EXPECT_FALSE(ReadRecovery(c.bytes, s)) << c.name;
        EXPECT_EQ(s.dataPath, "untouched") << c.name;
    }
    // Shows that the handwritten form itself is accepted: the flag case above differs from this
    // text only in its 2.
    const std::string smallest =
        "tebo recovery 1\ndata 0 \ndrills 0 \nmodified 1 0\ntable 0\nboard 0 0 0 0 0\nend\n";
    CRecoverySnapshot s;
    EXPECT_TRUE(ReadRecovery(smallest, s));
}

}  // namespace
}  // namespace tebo
