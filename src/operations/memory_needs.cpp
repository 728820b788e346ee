#include "operations/memory_needs.h"

#include <algorithm>

#include "model/hole_pool.h"
#include "model/pcb.h"

namespace tebo {

namespace {

// Bytes a hole, of each operation's largest structures together.
constexpr std::uint64_t kSortBytes = 56;         // keys, order, flags, hole pointers
constexpr std::uint64_t kSuboptimizeBytes = 80;  // the points' tree and the order
constexpr std::uint64_t kDuplicatesBytes = 120;  // points, the grid of kept holes, the finds
constexpr std::uint64_t kPathBytes = 170;        // the neighbour lists, the path, the order
// A hole of the pool with its share of the pool's chunk headers.
constexpr std::uint64_t kHoleBytes = CHolePool::kSlotSize + 1;

std::uint64_t Holes(const CPcb& pcb) {
    std::uint64_t holes = 0;
    for (const CHoleSet* s : pcb) holes += s->GetCount();
    return holes;
}

std::uint64_t LargestSet(const CPcb& pcb) {
    std::uint64_t largest = 0;
    for (const CHoleSet* s : pcb) largest = std::max<std::uint64_t>(largest, s->GetCount());
    return largest;
}

}  // namespace

std::uint64_t BoardCopyNeed(const CPcb& pcb) {
    return Holes(pcb) * kHoleBytes + pcb.GetCount() * sizeof(CHoleSet);
}

std::uint64_t SortNeed(const CPcb& pcb) {
    return LargestSet(pcb) * kSortBytes;
}

std::uint64_t SuboptimizeNeed(const CPcb& pcb) {
    return LargestSet(pcb) * kSuboptimizeBytes;
}

std::uint64_t DuplicatesNeed(const CPcb& pcb) {
    return Holes(pcb) * kDuplicatesBytes;
}

std::uint64_t PathNeed(const CPcb& pcb) {
    return LargestSet(pcb) * kPathBytes;
}

std::uint64_t AddedHolesNeed(std::uint64_t holes) {
    return 2 * holes * kHoleBytes;
}

}  // namespace tebo
