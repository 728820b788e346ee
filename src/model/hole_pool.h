// Where holes live in memory. A board of a million holes is walked whole by every edit and
// every paint, so its holes are kept side by side: they come from large chunks, handed out in
// order, and a chunk is given back when its last hole is destroyed (chunks come from the
// system in blocks of eight, in large pages where the system has them, and a block goes back
// with its last chunk). Boards read, copied for undo and thrown away again therefore stay
// compact, at 32 bytes a hole.
// The program runs on one thread; the pool takes no lock.
#pragma once
#include <cstddef>

namespace tebo {

class CHolePool {
  public:
    static constexpr std::size_t kSlotSize = 32;

    static void* Allocate();
    static void Free(void* p);
    // Chunks held now (for tests and benchmarks).
    static std::size_t ChunkCount();
};

}  // namespace tebo
