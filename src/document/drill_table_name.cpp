/*
 * Cuts a name short and gives it the drill table's extension.
 */
#include "document/drill_table_name.h"

namespace tebo {

std::string DrillTableNameFor(const std::string& name) {
    // Without either character cut is npos, and substr keeps the whole name.
    const std::size_t cut = name.find_first_of(". ");
    if (cut == 0 || name.empty()) return {};
    return name.substr(0, cut) + ".dri";
}

}  // namespace tebo
