#include "operations/path_optimizer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "operations/drilling_order.h"
#include "platform/large_array.h"

namespace tebo {
namespace {

constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
// The neighbour list of a place: its nearest places, and the nearest few in each quadrant
// around it, so that a lattice's rows and columns reach each other.
constexpr int kNeighbours = 10;
constexpr int kQuadrantNeighbours = 3;
constexpr double kEpsilon = 1e-7;
// Kicks: a quarter as many as places, but up to 10000 and at most 50000, each exchanging two blocks
// of at most kKickBlock places, repaired by moves that shift at most kKickReach places.
constexpr std::uint64_t kMinKicks = 10000;
constexpr std::uint64_t kMaxKicks = 50000;
constexpr std::uint32_t kKickBlock = 30;
constexpr std::uint32_t kKickReach = 1000;
// For the progress: the search from the first path takes about twice kSearchSteps steps a
// place, and costs about as much as kSearchCost / kKickCost kicks a place.
constexpr double kSearchSteps = 0.7;
constexpr double kSearchCost = 1.5;
constexpr double kKickCost = 8.0;
// The share of the work left for a second search, should the first come out longer than the
// order kept.
constexpr double kSecondShare = 0.05;
// Up to this many places the shortest path is found exactly.
constexpr std::uint32_t kExactLimit = 10;
// While the path is built, the progress is told after this many places or edges.
constexpr std::uint32_t kConstructionReport = 4096;

// One coordinate of every place, kept as the whole numbers they are and read as doubles.
class Coordinates {
  public:
    double operator[](std::uint32_t i) const { return m_values[i]; }
    std::int32_t Whole(std::uint32_t i) const { return m_values[i]; }
    void push_back(std::int32_t value) { m_values.push_back(value); }
    void reserve(std::size_t count) { m_values.reserve(count); }

  private:
    std::vector<std::int32_t> m_values;
};

// The distinct places of the points, each with the points drilled there in the order given.
struct Places {
    Coordinates x, y;                    // one entry a place, then the origin
    std::vector<std::uint32_t> start;    // the points of place i: members[start[i]..start[i+1])
    std::vector<std::uint32_t> members;  // indices into the points
    std::vector<std::uint32_t> placeOf;  // the place of each point
    std::uint32_t Count() const { return static_cast<std::uint32_t>(start.size() - 1); }
};

// Tells the progress, now and then, the length of the order a stop would keep and the share
// of the work done. The work is a row of stages, each given its share as it begins; while the
// path is built, a stage counts the places or edges it deals with against those it expects,
// and the progress is told after every few thousand, until it says stop.
class ProgressReport {
  public:
    ProgressReport(const PathProgress& progress, std::int64_t kept)
        : m_progress(progress), m_kept(kept) {}
    void Keep(std::int64_t length) { m_kept = length; }
    std::int64_t Kept() const { return m_kept; }
    // The stage that begins at the share done so far ends at share to of the work, after
    // about units places or edges.
    void Begin(double to, double units) {
        m_from = m_done;
        m_to = std::max(m_done, to);
        m_units = units;
        m_counted = 0.0;
    }
    double From() const { return m_from; }
    double To() const { return m_to; }
    // Counts count places or edges; false once stopped.
    bool operator()(std::size_t count = 1) {
        if (!m_progress || m_stopped) return !m_stopped;
        m_count += count;
        if (m_count < kConstructionReport) return true;
        m_counted += static_cast<double>(m_count);
        m_count = 0;
        return Tell(m_kept, m_from + (m_to - m_from) * std::min(1.0, m_counted / m_units));
    }
    // Tells the progress the length a stop keeps and the share done within the stage; false
    // once stopped.
    bool Tell(std::int64_t length, double done) {
        if (!m_progress || m_stopped) return !m_stopped;
        m_done = std::clamp(done, m_done, m_to);
        m_stopped = !m_progress(PathStatus{length, m_done});
        return !m_stopped;
    }
    bool Stopped() const { return m_stopped; }

  private:
    const PathProgress& m_progress;
    std::int64_t m_kept;
    double m_from = 0.0, m_to = 0.0, m_done = 0.0, m_units = 1.0, m_counted = 0.0;
    std::size_t m_count = 0;
    bool m_stopped = false;
};

// Sorts v, a run of a few thousand values or one merge of runs at a time, each counted on
// report; false, with v in no particular order, once stopped.
template <class T>
bool SortInSteps(std::vector<T>& v, ProgressReport& report) {
    constexpr std::size_t kRun = 4096;
    const std::size_t n = v.size();
    for (std::size_t lo = 0; lo < n; lo += kRun) {
        const std::size_t hi = std::min(n, lo + kRun);
        std::sort(v.begin() + lo, v.begin() + hi);
        if (!report(hi - lo)) return false;
    }
    std::vector<T> merged(n);
    for (std::size_t width = kRun; width < n; width *= 2) {
        for (std::size_t lo = 0; lo < n; lo += 2 * width) {
            const std::size_t mid = std::min(n, lo + width), hi = std::min(n, lo + 2 * width);
            std::merge(v.begin() + lo, v.begin() + mid, v.begin() + mid, v.begin() + hi,
                       merged.begin() + lo);
            if (!report(hi - lo)) return false;
        }
        v.swap(merged);
    }
    return true;
}

// The position of a point along a Hilbert curve over the whole coordinate range.
std::uint64_t HilbertKey(const CPoint& p) {
    std::uint32_t x = static_cast<std::uint32_t>(p.x) ^ 0x80000000u;
    std::uint32_t y = static_cast<std::uint32_t>(p.y) ^ 0x80000000u;
    std::uint64_t key = 0;
    for (std::uint32_t s = 0x80000000u; s > 0; s >>= 1) {
        const std::uint32_t rx = (x & s) ? 1 : 0, ry = (y & s) ? 1 : 0;
        key += static_cast<std::uint64_t>(s) * s * ((3 * rx) ^ ry);
        if (ry == 0) {
            if (rx == 1) x = ~x, y = ~y;
            std::swap(x, y);
        }
    }
    return key;
}

// Places are numbered along a Hilbert curve, so that places near each other on the board lie
// near each other in memory. False when stopped.
bool GroupPlaces(const std::vector<CPoint>& points, const std::vector<std::uint32_t>& given,
                 ProgressReport& report, Places& places) {
    // The curve passes every point of the plane once: points at one place, and only they,
    // share its position.
    struct Key {
        std::uint64_t curve;
        std::uint32_t rank, point;
        bool operator<(const Key& o) const {
            if (curve != o.curve) return curve < o.curve;
            return rank < o.rank;
        }
    };
    std::vector<Key> keys(given.size());
    for (std::uint32_t r = 0; r < given.size(); ++r) {
        if (!report()) return false;
        const CPoint& p = points[given[r]];
        keys[r] = {HilbertKey(p), r, given[r]};
    }
    if (!SortInSteps(keys, report)) return false;
    std::vector<std::uint32_t>& byPlace = places.members;
    byPlace.resize(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) byPlace[i] = keys[i].point;
    keys = {};
    places.placeOf.resize(points.size());
    places.start.reserve(byPlace.size() + 1);
    places.x.reserve(byPlace.size() + 1);
    places.y.reserve(byPlace.size() + 1);
    for (std::uint32_t i = 0; i < byPlace.size(); ++i) {
        const CPoint& p = points[byPlace[i]];
        if (i == 0 || p.x != points[byPlace[i - 1]].x || p.y != points[byPlace[i - 1]].y) {
            places.start.push_back(i);
            places.x.push_back(p.x);
            places.y.push_back(p.y);
        }
        places.placeOf[byPlace[i]] = static_cast<std::uint32_t>(places.start.size() - 1);
    }
    places.start.push_back(static_cast<std::uint32_t>(byPlace.size()));
    places.x.push_back(0);  // the origin
    places.y.push_back(0);
    return true;
}

// A static k-d tree over some of the places, for nearest-neighbour lists.
class KdTree {
  public:
    // Each node built is counted on report, which may stop the building half way.
    KdTree(const Coordinates& x, const Coordinates& y, std::vector<std::uint32_t> ids,
           ProgressReport& report)
        : m_x(x), m_y(y), m_ids(std::move(ids)), m_report(report) {
        if (!m_ids.empty()) Build(0, static_cast<std::uint32_t>(m_ids.size()));
    }

    // The k nearest of the tree's places to place q, nearest first (ties: lower index
    // first), leaving out q itself and every place for which skip is true.
    template <class Skip>
    void Nearest(std::uint32_t q, int k, Skip skip, std::vector<std::uint32_t>& out) const {
        m_bestD.assign(k, std::numeric_limits<double>::infinity());
        m_bestI.assign(k, kNone);
        m_k = k;
        m_count = 0;
        if (!m_nodes.empty()) Visit(0, m_x[q], m_y[q], q, skip);
        out.assign(m_bestI.begin(), m_bestI.begin() + m_count);
    }

    // The k nearest places to place q, as Nearest gives them, and the kq nearest in each
    // quadrant around it (x > qx and y >= qy, then the same turned a quarter at a time),
    // quadrant after quadrant, each nearest first (ties: lower index first).
    void NearestAndQuadrants(std::uint32_t q, int k, int kq, std::vector<std::uint32_t>& near,
                             std::vector<std::uint32_t>& quadrants) const {
        m_bestD.assign(k, std::numeric_limits<double>::infinity());
        m_bestI.assign(k, kNone);
        m_k = k;
        m_count = 0;
        for (Best& b : m_quadrants) b.Reset(kq);
        if (!m_nodes.empty() && k > 0) VisitBoth(0, m_x[q], m_y[q], q);
        near.assign(m_bestI.begin(), m_bestI.begin() + m_count);
        quadrants.clear();
        for (const Best& b : m_quadrants)
            quadrants.insert(quadrants.end(), b.i.begin(), b.i.begin() + b.count);
    }

  private:
    // The k nearest found so far, by squared distance, ties by index.
    struct Best {
        std::vector<double> d;
        std::vector<std::uint32_t> i;
        int count = 0;
        void Reset(int k) {
            d.assign(k, std::numeric_limits<double>::infinity());
            i.assign(k, kNone);
            count = 0;
        }
        bool Full() const { return count == static_cast<int>(d.size()); }
        void Offer(double dist, std::uint32_t id) {
            const int k = static_cast<int>(d.size());
            if (k == 0 || (Full() && (dist > d[k - 1] || (dist == d[k - 1] && id > i[k - 1]))))
                return;
            int at = Full() ? k - 1 : count++;
            while (at > 0 && (d[at - 1] > dist || (d[at - 1] == dist && i[at - 1] > id))) {
                d[at] = d[at - 1];
                i[at] = i[at - 1];
                --at;
            }
            d[at] = dist;
            i[at] = id;
        }
    };
    struct Node {
        std::uint32_t lo, hi;
        std::uint32_t left, right;
        std::int32_t minX, maxX, minY, maxY;
    };
    static constexpr std::uint32_t kLeaf = 8;

    std::uint32_t Build(std::uint32_t lo, std::uint32_t hi) {
        const std::uint32_t id = static_cast<std::uint32_t>(m_nodes.size());
        constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
        constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();
        Node node{lo, hi, kNone, kNone, kMost, kLeast, kMost, kLeast};
        for (std::uint32_t i = lo; i < hi; ++i) {
            node.minX = std::min(node.minX, m_x.Whole(m_ids[i]));
            node.maxX = std::max(node.maxX, m_x.Whole(m_ids[i]));
            node.minY = std::min(node.minY, m_y.Whole(m_ids[i]));
            node.maxY = std::max(node.maxY, m_y.Whole(m_ids[i]));
        }
        m_nodes.push_back(node);
        if (!m_report(hi - lo) || hi - lo <= kLeaf) return id;
        const bool alongX = static_cast<double>(node.maxX) - node.minX >=
                            static_cast<double>(node.maxY) - node.minY;
        const std::uint32_t mid = lo + (hi - lo) / 2;
        const auto& c = alongX ? m_x : m_y;
        std::nth_element(
            m_ids.begin() + lo, m_ids.begin() + mid, m_ids.begin() + hi,
            [&](std::uint32_t a, std::uint32_t b) { return c[a] != c[b] ? c[a] < c[b] : a < b; });
        const std::uint32_t left = Build(lo, mid);
        const std::uint32_t right = Build(mid, hi);
        m_nodes[id].left = left;
        m_nodes[id].right = right;
        return id;
    }

    double BoxDistance(const Node& n, double qx, double qy) const {
        const double dx = qx < n.minX ? n.minX - qx : (qx > n.maxX ? qx - n.maxX : 0.0);
        const double dy = qy < n.minY ? n.minY - qy : (qy > n.maxY ? qy - n.maxY : 0.0);
        return dx * dx + dy * dy;
    }

    void Offer(double d, std::uint32_t i) const {
        if (m_count == m_k &&
            (d > m_bestD[m_k - 1] || (d == m_bestD[m_k - 1] && i > m_bestI[m_k - 1])))
            return;
        int at = m_count < m_k ? m_count++ : m_k - 1;
        while (at > 0 && (m_bestD[at - 1] > d || (m_bestD[at - 1] == d && m_bestI[at - 1] > i))) {
            m_bestD[at] = m_bestD[at - 1];
            m_bestI[at] = m_bestI[at - 1];
            --at;
        }
        m_bestD[at] = d;
        m_bestI[at] = i;
    }

    template <class Skip>
    void Visit(std::uint32_t id, double qx, double qy, std::uint32_t q, Skip& skip) const {
        const Node& n = m_nodes[id];
        if (m_count == m_k && BoxDistance(n, qx, qy) > m_bestD[m_k - 1]) return;
        if (n.left == kNone) {
            for (std::uint32_t i = n.lo; i < n.hi; ++i) {
                const std::uint32_t p = m_ids[i];
                if (p == q || skip(p)) continue;
                const double dx = m_x[p] - qx, dy = m_y[p] - qy;
                Offer(dx * dx + dy * dy, p);
            }
            return;
        }
        const double dl = BoxDistance(m_nodes[n.left], qx, qy);
        const double dr = BoxDistance(m_nodes[n.right], qx, qy);
        if (dl <= dr) {
            Visit(n.left, qx, qy, q, skip);
            Visit(n.right, qx, qy, q, skip);
        } else {
            Visit(n.right, qx, qy, q, skip);
            Visit(n.left, qx, qy, q, skip);
        }
    }

    // The quadrant of the offset dx, dy (0 to 3 as NearestAndQuadrants counts them), -1 for none.
    static int QuadrantOf(double dx, double dy) {
        if (dx > 0 && dy >= 0) return 0;
        if (dx <= 0 && dy > 0) return 1;
        if (dx < 0 && dy <= 0) return 2;
        if (dx >= 0 && dy < 0) return 3;
        return -1;
    }
    // Whether a place of the node could lie in quadrant j around qx, qy.
    static bool Reaches(const Node& n, int j, double qx, double qy) {
        switch (j) {
            case 0:
                return n.maxX > qx && n.maxY >= qy;
            case 1:
                return n.minX <= qx && n.maxY > qy;
            case 2:
                return n.minX < qx && n.minY <= qy;
            default:
                return n.maxX >= qx && n.minY < qy;
        }
    }

    void VisitBoth(std::uint32_t id, double qx, double qy, std::uint32_t q) const {
        const Node& n = m_nodes[id];
        const double box = BoxDistance(n, qx, qy);
        bool wanted = m_count < m_k || box <= m_bestD[m_k - 1];
        for (int j = 0; j < 4 && !wanted; ++j) {
            const Best& b = m_quadrants[j];
            wanted = !b.d.empty() && Reaches(n, j, qx, qy) && (!b.Full() || box <= b.d.back());
        }
        if (!wanted) return;
        if (n.left == kNone) {
            for (std::uint32_t i = n.lo; i < n.hi; ++i) {
                const std::uint32_t p = m_ids[i];
                if (p == q) continue;
                const double dx = m_x[p] - qx, dy = m_y[p] - qy;
                const double d = dx * dx + dy * dy;
                Offer(d, p);
                const int j = QuadrantOf(dx, dy);
                if (j >= 0) m_quadrants[j].Offer(d, p);
            }
            return;
        }
        const bool leftFirst =
            BoxDistance(m_nodes[n.left], qx, qy) <= BoxDistance(m_nodes[n.right], qx, qy);
        VisitBoth(leftFirst ? n.left : n.right, qx, qy, q);
        VisitBoth(leftFirst ? n.right : n.left, qx, qy, q);
    }

    const Coordinates& m_x;
    const Coordinates& m_y;
    std::vector<std::uint32_t> m_ids;
    ProgressReport& m_report;
    mutable Best m_quadrants[4];
    std::vector<Node> m_nodes;
    mutable std::vector<double> m_bestD;
    mutable std::vector<std::uint32_t> m_bestI;
    mutable int m_k = 0;
    mutable int m_count = 0;
};

// The search over the places 0..m-1, the origin m and a free end m+1 that closes the path
// into a cycle at no cost; the edge between the free end and the origin never changes.
// The progress is told, while the neighbour lists and the first path are built, the length
// of the order a stop would keep; while the path is improved, the length of the order a stop
// would keep now, which is that of the path as it stands but while a kick that has not yet
// paid is repaired, that of the path before the kick.
class PathSearch {
  public:
    PathSearch(const Places& places, const PathProgress& progress, ProgressReport& report)
        : m_x(places.x),
          m_y(places.y),
          m_m(places.Count()),
          m_origin(m_m),
          m_end(m_m + 1),
          m_v(m_m + 2),
          m_progress(progress),
          m_built(report) {}

    // The neighbour lists; false when stopped.
    bool BuildNeighbours();
    // Greedy matching over the neighbour lists, fragments joined nearest end first; false
    // when stopped.
    bool GreedyPath(std::vector<std::uint32_t>& path);
    // Improves the path (origin first) and returns it; false when stopped. The progress's
    // stage is the search, a first part for the moves from the path given, the rest for the
    // kicks.
    bool Improve(std::vector<std::uint32_t>& path);

  private:
    // The legs' lengths are worked out where they are needed, in every step of the search,
    // so they are kept inline.
    [[gnu::always_inline]] double D(std::uint32_t a, std::uint32_t b) const {
        if (a == m_end || b == m_end) return 0.0;
        const double dx = m_x[a] - m_x[b], dy = m_y[a] - m_y[b];
        return std::sqrt(dx * dx + dy * dy);
    }
    // The length of the leg a-b as PathLengthOf counts it: truncated to whole data units.
    [[gnu::always_inline]] std::int64_t Cut(std::uint32_t a, std::uint32_t b) const {
        return static_cast<std::int64_t>(D(a, b));
    }
    // The legs at positions p-1..p of the cycle.
    [[gnu::always_inline]] std::int64_t CutAt(std::uint64_t p) const {
        return Cut(m_tour[(p + m_v - 1) % m_v], m_tour[p % m_v]);
    }
    double Squared(std::uint32_t a, std::uint32_t b) const {
        const double dx = m_x[a] - m_x[b], dy = m_y[a] - m_y[b];
        return dx * dx + dy * dy;
    }
    bool Fixed(std::uint32_t a, std::uint32_t b) const {
        return (a == m_origin && b == m_end) || (a == m_end && b == m_origin);
    }
    std::uint32_t Next(std::uint32_t v) const {
        const std::uint32_t p = m_pos[v] + 1;
        return m_tour[p == m_v ? 0 : p];
    }
    std::uint32_t Prev(std::uint32_t v) const {
        const std::uint32_t p = m_pos[v];
        return m_tour[p == 0 ? m_v - 1 : p - 1];
    }
    std::uint32_t Offset(std::uint32_t from, std::uint32_t to) const {
        return m_pos[to] >= m_pos[from] ? m_pos[to] - m_pos[from] : m_pos[to] + m_v - m_pos[from];
    }

    void Push(std::uint32_t v) {
        if (v == m_end || m_queued[v]) return;
        m_queued[v] = 1;
        m_queue[m_tail] = v;
        m_tail = m_tail + 1 == m_queue.size() ? 0 : m_tail + 1;
    }
    // The two primitives every move is made of, over positions of the cycle; each is logged
    // while a kick is tried, so that a kick that does not pay can be taken back.
    void ReverseAt(std::uint64_t start, std::uint32_t len);
    void RotateAt(std::uint64_t start, std::uint32_t a, std::uint32_t b);  // A B -> B A
    void Reverse(std::uint32_t from, std::uint32_t to);
    // How many places reversing from..to (or the rest of the cycle) moves.
    std::uint32_t ReverseCost(std::uint32_t from, std::uint32_t to) const {
        const std::uint32_t len = Offset(from, to) + 1;
        return std::min(len, m_v - len);
    }
    void Search(std::uint64_t& steps, bool& stopped);
    // The length of the order a stop would keep now, as PathLengthOf counts it.
    std::int64_t KeptLength() const {
        const bool kickPays = !m_logging || m_length < m_beforeKick - kEpsilon;
        return std::min(m_built.Kept(), kickPays ? m_cut : m_cutBeforeKick);
    }
    bool Kick(std::uint64_t& random);
    // Reverses the path a..b whose outside neighbour next to a is out.
    void ReverseBetween(std::uint32_t out, std::uint32_t a, std::uint32_t b) {
        if (Next(out) == a)
            Reverse(a, b);
        else
            Reverse(b, a);
    }
    // The places from..to followed by the next count places change round: those come first.
    void SwapBlocks(std::uint32_t from, std::uint32_t to, std::uint32_t count);
    bool TryTwoOpt(std::uint32_t t1);
    bool TryOrOpt(std::uint32_t t1);
    bool TryThreeOpt(std::uint32_t t1);

    const Coordinates& m_x;
    const Coordinates& m_y;
    const std::uint32_t m_m, m_origin, m_end, m_v;
    const PathProgress& m_progress;
    ProgressReport& m_built;
    std::vector<std::uint32_t> m_nbStart;  // neighbours of place v: m_nb[m_nbStart[v]..]
    CGrowingArray<std::uint32_t> m_nb;
    // Of each place, a bound never above the distance to the first place of its list (infinite
    // for an empty list): a move whose first neighbour cannot pay is passed by without it.
    std::vector<float> m_near;
    std::vector<std::uint32_t> m_tour, m_pos;
    std::vector<std::uint32_t> m_queue;
    std::vector<char> m_queued;
    std::vector<std::uint32_t> m_buffer;
    std::size_t m_head = 0, m_tail = 0;
    double m_length = 0.0;
    std::int64_t m_cut = 0;  // the length with every leg truncated, as PathLengthOf counts it
    double m_beforeKick = 0.0;
    std::int64_t m_cutBeforeKick = 0;
    double m_searchDone = 0.0;     // the share of the work done when the first search is over
    double m_kickDone = 0.0;       // that when the kick being tried began
    double m_expectedSteps = 1.0;  // about how many steps the search from the path given takes
    std::uint32_t m_reach = 0;     // the most places one move may shift
    struct Step {
        bool reverse;
        std::uint64_t start;
        std::uint32_t a, b;
    };
    std::vector<Step> m_journal;
    bool m_logging = false;
};

bool PathSearch::BuildNeighbours() {
    std::vector<std::uint32_t> ids(m_m + 1);
    std::iota(ids.begin(), ids.end(), 0u);
    // Building the tree counts each place at every level, but costs far less than the lists.
    const double from = m_built.From(), to = m_built.To();
    double levels = 1.0;
    for (std::uint32_t n = m_m + 1; n > 8; n /= 2) levels += 1.0;
    m_built.Begin(from + (to - from) * 0.1, levels * (m_m + 1));
    KdTree tree(m_x, m_y, ids, m_built);
    if (m_built.Stopped()) return false;
    m_built.Begin(to, m_m + 1.0);
    const int k = static_cast<int>(std::min<std::uint32_t>(kNeighbours, m_m));
    m_nbStart.resize(m_m + 2);
    m_near.assign(m_m + 2, std::numeric_limits<float>::infinity());
    std::vector<std::uint32_t> found, quadrants;
    std::vector<std::pair<double, std::uint32_t>> list;
    for (std::uint32_t v = 0; v <= m_m; ++v) {
        if (!m_built()) return false;
        m_nbStart[v] = static_cast<std::uint32_t>(m_nb.Size());
        tree.NearestAndQuadrants(v, k, kQuadrantNeighbours, found, quadrants);
        list.clear();
        for (std::uint32_t u : found) list.push_back({Squared(v, u), u});
        for (std::uint32_t u : quadrants)
            if (std::find(found.begin(), found.end(), u) == found.end())
                list.push_back({Squared(v, u), u});
        std::sort(list.begin(), list.end());
        for (const auto& [d, u] : list) {
            m_nb.PushBack(u);
        }
        if (!list.empty()) {
            const double d = std::sqrt(list.front().first);
            float bound = static_cast<float>(d);
            if (bound > d) bound = std::nextafter(bound, 0.0f);
            m_near[v] = bound;
        }
    }
    m_nbStart[m_m + 1] = static_cast<std::uint32_t>(m_nb.Size());
    return true;
}

bool PathSearch::GreedyPath(std::vector<std::uint32_t>& path) {
    const std::uint32_t n = m_m + 1;  // places and the origin
    std::vector<std::uint32_t> adj(2 * static_cast<std::size_t>(n), kNone);
    std::vector<std::uint8_t> deg(n, 0);
    std::vector<std::uint32_t> parent(n);
    std::iota(parent.begin(), parent.end(), 0u);
    auto find = [&](std::uint32_t v) {
        while (parent[v] != v) v = parent[v] = parent[parent[v]];
        return v;
    };
    auto cap = [&](std::uint32_t v) { return v == m_origin ? 1 : 2; };
    struct Edge {
        double d;
        std::uint32_t a, b;
        bool operator<(const Edge& o) const {
            return d != o.d ? d < o.d : (a != o.a ? a < o.a : b < o.b);
        }
    };
    auto link = [&](std::uint32_t a, std::uint32_t b) {
        adj[2 * a + deg[a]++] = b;
        adj[2 * b + deg[b]++] = a;
        parent[find(a)] = find(b);
    };
    auto squared = [&](std::uint32_t a, std::uint32_t b) {
        const double dx = m_x[a] - m_x[b], dy = m_y[a] - m_y[b];
        return dx * dx + dy * dy;
    };
    auto edge = [&](std::uint32_t v, std::uint32_t u) {
        return Edge{squared(u, v), std::min(u, v), std::max(u, v)};
    };
    // Matches, shortest first, the edges from each of count owners to the places of its list
    // that take accepts. Each list is in the order of the edges' keys (by length, then by
    // their ends), so the edges are taken in rounds of keys, every list giving the run of its
    // edges below the round's bound: the memory held is a round's edges, not all of them,
    // and the order of the matching is that of one sort of them all. The bounds are drawn
    // from the edges of every few owners. Returns how many edges were added, or -1 when
    // stopped.
    std::vector<Edge> edges;
    auto matchLists = [&](std::uint32_t count, auto owner, auto list, auto take) {
        constexpr std::uint32_t kSampleEvery = 16;
        constexpr std::uint32_t kRounds = 16;
        std::vector<Edge> bounds;
        if (count >= kSampleEvery * 256) {
            for (std::uint32_t i = 0; i < count; i += kSampleEvery) {
                const auto [first, last] = list(i);
                for (const std::uint32_t* p = first; p != last; ++p)
                    if (take(owner(i), *p)) bounds.push_back(edge(owner(i), *p));
            }
            std::sort(bounds.begin(), bounds.end());
            std::vector<Edge> sample;
            sample.swap(bounds);
            for (std::uint32_t r = 1; r < kRounds && !sample.empty(); ++r)
                bounds.push_back(sample[sample.size() * r / kRounds]);
        }
        std::vector<std::uint8_t> taken(count, 0);  // the edges of each list dealt with
        std::ptrdiff_t added = 0;
        for (std::size_t round = 0; round <= bounds.size(); ++round) {
            const bool last = round == bounds.size();
            edges.clear();
            for (std::uint32_t i = 0; i < count; ++i) {
                if (last && !m_built()) return std::ptrdiff_t{-1};
                const std::uint32_t v = owner(i);
                const auto [first, end] = list(i);
                const std::uint32_t* p = first + taken[i];
                for (; p != end; ++p) {
                    const Edge e = edge(v, *p);
                    if (!last && !(e < bounds[round])) break;
                    if (take(v, *p)) edges.push_back(e);
                }
                taken[i] = static_cast<std::uint8_t>(p - first);
            }
            if (!SortInSteps(edges, m_built)) return std::ptrdiff_t{-1};
            for (const Edge& e : edges) {
                if (!m_built()) return std::ptrdiff_t{-1};
                if (deg[e.a] < cap(e.a) && deg[e.b] < cap(e.b) && find(e.a) != find(e.b)) {
                    link(e.a, e.b);
                    ++added;
                }
            }
        }
        edges = {};
        return added;
    };

    // The edges to the nearest places only: the lists begin with them; an edge both ends
    // list comes from the lower one.
    auto nearEnd = [&](std::uint32_t v) {
        return std::min<std::uint32_t>(m_nbStart[v] + kNeighbours, m_nbStart[v + 1]);
    };
    auto listed = [&](std::uint32_t v, std::uint32_t u) {  // u among the nearest of v
        return std::find(m_nb.begin() + m_nbStart[v], m_nb.begin() + nearEnd(v), u) !=
               m_nb.begin() + nearEnd(v);
    };
    const std::ptrdiff_t first = matchLists(
        n, [](std::uint32_t v) { return v; },
        [&](std::uint32_t v) {
            return std::pair{m_nb.Data() + m_nbStart[v], m_nb.Data() + nearEnd(v)};
        },
        [&](std::uint32_t v, std::uint32_t u) { return u > v || !listed(u, v); });
    if (first < 0) return false;

    // Fragments are joined by matching their ends with wider lists, round after round.
    std::vector<std::uint32_t> ends;
    for (int k = 8;; k = std::min(k * 2, 64)) {
        ends.clear();
        for (std::uint32_t v = 0; v < n; ++v)
            if (deg[v] < cap(v)) ends.push_back(v);
        if (ends.size() <= 4000) break;
        std::vector<std::uint32_t> near, nearStart;
        {
            KdTree tree(m_x, m_y, ends, m_built);
            if (m_built.Stopped()) return false;
            std::vector<std::uint32_t> found;
            nearStart.reserve(ends.size() + 1);
            for (std::uint32_t v : ends) {
                if (!m_built()) return false;
                const std::uint32_t root = find(v);
                tree.Nearest(
                    v, k, [&](std::uint32_t u) { return find(u) == root; }, found);
                nearStart.push_back(static_cast<std::uint32_t>(near.size()));
                near.insert(near.end(), found.begin(), found.end());
            }
            nearStart.push_back(static_cast<std::uint32_t>(near.size()));
        }
        const std::ptrdiff_t added = matchLists(
            static_cast<std::uint32_t>(ends.size()), [&](std::uint32_t i) { return ends[i]; },
            [&](std::uint32_t i) {
                return std::pair{near.data() + nearStart[i], near.data() + nearStart[i + 1]};
            },
            [](std::uint32_t, std::uint32_t) { return true; });
        if (added < 0) return false;
        if (added == 0) break;
    }

    // The rest: from the origin's fragment, always on to the nearest end of another.
    auto walk = [&](std::uint32_t from) {  // the other end of from's fragment
        std::uint32_t prev = kNone, cur = from;
        for (;;) {
            std::uint32_t next = kNone;
            for (int i = 0; i < deg[cur]; ++i)
                if (adj[2 * cur + i] != prev) next = adj[2 * cur + i];
            if (next == kNone) return cur;
            prev = cur;
            cur = next;
        }
    };
    std::vector<char> joined(n, 0);
    std::uint32_t tail = walk(m_origin);
    joined[find(m_origin)] = 1;
    for (;;) {
        if (!m_built()) return false;
        std::uint32_t best = kNone;
        double bestD = std::numeric_limits<double>::infinity();
        for (std::uint32_t e : ends) {
            if (joined[find(e)]) continue;
            const double d = squared(tail, e);
            if (d < bestD) bestD = d, best = e;
        }
        if (best == kNone) break;
        const std::uint32_t far = walk(best);
        joined[find(best)] = 1;
        link(tail, best);
        tail = far;
    }

    path.clear();
    path.reserve(n);
    for (std::uint32_t prev = kNone, cur = m_origin; cur != kNone;) {
        path.push_back(cur);
        std::uint32_t next = kNone;
        for (int i = 0; i < deg[cur]; ++i)
            if (adj[2 * cur + i] != prev) next = adj[2 * cur + i];
        prev = cur;
        cur = next;
    }
    return true;
}

void PathSearch::ReverseAt(std::uint64_t start, std::uint32_t len) {
    if (m_logging) m_journal.push_back({true, start, len, 0});
    // Only the legs at the two ends change, unless the whole cycle turns round.
    const bool legs = len >= 2 && len < m_v;
    if (legs) m_cut -= CutAt(start) + CutAt(start + len);
    std::uint32_t i = static_cast<std::uint32_t>(start % m_v);
    std::uint32_t j = static_cast<std::uint32_t>((start + len + m_v - 1) % m_v);
    for (std::uint32_t s = 0; s < len / 2; ++s) {
        std::swap(m_tour[i], m_tour[j]);
        m_pos[m_tour[i]] = i;
        m_pos[m_tour[j]] = j;
        i = i + 1 == m_v ? 0 : i + 1;
        j = j == 0 ? m_v - 1 : j - 1;
    }
    if (legs) m_cut += CutAt(start) + CutAt(start + len);
}

void PathSearch::RotateAt(std::uint64_t start, std::uint32_t a, std::uint32_t b) {
    if (m_logging) m_journal.push_back({false, start, a, b});
    // Only the legs before, between and after the blocks change, unless they are the whole
    // cycle.
    const bool legs = a > 0 && b > 0 && a + b < m_v;
    if (legs) m_cut -= CutAt(start) + CutAt(start + a) + CutAt(start + a + b);
    m_buffer.resize(a + b);
    const std::uint32_t first = static_cast<std::uint32_t>(start % m_v);
    std::uint32_t p = first;
    for (std::uint32_t k = 0; k < a + b; ++k, p = p + 1 == m_v ? 0 : p + 1) m_buffer[k] = m_tour[p];
    p = first;
    for (std::uint32_t k = 0; k < a + b; ++k, p = p + 1 == m_v ? 0 : p + 1) {
        const std::uint32_t v = m_buffer[k < b ? a + k : k - b];
        m_tour[p] = v;
        m_pos[v] = p;
    }
    if (legs) m_cut += CutAt(start) + CutAt(start + b) + CutAt(start + a + b);
}

void PathSearch::Reverse(std::uint32_t from, std::uint32_t to) {
    const std::uint32_t len = Offset(from, to) + 1;
    if (2 * len > m_v)  // the rest of the cycle is shorter: the same cycle, other way round
        ReverseAt(m_pos[to] + 1, m_v - len);
    else
        ReverseAt(m_pos[from], len);
}

bool PathSearch::TryTwoOpt(std::uint32_t t1) {
    double bestGain = kEpsilon;
    std::uint32_t bestT3 = kNone;
    bool bestForward = true;
    for (const bool forward : {true, false}) {
        const std::uint32_t t2 = forward ? Next(t1) : Prev(t1);
        if (Fixed(t1, t2)) continue;
        const double g1 = D(t1, t2);
        if (m_near[t1] >= g1 - bestGain) continue;  // not even the nearest pays
        for (std::uint32_t i = m_nbStart[t1]; i < m_nbStart[t1 + 1]; ++i) {
            const std::uint32_t t3 = m_nb[i];
            const double g2 = D(t1, t3);
            if (g2 >= g1 - bestGain) break;
            const std::uint32_t t4 = forward ? Next(t3) : Prev(t3);
            if (t3 == t2 || t4 == t1 || Fixed(t3, t4)) continue;
            const double gain = g1 + D(t3, t4) - g2 - D(t2, t4);
            if (gain > bestGain &&
                (forward ? ReverseCost(t2, t3) : ReverseCost(t1, t4)) <= m_reach) {
                bestGain = gain;
                bestT3 = t3;
                bestForward = forward;
            }
        }
    }
    if (bestT3 == kNone) return false;
    const std::uint32_t t2 = bestForward ? Next(t1) : Prev(t1);
    const std::uint32_t t4 = bestForward ? Next(bestT3) : Prev(bestT3);
    if (bestForward)
        Reverse(t2, bestT3);
    else
        Reverse(t1, t4);
    m_length -= bestGain;
    Push(t1), Push(t2), Push(bestT3), Push(t4);
    return true;
}

bool PathSearch::TryOrOpt(std::uint32_t t1) {
    if (m_v < 6) return false;
    struct Move {
        double gain = kEpsilon;
        std::uint32_t first = kNone, last = kNone, len = 0, u = kNone;
        bool reversed = false;
    } best;
    for (std::uint32_t len = 1; len <= 3; ++len) {
        for (const bool forward : {true, false}) {
            if (len == 1 && !forward) continue;
            std::uint32_t first = t1, last = t1;
            for (std::uint32_t s = 1; s < len; ++s) {
                if (forward)
                    last = Next(last);
                else
                    first = Prev(first);
            }
            const std::uint32_t p = Prev(first), n = Next(last);
            if (Fixed(p, first) || Fixed(last, n)) continue;
            const double g = D(p, first) + D(last, n) - D(p, n);
            if (g <= best.gain) continue;
            for (const std::uint32_t s : {first, last}) {
                if (s == m_end) continue;
                const std::uint32_t listEnd = m_near[s] >= g - best.gain ? 0 : m_nbStart[s + 1];
                for (std::uint32_t i = m_nbStart[s]; i < listEnd; ++i) {
                    const std::uint32_t c = m_nb[i];
                    if (D(s, c) >= g - best.gain) break;
                    if (Offset(first, c) < len) continue;
                    for (const std::uint32_t u : {Prev(c), c}) {
                        const std::uint32_t w = Next(u);
                        if (Offset(first, u) < len || Offset(first, w) < len || Fixed(u, w))
                            continue;
                        const double duw = D(u, w);
                        const double same = D(u, first) + D(last, w) - duw;
                        const double rev = D(u, last) + D(first, w) - duw;
                        const double gain = g - std::min(same, rev);
                        if (gain > best.gain &&
                            std::min(Offset(last, u), Offset(w, first)) <= m_reach)
                            best = {gain, first, last, len, u, rev < same};
                    }
                }
                if (len == 1) break;
            }
        }
    }
    if (best.first == kNone) return false;

    const std::uint32_t first = best.first, last = best.last, len = best.len, u = best.u;
    const std::uint32_t p = Prev(first), n = Next(last), w = Next(u);
    const std::uint64_t i = m_pos[first];
    const std::uint32_t before = Offset(n, u) + 1;   // places from n to u
    const std::uint32_t after = m_v - len - before;  // places from w to p
    if (best.reversed) ReverseAt(i, len);
    if (before <= after)  // the places n..u move back over the segment's room
        RotateAt(i, len, before);
    else  // the places w..p move on over it
        RotateAt(i + m_v - after, after, len);
    m_length -= best.gain;
    Push(p), Push(n), Push(first), Push(last), Push(u), Push(w);
    return true;
}

void PathSearch::SwapBlocks(std::uint32_t from, std::uint32_t to, std::uint32_t count) {
    // X = from..to, Y = the count places after it, Z = the rest: X Y Z, Y X Z and X Z Y are
    // one cycle read from different places, so the two shortest blocks change round.
    const std::uint32_t x = Offset(from, to) + 1, y = count, z = m_v - x - y;
    std::uint64_t start = m_pos[from];
    std::uint32_t a = x, b = y;
    if (z < x && z <= y) {  // Y Z -> Z Y
        start += x, a = y, b = z;
    } else if (z < y) {  // Z X -> X Z
        start += m_v - z, a = z, b = x;
    }
    RotateAt(start, a, b);
}

// Sequential three-edge moves: t1-t2 goes, t2-t3 comes, t3-t4 goes with t4 on the side that
// cannot close, t4-t5 comes, t5-t6 goes and t6-t1 closes.
bool PathSearch::TryThreeOpt(std::uint32_t t1) {
    constexpr std::uint32_t kBreadth = 5;
    constexpr std::uint32_t kMaxSpan = 30000;
    struct Move {
        double gain = kEpsilon;
        std::uint32_t t2 = kNone, t3, t4, t5, t6;
        bool forward = true, swap = false;
    } best;
    for (const bool forward : {true, false}) {
        auto succ = [&](std::uint32_t v) { return forward ? Next(v) : Prev(v); };
        auto pred = [&](std::uint32_t v) { return forward ? Prev(v) : Next(v); };
        auto along = [&](std::uint32_t a, std::uint32_t b) {
            return forward ? Offset(a, b) : Offset(b, a);
        };
        const std::uint32_t t2 = succ(t1);
        if (t2 == m_end || Fixed(t1, t2)) continue;
        const double d12 = D(t1, t2);
        if (d12 - m_near[t2] <= best.gain) continue;
        for (std::uint32_t i = m_nbStart[t2]; i < m_nbStart[t2 + 1]; ++i) {
            const std::uint32_t t3 = m_nb[i];
            const double g1 = d12 - D(t2, t3);
            if (g1 <= best.gain) break;
            const std::uint32_t t4 = succ(t3);
            if (t3 == t1 || t3 == succ(t2) || Fixed(t3, t4) || t4 == m_end) continue;
            // Long blocks cost more to move than the move is worth.
            const std::uint32_t span = along(t2, t3);
            if (span > std::min(kMaxSpan, m_reach)) continue;
            const double d34 = D(t3, t4);
            if (g1 + d34 - m_near[t4] <= best.gain) continue;
            for (std::uint32_t j = m_nbStart[t4], e = std::min(m_nbStart[t4 + 1], j + kBreadth);
                 j < e; ++j) {
                const std::uint32_t t5 = m_nb[j];
                const double g2 = g1 + d34 - D(t4, t5);
                if (g2 <= best.gain) break;
                if (t5 == t3 || along(t2, t5) > span) continue;  // t5 must lie on t2..t3
                if (t5 != t3) {
                    const std::uint32_t t6 = succ(t5);
                    const double gain = g2 + D(t5, t6) - D(t6, t1);
                    if (!Fixed(t5, t6) && gain > best.gain)
                        best = {gain, t2, t3, t4, t5, t6, forward, true};
                }
                if (t5 != t2) {
                    const std::uint32_t t6 = pred(t5);
                    const double gain = g2 + D(t5, t6) - D(t6, t1);
                    if (!Fixed(t5, t6) && gain > best.gain)
                        best = {gain, t2, t3, t4, t5, t6, forward, false};
                }
            }
        }
    }
    if (best.t2 == kNone) return false;
    const std::uint32_t t2 = best.t2, t3 = best.t3, t4 = best.t4, t5 = best.t5, t6 = best.t6;
    if (best.swap) {
        // t1 [t2..t5] [t6..t3] t4 becomes t1 [t6..t3] [t2..t5] t4.
        if (best.forward)
            SwapBlocks(t2, t5, Offset(t6, t3) + 1);
        else
            SwapBlocks(t3, t6, Offset(t5, t2) + 1);
    } else {
        // t1 [t2..t6] [t5..t3] t4 becomes t1 [t6..t2] [t3..t5] t4.
        ReverseBetween(t1, t2, t6);
        ReverseBetween(t4, t3, t5);
    }
    m_length -= best.gain;
    Push(t1), Push(t2), Push(t3), Push(t4), Push(t5), Push(t6);
    return true;
}

bool PathSearch::Improve(std::vector<std::uint32_t>& path) {
    m_tour = path;
    m_tour.push_back(m_end);
    m_pos.assign(m_v, 0);
    for (std::uint32_t i = 0; i < m_v; ++i) m_pos[m_tour[i]] = i;
    m_length = 0.0;
    for (std::uint32_t i = 1; i < m_v - 1; ++i) m_length += D(m_tour[i - 1], m_tour[i]);
    m_cut = 0;
    for (std::uint32_t i = 1; i < m_v - 1; ++i) m_cut += Cut(m_tour[i - 1], m_tour[i]);
    m_queue.assign(m_v + 1, 0);
    m_queued.assign(m_v, 0);
    m_head = m_tail = 0;
    for (std::uint32_t v : path) Push(v);
    bool stopped = false;
    std::uint64_t steps = 0;
    m_reach = m_v;
    m_logging = false;
    const std::uint64_t kicks =
        m_v > 16
            ? std::min<std::uint64_t>({m_m, std::max<std::uint64_t>(kMinKicks, m_m / 4), kMaxKicks})
            : 0;
    const double from = m_built.From(), to = m_built.To();
    m_searchDone = from + (to - from) * (kSearchCost * m_m) /
                              (kSearchCost * m_m + kKickCost * static_cast<double>(kicks));
    m_expectedSteps = kSearchSteps * m_m;
    Search(steps, stopped);
    // Then kicks: a random local exchange of two short blocks, repaired by the same moves
    // within a short reach, kept only when the path came out shorter.
    m_reach = kKickReach;
    std::uint64_t random = 0x9E3779B97F4A7C15ull;
    for (std::uint64_t k = 0; k < kicks && !stopped; ++k) {
        m_kickDone = m_searchDone +
                     (to - m_searchDone) * static_cast<double>(k) / static_cast<double>(kicks);
        const double before = m_length;
        m_beforeKick = before, m_cutBeforeKick = m_cut;
        m_journal.clear();
        m_logging = true;
        if (Kick(random)) Search(steps, stopped);
        m_logging = false;
        if (m_length < before - kEpsilon) continue;
        for (auto step = m_journal.rbegin(); step != m_journal.rend(); ++step) {
            if (step->reverse)
                ReverseAt(step->start, step->a);
            else
                RotateAt(step->start, step->b, step->a);
        }
        m_length = before;
        while (m_head != m_tail)
            m_queued[m_queue[m_head]] = 0, m_head = (m_head + 1) % m_queue.size();
    }
    // The path starts at the origin and ends next to the free end.
    const bool forward = Prev(m_origin) == m_end;
    path.clear();
    for (std::uint32_t v = m_origin, s = 0; s + 1 < m_v; ++s) {
        path.push_back(v);
        v = forward ? Next(v) : Prev(v);
    }
    return !stopped;
}

void PathSearch::Search(std::uint64_t& steps, bool& stopped) {
    while (m_head != m_tail) {
        const std::uint32_t v = m_queue[m_head];
        m_head = m_head + 1 == m_queue.size() ? 0 : m_head + 1;
        m_queued[v] = 0;
        if (!TryTwoOpt(v) && !TryOrOpt(v)) TryThreeOpt(v);
        if (m_progress && ++steps % 256 == 0) {
            // Kicks count out of those planned; the search from the path given nears its part
            // ever more slowly as it runs longer than expected.
            const double from = m_built.From();
            const double done =
                m_logging
                    ? m_kickDone
                    : from + (m_searchDone - from) *
                                 (1.0 - std::exp(-static_cast<double>(steps) / m_expectedSteps));
            if (!m_built.Tell(KeptLength(), done)) {
                stopped = true;
                return;
            }
        }
    }
}

bool PathSearch::Kick(std::uint64_t& random) {
    auto next = [&](std::uint64_t bound) {  // splitmix64, the same on every machine
        random += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = random;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return (z ^ (z >> 31)) % bound;
    };
    const std::uint64_t start = next(m_v);
    const std::uint32_t a = 1 + static_cast<std::uint32_t>(next(kKickBlock));
    const std::uint32_t b = 1 + static_cast<std::uint32_t>(next(kKickBlock));
    if (a + b + 2 > m_v) return false;
    const std::uint32_t p = m_tour[start % m_v], s1 = m_tour[(start + 1) % m_v];
    const std::uint32_t e1 = m_tour[(start + a) % m_v], s2 = m_tour[(start + a + 1) % m_v];
    const std::uint32_t e2 = m_tour[(start + a + b) % m_v], n = m_tour[(start + a + b + 1) % m_v];
    if (Fixed(p, s1) || Fixed(e1, s2) || Fixed(e2, n)) return false;
    m_length += D(p, s2) + D(e2, s1) + D(e1, n) - D(p, s1) - D(e1, s2) - D(e2, n);
    RotateAt(start + 1, a, b);
    Push(p), Push(s1), Push(e1), Push(s2), Push(e2), Push(n);
    return true;
}

// The shortest open path from the origin through a handful of places, by dynamic programming
// over the subsets of places.
std::vector<std::uint32_t> ExactPath(const Places& places) {
    const std::uint32_t m = places.Count();
    auto d = [&](std::uint32_t a, std::uint32_t b) {
        const double dx = places.x[a] - places.x[b], dy = places.y[a] - places.y[b];
        return std::sqrt(dx * dx + dy * dy);
    };
    const std::uint32_t full = (1u << m) - 1;
    std::vector<double> best((full + 1) * static_cast<std::size_t>(m),
                             std::numeric_limits<double>::infinity());
    std::vector<std::uint8_t> from((full + 1) * static_cast<std::size_t>(m), 0);
    for (std::uint32_t v = 0; v < m; ++v) best[(1u << v) * m + v] = d(m, v);
    for (std::uint32_t set = 1; set <= full; ++set)
        for (std::uint32_t v = 0; v < m; ++v) {
            const double here = best[set * m + v];
            if (!(set & (1u << v)) || here == std::numeric_limits<double>::infinity()) continue;
            for (std::uint32_t u = 0; u < m; ++u) {
                if (set & (1u << u)) continue;
                const std::size_t at = (set | (1u << u)) * static_cast<std::size_t>(m) + u;
                const double there = here + d(v, u);
                if (there < best[at]) best[at] = there, from[at] = static_cast<std::uint8_t>(v);
            }
        }
    std::uint32_t last = 0;
    for (std::uint32_t v = 1; v < m; ++v)
        if (best[full * m + v] < best[full * m + last]) last = v;
    std::vector<std::uint32_t> path(m + 1);
    path[0] = m;
    for (std::uint32_t set = full, v = last, at = m; at > 0; --at) {
        path[at] = v;
        const std::uint32_t previous = from[set * m + v];
        set &= ~(1u << v);
        v = previous;
    }
    return path;
}

}  // namespace

std::int64_t PathLengthOf(const std::vector<CPoint>& points,
                          const std::vector<std::uint32_t>& order) {
    double px = 0.0, py = 0.0;
    std::int64_t sum = 0;
    for (std::uint32_t i : order) {
        const double dx = points[i].x - px, dy = points[i].y - py;
        sum += static_cast<std::int64_t>(std::sqrt(dx * dx + dy * dy));
        px = points[i].x;
        py = points[i].y;
    }
    return sum;
}

std::vector<std::uint32_t> OptimizePath(const std::vector<CPoint>& points,
                                        const std::vector<std::uint32_t>& given,
                                        const PathProgress& progress) {
    if (given.size() < 2) return given;
    // The shares of the work, by what each stage costs a place (a kick for the kicks), with a
    // little left for a second search should the first come out longer than the order kept.
    const double n = static_cast<double>(given.size());
    double passes = 0.0;  // of the merge of sorted runs
    for (double run = kConstructionReport; run < n; run *= 2) passes += 1.0;
    const double kicks = std::min({n, std::max<double>(kMinKicks, n / 4), double{kMaxKicks}});
    const double cost[] = {0.6 * n, 0.35 * n, 3.0 * n, 1.3 * n,
                           kSearchCost * n + kKickCost * kicks};
    const double total = (cost[0] + cost[1] + cost[2] + cost[3] + cost[4]) / (1.0 - kSecondShare);
    double share = 0.0;
    auto stage = [&](int i) { return share += cost[i] / total; };

    // The suboptimisation's order of the holes as given, and the shorter of the two: what a
    // stop keeps until the search has something better.
    const std::int64_t givenLength = PathLengthOf(points, given);
    ProgressReport report(progress, givenLength);
    std::vector<std::uint32_t> nearest;
    report.Begin(stage(0), n);
    {
        std::vector<CPoint> listed(given.size());
        for (std::size_t r = 0; r < given.size(); ++r) listed[r] = points[given[r]];
        nearest = NearestNeighbourOrder(listed, [&](std::size_t) { report(kConstructionReport); });
        for (std::uint32_t& i : nearest) i = given[i];
    }
    const std::int64_t nearestLength = PathLengthOf(points, nearest);
    const std::vector<std::uint32_t>& kept = nearestLength < givenLength ? nearest : given;
    const std::int64_t keptLength = std::min(nearestLength, givenLength);
    report.Keep(keptLength);
    Places places;
    report.Begin(stage(1), n * (2.0 + passes));
    if (report.Stopped() || !GroupPlaces(points, given, report, places)) return kept;
    const std::uint32_t m = places.Count();

    auto expand = [&](const std::vector<std::uint32_t>& path) {
        std::vector<std::uint32_t> order;
        order.reserve(given.size());
        for (std::uint32_t v : path)
            if (v < m)
                for (std::uint32_t k = places.start[v]; k < places.start[v + 1]; ++k)
                    order.push_back(places.members[k]);
        return order;
    };
    std::vector<std::uint32_t> order;
    if (m <= kExactLimit) {
        order = expand(ExactPath(places));
    } else {
        PathSearch search(places, progress, report);
        std::vector<std::uint32_t> path;
        report.Begin(stage(2), 0.0);  // the neighbour lists divide their stage themselves
        if (!search.BuildNeighbours()) return kept;
        // Edges about six a place, sorted, then matched.
        report.Begin(stage(3), n * (1.0 + 6.0 * (2.0 + passes)));
        if (!search.GreedyPath(path)) return kept;
        report.Begin(stage(4), 0.0);
        const bool finished = search.Improve(path);
        order = expand(path);
        if (finished && PathLengthOf(points, order) > keptLength) {
            report.Keep(std::min(keptLength, PathLengthOf(points, order)));
            report.Begin(1.0, 0.0);
            // The kept order was better than where the search went: improve that instead.
            std::vector<char> seen(m, 0);
            path.assign(1, m);
            for (std::uint32_t i : kept)
                if (!seen[places.placeOf[i]])
                    seen[places.placeOf[i]] = 1, path.push_back(places.placeOf[i]);
            search.Improve(path);
            const std::vector<std::uint32_t> second = expand(path);
            if (PathLengthOf(points, second) < PathLengthOf(points, order)) order = second;
        }
    }
    return PathLengthOf(points, order) <= keptLength ? order : kept;
}

}  // namespace tebo
