/*
 * Maps the document's board to window pixels, paints it, and turns the mouse into a band selection
 * or a list of picked holes. Painting and hit testing take a fresh mapping from OnPrepareDC, which
 * also refreshes m_scale, so conversions that use m_scale come after that call. An update notice
 * drops the hole index and resizes the scroll bars; IndexFor rebuilds the index at the next paint
 * of a large board, and the band selection uses it while it still matches. The band and its anchor
 * are kept in logical units, so they stay on the same data while a drag scrolls the window.
 */
#include "view/tebo_view.h"

#include <algorithm>

#include "document/tebo_doc.h"
#include "model/pcb.h"
#include "model/settings.h"
#include "platform/arith.h"
#include "platform/window.h"
#include "view/board_drawing.h"
#include "view/main_frame.h"

namespace tebo {

namespace {
// Boards with fewer holes are painted straight from their lists.
constexpr std::size_t kIndexMinHoles = 4096;
// The band's old frame is repainted this far around it.
constexpr int kBandSlack = 2;

// Rectangles that do not meet give crossed sides, not a zero rectangle, so the result has to be
// tested for emptiness before it is filled.
CRect Intersect(const CRect& a, const CRect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}
}  // namespace

CTeboView::CTeboView() = default;

CTeboView::~CTeboView() = default;

CTeboDoc* CTeboView::GetDocument() const {
    return dynamic_cast<CTeboDoc*>(m_pDocument);
}

const CPcb* CTeboView::Board() const {
    CTeboDoc* doc = GetDocument();
    return doc ? doc->m_pPcb.get() : nullptr;
}

bool CTeboView::HasSets() const {
    const CPcb* pcb = Board();
    return pcb && !pcb->IsEmpty();
}

CSize CTeboView::DrawingSize(const CDataRect& bounds, std::int32_t s) {
    std::int64_t wd = bounds.Width(), hd = bounds.Height();
    if (wd == 0) wd = 100;
    if (hd == 0) hd = 100;
    const LPoint size = ToLogicalSize(wd, hd, s);
    return {Saturate32(size.x), Saturate32(size.y)};
}

// Works with or without a window: the resolution then comes from the document, or is 96, and the
// scroll position starts at zero. The resolution is stored back in the document, where the fit-all
// zoom command reads it.
void CTeboView::OnPrepareDC(CViewMapping& dc) {
    CTeboDoc* doc = GetDocument();
    const int ppi = m_pWnd ? m_pWnd->LogPixelsX() : doc ? doc->m_pixelsPerInch : 96;
    if (doc) doc->m_pixelsPerInch = ppi;
    m_scale = ScaleFor(ppi, doc ? doc->m_zoom : 100);
    const CDataRect bounds = doc ? PaddedBounds(*doc->m_pPcb) : CDataRect{-200, -200, 200, 200};
    const CSize size = DrawingSize(bounds, m_scale);

    m_scrollPos = m_pWnd ? m_pWnd->GetScrollPosition() : CPoint{};
    // m_totalSize is left alone here. Until UpdateScrollSizes gives the window the new size, each
    // call scales the window's unchanged position afresh, so the ratio is not applied twice.
    if (size != m_totalSize) {
        // The data point at the window's top-left corner stays there: both coordinates
        // follow the ratio of the widths.
        if (m_totalSize.cx == 0) {
            // No size has been set yet, so there is no width to divide by.
            m_scrollPos = CPoint{};
        } else {
            // If the width grows from 500 to 1000, a scroll position of (120, 80) becomes (240,
            // 160).
            const float f = static_cast<float>(size.cx) / static_cast<float>(m_totalSize.cx);
            m_scrollPos = {TruncToInt32Saturated(static_cast<float>(m_scrollPos.x) * f),
                           TruncToInt32Saturated(static_cast<float>(m_scrollPos.y) * f)};
        }
    }

    // logical.top comes from the smallest data Y and is therefore the lowest line of the drawing,
    // which is why it is placed size.cy pixels down. At scale 96, bounds of -200 to 200 give a
    // height of 38: unscrolled, data Y -200 is logical 19 and lands on pixel 38, and data Y 200 is
    // logical -19 and lands on pixel 0.
    const LRect logical = ToLogicalRect(bounds, m_scale);
    dc.SetWindowOrg({logical.left, logical.top});
    dc.SetViewportOrg({-std::int64_t{m_scrollPos.x}, std::int64_t{size.cy} - m_scrollPos.y});
}

void CTeboView::UpdateScrollSizes() {
    if (!m_pWnd) return;
    CViewMapping screen;
    // Called for m_scale and m_scrollPos; the mapping itself is dropped. It has to run before
    // m_totalSize is overwritten, since it needs the old width to carry the scroll position over.
    OnPrepareDC(screen);
    CTeboDoc* doc = GetDocument();
    const CDataRect bounds = doc ? PaddedBounds(*doc->m_pPcb) : CDataRect{-200, -200, 200, 200};
    const CSize total = DrawingSize(bounds, m_scale);
    const CSize page{total.cx / 10, total.cy / 10};
    const CSize line{page.cx / 10, page.cy / 10};
    m_totalSize = total;
    m_pWnd->SetScrollSizes(total, page, line);
    // Comes after SetScrollSizes because m_scrollPos is computed for the new size and may lie
    // outside the old range.
    m_pWnd->ScrollToPosition(m_scrollPos);
}

void CTeboView::OnUpdate(CView* sender, int hint) {
    // Every edit ends with this notice: the holes may have moved, come or gone.
    m_index.Clear();
    if (hint == HINT_ZOOM_CHANGED)
        if (CMainFrame* frame = TheMainFrame(); frame && GetDocument())
            frame->ShowZoom(GetDocument()->m_zoom);
    UpdateScrollSizes();
    CView::OnUpdate(sender, hint);
}

void CTeboView::OnSize(int, int) {
    UpdateScrollSizes();
}

void CTeboView::OnPaint(ISurface& surface, const CRect& clip) {
    CViewMapping dc;
    OnPrepareDC(dc);
    OnDraw(surface, dc, clip);
}

void CTeboView::OnDraw(ISurface& surface, const CViewMapping& dc, const CRect& clip) {
    const CSettings& settings = AppSettings();
    CRect area = clip;
    if (m_pWnd) {
        const CSize client = m_pWnd->GetClientSize();
        area = Intersect(clip, CRect{0, 0, client.cx, client.cy});
    }
    // A back colour of 0xFFFFFFFF leaves the background unpainted.
    if (settings.m_backColor != 0xFFFFFFFF && !area.IsRectEmpty())
        surface.FillRect(area, settings.m_backColor);
    const CPcb* pcb = Board();
    if (!pcb) return;
    PaintBoardOn(surface, dc, *pcb, area);
    if (!m_band.IsRectEmpty()) surface.FrameRect(dc.LPtoDP(m_band), settings.m_selColor);
}

// Null tells the painter to walk the hole lists. A board other than the document's gets no index,
// so painting one cannot displace the index of the document's board. The match is tested first,
// which saves counting the holes on each paint.
const CBoardIndex* CTeboView::IndexFor(const CPcb& pcb) {
    if (&pcb != Board()) return nullptr;
    if (m_index.Matches(pcb)) return &m_index;
    std::size_t holes = 0;
    for (const CHoleSet* s : pcb) holes += s->GetCount();
    if (holes < kIndexMinHoles) return nullptr;
    m_index.Build(pcb);
    return &m_index;
}

void CTeboView::PaintBoardOn(ISurface& surface, const CViewMapping& dc, const CPcb& pcb,
                             const CRect& clip) {
    tebo::PaintBoard(surface, dc, m_scale, pcb, clip, IndexFor(pcb));
}

// Shows one hole at once instead of waiting for a paint message. If no immediate surface is
// available, the invalidated square still brings it up to date later.
void CTeboView::PaintHole(const CHole& hole, int radius, COLORREF color) {
    if (!m_pWnd) return;
    CViewMapping dc;
    OnPrepareDC(dc);
    const CRect rect = dc.LPtoDP(HoleRect(hole.m_x, hole.m_y, radius, m_scale));
    // The next paint redraws the square from the board as it is then.
    m_pWnd->InvalidateRect(rect, false);
    if (ISurface* surface = m_pWnd->BeginImmediateDraw()) {
        surface->FillEllipse(rect, color);
        m_pWnd->EndImmediateDraw(surface);
    }
}

// Draws over what the window already shows: the background is not filled and the rubber band is
// not drawn.
void CTeboView::PaintBoard(const CPcb& pcb) {
    if (!m_pWnd) return;
    CViewMapping dc;
    OnPrepareDC(dc);
    const CSize client = m_pWnd->GetClientSize();
    if (ISurface* surface = m_pWnd->BeginImmediateDraw()) {
        PaintBoardOn(*surface, dc, pcb, CRect{0, 0, client.cx, client.cy});
        m_pWnd->EndImmediateDraw(surface);
    }
}

// The capture keeps moves and the release coming when the pointer leaves the window, which the
// scrolling in OnMouseMove depends on. The band starts with no extent.
void CTeboView::OnLButtonDown(unsigned, CPoint point) {
    if (m_pWnd) m_pWnd->SetCapture();
    m_dragging = true;
    CViewMapping dc;
    OnPrepareDC(dc);
    const LPoint lp = dc.DPtoLP(point);
    m_anchor = lp;
    m_band = {lp.x, lp.y, lp.x, lp.y};
}

void CTeboView::ScrollTowards(CPoint point) {
    const CSize client = m_pWnd->GetClientSize();
    // Signed distance outside 0 to size - 1: for a width of 800, -5 gives -5, 799 gives 0 and 800
    // gives 1.
    auto past = [](std::int64_t v, std::int64_t size) -> std::int64_t {
        if (v < 0) return v;
        return v >= size ? v - size + 1 : 0;
    };
    const std::int64_t dx = past(point.x, client.cx), dy = past(point.y, client.cy);
    if (dx == 0 && dy == 0) return;
    const CPoint at = m_pWnd->GetScrollPosition();
    m_pWnd->ScrollToPosition({Saturate32(at.x + dx), Saturate32(at.y + dy)});  // the window clamps
}

void CTeboView::OnMouseMove(unsigned, CPoint point) {
    const bool hasSets = HasSets();
    // Scrolls before the mapping is prepared, so that lp and the new band corner are computed from
    // the scroll position now in force.
    if (m_dragging && hasSets && m_pWnd) ScrollTowards(point);
    CViewMapping dc;
    LPoint lp;
    CPoint data;
    if (hasSets) {
        OnPrepareDC(dc);
        lp = dc.DPtoLP(point);
        data = ToData(lp, m_scale);
    }
    if (CMainFrame* frame = TheMainFrame()) frame->ShowCursorPosition(data.x, data.y);
    if (!m_dragging || !hasSets || !m_pWnd) return;
    // Only the old frame's rectangle is repainted; the new frame is drawn at once.
    LRect old = m_band;
    old.InflateRect(kBandSlack);
    m_pWnd->InvalidateRect(dc.LPtoDP(old), false);
    m_band = LRect::Spanned(m_anchor, lp);
    if (m_band.IsRectEmpty()) return;
    if (ISurface* surface = m_pWnd->BeginImmediateDraw()) {
        surface->FrameRect(dc.LPtoDP(m_band), AppSettings().m_selColor);
        m_pWnd->EndImmediateDraw(surface);
    }
}

// Adds to the selection: holes whose centres lie in the band, edges included, are selected, and no
// hole is deselected. Hole radii play no part.
void CTeboView::OnLButtonUp(unsigned, CPoint point) {
    CViewMapping dc;
    OnPrepareDC(dc);
    if (m_pWnd) m_pWnd->ReleaseCapture();
    m_dragging = false;
    CTeboDoc* doc = GetDocument();
    if (doc && doc->m_pPcb) {
        m_band = LRect::Spanned(m_anchor, dc.DPtoLP(point));
        // Logical Y grows downward: the band's top is the larger data Y.
        const CPoint p1 = ToData({m_band.left, m_band.top}, m_scale);
        const CPoint p2 = ToData({m_band.right, m_band.bottom}, m_scale);
        auto inBand = [&](const CHole* h) {
            return p1.x <= h->m_x && h->m_x <= p2.x && p2.y <= h->m_y && h->m_y <= p1.y;
        };
        CPcb& pcb = *doc->m_pPcb;
        // Selection order does not matter: the grid, when it describes the board, spares
        // the walk through every hole.
        if (m_index.Matches(pcb)) {
            // The index reports a set by its number, so the sets are laid out in board order to
            // find the one that owns the hole. Each hole offered is tested again with inBand, so
            // both branches apply the same rule.
            std::vector<CHoleSet*> sets(pcb.begin(), pcb.end());
            m_index.Visit(p1.x, p2.y, p2.x, p1.y, [&](std::size_t set, CHole* h) {
                if (inBand(h)) sets[set]->SelectHole(h, true);
            });
        } else {
            for (CHoleSet* s : pcb)
                for (CHole* h : *s)
                    if (inBand(h)) s->SelectHole(h, true);
        }
    }
    // The frame's area is taken before the band is emptied; otherwise its last outline would stay
    // on the screen.
    LRect repaint = m_band;
    repaint.InflateRect(kBandSlack);
    if (m_pWnd) m_pWnd->InvalidateRect(dc.LPtoDP(repaint), false);
    m_band.SetRectEmpty();
}

bool CTeboView::CollectPicks(CPoint point, std::vector<HolePick>& picks) {
    picks.clear();
    CTeboDoc* doc = GetDocument();
    if (!doc || !doc->m_pPcb || doc->m_pPcb->IsEmpty()) return false;
    CViewMapping dc;
    OnPrepareDC(dc);
    const CPoint data = ToData(dc.DPtoLP(point), m_scale);
    const int v = AppSettings().m_vicinity;
    // The vicinity is in pixels and the search works in data units, so the reach on the board
    // shrinks as the zoom grows: 5 pixels are 52 units at scale 96 and 5 units at scale 960.
    CHole::SetPickTolerance(ToDataSize(v, v, m_scale).cx);
    // The search keeps its place in s and h between calls, so both start as null and must not be
    // changed inside the loop.
    CHoleSet* s = nullptr;
    CHole* h = nullptr;
    while (doc->m_pPcb->FindNextAt(data.x, data.y, s, h)) picks.push_back({s, h});
    return true;
}

}  // namespace tebo
