// Drawing the board: the painting of the holes that every paint of the view does, and that
// the view's board painter does at once (model/board_painter.h).
#pragma once
#include <cstdint>

#include "platform/types.h"

namespace tebo {

class CBoardIndex;
class CHole;
class CPcb;
class CViewMapping;
class ISurface;

// Paints every hole of every visible set of the board as a disc in its set's colour, or in
// the selection colour when selected, in board order (a later set, and a later hole of a
// set, over an earlier one). The mapping dc and the scale are the view's prepared ones. A
// hole whose disc lies wholly outside clip is not drawn; the surface is expected to show
// nothing outside clip, so the pixels are the same as if every hole were drawn. With an
// index that matches the board, a paint of a small clip visits only the holes near it.
void PaintBoard(ISurface& surface, const CViewMapping& dc, std::int32_t scale, const CPcb& pcb,
                const CRect& clip, const CBoardIndex* index);

}  // namespace tebo
