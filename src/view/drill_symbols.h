// The symbols of the drill drawing: each hole set its own, told apart in black and white.
// The first are single shapes (circle, cross, square, triangle, diamond, X, ...), then the
// outlines with a mark inside, then outlines inside outlines; after kDrillSymbolCount the
// symbols repeat.
#pragma once
#include "platform/page_canvas.h"

namespace tebo {

inline constexpr int kDrillSymbolCount = 56;

// The symbol of the index-th set, size mm across (its outline's width and height).
CPageSymbol DrillSymbol(int index, double size);

}  // namespace tebo
