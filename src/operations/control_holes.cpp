/*
 * Works out in 64 bits where the row ends before touching the board, then walks the sets once and
 * gives each its hole, so a refusal leaves no partial row.
 */
#include "operations/control_holes.h"

#include <cstdint>

#include "model/pcb.h"
#include "operations/transforms.h"
#include "platform/arith.h"

namespace tebo {

bool AddControlHoleRow(CPcb& pcb, std::int32_t x, std::int32_t y, int orientation,
                       std::int32_t distance) {
    const bool alongX = orientation == 0 || orientation == 2;
    const std::int64_t step = orientation < 2 ? 1 : -1;
    // The offsets run from 0 to ±(sets − 1) × distance; only the two ends need checking.
    const std::int64_t last = step * static_cast<std::int64_t>(distance) *
                              (static_cast<std::int64_t>(pcb.GetCount()) - 1);
    // An empty board has no row to check: last would lie one step behind the start.
    if (!pcb.IsEmpty() && !FitsInt32((alongX ? x : y) + last)) {
        ReportCoordinatesOutOfRange();
        return false;
    }
    // Counts up or down with the direction: three sets from x = 100 at distance 400 with
    // orientation 2 get x = 100, -300 and -700.
    std::int64_t k = 0;
    for (CHoleSet* s : pcb) {
        const std::int64_t offset = static_cast<std::int64_t>(distance) * k;
        if (alongX)
            s->AddTail(new CHole(static_cast<std::int32_t>(x + offset), y));
        else
            s->AddTail(new CHole(x, static_cast<std::int32_t>(y + offset)));
        k += step;
    }
    return true;
}

}  // namespace tebo
