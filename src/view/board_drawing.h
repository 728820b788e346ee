// Drawing at once into the board view, outside the paint cycle.
#pragma once
#include "platform/types.h"

namespace tebo {

class CHole;
class CPcb;

// Paints one hole now, with radius R (tenths of a data unit) in a colour.
void DrawHole(const CHole& hole, int radius, COLORREF color);
// Paints every visible hole set of the board now.
void DrawBoard(const CPcb& pcb);

}  // namespace tebo
