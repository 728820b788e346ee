#include "model/hole_pool.h"

#include <cstdint>
#include <cstdlib>
#include <new>

namespace tebo {

namespace {

constexpr std::size_t kChunkBytes = 256 * 1024;  // a power of two: a slot finds its chunk

struct Slot {
    Slot* next;
};

struct Chunk {
    Chunk* prev;  // in the list of chunks with room
    Chunk* next;
    Slot* free;           // slots given back, handed out again first
    std::uint32_t live;   // slots in use
    std::uint32_t fresh;  // slots handed out from the never-used end so far
    bool hasRoom;
};

constexpr std::size_t kHeader =
    (sizeof(Chunk) + CHolePool::kSlotSize - 1) / CHolePool::kSlotSize * CHolePool::kSlotSize;
constexpr std::uint32_t kSlots =
    static_cast<std::uint32_t>((kChunkBytes - kHeader) / CHolePool::kSlotSize);

Chunk* g_withRoom = nullptr;
std::size_t g_chunks = 0;

char* Slots(Chunk* c) {
    return reinterpret_cast<char*>(c) + kHeader;
}

Chunk* ChunkOf(void* p) {
    return reinterpret_cast<Chunk*>(reinterpret_cast<std::uintptr_t>(p) &
                                    ~static_cast<std::uintptr_t>(kChunkBytes - 1));
}

void LinkWithRoom(Chunk* c) {
    c->prev = nullptr;
    c->next = g_withRoom;
    if (g_withRoom) g_withRoom->prev = c;
    g_withRoom = c;
    c->hasRoom = true;
}

void UnlinkWithRoom(Chunk* c) {
    if (c->prev)
        c->prev->next = c->next;
    else
        g_withRoom = c->next;
    if (c->next) c->next->prev = c->prev;
    c->prev = c->next = nullptr;
    c->hasRoom = false;
}

}  // namespace

void* CHolePool::Allocate() {
    Chunk* c = g_withRoom;
    if (!c) {
        void* raw = std::aligned_alloc(kChunkBytes, kChunkBytes);
        if (!raw) throw std::bad_alloc();
        c = static_cast<Chunk*>(raw);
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
        std::free(c);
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
