// Painting holes at once, outside the paint cycle: the board operations that show their
// work as they go (erasing a deleted hole, marking a found one) paint through DrawHole and
// DrawBoard, which hand the work to the painter the board view installs. Without one
// installed they paint nothing; what the operations do to the board never depends on it.
#pragma once
#include "platform/types.h"

namespace tebo {

class CHole;
class CPcb;

class IBoardPainter {
  public:
    virtual ~IBoardPainter() = default;
    // Paints one hole now with radius R (tenths of a data unit) in a colour; the next paint
    // of the view shows the board as it is then.
    virtual void PaintHole(const CHole& hole, int radius, COLORREF color) = 0;
    // Paints every visible hole set of the board now.
    virtual void PaintBoard(const CPcb& pcb) = 0;
};

// Paints through the installed painter.
void DrawHole(const CHole& hole, int radius, COLORREF color);
void DrawBoard(const CPcb& pcb);

// Installs a painter for its lifetime: the latest installed paints, and when it goes the
// one installed before it paints again (in whatever order the installs end).
class CBoardPainterInstall {
  public:
    explicit CBoardPainterInstall(IBoardPainter& painter);
    ~CBoardPainterInstall();
    CBoardPainterInstall(const CBoardPainterInstall&) = delete;
    CBoardPainterInstall& operator=(const CBoardPainterInstall&) = delete;

  private:
    IBoardPainter* m_painter;
    CBoardPainterInstall* m_previous;
};

}  // namespace tebo
