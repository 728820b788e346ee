// After any sequence of edits and undos, undo gives back the board before the last edit,
// and saving and reading the file again gives exactly the board shown.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "app/tebo_app.h"
#include "document/tebo_doc.h"
#include "model/model_test_util.h"
#include "platform/message_box.h"
#include "resources/resource_ids.h"
#include "support/program.h"
#include "view/tebo_view.h"

namespace tebo {
namespace {

using test::Program;

// The board without the selection, which the file does not hold.
std::string Shown(const CPcb& pcb) {
    std::string out = test::Describe(pcb);
    std::erase(out, '*');
    return out;
}

bool InFileRange(const CPcb& pcb) {
    bool in = true;
    for (const CHoleSet* s : pcb)
        for (const CHole* h : *s)
            in = in && h->m_x >= 0 && h->m_x <= 100000 && h->m_y >= 0 && h->m_y <= 100000;
    return in;
}

// A random board in drill data form: up to five sets (some empty, tools repeated), holes
// anywhere in the range a file holds.
std::string RandomBoard(std::mt19937& random) {
    // Appended piece by piece: "literal" + std::string trips a false -Wrestrict in GCC 12.
    std::string out = "%\r\n";
    const int sets = 1 + static_cast<int>(random() % 5);
    for (int s = 0; s < sets; ++s) {
        out += 'T';
        out += std::to_string(1 + random() % 4);
        out += "\r\n";
        const int holes = static_cast<int>(random() % 12);
        for (int h = 0; h < holes; ++h) {
            // Often near one another, so that the edits' rounding and order matter.
            const unsigned spread = random() % 2 ? 100001 : 3000;
            out += 'X';
            out += std::to_string(random() % spread);
            out += 'Y';
            out += std::to_string(random() % spread);
            out += "\r\n";
        }
    }
    out += "M30\r\n";
    return out;
}

TEST(EditSaveProperty, UndoRestoresAndSavedBoardReadsBackAsShown) {
    int saved = 0, readBack = 0, undone = 0, outOfRange = 0;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        std::mt19937 random(seed);
        Program p;
        p.Write("in.drl", RandomBoard(random));
        p.Write("in.dri", "T1C32\r\nT2C20\r\nT3C0.8\r\nT4C125\r\n");
        ASSERT_TRUE(p.Start());
        p.OpenDrills("in.dri");
        p.OpenData("in.drl");
        CTeboDoc& d = p.Doc();
        CTeboView& view = *p.App().m_pView;
        std::string beforeLastEdit;  // what undo must bring back
        const int steps = 1 + static_cast<int>(random() % 30);
        for (int step = 0; step < steps; ++step) {
            const std::string before = Shown(*d.m_pPcb);
            const int what = static_cast<int>(random() % 11);
            bool edited = false;  // an edit that keeps a copy for undo ran
            switch (what) {
                case 0:
                    edited = p.App().DoCommand(ID_EDIT_SORT_X);
                    break;
                case 1:
                    edited = p.App().DoCommand(ID_EDIT_SORT_Y);
                    break;
                case 2:
                    edited = p.App().DoCommand(ID_EDIT_SWAP_XY);
                    break;
                case 3:
                    edited = p.App().DoCommand(ID_EDIT_MIRROR_X);
                    break;
                case 4:
                    edited = p.App().DoCommand(ID_EDIT_MIRROR_Y);
                    break;
                case 5: {
                    const int dx = static_cast<int>(random() % 4001) - 2000;
                    const int dy = static_cast<int>(random() % 4001) - 2000;
                    const bool asProposed = random() % 2;
                    p.Host().QueueDialog(IDD_SHIFT, [=](CHeadlessDialog& dlg) {
                        if (!asProposed) {
                            dlg.Set(IDC_SHIFT_X, std::to_string(dx));
                            dlg.Set(IDC_SHIFT_Y, std::to_string(dy));
                        }
                        dlg.Click(IDOK);
                    });
                    edited = p.App().DoCommand(ID_EDIT_SHIFT);
                    break;
                }
                case 6: {
                    const std::string fx = std::to_string(50 + random() % 101);
                    const std::string fy = std::to_string(50 + random() % 101);
                    p.Host().QueueDialog(IDD_CORRECT, [=](CHeadlessDialog& dlg) {
                        dlg.Set(IDC_CORRECT_X, fx);
                        dlg.Set(IDC_CORRECT_Y, fy);
                        dlg.Click(IDOK);
                    });
                    edited = p.App().DoCommand(ID_EDIT_CORRECT);
                    break;
                }
                case 7: {
                    // A band over part of the view selects the holes in it.
                    const CPoint a{static_cast<int>(random() % 800),
                                   static_cast<int>(random() % 600)};
                    const CPoint b{static_cast<int>(random() % 800),
                                   static_cast<int>(random() % 600)};
                    view.OnLButtonDown(MK_LBUTTON, a);
                    view.OnMouseMove(MK_LBUTTON, b);
                    view.OnLButtonUp(0, b);
                    break;
                }
                case 8: {
                    const bool yes = random() % 2;
                    if (!p.App().IsCommandEnabled(ID_EDIT_DELETE_SELECTED)) break;
                    p.Host().QueueMessageAnswer(yes ? IDYES : IDNO);
                    edited = p.App().DoCommand(ID_EDIT_DELETE_SELECTED) && yes;
                    break;
                }
                case 9:
                    edited = p.App().DoCommand(ID_EDIT_CLEAR_SELECTION);
                    break;
                default:
                    if (p.App().DoCommand(ID_EDIT_UNDO)) {
                        EXPECT_EQ(Shown(*d.m_pPcb), beforeLastEdit) << "seed " << seed;
                        ++undone;
                    }
                    break;
            }
            if (edited) beforeLastEdit = before;
        }

        p.Host().QueueFileAnswer(p.Path("out.drl"));
        ASSERT_TRUE(d.OnFileSaveAs()) << "seed " << seed;
        ++saved;
        const std::string shown = Shown(*d.m_pPcb);
        const bool inRange = InFileRange(*d.m_pPcb);
        p.Host().ClearTranscript();
        p.OpenData("out.drl");
        if (inRange) {
            EXPECT_EQ(Shown(*d.m_pPcb), shown) << "seed " << seed;
            EXPECT_TRUE(p.Messages().empty()) << "seed " << seed;
            ++readBack;
        } else {
            // A hole moved off the range a file holds is written, and refused when read.
            ASSERT_EQ(p.Messages().size(), 1u) << "seed " << seed;
            EXPECT_NE(p.Messages()[0].find("Hodnota mimo rozsah"), std::string::npos)
                << "seed " << seed;
            ++outOfRange;
        }
    }
    // The sequences reach every outcome.
    EXPECT_EQ(saved, 300);
    EXPECT_GT(readBack, 100);
    EXPECT_GT(undone, 100);
    EXPECT_GT(outOfRange, 0);
}

}  // namespace
}  // namespace tebo
