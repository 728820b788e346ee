#include "model/hole_pool.h"

#include <cstdint>
#include <cstdlib>
#include <new>

#include "platform/large_array.h"

namespace tebo {

namespace {

constexpr std::size_t kChunkBytes = 256 * 1024;  // a power of two: a slot finds its chunk
// Chunks come from the system eight at a time, in one block of large-page memory, so that
// filling a board's chunks does not stop at every small page; a block goes back when its
// last chunk is given back.
constexpr std::size_t kChunksPerBlock = 8;
constexpr std::size_t kBlockBytes = kChunkBytes * kChunksPerBlock;

struct Slot {
    Slot* next;
};

struct Chunk {
    Chunk* prev;  // in the list of chunks with room, or of chunks not in use
    Chunk* next;
    Slot* free;           // slots given back, handed out again first
    std::uint32_t live;   // slots in use
    std::uint32_t fresh;  // slots handed out from the never-used end so far
    bool hasRoom;
    // In the first chunk of a block of chunks from the system: how many of them are in use
    // (0 for a chunk from the system alone).
    std::uint32_t blockInUse;
    bool inBlock;
};

constexpr std::size_t kHeader =
    (sizeof(Chunk) + CHolePool::kSlotSize - 1) / CHolePool::kSlotSize * CHolePool::kSlotSize;
constexpr std::uint32_t kSlots =
    static_cast<std::uint32_t>((kChunkBytes - kHeader) / CHolePool::kSlotSize);

Chunk* g_withRoom = nullptr;
Chunk* g_unused = nullptr;  // chunks of blocks from the system, not in use
std::size_t g_chunks = 0;

char* Slots(Chunk* c) {
    return reinterpret_cast<char*>(c) + kHeader;
}

Chunk* ChunkOf(void* p) {
    return reinterpret_cast<Chunk*>(reinterpret_cast<std::uintptr_t>(p) &
                                    ~static_cast<std::uintptr_t>(kChunkBytes - 1));
}

Chunk* BlockOf(Chunk* c) {
    return reinterpret_cast<Chunk*>(reinterpret_cast<std::uintptr_t>(c) &
                                    ~static_cast<std::uintptr_t>(kBlockBytes - 1));
}

void Push(Chunk*& list, Chunk* c) {
    c->prev = nullptr;
    c->next = list;
    if (list) list->prev = c;
    list = c;
}

void Unlink(Chunk*& list, Chunk* c) {
    if (c->prev)
        c->prev->next = c->next;
    else
        list = c->next;
    if (c->next) c->next->prev = c->prev;
    c->prev = c->next = nullptr;
}

void LinkWithRoom(Chunk* c) {
    Push(g_withRoom, c);
    c->hasRoom = true;
}

void UnlinkWithRoom(Chunk* c) {
    Unlink(g_withRoom, c);
    c->hasRoom = false;
}

// A chunk not in use: from a block already taken, else from a new block, else (when the
// system gives no aligned block) on its own.
Chunk* TakeChunk() {
    if (!g_unused) {
        void* raw = AllocateLargeBlock(kBlockBytes);
        if (raw && reinterpret_cast<std::uintptr_t>(raw) % kBlockBytes == 0) {
            auto* block = static_cast<char*>(raw);
            static_cast<Chunk*>(raw)->blockInUse = 0;
            // Pushed from the last, so that the chunks are handed out in memory order.
            for (std::size_t i = kChunksPerBlock; i-- > 0;) {
                auto* c = reinterpret_cast<Chunk*>(block + i * kChunkBytes);
                c->inBlock = true;
                Push(g_unused, c);
            }
        } else {
            if (raw) FreeLargeBlock(raw, kBlockBytes);
            void* alone = std::aligned_alloc(kChunkBytes, kChunkBytes);
            if (!alone) throw std::bad_alloc();
            auto* c = static_cast<Chunk*>(alone);
            c->inBlock = false;
            c->blockInUse = 0;
            return c;
        }
    }
    Chunk* c = g_unused;
    Unlink(g_unused, c);
    ++BlockOf(c)->blockInUse;
    return c;
}

void GiveBack(Chunk* c) {
    if (!c->inBlock) {
        std::free(c);
        return;
    }
    Chunk* block = BlockOf(c);
    if (--block->blockInUse > 0) {
        Push(g_unused, c);
        return;
    }
    // The block's other chunks are all unused: they leave the list with it.
    for (std::size_t i = 0; i < kChunksPerBlock; ++i) {
        auto* other = reinterpret_cast<Chunk*>(reinterpret_cast<char*>(block) + i * kChunkBytes);
        if (other != c) Unlink(g_unused, other);
    }
    FreeLargeBlock(block, kBlockBytes);
}

}  // namespace

void* CHolePool::Allocate() {
    Chunk* c = g_withRoom;
    if (!c) {
        c = TakeChunk();
        c->free = nullptr;
        c->live = 0;
        c->fresh = 0;
        ++g_chunks;
        LinkWithRoom(c);
    }
    void* p;
    if (c->free) {
        p = c->free;
        c->free = c->free->next;
    } else {
        p = Slots(c) + static_cast<std::size_t>(c->fresh++) * kSlotSize;
    }
    ++c->live;
    if (!c->free && c->fresh == kSlots) UnlinkWithRoom(c);
    return p;
}

void CHolePool::Free(void* p) {
    if (!p) return;
    Chunk* c = ChunkOf(p);
    if (--c->live == 0) {
        if (c->hasRoom) UnlinkWithRoom(c);
        --g_chunks;
        GiveBack(c);
        return;
    }
    Slot* s = static_cast<Slot*>(p);
    s->next = c->free;
    c->free = s;
    if (!c->hasRoom) LinkWithRoom(c);
}

std::size_t CHolePool::ChunkCount() {
    return g_chunks;
}

}  // namespace tebo
