#include "platform/available_memory.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>

namespace tebo {
namespace {

constexpr std::uint64_t kMB = std::uint64_t{1} << 20;

struct HoldsCase {
    std::uint64_t available, need, freed;
    bool holds;
};

// An operation fits when what is available, with what it frees first, covers its need and
// leaves 32 MB for the rest of the program.
TEST(AvailableMemory, AnOperationFitsWhenItLeavesTheRoomKept) {
    const HoldsCase cases[] = {
        {100 * kMB, 68 * kMB, 0, true},
        {100 * kMB, 68 * kMB + 1, 0, false},
        {100 * kMB, 90 * kMB, 22 * kMB, true},
        {100 * kMB, 90 * kMB, 21 * kMB, false},
        {0, 0, 0, false},
        {32 * kMB, 0, 0, true},
        {0, 1, UINT64_MAX, true},
        {UINT64_MAX - 1, UINT64_MAX - 33 * kMB, 0, true},
    };
    for (const HoldsCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.available << " " << c.need << " " << c.freed);
        const MemoryMeasure previous = SetMemoryMeasure([&] { return c.available; });
        EXPECT_EQ(AvailableMemory(), c.available);
        EXPECT_EQ(MemoryHolds(c.need, c.freed), c.holds);
        SetMemoryMeasure(previous);
    }
}

// The system's measure comes back once a test's own is taken away.
TEST(AvailableMemory, TheSystemsMeasureComesBack) {
    const MemoryMeasure previous = SetMemoryMeasure([] { return std::uint64_t{5}; });
    EXPECT_EQ(AvailableMemory(), 5u);
    const MemoryMeasure mine = SetMemoryMeasure(previous);
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine(), 5u);
    if (!previous) EXPECT_GT(AvailableMemory(), 5u);  // this machine has more than 5 bytes
}

// Under a limit of the address space the program can take no more than the limit leaves,
// however much memory the machine has.
TEST(AvailableMemory, ALimitOfTheAddressSpaceCounts) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer cannot run under a limit of the address space";
#else
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::uint64_t pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        rlimit limit{};
        limit.rlim_cur = pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE)) + 64 * kMB;
        limit.rlim_max = RLIM_INFINITY;
        if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(3);
        const std::uint64_t available = AvailableMemory();
        ::_exit(available <= 64 * kMB && available > 32 * kMB && !MemoryHolds(64 * kMB) &&
                        MemoryHolds(16 * kMB)
                    ? 0
                    : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the limit was not counted, 3: no limit";
#endif
}

}  // namespace
}  // namespace tebo
