// libFuzzer target for the Excellon format detection and reader, and for writing back what
// they read.
// seeds: SHARED/excellon/files/*
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "io/excellon_format.h"
#include "io/excellon_reader.h"
#include "io/excellon_writer.h"
#include "model/drill_set.h"
#include "model/pcb.h"

namespace {

// True when both boards hold the same sets with the same holes in the same order.
bool SameBoard(const tebo::CPcb& a, const tebo::CPcb& b) {
    if (a.GetCount() != b.GetCount()) return false;
    const tebo::CHoleSet* t = b.GetHead();
    for (const tebo::CHoleSet* s : a) {
        if (s->m_tool != t->m_tool || s->GetCount() != t->GetCount()) return false;
        const tebo::CHole* h = t->GetHead();
        for (const tebo::CHole* g : *s) {
            if (g->m_x != h->m_x || g->m_y != h->m_y) return false;
            h = tebo::CHoleSet::GetNext(h);
        }
        t = tebo::CPcb::GetNext(t);
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The first byte varies the format the operator could choose in the dialog.
    const tebo::CExcellonDetection detected = tebo::DetectExcellonFormat(bytes);
    tebo::CExcellonFormat format = detected.format;
    // A few bytes of repeat codes can ask for millions of holes, which the reader refuses
    // only at its limit; a small limit keeps every input quick without skipping any rule.
    constexpr std::int64_t kFuzzMaxHoles = 20000;
    tebo::CExcellonOptions options;
    options.maxHoles = kFuzzMaxHoles;
    if (size) {
        const unsigned pick = data[0];
        if (pick & 1) format.metric = !format.metric;
        if (pick & 2) format.leadingOmitted = !format.leadingOmitted;
        if (pick & 4)
            format.integerDigits = static_cast<int>(pick >> 4) % (tebo::kExcellonMaxDigits + 1);
        options.shiftToOrigin = (pick & 8) == 0;
    }
    const tebo::CExcellonBoard board = tebo::ReadExcellon(bytes, format, options);
    if (!board.Ok()) {
        if (!board.sets.empty()) __builtin_trap();
        return 0;
    }
    tebo::CPcb pcb;
    tebo::CDrillSet drills;
    tebo::StoreExcellonBoard(board, pcb, drills);
    // Every hole lies in the program's range, and the written board reads back the same.
    if (pcb.m_minX < 0 || pcb.m_minY < 0 || pcb.m_maxX > tebo::kExcellonCoordinateLimit ||
        pcb.m_maxY > tebo::kExcellonCoordinateLimit)
        __builtin_trap();
    for (bool metric : {false, true}) {
        const std::string written = tebo::WriteExcellon(pcb, drills, metric, 50);
        tebo::CExcellonOptions unshifted;
        unshifted.shiftToOrigin = false;
        unshifted.maxHoles = kFuzzMaxHoles;
        const tebo::CExcellonBoard again =
            tebo::ReadExcellon(written, tebo::DetectExcellonFormat(written).format, unshifted);
        if (!again.Ok()) __builtin_trap();
        tebo::CPcb back;
        tebo::CDrillSet backDrills;
        tebo::StoreExcellonBoard(again, back, backDrills);
        if (!SameBoard(back, pcb)) __builtin_trap();
    }
    return 0;
}
