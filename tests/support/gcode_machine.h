// The holes a G-code programme must drill, worked out from the board alone, and a readable
// list of holes for comparing them with what the machine drilled (support/rs274.h).
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "io/gcode_writer.h"
#include "model/pcb.h"
#include "support/rs274.h"

namespace tebo::test {

// The holes of the board where the machine must drill them, in the programme's units: mirrored
// about the board's middle and shifted as asked.
inline std::vector<CDrilledHole> ExpectedHoles(const CPcb& pcb, const CGcodeOptions& o) {
    std::int64_t minX = INT64_MAX, maxX = INT64_MIN, minY = INT64_MAX;
    for (const CHoleSet* s : pcb)
        for (const CHole* h : *s) {
            minX = std::min<std::int64_t>(minX, h->m_x);
            maxX = std::max<std::int64_t>(maxX, h->m_x);
            minY = std::min<std::int64_t>(minY, h->m_y);
        }
    const double unit = o.inches ? 0.001 : 0.0254;
    std::vector<CDrilledHole> holes;
    int changes = 0;
    for (const CHoleSet* s : pcb) {
        if (s->IsEmpty()) continue;
        ++changes;
        for (const CHole* h : *s) {
            std::int64_t x = o.mirror ? minX + maxX - h->m_x : h->m_x;
            std::int64_t y = h->m_y;
            if (o.shiftToOrigin) {
                x -= minX;
                y -= minY;
            }
            holes.push_back({static_cast<double>(x) * unit, static_cast<double>(y) * unit, o.depthZ,
                             o.controller == GcodeController::Grbl ? 0 : s->m_tool, changes});
        }
    }
    return holes;
}

inline std::string Describe(const std::vector<CDrilledHole>& holes) {
    std::string out;
    for (const CDrilledHole& h : holes) {
        char line[160];
        std::snprintf(line, sizeof line, "(%.4f, %.4f) to %.4f, T%d after %d changes\n", h.x, h.y,
                      h.bottom, h.tool, h.changes);
        out += line;
    }
    return out;
}

}  // namespace tebo::test
