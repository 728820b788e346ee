// The windows of the main frame and the board view, as a host implements them.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/types.h"

namespace tebo {

class ISurface;

class IFrameWindow {
  public:
    virtual ~IFrameWindow() = default;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual std::string GetCaption() const = 0;
    // A status-bar pane's text, shown at once (0 is the message pane).
    virtual void SetPaneText(int index, const std::string& text) = 0;
    virtual std::string GetPaneText(int index) const = 0;
    // Makes a status-bar pane wide enough for the widest of these texts.
    virtual void SizePaneFor(int index, const std::vector<std::string>& texts) = 0;
    // The toolbar (ID_VIEW_TOOLBAR) and the status bar (ID_VIEW_STATUS_BAR).
    virtual void ShowControlBar(int barId, bool show) = 0;
    virtual bool IsControlBarVisible(int barId) const = 0;
    // The menus and toolbar ask again, at once, which commands are enabled.
    virtual void UpdateCommandUI() = 0;
    // The state the commands depend on may have changed: the menus and toolbar ask again
    // once the event being handled is done, once however often this was called during it.
    virtual void InvalidateCommandUI() = 0;
    // Shows the window (normal show state) and paints it at once.
    virtual void ShowAndUpdate() = 0;
    // Closes the window after the program has agreed to end.
    virtual void Close() = 0;
};

class IViewWindow {
  public:
    virtual ~IViewWindow() = default;
    virtual CSize GetClientSize() const = 0;
    // The screen's horizontal logical pixels per inch.
    virtual int LogPixelsX() const = 0;
    // Scroll bars: the total size of the drawing in pixels with page and line steps, and
    // the position (clamped by the window into the scrollable range).
    virtual void SetScrollSizes(CSize total, CSize page, CSize line) = 0;
    virtual CSize GetTotalSize() const = 0;
    virtual CPoint GetScrollPosition() const = 0;
    virtual void ScrollToPosition(CPoint pos) = 0;
    // Marks a rectangle of client pixels, or everything, for repainting.
    virtual void InvalidateRect(const CRect& rect, bool erase) = 0;
    virtual void Invalidate() = 0;
    virtual void SetCapture() = 0;
    virtual void ReleaseCapture() = 0;
    // Drawing at once, outside the paint cycle: the surface shows what is drawn on it as soon
    // as EndImmediateDraw returns.
    virtual ISurface* BeginImmediateDraw() = 0;
    virtual void EndImmediateDraw(ISurface* surface) = 0;
};

// Where drawing lands, in client pixels.
class ISurface {
  public:
    virtual ~ISurface() = default;
    virtual void FillRect(const CRect& rect, COLORREF color) = 0;
    // A solid disc (outline and interior in one colour) bounded by rect.
    virtual void FillEllipse(const CRect& rect, COLORREF color) = 0;
    // Discs of one size and colour, in turn: each bounded by the rectangle of that size at
    // its top-left corner. A surface may draw them faster than one FillEllipse each.
    virtual void FillDiscs(CSize size, const CPoint* corners, std::size_t count, COLORREF color) {
        for (std::size_t i = 0; i < count; ++i)
            FillEllipse(
                {corners[i].x, corners[i].y, corners[i].x + size.cx, corners[i].y + size.cy},
                color);
    }
    // A one-pixel frame along the inside of rect.
    virtual void FrameRect(const CRect& rect, COLORREF color) = 0;
};

}  // namespace tebo
