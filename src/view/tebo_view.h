// The board view: the mapping of data coordinates to pixels at the document's zoom, the
// scroll bars, the painting of the board and the rubber band, and the mouse.
#pragma once
#include <cstdint>
#include <vector>

#include "model/board_painter.h"
#include "platform/types.h"
#include "platform/view.h"
#include "view/board_index.h"
#include "view/hole_pick.h"
#include "view/view_mapping.h"

namespace tebo {

class CHole;
class CHoleSet;
class CPcb;
class CTeboDoc;

class CTeboView : public CView, public IBoardPainter {
  public:
    CTeboView();
    ~CTeboView() override;

    CTeboDoc* GetDocument() const;

    std::int32_t m_scale = 96;  // pixels per 1000 data units at the current zoom
    CPoint m_scrollPos;         // the position restored after the scroll bars get new sizes
    LPoint m_anchor;            // where the left button last went down, logical units
    LRect m_band;               // the rubber band, logical units; empty when none
    bool m_dragging = false;

    // Sets the mapping of dc from the zoom and the board's padded bounds; refreshes
    // m_scale, m_scrollPos and the document's m_pixelsPerInch.
    void OnPrepareDC(CViewMapping& dc);
    // Gives the scroll bars the size of the drawing and scrolls back to m_scrollPos.
    void UpdateScrollSizes();
    // The total size last given to the scroll bars.
    CSize GetTotalSize() const { return m_totalSize; }

    // The framework's notices and the window's messages.
    void OnUpdate(CView* sender, int hint) override;
    void OnSize(int cx, int cy) override;
    void OnPaint(ISurface& surface, const CRect& clip) override;
    void OnLButtonDown(unsigned flags, CPoint point) override;
    // While the band is dragged past an edge of the window, each move scrolls the view that
    // way by as far as the pointer is past the edge (the window repeats the last move while
    // the pointer stays out), and the band reaches the data under the pointer.
    void OnMouseMove(unsigned flags, CPoint point) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;
    void OnLButtonDblClk(unsigned flags, CPoint point) override;

    // The holes within reach of a pixel of the client area, in board order, with the pick
    // tolerance set from the vicinity setting; false (and no picks) for a board without sets.
    bool CollectPicks(CPoint point, std::vector<HolePick>& picks);
    // Runs the hole parameter dialog on hole h of set s and applies its answer: the hole
    // removed, or moved, given to another set (at the end of its drilling order), selected or
    // not. A removal, a move or a new set marks the data modified; the selection alone does
    // not. No undo copy is taken, and no update notice is sent.
    void EditHole(CHoleSet* s, CHole* h);

    // Paints the view with a prepared mapping: background, board, rubber band.
    void OnDraw(ISurface& surface, const CViewMapping& dc, const CRect& clip);

    // Drawing at once: the board painter that DrawHole and DrawBoard paint through, which
    // the view installs for its lifetime.
    void PaintHole(const CHole& hole, int radius, COLORREF color) override;
    void PaintBoard(const CPcb& pcb) override;

    // Forgets the grid over the board's holes; whoever moves, adds or removes holes without
    // an update notice of the document calls this before the next paint.
    void InvalidateBoardIndex() { m_index.Clear(); }
    const CBoardIndex& BoardIndex() const { return m_index; }

  private:
    // Scrolls the window by how far the point lies past its edges.
    void ScrollTowards(CPoint point);
    // The drawing size in pixels for the padded bounds at scale s (0 sides become 100).
    static CSize DrawingSize(const CDataRect& bounds, std::int32_t s);
    const CPcb* Board() const;
    bool HasSets() const;
    // The index for painting pcb: built on demand for the document's board when it is large.
    const CBoardIndex* IndexFor(const CPcb& pcb);
    void PaintBoardOn(ISurface& surface, const CViewMapping& dc, const CPcb& pcb,
                      const CRect& clip);

    CSize m_totalSize;  // what the scroll bars were last given
    CBoardIndex m_index;
    CBoardPainterInstall m_painterInstall{*this};
};

}  // namespace tebo
