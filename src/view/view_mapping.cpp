/*
 * Integer arithmetic behind the board view: it steps the zoom through its table, pads the board's
 * bounds and converts between data units, logical units and pixels. ScaleFor turns a zoom into the
 * scale the conversions take, and its lower limit of 1 keeps ToData and ToDataSize from dividing
 * by zero.
 */
#include "view/view_mapping.h"

#include <algorithm>
#include <limits>

#include "model/pcb.h"

namespace tebo {

int ZoomTableStepUp(int zoom) {
    for (int z : kZoomTable)
        if (z > zoom) return z;
    return ZOOM_MAX;
}

int ZoomTableStepDown(int zoom) {
    for (auto it = kZoomTable.rbegin(); it != kZoomTable.rend(); ++it)
        if (*it < zoom) return *it;
    return ZOOM_MIN;
}

int ZoomTableFloor(int zoom) {
    for (auto it = kZoomTable.rbegin(); it != kZoomTable.rend(); ++it)
        if (*it <= zoom) return *it;
    return ZOOM_MIN;
}

CDataRect PaddedBounds(const CPcb& pcb) {
    return {std::int64_t{pcb.m_minX} - BOUNDS_MARGIN, std::int64_t{pcb.m_minY} - BOUNDS_MARGIN,
            std::int64_t{pcb.m_maxX} + BOUNDS_MARGIN, std::int64_t{pcb.m_maxY} + BOUNDS_MARGIN};
}

// At 96 pixels per inch, zoom 100 gives 96 and zoom 5 gives 4, the fraction being dropped.
std::int32_t ScaleFor(int pixelsPerInch, int zoom) {
    const std::int64_t s = std::int64_t{pixelsPerInch} * zoom / 100;
    return s <= 1 ? 1 : Saturate32(s);
}

namespace {
std::int64_t Scaled(std::int64_t v, std::int32_t s) {
    return v * s / 1000;
}
}  // namespace

LRect ToLogicalRect(const CDataRect& r, std::int32_t s) {
    return {Scaled(r.left, s), -Scaled(r.top, s), Scaled(r.right, s), -Scaled(r.bottom, s)};
}

LPoint ToLogicalSize(std::int64_t cx, std::int64_t cy, std::int32_t s) {
    return {Scaled(cx, s), Scaled(cy, s)};
}

// The divisor is 10000, not 1000, because radii are in tenths of a data unit: 1000 at scale 96
// gives 9 pixels. Tiny holes keep a radius of 1 and so stay visible.
std::int64_t HoleRadiusPixels(std::int32_t radius, std::int32_t s) {
    const std::int64_t r = std::int64_t{radius} * s / 10000;
    return r <= 1 ? 1 : r;
}

LRect HoleRect(std::int32_t x, std::int32_t y, std::int32_t radius, std::int32_t s) {
    const std::int64_t r = HoleRadiusPixels(radius, s);
    const std::int64_t cx = Scaled(x, s);
    const std::int64_t cy = Scaled(y, s);
    // Y is negated, so the top edge comes from cy + r and the bottom edge, r - cy, from cy - r.
    return {cx - r, -(cy + r), cx + r, r - cy};
}

// Not an exact inverse, since both directions truncate: at scale 96, data X -200 becomes logical
// -19, which comes back as -197.
CPoint ToData(LPoint lp, std::int32_t s) {
    return {Saturate32(lp.x * 1000 / s), Saturate32(-(lp.y * 1000 / s))};
}

CSize ToDataSize(std::int64_t cx, std::int64_t cy, std::int32_t s) {
    return {Saturate32(cx * 1000 / s), Saturate32(cy * 1000 / s)};
}

LRect CViewMapping::DPtoLP(const CRect& r) const {
    return {r.left - OffsetX(), r.top - OffsetY(), r.right - OffsetX(), r.bottom - OffsetY()};
}

CRect CViewMapping::LPtoDP(const LRect& r) const {
    return {Saturate32(r.left + OffsetX()), Saturate32(r.top + OffsetY()),
            Saturate32(r.right + OffsetX()), Saturate32(r.bottom + OffsetY())};
}

}  // namespace tebo
