// The two sort commands on boards whose lists no longer run through memory in order: every
// set ends in the serpentine order, selection marks with their holes, and its list walks the
// set's hole objects in memory order; undo brings the earlier order back.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

#include "model/serpentine_reference.h"
#include "support/program.h"

namespace tebo {
namespace {

using test::Program;

constexpr int kSortX = 32777, kSortY = 32778, kUndo = 57643;

struct Seen {
    std::int32_t x, y;
    bool selected;
    friend bool operator==(const Seen&, const Seen&) = default;
};

std::vector<std::vector<Seen>> Sequences(const CPcb& pcb) {
    std::vector<std::vector<Seen>> out;
    for (const CHoleSet* s : pcb) {
        out.emplace_back();
        for (const CHole* h : *s) out.back().push_back({h->m_x, h->m_y, h->IsSelected()});
    }
    return out;
}

std::vector<std::vector<Seen>> Expected(const CPcb& pcb, bool byX) {
    std::vector<std::vector<Seen>> out;
    for (const CHoleSet* s : pcb) {
        out.emplace_back();
        for (const CHole* h : test::SerpentineReference({s->begin(), s->end()}, byX))
            out.back().push_back({h->m_x, h->m_y, h->IsSelected()});
    }
    return out;
}

TEST(SortCommands, SortEverySetAndLayItOutInMemoryOrder) {
    for (const int command : {kSortX, kSortY}) {
        Program p;
        ASSERT_TRUE(p.Start());
        CPcb& pcb = *p.Doc().m_pPcb;
        std::mt19937 random(static_cast<unsigned>(command));
        std::uniform_int_distribution<int> coordinate(0, 60);
        for (int t = 1; t <= 3; ++t) {
            auto* s = new CHoleSet(t);
            for (int i = 0; i < 500 * t; ++i)
                s->AddTail(new CHole(coordinate(random), coordinate(random),
                                     random() % 4 == 0 ? HOLE_SELECTED : 0));
            s->Sort(command == kSortX ? 'y' : 'x');  // list order now unrelated to memory
            pcb.AddTail(s);
        }
        pcb.AddTail(new CHoleSet(4));
        pcb.UpdateBounds();
        const auto before = Sequences(pcb);
        const auto expected = Expected(pcb, command == kSortX);

        ASSERT_TRUE(p.App().DoCommand(command));
        EXPECT_TRUE(Sequences(pcb) == expected) << command;
        for (const CHoleSet* s : pcb) {
            const std::vector<CHole*> holes(s->begin(), s->end());
            EXPECT_TRUE(std::is_sorted(holes.begin(), holes.end(), std::less<CHole*>()))
                << "tool " << s->m_tool;
        }
        ASSERT_TRUE(p.App().DoCommand(kUndo));
        // The undo copy holds the holes unselected.
        auto unselected = before;
        for (auto& set : unselected)
            for (Seen& h : set) h.selected = false;
        EXPECT_TRUE(Sequences(pcb) == unselected) << command;
    }
}

}  // namespace
}  // namespace tebo
