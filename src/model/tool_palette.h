// The colours of the sets when each tool is drawn in a colour of its own: a fixed palette,
// so that a tool has the same colour in every run, chosen to stay apart from each other, from
// the default background and from the default selection colour.
#pragma once
#include <array>

#include "platform/types.h"

namespace tebo {

inline constexpr std::array<COLORREF, 16> kToolPalette = {
    RGB(0, 0, 255),    RGB(0, 255, 0),     RGB(255, 0, 0),    RGB(0, 64, 64),
    RGB(255, 64, 192), RGB(0, 255, 255),   RGB(0, 128, 255),  RGB(128, 128, 0),
    RGB(64, 0, 64),    RGB(255, 128, 128), RGB(128, 0, 0),    RGB(64, 192, 64),
    RGB(0, 192, 255),  RGB(0, 0, 128),     RGB(192, 64, 255), RGB(255, 128, 0),
};

// The colour of tool T: T1 the first of the palette, T2 the second, and so on round it.
COLORREF ToolColor(int tool);

}  // namespace tebo
