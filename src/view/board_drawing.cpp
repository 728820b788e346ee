#include "view/board_drawing.h"

#include <vector>

#include "model/pcb.h"
#include "model/settings.h"
#include "platform/window.h"
#include "view/board_index.h"
#include "view/view_mapping.h"

namespace tebo {

namespace {

// The discs of one paint. Drawing the same disc in the same colour twice in a row changes
// no pixel, so the second is left out; on a board shown whole, neighbouring holes often fall
// on the same pixels. Small discs are handed to the surface in batches of one size and
// colour, in the order they come.
class CDiscPainter {
  public:
    CDiscPainter(ISurface& surface, const CViewMapping& dc, std::int32_t scale, const CRect& clip,
                 COLORREF selColor)
        : m_surface(surface),
          m_offX(dc.OffsetX()),
          m_offY(dc.OffsetY()),
          m_scale(scale),
          m_clip(clip),
          m_selColor(selColor) {}
    ~CDiscPainter() { Flush(); }
    CDiscPainter(const CDiscPainter&) = delete;
    CDiscPainter& operator=(const CDiscPainter&) = delete;

    void Draw(const CHole& h, std::int64_t r, COLORREF setColor) {
        // HoleRect in client pixels; a disc that cannot touch the clip is skipped. The test
        // keeps a pixel of slack on every side for surfaces that draw the outline on the
        // bounding rectangle's right and bottom edges too.
        const std::int64_t cx = std::int64_t{h.m_x} * m_scale / 1000;
        const std::int64_t left = cx - r + m_offX;
        const std::int64_t right = cx + r + m_offX;
        if (right < m_clip.left || left > m_clip.right) return;
        const std::int64_t cy = std::int64_t{h.m_y} * m_scale / 1000;
        const std::int64_t top = -(cy + r) + m_offY;
        const std::int64_t bottom = r - cy + m_offY;
        if (bottom < m_clip.top || top > m_clip.bottom) return;
        const COLORREF color = h.IsSelected() ? m_selColor : setColor;
        if (r <= kBatchedRadius) {
            // The corner lies within the diameter and a pixel of the clip: it fits 32 bits.
            const CPoint corner{static_cast<std::int32_t>(left), static_cast<std::int32_t>(top)};
            if (m_count && corner == m_batch[m_count - 1] && color == m_color && r == m_r) return;
            if (m_count == kBatch || color != m_color || r != m_r) Flush();
            m_color = color;
            m_r = r;
            m_batch[m_count++] = corner;
            return;
        }
        Flush();
        m_surface.FillEllipse(
            {Saturate32(left), Saturate32(top), Saturate32(right), Saturate32(bottom)}, color);
    }

  private:
    static constexpr std::int64_t kBatchedRadius = 128;
    static constexpr std::size_t kBatch = 256;

    void Flush() {
        if (!m_count) return;
        const auto d = static_cast<std::int32_t>(2 * m_r);
        m_surface.FillDiscs({d, d}, m_batch, m_count, m_color);
        m_count = 0;
    }

    ISurface& m_surface;
    std::int64_t m_offX, m_offY;
    std::int32_t m_scale;
    CRect m_clip;
    COLORREF m_selColor;
    // The batch: discs of radius m_r in m_color, by their top-left corners.
    CPoint m_batch[kBatch];
    std::size_t m_count = 0;
    COLORREF m_color = 0;
    std::int64_t m_r = 0;
};

struct SetPaint {
    bool visible;
    std::int64_t r;  // disc radius in pixels
    COLORREF color;
};

}  // namespace

void PaintBoard(ISurface& surface, const CViewMapping& dc, std::int32_t scale, const CPcb& pcb,
                const CRect& clip, const CBoardIndex* index) {
    if (clip.IsRectEmpty()) return;
    CDiscPainter painter(surface, dc, scale, clip, AppSettings().m_selColor);
    auto setPaint = [scale](const CHoleSet& s) {
        return SetPaint{s.m_visible != 0, HoleRadiusPixels(s.m_radius, scale), s.m_color};
    };

    if (!index || !index->Matches(pcb)) {
        for (const CHoleSet* s : pcb) {
            if (!s->m_visible) continue;
            const SetPaint p = setPaint(*s);
            for (const CHole* h : *s) painter.Draw(*h, p.r, p.color);
        }
        return;
    }

    std::vector<SetPaint> sets;
    sets.reserve(index->Sets().size());
    std::int64_t maxR = 1;
    for (const CBoardIndex::SetRange& range : index->Sets()) {
        sets.push_back(setPaint(*range.set));
        if (sets.back().visible && sets.back().r > maxR) maxR = sets.back().r;
    }

    // The data rectangle that holds the centre of every disc that can touch the clip, with
    // room for the truncations of the mapping.
    const std::int64_t m = maxR + 2;
    const std::int64_t pad = 1000 / scale + 2;
    const std::int64_t lx0 = clip.left - m - dc.OffsetX(), lx1 = clip.right + m - dc.OffsetX();
    const std::int64_t ly0 = clip.top - m - dc.OffsetY(), ly1 = clip.bottom + m - dc.OffsetY();
    const std::int64_t x0 = lx0 * 1000 / scale - pad, x1 = lx1 * 1000 / scale + pad;
    const std::int64_t y0 = -(ly1 * 1000 / scale) - pad, y1 = -(ly0 * 1000 / scale) + pad;

    index->Visit(x0, y0, x1, y1, [&](std::size_t set, const CHole* h) {
        const SetPaint& p = sets[set];
        if (p.visible) painter.Draw(*h, p.r, p.color);
    });
}

}  // namespace tebo
