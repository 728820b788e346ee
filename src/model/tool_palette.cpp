/*
 * Picks palette colours by tool number, numbers below 1 included.
 */
#include "model/tool_palette.h"

namespace tebo {

COLORREF ToolColor(int tool) {
    const long long n = static_cast<long long>(kToolPalette.size());
    // T17 gives 0; T0 gives -1 % 16 = -1, then 15.
    const long long i = ((static_cast<long long>(tool) - 1) % n + n) % n;
    return kToolPalette[static_cast<std::size_t>(i)];
}

}  // namespace tebo
