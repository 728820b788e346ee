// libFuzzer target for the drill data reader, and for writing back what it read.
// seeds: tests/scenarios/fixtures/*.drl
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "io/drill_data_reader.h"
#include "io/drill_data_writer.h"
#include "model/pcb.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The first byte picks a coefficient, so that products out of range are reached too.
    const double coefficients[] = {1.0, 2.5, 0.001, 1e300};
    const double coefficient = size ? coefficients[data[0] % 4] : 1.0;
    tebo::CPcb pcb;
    tebo::CHoleSet* current = nullptr;
    if (tebo::ReadDrillData(bytes, pcb, coefficient, current) == tebo::ReadError::None) {
        pcb.UpdateBounds();
        // Whatever was read is in range, so it must read back to the same text.
        const std::string written = tebo::WriteDrillData(pcb);
        tebo::CPcb again;
        if (tebo::ReadDrillData(written, again, 1.0, current) != tebo::ReadError::None ||
            tebo::WriteDrillData(again) != written)
            __builtin_trap();
    }
    return 0;
}
