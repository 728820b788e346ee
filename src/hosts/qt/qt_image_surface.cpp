/*
 * Fills rectangles and discs straight into the 32-bit pixels of a QImage. Client coordinates
 * become image coordinates through ToImage and are cut to the clip fixed at construction; rows are
 * then written by FillSpan, or directly for small discs that lie wholly inside. Drawing calls
 * widen one bounding box through NoteDrawn, and DrawnRect hands that box back in client pixels.
 * The surface holds a raw pointer into the image, so the image must outlive it and keep its buffer
 * while drawing goes on.
 */
#include "hosts/qt/qt_image_surface.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "hosts/qt/qt_text.h"

namespace tebo {

namespace {

// Discs up to this size keep their span table; larger ones compute the rows they draw.
constexpr long long kCachedDiscSize = 512;

// The tables are shared by all surfaces and never dropped. An unordered_map keeps its elements in
// place when it grows, so last and the pointers held by surfaces stay valid; erasing entries would
// leave them dangling. The statics assume drawing from one thread at a time.
const std::vector<int>& CachedInsets(int w, int h) {
    static std::unordered_map<std::uint64_t, std::vector<int>> cache;
    static const std::vector<int>* last = nullptr;
    static std::uint64_t lastKey = ~std::uint64_t{0};
    const std::uint64_t key = (static_cast<std::uint64_t>(w) << 32) | static_cast<std::uint32_t>(h);
    if (key == lastKey) return *last;
    auto it = cache.find(key);
    if (it == cache.end()) {
        std::vector<int> insets(static_cast<std::size_t>(h));
        for (int r = 0; r < h; ++r) insets[r] = CQtImageSurface::DiscInset(w, h, r);
        it = cache.emplace(key, std::move(insets)).first;
    }
    lastKey = key;
    last = &it->second;
    return *last;
}

}  // namespace

// Row 0 of a 6 x 6 disc: dy is about -0.83 and half about 1.66, so 3 - 1.66 - 0.5 = 0.84 rounds up
// to an inset of 1 and the row holds 4 pixels; row 1 gets inset 0 and holds all 6.
int CQtImageSurface::DiscInset(long long w, long long h, long long row) {
    // Boxes this thin are filled whole, which also keeps ry away from zero in the division below.
    if (w <= 2 || h <= 2) return 0;
    // A pixel belongs to the disc when its centre lies inside the ellipse that touches the
    // sides of the w x h box.
    const double rx = w / 2.0;
    const double ry = h / 2.0;
    const double dy = (row + 0.5 - ry) / ry;
    const double t = std::max(0.0, 1.0 - dy * dy);
    const double half = rx * std::sqrt(t);
    // The smallest inset whose first pixel centre lies inside; the 1e-9 keeps a centre exactly on
    // the edge from being lost to rounding.
    long long inset = static_cast<long long>(std::ceil(rx - half - 0.5 - 1e-9));
    inset = std::clamp(inset, 0LL, (w - 1) / 2);
    return static_cast<int>(inset);
}

// A null image leaves m_bits null, which the fill methods test before touching pixels. The calls
// to ToImage need m_scale and m_wholeScale set first.
CQtImageSurface::CQtImageSurface(QImage& image, const CRect& clip) {
    if (image.isNull()) return;
    m_scale = image.devicePixelRatio() > 0 ? image.devicePixelRatio() : 1.0;
    m_wholeScale = m_scale == std::floor(m_scale) ? static_cast<int>(m_scale) : 0;
    m_bits = image.bits();
    m_bytesPerLine = image.bytesPerLine();
    m_left = static_cast<int>(std::clamp<long long>(ToImage(clip.left), 0, image.width()));
    m_top = static_cast<int>(std::clamp<long long>(ToImage(clip.top), 0, image.height()));
    // Limited from m_left rather than 0, so a reversed clip turns out empty instead of negative.
    m_right = static_cast<int>(std::clamp<long long>(ToImage(clip.right), m_left, image.width()));
    m_bottom = static_cast<int>(std::clamp<long long>(ToImage(clip.bottom), m_top, image.height()));
}

inline const int* CQtImageSurface::Insets(long long w, long long h) {
    if (!m_insets || w != m_insetW || h != m_insetH) {
        m_insets = CachedInsets(static_cast<int>(w), static_cast<int>(h)).data();
        m_insetW = w;
        m_insetH = h;
    }
    return m_insets;
}

// Each edge is rounded by itself, not the width: at ratio 1.5 the edges 0, 1, 2 become 0, 2, 3, so
// equal client sizes can differ by an image pixel.
inline long long CQtImageSurface::ToImage(long long v) const {
    if (m_wholeScale == 1) return v;
    if (m_wholeScale) return v * m_wholeScale;
    return std::llround(static_cast<double>(v) * m_scale);
}

QRect CQtImageSurface::DrawnRect() const {
    if (m_drawnRight <= m_drawnLeft || m_drawnBottom <= m_drawnTop) return {};
    // Every client pixel that holds a written image pixel.
    const auto down = [this](int v) { return static_cast<int>(std::floor(v / m_scale)); };
    // Rounded outward: at ratio 2, image columns 3 to 5 give client columns 1 to 3.
    const auto up = [this](int v) { return static_cast<int>(std::ceil(v / m_scale)); };
    const int l = down(m_drawnLeft), t = down(m_drawnTop);
    return QRect(l, t, up(m_drawnRight) - l, up(m_drawnBottom) - t);
}

inline void CQtImageSurface::NoteDrawn(long long l, long long t, long long r, long long b) {
    // Arguments are already clipped to the image.
    if (m_drawnRight <= m_drawnLeft || m_drawnBottom <= m_drawnTop) {
        // The first box replaces the empty one; merging with its zeros would stretch it to the
        // image's corner.
        m_drawnLeft = static_cast<int>(l);
        m_drawnTop = static_cast<int>(t);
        m_drawnRight = static_cast<int>(r);
        m_drawnBottom = static_cast<int>(b);
        return;
    }
    m_drawnLeft = std::min(m_drawnLeft, static_cast<int>(l));
    m_drawnTop = std::min(m_drawnTop, static_cast<int>(t));
    m_drawnRight = std::max(m_drawnRight, static_cast<int>(r));
    m_drawnBottom = std::max(m_drawnBottom, static_cast<int>(b));
}

// Only x is cut here; the caller must keep y within the clip.
inline void CQtImageSurface::FillSpan(int y, long long x0, long long x1, QRgb pixel) {
    x0 = std::max<long long>(x0, m_left);
    x1 = std::min<long long>(x1, m_right);
    if (x0 >= x1) return;
    auto* line = reinterpret_cast<QRgb*>(m_bits + static_cast<qsizetype>(y) * m_bytesPerLine);
    std::fill(line + x0, line + x1, pixel);
}

void CQtImageSurface::FillRect(const CRect& rect, COLORREF color) {
    if (!m_bits) return;
    const long long l = std::max<long long>(ToImage(rect.left), m_left);
    const long long r = std::min<long long>(ToImage(rect.right), m_right);
    const long long t = std::max<long long>(ToImage(rect.top), m_top);
    const long long b = std::min<long long>(ToImage(rect.bottom), m_bottom);
    if (l >= r || t >= b) return;
    const QRgb pixel = ToQRgb(color);
    for (long long y = t; y < b; ++y) FillSpan(static_cast<int>(y), l, r, pixel);
    NoteDrawn(l, t, r, b);
}

// The strips overlap at the corners, and each is one client pixel thick, so two image pixels at
// ratio 2.
void CQtImageSurface::FrameRect(const CRect& rect, COLORREF color) {
    if (rect.IsRectEmpty()) return;
    FillRect({rect.left, rect.top, rect.right, rect.top + 1}, color);
    FillRect({rect.left, rect.bottom - 1, rect.right, rect.bottom}, color);
    FillRect({rect.left, rect.top, rect.left + 1, rect.bottom}, color);
    FillRect({rect.right - 1, rect.top, rect.right, rect.bottom}, color);
}

inline void CQtImageSurface::FillCachedDisc(long long l, long long t, long long r, long long b,
                                            const int* inset, QRgb pixel) {
    if (l >= m_left && r <= m_right && t >= m_top && b <= m_bottom) {
        // The usual disc of a board: wholly inside the clip, its spans written unclipped.
        uchar* row = m_bits + static_cast<qsizetype>(t) * m_bytesPerLine;
        for (long long y = 0; y < b - t; ++y, row += m_bytesPerLine) {
            auto* line = reinterpret_cast<QRgb*>(row);
            for (long long x = l + inset[y], end = r - inset[y]; x < end; ++x) line[x] = pixel;
        }
        return;
    }
    const long long y0 = std::max<long long>(t, m_top);
    const long long y1 = std::min<long long>(b, m_bottom);
    // The table is indexed from the unclipped top: with t = -3 and m_top = 0 the first row drawn
    // uses inset[3].
    for (long long y = y0; y < y1; ++y)
        FillSpan(static_cast<int>(y), l + inset[y - t], r - inset[y - t], pixel);
}

void CQtImageSurface::FillEllipse(const CRect& rect, COLORREF color) {
    if (!m_bits) return;
    long long l = ToImage(rect.left), r = ToImage(rect.right), t = ToImage(rect.top),
              b = ToImage(rect.bottom);
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    const long long w = r - l;
    const long long h = b - t;
    if (w <= 0 || h <= 0) return;
    // Rows and columns outside the clip are never touched.
    if (r <= m_left || l >= m_right || b <= m_top || t >= m_bottom) return;
    const QRgb pixel = ToQRgb(color);
    if (w <= kCachedDiscSize && h <= kCachedDiscSize) {
        FillCachedDisc(l, t, r, b, Insets(w, h), pixel);
    } else {
        // Computing only the visible rows ties a huge disc's cost to the clip and keeps big tables
        // out of the cache.
        for (long long y = std::max<long long>(t, m_top); y < std::min<long long>(b, m_bottom);
             ++y) {
            const long long inset = DiscInset(w, h, y - t);
            FillSpan(static_cast<int>(y), l + inset, r - inset, pixel);
        }
    }
    NoteDrawn(std::max<long long>(l, m_left), std::max<long long>(t, m_top),
              std::min<long long>(r, m_right), std::min<long long>(b, m_bottom));
}

void CQtImageSurface::FillDiscs(CSize size, const CPoint* corners, std::size_t count,
                                COLORREF color) {
    if (!m_bits) return;
    // A fractional ratio has m_wholeScale 0, so both sizes become 0 and the test below sends the
    // discs to the base class.
    const long long w = static_cast<long long>(size.cx) * m_wholeScale;
    const long long h = static_cast<long long>(size.cy) * m_wholeScale;
    // At a fractional ratio, or for large discs, one at a time.
    if (w <= 0 || h <= 0 || w > kCachedDiscSize || h > kCachedDiscSize) {
        ISurface::FillDiscs(size, corners, count, color);
        return;
    }
    const int* inset = Insets(w, h);
    const QRgb pixel = ToQRgb(color);
    // Starts inside out, so the first disc that touches the clip sets it and a batch wholly
    // outside notes nothing.
    long long dl = m_right, dt = m_bottom, dr = m_left, db = m_top;
    for (std::size_t i = 0; i < count; ++i) {
        const long long l = static_cast<long long>(corners[i].x) * m_wholeScale;
        const long long t = static_cast<long long>(corners[i].y) * m_wholeScale;
        const long long r = l + w, b = t + h;
        if (r <= m_left || l >= m_right || b <= m_top || t >= m_bottom) continue;
        FillCachedDisc(l, t, r, b, inset, pixel);
        dl = std::min(dl, l);
        dt = std::min(dt, t);
        dr = std::max(dr, r);
        db = std::max(db, b);
    }
    if (dl < dr)
        NoteDrawn(std::max<long long>(dl, m_left), std::max<long long>(dt, m_top),
                  std::min<long long>(dr, m_right), std::min<long long>(db, m_bottom));
}

}  // namespace tebo
