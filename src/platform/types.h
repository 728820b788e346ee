// Small value types shared by every subsystem: points, sizes, rectangles and colours.
#pragma once
#include <cstdint>
#include <utility>

namespace tebo {

// A colour value: red in the lowest byte, then green, then blue (0x00BBGGRR).
using COLORREF = std::uint32_t;

constexpr COLORREF RGB(int r, int g, int b) {
    return static_cast<COLORREF>(r & 0xFF) | (static_cast<COLORREF>(g & 0xFF) << 8) |
           (static_cast<COLORREF>(b & 0xFF) << 16);
}
constexpr int GetRValue(COLORREF c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int GetGValue(COLORREF c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int GetBValue(COLORREF c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

// A point and a rectangle, in 32 bits (client pixels, data units) or in 64 bits (where
// products of coordinates and scales are kept whole).
template <class T>
struct TPoint {
    T x = 0;
    T y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct CSize {
    std::int32_t cx = 0;
    std::int32_t cy = 0;
    friend bool operator==(const CSize&, const CSize&) = default;
};

template <class T>
struct TRect {
    T left = 0;
    T top = 0;
    T right = 0;
    T bottom = 0;

    T Width() const { return right - left; }
    T Height() const { return bottom - top; }
    bool IsRectEmpty() const { return right <= left || bottom <= top; }
    void SetRectEmpty() { left = top = right = bottom = 0; }
    void InflateRect(T d) {
        left -= d;
        top -= d;
        right += d;
        bottom += d;
    }
    // Orders the corners so that left <= right and top <= bottom.
    void NormalizeRect() {
        if (left > right) std::swap(left, right);
        if (top > bottom) std::swap(top, bottom);
    }
    // The rectangle spanned by two corners, normalised.
    static TRect Spanned(TPoint<T> a, TPoint<T> b) {
        TRect r{a.x, a.y, b.x, b.y};
        r.NormalizeRect();
        return r;
    }
    friend bool operator==(const TRect&, const TRect&) = default;
};

using CPoint = TPoint<std::int32_t>;
using CRect = TRect<std::int32_t>;

}  // namespace tebo
