// Boards written compactly for the tests of the edit commands, the transforms and the export.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "hosts/script/quote.h"
#include "model/pcb.h"

namespace tebo::test {

struct BoardSet {
    int tool = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> holes;
    int visible = 1;
};

// Appends the sets with their holes; the bounds are then computed.
inline void AddBoard(CPcb& pcb, const std::vector<BoardSet>& sets) {
    for (const BoardSet& wanted : sets) {
        auto* s = new CHoleSet(wanted.tool);
        s->m_visible = wanted.visible;
        for (auto [x, y] : wanted.holes) s->AddTail(new CHole(x, y));
        pcb.AddTail(s);
    }
    pcb.UpdateBounds();
}

// "T1 (100,200) (3,4)* | T2": every set with its holes in order; selected holes get a '*'.
inline std::string Text(const CPcb& pcb) {
    std::string out;
    for (const CHoleSet* s : pcb) {
        if (!out.empty()) out += " | ";
        out += 'T';
        out += std::to_string(s->m_tool);
        for (const CHole* h : *s) {
            out += " (" + std::to_string(h->m_x) + "," + std::to_string(h->m_y) + ")";
            if (h->IsSelected()) out += "*";
        }
    }
    return out;
}

// "100 200 300 400": the board's minX, minY, maxX, maxY.
inline std::string Bounds(const CPcb& pcb) {
    return std::to_string(pcb.m_minX) + " " + std::to_string(pcb.m_minY) + " " +
           std::to_string(pcb.m_maxX) + " " + std::to_string(pcb.m_maxY);
}

// The transcript line of a message box.
inline std::string Message(std::string_view icon, std::string_view buttons, std::string_view text,
                           std::string_view answer) {
    return "message " + std::string(icon) + " " + std::string(buttons) + " " + QuoteText(text) +
           " -> " + std::string(answer);
}

inline const char kOutOfRange[] = "Výsledné souřadnice by byly mimo rozsah, data nebyla změněna.";

}  // namespace tebo::test
