// The serpentine sort of a hole set. The result is the one of taking the lines of equal
// primary coordinate from the smallest up and ordering each line by the secondary
// coordinate, ascending and descending in turn, equal holes keeping their order.
//
// Both coordinates are whole numbers, so the holes are ordered by one key, the primary and
// the secondary coordinate above their minimums side by side, with a least-significant-digit
// radix sort over only the bits the key uses: a few linear passes instead of O(n log n)
// comparisons, and none at all when every hole lies on the same point. The sort is stable,
// so equal keys keep the list order; every second line is then turned round, and within it
// each group of equal holes is turned back.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "model/hole_set.h"
#include "platform/message_box.h"

namespace tebo {

namespace {

// A digit of the radix sort has at most this many bits, so that the counts of one pass stay
// in the first-level cache.
constexpr int kMaxDigitBits = 12;
// How many holes ahead a walk in an order unrelated to memory asks for them.
constexpr std::size_t kAhead = 16;

int BitsFor(std::uint64_t range) {
    return range == 0 ? 0 : 64 - std::countl_zero(range);
}

// Stable LSD radix sort of values by their bits [low, low + bits).
void RadixSort(std::vector<std::uint64_t>& values, int low, int bits) {
    if (bits <= 0 || values.size() < 2) return;
    const int passes = (bits + kMaxDigitBits - 1) / kMaxDigitBits;
    const int digitBits = (bits + passes - 1) / passes;
    const std::size_t buckets = std::size_t{1} << digitBits;
    const std::uint64_t mask = buckets - 1;
    std::vector<std::uint32_t> counts(buckets * static_cast<std::size_t>(passes), 0);
    for (const std::uint64_t v : values)
        for (int p = 0; p < passes; ++p)
            ++counts[static_cast<std::size_t>(p) * buckets + ((v >> (low + p * digitBits)) & mask)];
    std::vector<std::uint64_t> other(values.size());
    for (int p = 0; p < passes; ++p) {
        std::uint32_t* count = counts.data() + static_cast<std::size_t>(p) * buckets;
        const int shift = low + p * digitBits;
        // A digit that is the same in every value leaves the order as it is.
        if (count[(values.front() >> shift) & mask] == values.size()) continue;
        std::uint32_t sum = 0;
        for (std::size_t b = 0; b < buckets; ++b) {
            const std::uint32_t c = count[b];
            count[b] = sum;
            sum += c;
        }
        for (const std::uint64_t v : values) other[count[(v >> shift) & mask]++] = v;
        values.swap(other);
    }
}

// The holes of a set in list order, with their sort keys, and the serpentine order of them.
struct SerpentineOrder {
    std::vector<CHole*> holes;         // in list order
    std::vector<std::uint16_t> flags;  // of holes[i]
    std::vector<std::uint32_t> order;  // order[k]: the list position of the k-th hole
    std::vector<std::uint64_t> keys;   // keys[k]: the key of the k-th hole
    bool byX = true;
    int secBits = 0;
    std::int64_t minP = 0, minS = 0;

    std::int32_t Primary(std::uint64_t key) const {
        return static_cast<std::int32_t>(static_cast<std::int64_t>(key >> secBits) + minP);
    }
    std::int32_t Secondary(std::uint64_t key) const {
        const std::uint64_t mask = (std::uint64_t{1} << secBits) - 1;
        return static_cast<std::int32_t>(static_cast<std::int64_t>(key & mask) + minS);
    }
};

// False, the set unchanged, when it is empty or the axis is neither x nor y (after the
// message).
bool FindOrder(const CHoleSet& set, char axis, bool withFlags, SerpentineOrder& out) {
    if (axis >= 'A' && axis <= 'Z') axis = static_cast<char>(axis - 'A' + 'a');
    if (set.IsEmpty()) return false;
    if (axis != 'x' && axis != 'y') {
        AfxMessageBox("Nepovolený parametr funkce CHoleSet::Sort", MB_ICONEXCLAMATION | MB_OK);
        return false;
    }
    const bool byX = axis == 'x';
    out.byX = byX;

    const std::size_t n = set.GetCount();
    out.holes.reserve(n);
    if (withFlags) out.flags.reserve(n);
    // Both coordinates side by side first, turned into keys once their minimums are known.
    out.keys.reserve(n);
    std::int64_t minP = INT32_MAX, maxP = INT32_MIN, minS = INT32_MAX, maxS = INT32_MIN;
    for (CHole* h : set) {
        const std::int32_t p = byX ? h->m_x : h->m_y;
        const std::int32_t s = byX ? h->m_y : h->m_x;
        out.holes.push_back(h);
        if (withFlags) out.flags.push_back(h->m_flags);
        out.keys.push_back(static_cast<std::uint64_t>(static_cast<std::uint32_t>(p)) << 32 |
                           static_cast<std::uint32_t>(s));
        minP = std::min<std::int64_t>(minP, p);
        maxP = std::max<std::int64_t>(maxP, p);
        minS = std::min<std::int64_t>(minS, s);
        maxS = std::max<std::int64_t>(maxS, s);
    }
    out.minP = minP;
    out.minS = minS;
    const int secBits = BitsFor(static_cast<std::uint64_t>(maxS - minS));
    out.secBits = secBits;
    const int keyBits = BitsFor(static_cast<std::uint64_t>(maxP - minP)) + secBits;
    const auto keyOf = [=](std::uint64_t both) {
        const std::int64_t p = static_cast<std::int32_t>(static_cast<std::uint32_t>(both >> 32));
        const std::int64_t s = static_cast<std::int32_t>(static_cast<std::uint32_t>(both));
        return static_cast<std::uint64_t>(p - minP) << secBits |
               static_cast<std::uint64_t>(s - minS);
    };

    out.order.resize(n);
    const int indexBits = BitsFor(n - 1);
    if (keyBits + indexBits <= 64) {
        // The key above the list position in one word: equal keys stay in list order.
        for (std::size_t i = 0; i < n; ++i) out.keys[i] = keyOf(out.keys[i]) << indexBits | i;
        RadixSort(out.keys, indexBits, keyBits);
        const std::uint64_t indexMask = (std::uint64_t{1} << indexBits) - 1;
        for (std::size_t k = 0; k < n; ++k) {
            out.order[k] = static_cast<std::uint32_t>(out.keys[k] & indexMask);
            out.keys[k] >>= indexBits;
        }
    } else {
        // Coordinates spread over most of their range: order by key, then list position.
        for (std::uint64_t& k : out.keys) k = keyOf(k);
        for (std::size_t i = 0; i < n; ++i) out.order[i] = static_cast<std::uint32_t>(i);
        std::stable_sort(out.order.begin(), out.order.end(), [&](std::uint32_t a, std::uint32_t b) {
            return out.keys[a] < out.keys[b];
        });
        std::vector<std::uint64_t> sorted(n);
        for (std::size_t k = 0; k < n; ++k) sorted[k] = out.keys[out.order[k]];
        out.keys.swap(sorted);
    }

    // Lines of equal primary coordinate; every second one runs the other way.
    bool ascending = true;
    const auto at = [](auto& v, std::size_t i) {
        return v.begin() + static_cast<std::ptrdiff_t>(i);
    };
    for (std::size_t first = 0; first < n;) {
        const std::uint64_t line = out.keys[first] >> out.secBits;
        std::size_t last = first + 1;
        while (last < n && (out.keys[last] >> out.secBits) == line) ++last;
        if (!ascending && last - first > 1) {
            std::reverse(at(out.order, first), at(out.order, last));
            std::reverse(at(out.keys, first), at(out.keys, last));
            // Holes on the same point keep their order.
            for (std::size_t g = first; g < last;) {
                std::size_t e = g + 1;
                while (e < last && out.keys[e] == out.keys[g]) ++e;
                if (e - g > 1) std::reverse(at(out.order, g), at(out.order, e));
                g = e;
            }
        }
        ascending = !ascending;  // every line flips the direction, one-hole lines too
        first = last;
    }
    return true;
}

}  // namespace

void CHoleSet::Sort(char axis) {
    SerpentineOrder s;
    if (!FindOrder(*this, axis, false, s)) return;
    RemoveAll();
    // The holes are linked in an order unrelated to memory: each is asked for ahead.
    const std::size_t n = s.order.size();
    for (std::size_t k = 0; k < n; ++k) {
        if (k + kAhead < n) __builtin_prefetch(s.holes[s.order[k + kAhead]], 1);
        AddTail(s.holes[s.order[k]]);
    }
}

void CHoleSet::SortAndLayOut(char axis) {
    SerpentineOrder s;
    if (!FindOrder(*this, axis, true, s)) return;
    // The set's hole objects in memory order take the sorted holes in turn.
    std::vector<CHole*>& slots = s.holes;
    if (!std::is_sorted(slots.begin(), slots.end(), std::less<CHole*>())) {
        std::vector<std::uint64_t> addresses(slots.size());
        std::uint64_t lowest = UINT64_MAX, highest = 0;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            addresses[i] = reinterpret_cast<std::uintptr_t>(slots[i]);
            lowest = std::min(lowest, addresses[i]);
            highest = std::max(highest, addresses[i]);
        }
        for (std::uint64_t& a : addresses) a -= lowest;
        RadixSort(addresses, 0, BitsFor(highest - lowest));
        for (std::size_t i = 0; i < slots.size(); ++i)
            slots[i] = reinterpret_cast<CHole*>(addresses[i] + lowest);
    }
    std::vector<std::uint16_t> flags(slots.size());
    for (std::size_t k = 0; k < slots.size(); ++k) flags[k] = s.flags[s.order[k]];
    RemoveAll();
    for (std::size_t k = 0; k < slots.size(); ++k) {
        CHole* h = slots[k];
        const std::int32_t p = s.Primary(s.keys[k]), q = s.Secondary(s.keys[k]);
        h->m_x = s.byX ? p : q;
        h->m_y = s.byX ? q : p;
        h->m_flags = flags[k];
        AddTail(h);
    }
}

}  // namespace tebo
