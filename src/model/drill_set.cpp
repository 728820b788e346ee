/*
 * Keeps a hash index beside the list, giving for each tool number the first drill in list order
 * and how many share the number. Changes go through these methods, since the plain list's own
 * would leave the index behind.
 */
#include "model/drill_set.h"

namespace tebo {

CDrill* CDrillSet::FindDrill(int tool) const {
    const auto it = m_index.find(tool);
    return it == m_index.end() ? nullptr : it->second.first;
}

int CDrillSet::FindDiameter(int tool) const {
    const CDrill* d = FindDrill(tool);
    return d ? d->m_diameter : -1;
}

// try_emplace leaves an existing entry alone, so a second drill of tool 5 only raises the count to
// 2.
void CDrillSet::AddTail(CDrill* drill) {
    // The index first: should it fail, the list is untouched.
    ++m_index.try_emplace(drill->m_tool, Entry{drill, 0}).first->second.count;
    CObList<CDrill>::AddTail(drill);
}

void CDrillSet::RemoveAt(CDrill* drill) {
    const auto it = m_index.find(drill->m_tool);
    if (it != m_index.end()) {
        if (--it->second.count == 0) {
            m_index.erase(it);
        } else if (it->second.first == drill) {
            // Another drill of the tool follows it: the next one becomes the first.
            CDrill* next = GetNext(drill);
            while (next && next->m_tool != drill->m_tool) next = GetNext(next);
            it->second.first = next;
        }
    }
    // Unlinked last, because the search above walks on from this drill.
    CObList<CDrill>::RemoveAt(drill);
}

CDrill* CDrillSet::RemoveHead() {
    CDrill* d = GetHead();
    // Through RemoveAt, so the index follows; an empty table gives null.
    if (d) RemoveAt(d);
    return d;
}

CDrill* CDrillSet::RemoveTail() {
    CDrill* d = GetTail();
    if (d) RemoveAt(d);
    return d;
}

void CDrillSet::RemoveAll() {
    m_index.clear();
    CObList<CDrill>::RemoveAll();
}

void CDrillSet::DeleteAll() {
    m_index.clear();
    CObList<CDrill>::DeleteAll();
}

}  // namespace tebo
