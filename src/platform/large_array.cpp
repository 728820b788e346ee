/*
 * Gets raw memory from the system in two ways. On Linux, blocks of 2 MiB and more are mapped on a
 * large-page boundary and smaller ones come from malloc, while page blocks are whole mappings that
 * can be moved as they grow. A block carries no record of its size, so the caller hands the byte
 * count back to resize or free it. The two kinds do not mix: each goes back through its own free
 * function.
 */
#include "platform/large_array.h"

#include <cstdint>
#include <cstdlib>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace tebo {

namespace {
#ifdef __linux__
constexpr std::size_t kLargePage = std::size_t{2} << 20;
// Below this a block comes from the heap: a large page for it would be mostly unused.
constexpr std::size_t kLargeBlockMin = kLargePage;

std::size_t Rounded(std::size_t bytes) {
    return (bytes + kLargePage - 1) / kLargePage * kLargePage;
}
#endif
}  // namespace

void* AllocateLargeBlock(std::size_t bytes) {
#ifdef __linux__
    if (bytes >= kLargeBlockMin) {
        // Mapped with a large page's room to spare, so that the block can start on one; the
        // rest is given back at once.
        const std::size_t size = Rounded(bytes);
        void* raw = mmap(nullptr, size + kLargePage, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (raw == MAP_FAILED) return nullptr;
        const auto start = reinterpret_cast<std::uintptr_t>(raw);
        // With start at 5 MiB and size 4 MiB the mapping ends at 11 MiB: the block takes 6 to 10
        // MiB, and the 1 MiB on either side is unmapped.
        const std::uintptr_t aligned = (start + kLargePage - 1) & ~(kLargePage - 1);
        if (aligned > start) munmap(raw, aligned - start);
        const std::uintptr_t end = start + size + kLargePage;
        if (end > aligned + size)
            munmap(reinterpret_cast<void*>(aligned + size), end - aligned - size);
        void* block = reinterpret_cast<void*>(aligned);
        madvise(block, size, MADV_HUGEPAGE);
        return block;
    }
#endif
    return std::malloc(bytes);
}

void FreeLargeBlock(void* block, std::size_t bytes) {
    if (!block) return;
#ifdef __linux__
    // The count must be the one the block was allocated with, since it chooses between munmap and
    // free.
    if (bytes >= kLargeBlockMin) {
        munmap(block, Rounded(bytes));
        return;
    }
#endif
    std::free(block);
}

namespace {
std::size_t PageRounded(std::size_t bytes) {
    constexpr std::size_t kPage = 4096;
    return (bytes + kPage - 1) / kPage * kPage;
}
}  // namespace

void* ResizePageBlock(void* block, std::size_t oldBytes, std::size_t newBytes) {
#ifdef __linux__
    const std::size_t from = block ? PageRounded(oldBytes) : 0, to = PageRounded(newBytes);
    // Null here means the empty block, not a failure.
    if (to == 0) {
        FreePageBlock(block, oldBytes);
        return nullptr;
    }
    void* moved =
        from == 0 ? mmap(nullptr, to, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)
                  : mremap(block, from, to, MREMAP_MAYMOVE);
    return moved == MAP_FAILED ? nullptr : moved;
#else
    (void)oldBytes;
    return std::realloc(block, newBytes);
#endif
}

void FreePageBlock(void* block, std::size_t bytes) {
    if (!block) return;
#ifdef __linux__
    munmap(block, PageRounded(bytes));
#else
    (void)bytes;
    std::free(block);
#endif
}

}  // namespace tebo
