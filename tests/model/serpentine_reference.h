// The serpentine order worked out the plain way, with two rounds of stable sorts over hole
// pointers: by the primary coordinate, then each line by the secondary coordinate in its
// direction. The tests compare the set's own sort with it.
#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/hole.h"

namespace tebo::test {

inline std::vector<CHole*> SerpentineReference(std::vector<CHole*> holes, bool byX) {
    const auto primary = [byX](const CHole* h) { return byX ? h->m_x : h->m_y; };
    const auto secondary = [byX](const CHole* h) { return byX ? h->m_y : h->m_x; };
    std::stable_sort(holes.begin(), holes.end(),
                     [&](const CHole* a, const CHole* b) { return primary(a) < primary(b); });
    bool ascending = true;
    for (auto first = holes.begin(); first != holes.end();) {
        const std::int32_t v = primary(*first);
        auto last = first;
        while (last != holes.end() && primary(*last) == v) ++last;
        if (ascending)
            std::stable_sort(first, last, [&](const CHole* a, const CHole* b) {
                return secondary(a) < secondary(b);
            });
        else
            std::stable_sort(first, last, [&](const CHole* a, const CHole* b) {
                return secondary(a) > secondary(b);
            });
        ascending = !ascending;
        first = last;
    }
    return holes;
}

}  // namespace tebo::test
