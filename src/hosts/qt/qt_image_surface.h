// Drawing into a QImage (Format_RGB32) in client pixels, clipped to a rectangle. Discs are
// filled row by row from a span table per size, so a board of a million small holes draws
// quickly and every disc of one size has exactly the same pixels wherever it is drawn.
//
// Client pixels are logical: an image of device pixel ratio 2 has two image pixels per client
// pixel each way, and what is drawn is laid out in client pixels exactly as at ratio 1, only
// with the finer pixels (a disc 3 client pixels wide is a disc of 6 image pixels).
#pragma once
#include <QImage>
#include <QRect>

#include "platform/window.h"

namespace tebo {

class CQtImageSurface : public ISurface {
  public:
    // The clip (client pixels) is intersected with the image's bounds.
    CQtImageSurface(QImage& image, const CRect& clip);

    void FillRect(const CRect& rect, COLORREF color) override;
    void FillEllipse(const CRect& rect, COLORREF color) override;
    void FillDiscs(CSize size, const CPoint* corners, std::size_t count, COLORREF color) override;
    void FrameRect(const CRect& rect, COLORREF color) override;

    // The client pixels written so far (a bounding rectangle; empty when nothing was drawn).
    QRect DrawnRect() const;

    // For each row of a disc of that size, how many pixels are left out at either end.
    // Row r and row h-1-r are the same; a row leaves out at most (w-1)/2 pixels, so every
    // row of a disc holds at least one pixel.
    static int DiscInset(long long w, long long h, long long row);

  private:
    // A client coordinate as an image coordinate (edges of adjacent rectangles stay shared).
    long long ToImage(long long v) const;
    // The span table of a disc size (kept while the size stays the same).
    const int* Insets(long long w, long long h);
    // A disc of a cached size at [l, r) x [t, b) in image pixels, clipped; nothing noted.
    void FillCachedDisc(long long l, long long t, long long r, long long b, const int* inset,
                        QRgb pixel);
    void FillSpan(int y, long long x0, long long x1, QRgb pixel);        // [x0, x1)
    void NoteDrawn(long long l, long long t, long long r, long long b);  // [l, r) x [t, b)

    double m_scale = 1.0;  // image pixels per client pixel
    int m_wholeScale = 1;  // the same when it is a whole number, else 0
    uchar* m_bits = nullptr;
    qsizetype m_bytesPerLine = 0;
    // In image pixels: the clip, [left, right) x [top, bottom), and what was drawn.
    int m_left = 0, m_top = 0, m_right = 0, m_bottom = 0;
    int m_drawnLeft = 0, m_drawnTop = 0, m_drawnRight = 0, m_drawnBottom = 0;  // empty
    // The span table of the last disc size drawn: a board's discs mostly share one size.
    long long m_insetW = 0, m_insetH = 0;
    const int* m_insets = nullptr;
};

}  // namespace tebo
