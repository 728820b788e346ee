// Drawing into a QImage (Format_RGB32) in client pixels, clipped to a rectangle. Discs are
// filled row by row from a span table per size, so a board of a million small holes draws
// quickly and every disc of one size has exactly the same pixels wherever it is drawn.
#pragma once
#include <QImage>
#include <QRect>

#include "platform/window.h"

namespace tebo {

class CQtImageSurface : public ISurface {
  public:
    // The clip is intersected with the image's bounds.
    CQtImageSurface(QImage& image, const CRect& clip);

    void FillRect(const CRect& rect, COLORREF color) override;
    void FillEllipse(const CRect& rect, COLORREF color) override;
    void FrameRect(const CRect& rect, COLORREF color) override;

    // The pixels written so far (a bounding rectangle; empty when nothing was drawn).
    QRect DrawnRect() const;

    // For each row of a disc of that size, how many pixels are left out at either end.
    // Row r and row h-1-r are the same; a row leaves out at most (w-1)/2 pixels, so every
    // row of a disc holds at least one pixel.
    static int DiscInset(long long w, long long h, long long row);

  private:
    void FillSpan(int y, long long x0, long long x1, QRgb pixel);        // [x0, x1)
    void NoteDrawn(long long l, long long t, long long r, long long b);  // [l, r) x [t, b)

    uchar* m_bits = nullptr;
    qsizetype m_bytesPerLine = 0;
    int m_left = 0, m_top = 0, m_right = 0, m_bottom = 0;  // clip, [left, right) x [top, bottom)
    int m_drawnLeft = 0, m_drawnTop = 0, m_drawnRight = 0, m_drawnBottom = 0;  // empty
};

}  // namespace tebo
