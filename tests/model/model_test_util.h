// Shared by the tests of the model and the file readers: boards built from a compact
// description, a board written back as text, and the transcript line of a message box.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "hosts/script/quote.h"
#include "model/pcb.h"

namespace tebo::test {

struct SetDesc {
    int tool = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> holes;
};

// Appends a set per description (tool constructor, so the colour is 0) with its holes.
inline void AddSets(CPcb& pcb, const std::vector<SetDesc>& sets) {
    for (const SetDesc& desc : sets) {
        auto* s = new CHoleSet(desc.tool);
        for (auto [x, y] : desc.holes) s->AddTail(new CHole(x, y));
        pcb.AddTail(s);
    }
}

inline void AddHoles(CHoleSet& set,
                     const std::vector<std::pair<std::int32_t, std::int32_t>>& holes) {
    for (auto [x, y] : holes) set.AddTail(new CHole(x, y));
}

// "T1 (100,200) (3,4) | T2": every set with its holes in order; selected holes get a '*'.
inline std::string Describe(const CHoleSet& s) {
    // Appended piece by piece: "literal" + std::string trips a false -Wrestrict in GCC 12.
    std::string out = "T";
    out += std::to_string(s.m_tool);
    for (const CHole* h : s) {
        out += " (";
        out += std::to_string(h->m_x);
        out += ',';
        out += std::to_string(h->m_y);
        out += ')';
        if (h->IsSelected()) out += '*';
    }
    return out;
}

inline std::string Describe(const CPcb& pcb) {
    std::string out;
    for (const CHoleSet* s : pcb) {
        if (!out.empty()) out += " | ";
        out += Describe(*s);
    }
    return out;
}

// The transcript line of a warning (exclamation icon, OK) answered with OK.
inline std::string Warning(std::string_view text) {
    return "message exclamation OK " + QuoteText(text) + " -> OK";
}

}  // namespace tebo::test
