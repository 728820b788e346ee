// Shared by the tests of the board view: a raster surface that keeps pixels, a window that
// hands it out for drawing at once and records what is marked for repainting, and the
// program with a board built from a compact list of sets.
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "document/tebo_doc.h"
#include "hosts/script/headless_host.h"
#include "model/pcb.h"
#include "model/settings.h"
#include "platform/window.h"
#include "support/program.h"
#include "view/tebo_view.h"

namespace tebo::test {

// Pixels in memory. Drawing lands only inside the clip, as a window's paint does.
class RasterSurface : public ISurface {
  public:
    RasterSurface(int width, int height, COLORREF fill = 0xFF000000u)
        : m_width(width),
          m_height(height),
          m_pixels(std::size_t(width) * height, fill),
          m_clip{0, 0, width, height} {}

    void SetClip(const CRect& clip) { m_clip = clip; }
    COLORREF At(int x, int y) const { return m_pixels[std::size_t(y) * m_width + x]; }
    const std::vector<COLORREF>& Pixels() const { return m_pixels; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    long long Calls() const { return m_calls; }
    // How many pixels have this colour.
    long long Count(COLORREF c) const { return std::count(m_pixels.begin(), m_pixels.end(), c); }

    void FillRect(const CRect& r, COLORREF color) override {
        ++m_calls;
        for (int y = std::max(r.top, m_clip.top); y < std::min(r.bottom, m_clip.bottom); ++y)
            for (int x = std::max(r.left, m_clip.left); x < std::min(r.right, m_clip.right); ++x)
                Put(x, y, color);
    }
    // The pixels whose centres lie inside the ellipse inscribed in r.
    void FillEllipse(const CRect& r, COLORREF color) override {
        ++m_calls;
        const long long w = r.Width(), h = r.Height();
        if (w <= 0 || h <= 0) return;
        for (int y = std::max(r.top, m_clip.top); y < std::min(r.bottom, m_clip.bottom); ++y)
            for (int x = std::max(r.left, m_clip.left); x < std::min(r.right, m_clip.right); ++x) {
                const long long dx = 2LL * x + 1 - r.left - r.right;
                const long long dy = 2LL * y + 1 - r.top - r.bottom;
                if (dx * dx * h * h + dy * dy * w * w <= w * w * h * h) Put(x, y, color);
            }
    }
    void FrameRect(const CRect& r, COLORREF color) override {
        ++m_calls;
        if (r.IsRectEmpty()) return;
        for (int x = std::max(r.left, m_clip.left); x < std::min(r.right, m_clip.right); ++x) {
            Put(x, r.top, color);
            Put(x, r.bottom - 1, color);
        }
        for (int y = std::max(r.top, m_clip.top); y < std::min(r.bottom, m_clip.bottom); ++y) {
            Put(r.left, y, color);
            Put(r.right - 1, y, color);
        }
    }

  private:
    void Put(int x, int y, COLORREF c) {
        if (x < m_clip.left || x >= m_clip.right || y < m_clip.top || y >= m_clip.bottom) return;
        if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
        m_pixels[std::size_t(y) * m_width + x] = c;
    }

    int m_width, m_height;
    std::vector<COLORREF> m_pixels;
    CRect m_clip;
    long long m_calls = 0;
};

// The headless view's window, except that drawing at once lands on a raster surface and
// every rectangle marked for repainting is kept.
class RecordingWindow : public IViewWindow {
  public:
    RecordingWindow(IViewWindow& inner, RasterSurface& surface)
        : m_inner(inner), m_surface(surface) {}

    std::vector<std::pair<CRect, bool>> m_invalidated;  // rectangle, erase
    int m_invalidatedAll = 0;                           // the whole window marked
    int m_immediate = 0;                                // immediate drawings ended

    CSize GetClientSize() const override { return m_inner.GetClientSize(); }
    int LogPixelsX() const override { return m_inner.LogPixelsX(); }
    void SetScrollSizes(CSize t, CSize p, CSize l) override { m_inner.SetScrollSizes(t, p, l); }
    CSize GetTotalSize() const override { return m_inner.GetTotalSize(); }
    CPoint GetScrollPosition() const override { return m_inner.GetScrollPosition(); }
    void ScrollToPosition(CPoint pos) override { m_inner.ScrollToPosition(pos); }
    void InvalidateRect(const CRect& rect, bool erase) override {
        m_invalidated.push_back({rect, erase});
    }
    void Invalidate() override {
        ++m_invalidatedAll;
        m_inner.Invalidate();
    }
    void SetCapture() override { m_inner.SetCapture(); }
    void ReleaseCapture() override { m_inner.ReleaseCapture(); }
    ISurface* BeginImmediateDraw() override { return &m_surface; }
    void EndImmediateDraw(ISurface*) override { ++m_immediate; }

  private:
    IViewWindow& m_inner;
    RasterSurface& m_surface;
};

struct ViewSet {
    COLORREF color;
    int radius;  // tenths of a data unit
    std::vector<std::pair<std::int32_t, std::int32_t>> holes;
    int visible = 1;
};

// The program started on a screen of dpi pixels per inch with a view of that client size.
class ViewProgram {
  public:
    explicit ViewProgram(int dpi = 96, CSize client = {800, 600}) {
        m_program.Host().SetDpi(dpi);
        m_program.Host().SetViewSize(client);
        m_started = m_program.Start();
    }

    bool Started() const { return m_started; }
    CHeadlessHost& Host() { return m_program.Host(); }
    CTeboApp& App() { return m_program.App(); }
    CTeboDoc& Doc() { return m_program.Doc(); }
    CPcb& Board() { return *Doc().m_pPcb; }
    CTeboView& View() { return *App().m_pView; }
    CHeadlessView& Window() { return *Host().View(); }
    std::string Pane(int i) { return Host().Frame()->GetPaneText(i); }

    // Replaces the board, recomputes its bounds and sends the update notice, as an edit does.
    void SetBoard(const std::vector<ViewSet>& sets) {
        Board().RemoveAllSets();
        for (const ViewSet& desc : sets) {
            auto* s = new CHoleSet(1);
            s->m_color = desc.color;
            s->m_radius = desc.radius;
            s->m_visible = desc.visible;
            for (auto [x, y] : desc.holes) s->AddTail(new CHole(x, y));
            Board().AddTail(s);
        }
        Board().UpdateBounds();
        Doc().UpdateAllViews(nullptr);
    }

    // Paints the whole client area.
    void Paint(RasterSurface& surface) {
        const CSize c = Window().GetClientSize();
        View().OnPaint(surface, CRect{0, 0, c.cx, c.cy});
    }

    // The client pixel of a data point under the view's current mapping.
    CPoint PixelOf(std::int32_t x, std::int32_t y) {
        CViewMapping dc;
        View().OnPrepareDC(dc);
        const std::int32_t s = View().m_scale;
        return {static_cast<std::int32_t>(std::int64_t{x} * s / 1000 + dc.OffsetX()),
                static_cast<std::int32_t>(-(std::int64_t{y} * s / 1000) + dc.OffsetY())};
    }

  private:
    Program m_program;
    bool m_started = false;
};

}  // namespace tebo::test
