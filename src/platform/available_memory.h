// What memory the system can still give the program, so that an operation that would need
// more is refused before it starts, as a full disk refuses a file: under the kernel's
// overcommitment a process that takes more than there is is often not told so but killed.
#pragma once
#include <cstdint>
#include <functional>

namespace tebo {

// The bytes the system can give now: the smaller of what its memory has available
// (MemAvailable of /proc/meminfo; where that is missing, the free pages that sysconf counts)
// and what the process's limit of address space leaves it.
std::uint64_t AvailableMemory();

// Replaces the measure of AvailableMemory (for tests: a figure of their own); an empty
// function restores the system's. Returns the measure it replaces (empty for the system's).
using MemoryMeasure = std::function<std::uint64_t()>;
MemoryMeasure SetMemoryMeasure(MemoryMeasure measure);

// Whether an operation that takes need bytes more than the program holds now fits into what
// is available, after it has given back freed bytes, with some room kept for everything else
// the program does meanwhile.
bool MemoryHolds(std::uint64_t need, std::uint64_t freed = 0);

}  // namespace tebo
