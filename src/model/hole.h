// One hole of a board: its position in mils and its selection mark.
#pragma once
#include <cstdint>

#include "model/hole_pool.h"
#include "platform/obj_list.h"

namespace tebo {

constexpr std::uint16_t HOLE_SELECTED = 1;

class CHole : public CListNode<CHole> {
  public:
    CHole() = default;
    CHole(std::int32_t x, std::int32_t y) : m_x(x), m_y(y) {}
    // A hole made with its marks (HOLE_SELECTED among them), before it joins a set.
    CHole(std::int32_t x, std::int32_t y, std::uint16_t flags) : m_x(x), m_y(y), m_flags(flags) {}

#ifndef TEBO_PLAIN_HOLE_ALLOCATION
    // Holes come from the hole pool (the sanitizer build uses the plain heap, so that every
    // use of a destroyed hole is caught).
    static void* operator new(std::size_t size) {
        static_assert(sizeof(CHole) <= CHolePool::kSlotSize);
        (void)size;
        return CHolePool::Allocate();
    }
    static void operator delete(void* p) {
        CHolePool::Free(p);
    }
#endif

    bool IsSelected() const {
        return (m_flags & HOLE_SELECTED) != 0;
    }

    // The pick tolerance in data units, shared by every hole; returns the previous value.
    static int SetPickTolerance(int tolerance) {
        const int previous = s_pickTolerance;
        s_pickTolerance = tolerance;
        return previous;
    }
    static int PickTolerance() {
        return s_pickTolerance;
    }

    // True when the point (x, y) lies on this hole drawn with radius (tenths of a data unit)
    // widened by the pick tolerance; the boundary counts.
    bool HitTest(int x, int y, int radius) const;

    std::int32_t m_x = 0;
    std::int32_t m_y = 0;
    std::uint16_t m_flags = 0;

  private:
    // A hole's selection changes only through its set (CHoleSet::SelectHole), which counts
    // it. Sets or clears the selection bit; the other bits stay.
    friend class CHoleSet;
    void SetSelected(bool on) {
        if (on)
            m_flags = static_cast<std::uint16_t>(m_flags | HOLE_SELECTED);
        else
            m_flags = static_cast<std::uint16_t>(m_flags & ~HOLE_SELECTED);
    }

    static inline int s_pickTolerance = 0;
};

}  // namespace tebo
