#include "platform/available_memory.h"

#include <fstream>
#include <limits>
#include <string>
#include <utility>

#ifdef __unix__
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace tebo {

namespace {

constexpr std::uint64_t kUnknown = std::numeric_limits<std::uint64_t>::max();
// Room kept beyond an operation's own need, for the allocator's rounding and for whatever
// the window does meanwhile.
constexpr std::uint64_t kReserve = std::uint64_t{32} << 20;

MemoryMeasure& Measure() {
    static MemoryMeasure measure;
    return measure;
}

// MemAvailable of /proc/meminfo in bytes, or kUnknown.
std::uint64_t MemAvailable() {
    std::ifstream in("/proc/meminfo");
    std::string name;
    std::uint64_t value = 0;
    std::string unit;
    while (in >> name >> value) {
        std::getline(in, unit);
        if (name == "MemAvailable:") return value * 1024;
    }
    return kUnknown;
}

std::uint64_t FreePages() {
#if defined(_SC_AVPHYS_PAGES) && defined(_SC_PAGESIZE)
    const long pages = ::sysconf(_SC_AVPHYS_PAGES), size = ::sysconf(_SC_PAGESIZE);
    if (pages > 0 && size > 0) return std::uint64_t(pages) * std::uint64_t(size);
#endif
    return kUnknown;
}

// What the limit of the address space leaves, or kUnknown where there is no limit.
std::uint64_t AddressSpaceLeft() {
#ifdef __unix__
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return kUnknown;
    std::uint64_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const std::uint64_t used = pages * std::uint64_t(::sysconf(_SC_PAGESIZE));
    return used >= limit.rlim_cur ? 0 : limit.rlim_cur - used;
#else
    return kUnknown;
#endif
}

std::uint64_t SystemMemory() {
    std::uint64_t memory = MemAvailable();
    if (memory == kUnknown) memory = FreePages();
    const std::uint64_t left = AddressSpaceLeft();
    return left < memory ? left : memory;
}

}  // namespace

std::uint64_t AvailableMemory() {
    return Measure() ? Measure()() : SystemMemory();
}

MemoryMeasure SetMemoryMeasure(MemoryMeasure measure) {
    return std::exchange(Measure(), std::move(measure));
}

bool MemoryHolds(std::uint64_t need, std::uint64_t freed) {
    const std::uint64_t available = AvailableMemory();
    if (available == kUnknown) return true;  // nothing tells: the allocation itself will
    const std::uint64_t room = available > kUnknown - freed ? kUnknown : available + freed;
    return need <= room && room - need >= kReserve;
}

}  // namespace tebo
