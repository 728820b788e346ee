// How data coordinates (mils, Y up) become pixels of the board view and back.
//
// The view maps one logical unit to one pixel, logical X to the right and logical Y downward;
// a data point (X, Y) has the logical position (X * s / 1000, -(Y * s / 1000)) at the scale s
// (pixels per 1000 data units). Products are formed in 64 bits and every division truncates
// toward zero. Logical positions are kept in 64 bits so that a board far from the origin
// still maps correctly at the largest zoom; values handed to 32-bit interfaces saturate.
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "platform/types.h"

namespace tebo {

class CPcb;

// The margin around the board's bounds, in data units.
inline constexpr int BOUNDS_MARGIN = 200;
// The widest drawing area the zoom limit allows along the longer side, in pixels.
inline constexpr int ZOOM_LIMIT_PIXELS = 30000;
inline constexpr int ZOOM_MIN = 5;
inline constexpr int ZOOM_MAX = 5000;

// The zoom percentages, ascending.
inline constexpr std::array<int, 30> kZoomTable = {
    5,   10,  15,  20,  25,  30,  40,  50,  60,   70,   80,   90,   100,  150,  200,
    250, 300, 400, 500, 600, 700, 800, 900, 1000, 1500, 2000, 2500, 3000, 4000, 5000};

// The smallest entry greater than zoom (5000 when none is); the largest entry smaller than
// zoom (5 when none is); the largest entry not greater than zoom (5 when none is).
int ZoomTableStepUp(int zoom);
int ZoomTableStepDown(int zoom);
int ZoomTableFloor(int zoom);

// A value saturated into a signed 32-bit integer.
inline std::int32_t Saturate32(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// A point and a rectangle in logical units.
using LPoint = TPoint<std::int64_t>;
using LRect = TRect<std::int64_t>;

// The board's bounds widened by the margin (top is the side of the smaller Y). 64 bits, so
// that a board reaching the ends of the 32-bit range keeps a true width.
using CDataRect = LRect;
CDataRect PaddedBounds(const CPcb& pcb);

// Pixels per 1000 data units: ppi * zoom / 100, at least 1.
std::int32_t ScaleFor(int pixelsPerInch, int zoom);

// The conversions of the view at scale s.
LRect ToLogicalRect(const CDataRect& r, std::int32_t s);
LPoint ToLogicalSize(std::int64_t cx, std::int64_t cy, std::int32_t s);
// The square bounding a hole's disc: radius R in tenths of a data unit, r = R * s / 10000,
// at least 1.
LRect HoleRect(std::int32_t x, std::int32_t y, std::int32_t radius, std::int32_t s);
std::int64_t HoleRadiusPixels(std::int32_t radius, std::int32_t s);
// Logical units to data units (saturated into 32 bits).
CPoint ToData(LPoint lp, std::int32_t s);
CSize ToDataSize(std::int64_t cx, std::int64_t cy, std::int32_t s);

// A drawing context's coordinate mapping in the one-pixel-per-unit mode: the window origin
// (a logical point) lands on the viewport origin (a pixel of the client area).
class CViewMapping {
  public:
    LPoint m_windowOrg;
    LPoint m_viewportOrg;

    void SetWindowOrg(LPoint p) { m_windowOrg = p; }
    void SetViewportOrg(LPoint p) { m_viewportOrg = p; }

    // Logical to client pixels: add these offsets.
    std::int64_t OffsetX() const { return m_viewportOrg.x - m_windowOrg.x; }
    std::int64_t OffsetY() const { return m_viewportOrg.y - m_windowOrg.y; }

    LPoint DPtoLP(CPoint p) const { return {p.x - OffsetX(), p.y - OffsetY()}; }
    LRect DPtoLP(const CRect& r) const;
    // Saturated into 32-bit pixels.
    CRect LPtoDP(const LRect& r) const;
};

}  // namespace tebo
