/*
 * Looks tools up by a linear walk, so the first of several equal numbers wins.
 */
#include "model/drill_set.h"

namespace tebo {

CDrill* CDrillSet::FindDrill(int tool) const {
    for (CDrill* d : *this)
        if (d->m_tool == tool) return d;
    return nullptr;
}

int CDrillSet::FindDiameter(int tool) const {
    const CDrill* d = FindDrill(tool);
    return d ? d->m_diameter : -1;
}

}  // namespace tebo
