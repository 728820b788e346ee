#include "operations/drilling_order.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace tebo {

namespace {

constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint32_t kLeafSize = 8;
constexpr std::size_t kReportEvery = 4096;

// The smallest |v - c| over v in [lo, hi], divided by 10: no point of the range can have a
// smaller quantised offset along that axis.
inline std::int64_t QuantisedGap(std::int64_t c, std::int32_t lo, std::int32_t hi) {
    if (c < lo) return (lo - c) / 10;
    if (c > hi) return (c - hi) / 10;
    return 0;
}

// A k-d tree over the points not yet placed. Every node knows the box of its points and the
// smallest list index still alive below it, so a search can skip a subtree that cannot beat
// the best hole found so far, by distance or, at equal distance, by list order.
class CDrillTree {
  public:
    explicit CDrillTree(const std::vector<CPoint>& points) {
        const auto n = static_cast<std::uint32_t>(points.size());
        std::vector<Item> items(n);
        for (std::uint32_t i = 0; i < n; ++i) items[i] = {points[i].x, points[i].y, i};
        m_nodes.reserve(4 * (n / kLeafSize + 1));
        Build(items, 0, n, kNone);
        m_x.resize(n);
        m_y.resize(n);
        m_id.resize(n);
        for (std::uint32_t i = 0; i < n; ++i) {
            m_x[i] = items[i].x;
            m_y[i] = items[i].y;
            m_id[i] = items[i].id;
        }
    }

    // Takes the nearest point to (cx, cy) out of the tree and returns its list index.
    std::uint32_t TakeNearest(std::int64_t& cx, std::int64_t& cy) {
        m_cx = cx;
        m_cy = cy;
        m_best = {std::numeric_limits<std::int64_t>::max(), kNone, 0, 0};
        // The leaf of the last point taken usually holds the next one: searching it first
        // lets the descent from the root pass most subtrees by at once.
        if (m_lastLeaf != kNone) ScanLeaf(m_lastLeaf);
        Visit(0, Bound(m_nodes[0]));
        m_lastLeaf = m_best.leaf;
        cx = m_x[m_best.pos];
        cy = m_y[m_best.pos];
        const std::uint32_t id = m_best.id;
        Remove(m_best.pos, m_best.leaf);
        return id;
    }

  private:
    struct Item {
        std::int32_t x, y;
        std::uint32_t id;
    };
    struct Node {
        std::int32_t minX, maxX, minY, maxY;
        std::uint32_t begin, end;  // a leaf's points still alive are [begin, end)
        std::uint32_t right;       // 0 for a leaf; the left child follows its parent
        std::uint32_t parent;
        std::uint32_t minId;  // kNone once every point below is placed
    };
    struct Best {
        std::int64_t d;
        std::uint32_t id, pos, leaf;
    };

    std::uint32_t Build(std::vector<Item>& items, std::uint32_t begin, std::uint32_t end,
                        std::uint32_t parent) {
        const auto self = static_cast<std::uint32_t>(m_nodes.size());
        Node node{std::numeric_limits<std::int32_t>::max(),
                  std::numeric_limits<std::int32_t>::min(),
                  std::numeric_limits<std::int32_t>::max(),
                  std::numeric_limits<std::int32_t>::min(),
                  begin,
                  end,
                  0,
                  parent,
                  kNone};
        for (std::uint32_t i = begin; i < end; ++i) {
            node.minX = std::min(node.minX, items[i].x);
            node.maxX = std::max(node.maxX, items[i].x);
            node.minY = std::min(node.minY, items[i].y);
            node.maxY = std::max(node.maxY, items[i].y);
            node.minId = std::min(node.minId, items[i].id);
        }
        m_nodes.push_back(node);
        if (end - begin <= kLeafSize) return self;
        const std::uint32_t mid = begin + (end - begin) / 2;
        const bool alongX =
            std::int64_t{node.maxX} - node.minX >= std::int64_t{node.maxY} - node.minY;
        const auto first = items.begin() + begin, nth = items.begin() + mid,
                   last = items.begin() + end;
        if (alongX)
            std::nth_element(first, nth, last,
                             [](const Item& a, const Item& b) { return a.x < b.x; });
        else
            std::nth_element(first, nth, last,
                             [](const Item& a, const Item& b) { return a.y < b.y; });
        Build(items, begin, mid, self);
        const std::uint32_t right = Build(items, mid, end, self);
        m_nodes[self].right = right;
        return self;
    }

    std::int64_t Bound(const Node& n) const {
        const std::int64_t gx = QuantisedGap(m_cx, n.minX, n.maxX);
        const std::int64_t gy = QuantisedGap(m_cy, n.minY, n.maxY);
        return gx * gx + gy * gy;
    }

    bool CannotImprove(const Node& n, std::int64_t bound) const {
        return n.minId == kNone || bound > m_best.d || (bound == m_best.d && n.minId > m_best.id);
    }

    void Visit(std::uint32_t index, std::int64_t bound) {
        const Node& n = m_nodes[index];
        if (CannotImprove(n, bound)) return;
        if (n.right == 0) {
            if (index != m_lastLeaf) ScanLeaf(index);
            return;
        }
        std::uint32_t first = index + 1, second = n.right;
        std::int64_t firstBound = Bound(m_nodes[first]), secondBound = Bound(m_nodes[second]);
        if (secondBound < firstBound ||
            (secondBound == firstBound && m_nodes[second].minId < m_nodes[first].minId)) {
            std::swap(first, second);
            std::swap(firstBound, secondBound);
        }
        Visit(first, firstBound);
        Visit(second, secondBound);
    }

    void ScanLeaf(std::uint32_t index) {
        const Node& n = m_nodes[index];
        for (std::uint32_t p = n.begin; p < n.end; ++p) {
            const std::int64_t d = QuantisedDistance(m_cx, m_cy, m_x[p], m_y[p]);
            if (d < m_best.d || (d == m_best.d && m_id[p] < m_best.id))
                m_best = {d, m_id[p], p, index};
        }
    }

    void Remove(std::uint32_t pos, std::uint32_t leaf) {
        Node& n = m_nodes[leaf];
        const std::uint32_t last = --n.end;
        std::swap(m_x[pos], m_x[last]);
        std::swap(m_y[pos], m_y[last]);
        std::swap(m_id[pos], m_id[last]);
        std::uint32_t minId = kNone;
        for (std::uint32_t p = n.begin; p < n.end; ++p) minId = std::min(minId, m_id[p]);
        n.minId = minId;
        for (std::uint32_t i = n.parent; i != kNone; i = m_nodes[i].parent) {
            Node& up = m_nodes[i];
            const std::uint32_t m = std::min(m_nodes[i + 1].minId, m_nodes[up.right].minId);
            if (m == up.minId) break;  // nothing above changes either
            up.minId = m;
        }
    }

    std::vector<Node> m_nodes;
    std::vector<std::int32_t> m_x, m_y;
    std::vector<std::uint32_t> m_id;
    std::int64_t m_cx = 0, m_cy = 0;
    Best m_best{};
    std::uint32_t m_lastLeaf = kNone;
};

}  // namespace

std::vector<std::uint32_t> NearestNeighbourOrder(const std::vector<CPoint>& points,
                                                 const PlacedReport& report) {
    std::vector<std::uint32_t> order;
    if (points.empty()) {
        if (report) report(0);
        return order;
    }
    order.reserve(points.size());
    CDrillTree tree(points);
    std::int64_t cx = 0, cy = 0;
    for (std::size_t placed = 1; placed <= points.size(); ++placed) {
        order.push_back(tree.TakeNearest(cx, cy));
        if (report && (placed % kReportEvery == 0 || placed == points.size())) report(placed);
    }
    return order;
}

}  // namespace tebo
