// A flat array of millions of plain elements (a board's index holds a few per hole). Its
// memory comes from the system in large pages where the system offers them, so that filling
// it does not stop at every small page it touches for the first time; elsewhere from the heap.
// The capacity is fixed when it is reserved; elements are not initialised.
#pragma once
#include <cstddef>
#include <new>
#include <span>
#include <type_traits>

namespace tebo {

// Raw blocks of such memory: null when the system has none.
void* AllocateLargeBlock(std::size_t bytes);
void FreeLargeBlock(void* block, std::size_t bytes);
// A block of pages that can grow: ResizePageBlock gives the block, moved or not, with its
// first min(oldBytes, newBytes) bytes kept, or null (the block as it was) when the system has
// no memory for it. Where the system can, a block grows by moving its pages, not its bytes,
// so that growing never holds the old and the new block at once. A null block of 0 bytes is
// the empty block.
void* ResizePageBlock(void* block, std::size_t oldBytes, std::size_t newBytes);
void FreePageBlock(void* block, std::size_t bytes);

template <class T>
class CLargeArray {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

  public:
    CLargeArray() = default;
    CLargeArray(const CLargeArray&) = delete;
    CLargeArray& operator=(const CLargeArray&) = delete;
    ~CLargeArray() { Release(); }

    // Room for capacity elements, the array emptied; false (and no room) when the system has
    // no memory for it. Within the capacity the memory is kept, elements and all, until they
    // are written over.
    bool Reserve(std::size_t capacity) {
        m_size = 0;
        if (capacity <= m_capacity) return true;
        Release();
        if (capacity == 0) return true;
        m_data = static_cast<T*>(AllocateLargeBlock(capacity * sizeof(T)));
        if (!m_data) return false;
        m_capacity = capacity;
        return true;
    }
    // Gives the memory back.
    void Release() {
        if (m_data) FreeLargeBlock(m_data, m_capacity * sizeof(T));
        m_data = nullptr;
        m_size = m_capacity = 0;
    }
    // Empties the array; its memory, elements and all, is kept.
    void Clear() { m_size = 0; }

    // Within the capacity only.
    void PushBack(const T& value) { m_data[m_size++] = value; }

    std::size_t Size() const { return m_size; }
    std::size_t Capacity() const { return m_capacity; }
    bool Empty() const { return m_size == 0; }
    T* Data() { return m_data; }
    const T* Data() const { return m_data; }
    T& operator[](std::size_t i) { return m_data[i]; }
    const T& operator[](std::size_t i) const { return m_data[i]; }
    std::span<const T> View() const { return {m_data, m_size}; }

  private:
    T* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};

// A flat array of plain elements that grows at its end, as a vector does, but without a second
// copy while it grows and with an eighth to spare at most (ResizePageBlock): for lists of a
// few entries a hole, whose total is known only once they are all made.
template <class T>
class CGrowingArray {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

  public:
    CGrowingArray() = default;
    CGrowingArray(const CGrowingArray&) = delete;
    CGrowingArray& operator=(const CGrowingArray&) = delete;
    ~CGrowingArray() { FreePageBlock(m_data, m_capacity * sizeof(T)); }

    // Throws std::bad_alloc when the system has no memory for one more element.
    void PushBack(const T& value) {
        if (m_size == m_capacity) Grow();
        m_data[m_size++] = value;
    }
    std::size_t Size() const { return m_size; }
    T* Data() { return m_data; }
    const T* Data() const { return m_data; }
    T& operator[](std::size_t i) { return m_data[i]; }
    const T& operator[](std::size_t i) const { return m_data[i]; }
    const T* begin() const { return m_data; }
    const T* end() const { return m_data + m_size; }

  private:
    void Grow() {
        constexpr std::size_t kFirst = (std::size_t{64} << 10) / sizeof(T);
        const std::size_t capacity = m_capacity < kFirst ? kFirst : m_capacity + m_capacity / 8;
        void* grown = ResizePageBlock(m_data, m_capacity * sizeof(T), capacity * sizeof(T));
        if (!grown) throw std::bad_alloc();
        m_data = static_cast<T*>(grown);
        m_capacity = capacity;
    }

    T* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};

}  // namespace tebo
