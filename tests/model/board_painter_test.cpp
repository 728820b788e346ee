// Painting at once through the installed painter: who paints, and what the board's
// operations paint.
#include "model/board_painter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/pcb.h"
#include "model/settings.h"
#include "model_test_util.h"
#include "platform/format.h"

namespace tebo {
namespace {

using test::AddSets;
using test::Describe;

// Writes down every paint it is asked for, under its name.
class RecordingPainter : public IBoardPainter {
  public:
    // The log is held by reference, so several painters can share one and the order between them
    // is kept. It must outlive them all.
    RecordingPainter(std::string name, std::vector<std::string>& log) : m_name(name), m_log(log) {}
    void PaintHole(const CHole& h, int radius, COLORREF color) override {
        // A COLORREF holds blue in its high byte and red in its low one, so RGB(0, 0, 255) is
        // written as #ff0000.
        m_log.push_back(Format("%s hole (%d,%d) r%d #%06x", m_name.c_str(), h.m_x, h.m_y, radius,
                               static_cast<unsigned>(color)));
    }
    void PaintBoard(const CPcb& pcb) override {
        m_log.push_back(Format("%s board of %zu sets", m_name.c_str(), pcb.GetCount()));
    }

  private:
    std::string m_name;
    std::vector<std::string>& m_log;
};

TEST(BoardPainter, WithoutAPainterNothingIsPaintedAndTheBoardStillChanges) {
    CPcb pcb;
    AddSets(pcb, {{1, {{1, 1}, {2, 2}}}});
    // Selects (1,1), which is then the only hole that DeleteSelected takes away.
    pcb.GetHead()->SelectHole(pcb.GetHead()->GetHead(), true);
    DrawHole(*pcb.GetHead()->GetHead(), 5, RGB(1, 2, 3));
    DrawBoard(pcb);
    pcb.DeleteSelected(RGB(1, 2, 3));
    EXPECT_EQ(Describe(pcb), "T1 (2,2)");
}

TEST(BoardPainter, TheLatestInstallPaintsAndTheOneBeforeItComesBack) {
    std::vector<std::string> log;
    RecordingPainter a("a", log), b("b", log), c("c", log);
    CPcb pcb;
    CHole hole(3, 4);
    // Held by pointers so that each installation can be ended at a chosen moment, not just in
    // reverse order at the end of a scope.
    auto first = std::make_unique<CBoardPainterInstall>(a);
    DrawBoard(pcb);
    {
        auto second = std::make_unique<CBoardPainterInstall>(b);
        DrawBoard(pcb);
        auto third = std::make_unique<CBoardPainterInstall>(c);
        DrawHole(hole, 7, RGB(0, 0, 255));
        // Removing b from the middle must leave the current painter alone and must not let b
        // return once c ends.
        second.reset();  // ends out of order: c still paints
        DrawBoard(pcb);
        third.reset();  // then a again, b being gone
        DrawBoard(pcb);
    }
    first.reset();
    DrawBoard(pcb);  // no one
    // Six draws but five entries: the last one found no painter installed.
    EXPECT_EQ(log, (std::vector<std::string>{"a board of 0 sets", "b board of 0 sets",
                                             "c hole (3,4) r7 #ff0000", "c board of 0 sets",
                                             "a board of 0 sets"}));
}

TEST(BoardPainter, DeleteSelectedErasesEachDeletedHoleWithItsSetsRadius) {
    std::vector<std::string> log;
    RecordingPainter view("view", log);
    // Declared after the painter and the log, so it is destroyed first and no installation refers
    // to a painter that is gone.
    CBoardPainterInstall install(view);
    CPcb pcb;
    AddSets(pcb, {{1, {{1, 1}, {2, 2}, {3, 3}}}, {2, {{4, 4}}}, {3, {{5, 5}}}});
    // Two different radii show that each hole is erased with the radius of its own set.
    pcb.GetHead()->m_radius = 10;
    pcb.FindIndex(1)->m_radius = 20;
    pcb.FindIndex(1)->m_visible = 0;  // hidden sets are erased too
    pcb.GetHead()->SelectHole(pcb.GetHead()->FindIndex(0), true);
    pcb.GetHead()->SelectHole(pcb.GetHead()->FindIndex(2), true);
    pcb.FindIndex(1)->SelectHole(pcb.FindIndex(1)->GetHead(), true);
    pcb.DeleteSelected(RGB(192, 192, 192));
    EXPECT_EQ(
        log, (std::vector<std::string>{"view hole (1,1) r10 #c0c0c0", "view hole (3,3) r10 #c0c0c0",
                                       "view hole (4,4) r20 #c0c0c0"}));
    // The second set lost its only hole but stays on the board as an empty set.
    EXPECT_EQ(Describe(pcb), "T1 (2,2) | T2 | T3 (5,5)");
}

TEST(BoardPainter, ClearSelectionPaintsTheBoardOnlyWhenAskedTo) {
    std::vector<std::string> log;
    RecordingPainter view("view", log);
    CBoardPainterInstall install(view);
    CPcb pcb;
    AddSets(pcb, {{1, {{1, 1}}}, {2, {{2, 2}}}});
    pcb.GetHead()->SelectHole(pcb.GetHead()->GetHead(), true);
    pcb.ClearSelection(false);
    EXPECT_TRUE(log.empty());
    // Selects again, in the other set, so that the second call also has a selection to clear.
    pcb.GetTail()->SelectHole(pcb.GetTail()->GetHead(), true);
    pcb.ClearSelection(true);
    // The board is painted once as a whole, with no paint for the single hole.
    EXPECT_EQ(log, (std::vector<std::string>{"view board of 2 sets"}));
    EXPECT_FALSE(pcb.AnySelected());
}

}  // namespace
}  // namespace tebo
