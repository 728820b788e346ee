// The hole pool hands out slots side by side and gives a chunk back when it empties.
#include "model/hole_pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

namespace tebo {
namespace {

TEST(HolePool, SlotsComeInOrderAndChunksGoBackWhenEmpty) {
    const std::size_t chunksBefore = CHolePool::ChunkCount();
    std::vector<void*> slots;
    for (int i = 0; i < 20000; ++i) slots.push_back(CHolePool::Allocate());
    // Neighbours in time are neighbours in memory, apart from the steps between chunks.
    int adjacent = 0;
    for (std::size_t i = 1; i < slots.size(); ++i)
        if (static_cast<char*>(slots[i]) - static_cast<char*>(slots[i - 1]) ==
            static_cast<std::ptrdiff_t>(CHolePool::kSlotSize))
            ++adjacent;
    EXPECT_GT(adjacent, 19000);
    EXPECT_EQ(std::set<void*>(slots.begin(), slots.end()).size(), slots.size());
    const std::size_t chunksUsed = CHolePool::ChunkCount() - chunksBefore;
    EXPECT_GE(chunksUsed, 3u);

    // A freed slot is handed out again before fresh ones.
    CHolePool::Free(slots[5]);
    void* again = CHolePool::Allocate();
    EXPECT_EQ(again, slots[5]);
    slots[5] = again;

    for (void* p : slots) CHolePool::Free(p);
    EXPECT_EQ(CHolePool::ChunkCount(), chunksBefore);
}

TEST(HolePool, SlotsAreAlignedForAHole) {
    std::vector<void*> slots;
    for (int i = 0; i < 100; ++i) slots.push_back(CHolePool::Allocate());
    for (void* p : slots)
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % alignof(std::max_align_t), 0u);
    for (void* p : slots) CHolePool::Free(p);
}

}  // namespace
}  // namespace tebo
