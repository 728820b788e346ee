#include "view/board_drawing.h"

namespace tebo {

void DrawHole(const CHole&, int, COLORREF) {}
void DrawBoard(const CPcb&) {}

}  // namespace tebo
