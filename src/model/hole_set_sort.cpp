// The serpentine sort of a hole set. The result is the one of taking the lines of equal
// primary coordinate from the smallest up and ordering each line by the secondary
// coordinate, ascending and descending in turn, equal holes keeping their order; it is
// computed here with stable sorts in O(n log n) instead of repeated minimum searches.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/hole_set.h"
#include "platform/message_box.h"

namespace tebo {

void CHoleSet::Sort(char axis) {
    if (axis >= 'A' && axis <= 'Z') axis = static_cast<char>(axis - 'A' + 'a');
    if (IsEmpty()) return;
    if (axis != 'x' && axis != 'y') {
        AfxMessageBox("Nepovolený parametr funkce CHoleSet::Sort", MB_ICONEXCLAMATION | MB_OK);
        return;
    }
    const bool byX = axis == 'x';

    std::vector<CHole*> holes;
    holes.reserve(GetCount());
    for (CHole* h : *this) holes.push_back(h);

    const auto primary = [byX](const CHole* h) { return byX ? h->m_x : h->m_y; };
    const auto secondary = [byX](const CHole* h) { return byX ? h->m_y : h->m_x; };

    std::stable_sort(holes.begin(), holes.end(),
                     [&](const CHole* a, const CHole* b) { return primary(a) < primary(b); });

    bool ascending = true;
    for (auto first = holes.begin(); first != holes.end();) {
        const std::int32_t v = primary(*first);
        auto last = first;
        while (last != holes.end() && primary(*last) == v) ++last;
        if (last - first > 1) {
            if (ascending)
                std::stable_sort(first, last, [&](const CHole* a, const CHole* b) {
                    return secondary(a) < secondary(b);
                });
            else
                std::stable_sort(first, last, [&](const CHole* a, const CHole* b) {
                    return secondary(a) > secondary(b);
                });
        }
        ascending = !ascending;  // every line flips the direction, one-hole lines too
        first = last;
    }

    RemoveAll();
    for (CHole* h : holes) AddTail(h);
}

}  // namespace tebo
