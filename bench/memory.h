// What a benchmark reports of the memory a board takes.
#pragma once
#include <malloc.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>

namespace tebo::bench {

// Heap in use, large blocks included.
inline std::size_t HeapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// Memory of the process that is really in RAM.
inline std::size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

}  // namespace tebo::bench
