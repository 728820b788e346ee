// libFuzzer target for the recovery file reader, and for writing back what it read.
// seeds: tests/io/recovery/*.recovery
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "io/recovery_file.h"
#include "model/drill_set.h"
#include "model/pcb.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    tebo::CRecoverySnapshot snapshot;
    if (!tebo::ReadRecovery(bytes, snapshot)) return 0;
    // What was read restores into a board and writes back to a file that reads the same.
    tebo::CPcb pcb;
    tebo::CDrillSet drills;
    tebo::RestoreRecovery(snapshot, pcb, drills);
    tebo::CRecoverySnapshot again = tebo::TakeRecoverySnapshot(pcb, drills);
    again.dataPath = snapshot.dataPath;
    again.drillPath = snapshot.drillPath;
    again.dataModified = snapshot.dataModified;
    again.drillsModified = snapshot.drillsModified;
    const std::string written = tebo::WriteRecovery(again);
    tebo::CRecoverySnapshot reread;
    if (!tebo::ReadRecovery(written, reread) || tebo::WriteRecovery(reread) != written)
        __builtin_trap();
    drills.DeleteAll();
    return 0;
}
