// The board and its sets count their selected holes: after every operation that selects,
// deselects, adds, removes, moves, sorts, copies or destroys holes or sets, the counts are
// what a walk through the holes finds.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "hosts/script/headless_host.h"
#include "model/pcb.h"
#include "model_test_util.h"

namespace tebo {
namespace {

using test::AddSets;

std::size_t Walk(const CHoleSet& s) {
    std::size_t n = 0;
    for (const CHole* h : s) n += h->IsSelected();
    return n;
}

// The counts of the board and of each of its sets against a walk; an empty text when they
// agree.
std::string Mismatch(const CPcb& pcb, const std::string& step) {
    std::size_t total = 0;
    std::size_t index = 0;
    for (const CHoleSet* s : pcb) {
        const std::size_t walked = Walk(*s);
        if (s->SelectedCount() != walked)
            return step + ": set " + std::to_string(index) + " counts " +
                   std::to_string(s->SelectedCount()) + ", holds " + std::to_string(walked);
        total += walked;
        ++index;
    }
    if (pcb.SelectedCount() != total || pcb.AnySelected() != (total != 0))
        return step + ": board counts " + std::to_string(pcb.SelectedCount()) + ", holds " +
               std::to_string(total);
    return {};
}

TEST(SelectionCount, SelectingTwiceOrDeselectingAnUnselectedHoleCountsOnce) {
    CPcb pcb;
    AddSets(pcb, {{1, {{1, 1}, {2, 2}}}, {2, {{3, 3}}}});
    CHoleSet* s = pcb.GetHead();
    EXPECT_FALSE(pcb.AnySelected());
    s->SelectHole(s->GetHead(), true);
    s->SelectHole(s->GetHead(), true);
    EXPECT_EQ(s->SelectedCount(), 1u);
    EXPECT_EQ(pcb.SelectedCount(), 1u);
    s->SelectHole(s->GetTail(), false);
    EXPECT_EQ(pcb.SelectedCount(), 1u);
    pcb.GetTail()->SelectHole(pcb.GetTail()->GetHead(), true);
    EXPECT_EQ(pcb.SelectedCount(), 2u);
    s->SelectHole(s->GetHead(), false);
    EXPECT_EQ(pcb.SelectedCount(), 1u);
    EXPECT_TRUE(pcb.AnySelected());
}

TEST(SelectionCount, HolesAndSetsBringTheirMarksWithThem) {
    CPcb pcb, other;
    AddSets(pcb, {{1, {}}});
    CHoleSet* s = pcb.GetHead();
    s->AddTail(new CHole(1, 1, HOLE_SELECTED));
    s->AddTail(new CHole(2, 2));
    EXPECT_EQ(pcb.SelectedCount(), 1u);

    // a set leaves with its marks and takes them to the board it joins
    pcb.RemoveAt(s);
    EXPECT_EQ(pcb.SelectedCount(), 0u);
    other.AddTail(s);
    EXPECT_EQ(other.SelectedCount(), 1u);
    s->SelectHole(s->GetTail(), true);  // a set tells the board it is in now
    EXPECT_EQ(other.SelectedCount(), 2u);
    EXPECT_EQ(pcb.SelectedCount(), 0u);

    // a whole board appended to another
    pcb.AppendAll(other);
    EXPECT_EQ(pcb.SelectedCount(), 2u);
    EXPECT_EQ(other.SelectedCount(), 0u);
    EXPECT_EQ(Mismatch(pcb, "appended"), "");

    // a copy carries no selection, and the original keeps its own
    CPcb copy;
    copy.CopyFrom(pcb);
    EXPECT_EQ(copy.SelectedCount(), 0u);
    EXPECT_EQ(pcb.SelectedCount(), 2u);

    pcb.RemoveAllSets();
    EXPECT_EQ(pcb.SelectedCount(), 0u);
}

// Random edits of every kind on a board of three sets, checked after each.
TEST(SelectionCount, StaysExactThroughEveryKindOfEdit) {
    CHeadlessHost host;  // sorting may speak
    std::mt19937 random(7);
    CPcb pcb;
    AddSets(pcb, {{1, {}}, {2, {}}, {3, {}}});
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    auto someSet = [&]() { return pcb.FindIndex(pick(pcb.GetCount())); };
    auto someHole = [&](CHoleSet* s) {
        return s->IsEmpty() ? nullptr : s->FindIndex(pick(s->GetCount()));
    };
    const std::vector<std::pair<std::string, std::function<void()>>> edits = {
        {"add",
         [&] { someSet()->AddTail(new CHole(pick(50), pick(50), pick(2) ? HOLE_SELECTED : 0)); }},
        {"select",
         [&] {
             CHoleSet* s = someSet();
             if (CHole* h = someHole(s)) s->SelectHole(h, true);
         }},
        {"deselect",
         [&] {
             CHoleSet* s = someSet();
             if (CHole* h = someHole(s)) s->SelectHole(h, false);
         }},
        {"delete hole",
         [&] {
             CHoleSet* s = someSet();
             if (CHole* h = someHole(s)) s->DeleteHole(h);
         }},
        {"detach and append elsewhere",
         [&] {
             CHoleSet* s = someSet();
             if (CHole* h = someHole(s)) {
                 s->DetachHole(h);
                 someSet()->AddTail(h);
             }
         }},
        {"remove head",
         [&] {
             if (CHole* h = someSet()->RemoveHead()) someSet()->AddTail(h);
         }},
        {"remove tail and destroy", [&] { delete someSet()->RemoveTail(); }},
        {"move all holes",
         [&] {
             CHoleSet* a = someSet();
             CHoleSet* b = someSet();
             if (a != b) a->AppendAll(*b);
         }},
        {"sort", [&] { someSet()->Sort(pick(2) ? 'x' : 'y'); }},
        {"sort and lay out", [&] { someSet()->SortAndLayOut(pick(2) ? 'x' : 'y'); }},
        {"clear selection",
         [&] {
             if (pick(4) == 0) pcb.ClearSelection(false);
         }},
        {"delete selected",
         [&] {
             if (pick(4) == 0) pcb.DeleteSelected(0);
         }},
        {"set out and back",
         [&] {
             CHoleSet* s = someSet();
             pcb.RemoveAt(s);
             pcb.AddTail(s);
         }},
        {"empty a set",
         [&] {
             if (pick(8) == 0) someSet()->DeleteAllHoles();
         }},
        {"append a plain list",
         [&] {
             CObList<CHole> list;
             for (int k = 0; k < 3; ++k)
                 list.AddTail(new CHole(pick(50), pick(50), pick(2) ? HOLE_SELECTED : 0));
             someSet()->AppendAll(list);
         }},
        {"copy into",
         [&] {
             CHoleSet* s = someSet();
             if (s->GetCount() > 40) return;  // the set doubles
             CHoleSet copy(9);
             copy.CopyFrom(*s);
             s->AppendAll(copy);
         }},
    };
    for (int step = 0; step < 3000; ++step) {
        const auto& [name, edit] = edits[pick(edits.size())];
        edit();
        const std::string wrong = Mismatch(pcb, "step " + std::to_string(step) + " " + name);
        ASSERT_EQ(wrong, "");
    }
}

}  // namespace
}  // namespace tebo
