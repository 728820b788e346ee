// libFuzzer target for the drill table reader and writer.
// seeds: tests/scenarios/fixtures/*.dri
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "io/drill_table_file.h"
#include "model/drill_set.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    tebo::CDrillSet drills;
    if (tebo::ReadDrillTable(bytes, drills) == tebo::ReadError::None) {
        // A written table of non-negative diameters is whole mils and reads back to itself
        // (negative ones round toward zero on every write).
        for (const tebo::CDrill* d : drills)
            if (d->m_diameter < 0) return 0;
        const std::string written = tebo::WriteDrillTable(drills);
        tebo::CDrillSet again;
        if (tebo::ReadDrillTable(written, again) != tebo::ReadError::None ||
            tebo::WriteDrillTable(again) != written)
            __builtin_trap();
    }
    return 0;
}
