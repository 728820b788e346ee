/*
 * Carries the board and the drill table through a flat snapshot to text and back:
 * TakeRecoverySnapshot and WriteRecovery on the way out, ReadRecovery and RestoreRecovery on the
 * way in. The holes of all sets lie in one vector, and each set's count says how many of the next
 * ones are its own, so the order of both vectors matters. WriteRecovery and ReadRecovery must
 * agree on every word, blank and field order. The paths and the modified flags travel in the file,
 * but taking and restoring leave them alone.
 */
#include "io/recovery_file.h"

#include <charconv>
#include <limits>

#include "model/drill_set.h"
#include "model/pcb.h"

namespace tebo {

namespace {

constexpr std::string_view kHeader = "tebo recovery 1\n";
// The last line; a file cut short fails for lack of it.
constexpr std::string_view kEnd = "end\n";

class CWriter {
  public:
    explicit CWriter(std::string& out) : m_out(out) {}
    template <class T>
    CWriter& Int(T v) {
        // Room for any 64-bit integer, which takes at most 20 characters with its sign.
        char digits[24];
        auto [end, ec] = std::to_chars(digits, digits + sizeof digits, v);
        (void)ec;
        m_out.append(digits, end);
        return *this;
    }
    CWriter& Text(std::string_view text) {
        m_out.append(text);
        return *this;
    }
    // A text of any bytes: its length, a blank, the bytes.
    CWriter& Counted(std::string_view text) {
        // With the length in front, a path may hold blanks or line breaks without escaping: "a
        // b.drl" is written as "7 a b.drl".
        Int(text.size()).Text(" ").Text(text);
        return *this;
    }

  private:
    std::string& m_out;
};

// Reads forward through the bytes. After the first failure m_ok stays false and every later step
// fails without moving, so callers may chain steps and ask Ok once at the end.
class CReader {
  public:
    explicit CReader(std::string_view bytes)
        : m_p(bytes.data()), m_end(bytes.data() + bytes.size()) {}
    bool Ok() const { return m_ok; }
    bool AtEnd() const { return m_p == m_end; }

    bool Literal(std::string_view text) {
        if (!m_ok || static_cast<std::size_t>(m_end - m_p) < text.size() ||
            std::string_view(m_p, text.size()) != text)
            return m_ok = false;
        m_p += text.size();
        return true;
    }
    template <class T>
    bool Int(T& v, T least = std::numeric_limits<T>::min(),
             T most = std::numeric_limits<T>::max()) {
        if (!m_ok) return false;
        auto [next, ec] = std::from_chars(m_p, m_end, v);
        // from_chars accepts no leading blank or plus sign and reports a number too large for T,
        // so flags of 70000 fail in 16 bits instead of wrapping.
        if (ec != std::errc() || next == m_p || v < least || v > most) return m_ok = false;
        m_p = next;
        return true;
    }
    bool Counted(std::string& text) {
        std::size_t n = 0;
        // The length is compared with the bytes left before anything is copied.
        if (!Int(n) || !Literal(" ") || static_cast<std::size_t>(m_end - m_p) < n)
            return m_ok = false;
        text.assign(m_p, n);
        m_p += n;
        return true;
    }

  private:
    const char* m_p;
    const char* m_end;
    bool m_ok = true;
};

}  // namespace

CRecoverySnapshot TakeRecoverySnapshot(const CPcb& pcb, const CDrillSet& drills) {
    CRecoverySnapshot s;
    s.minX = pcb.m_minX;
    s.minY = pcb.m_minY;
    s.maxX = pcb.m_maxX;
    s.maxY = pcb.m_maxY;
    std::size_t holes = 0;
    // Counted beforehand so that the vector of holes is allocated once.
    for (const CHoleSet* set : pcb) holes += set->GetCount();
    s.sets.reserve(pcb.GetCount());
    s.holes.reserve(holes);
    for (const CHoleSet* set : pcb) {
        // Filled by position, so the values must keep the order of the fields in Set.
        s.sets.push_back({set->m_tool, set->m_color, set->m_visible, set->m_radius, set->m_minX,
                          set->m_minY, set->m_maxX, set->m_maxY, set->GetCount()});
        for (const CHole* h : *set) s.holes.push_back({h->m_x, h->m_y, h->m_flags});
    }
    s.drills.reserve(drills.GetCount());
    for (const CDrill* d : drills) s.drills.push_back({d->m_tool, d->m_diameter});
    return s;
}

std::string WriteRecovery(const CRecoverySnapshot& s) {
    std::string out;
    out.reserve(128 + s.dataPath.size() + s.drillPath.size() + s.sets.size() * 80 +
                s.holes.size() * 24 + s.drills.size() * 16);
    CWriter w(out);
    w.Text(kHeader);
    w.Text("data ").Counted(s.dataPath).Text("\n");
    w.Text("drills ").Counted(s.drillPath).Text("\n");
    w.Text("modified ").Int(s.dataModified).Text(" ").Int(s.drillsModified).Text("\n");
    w.Text("table ").Int(s.drills.size()).Text("\n");
    for (const auto& d : s.drills) w.Int(d.tool).Text(" ").Int(d.diameter).Text("\n");
    w.Text("board ").Int(s.minX).Text(" ").Int(s.minY).Text(" ").Int(s.maxX).Text(" ");
    w.Int(s.maxY).Text(" ").Int(s.sets.size()).Text("\n");
    std::size_t next = 0;
    for (const auto& set : s.sets) {
        w.Text("set ").Int(set.tool).Text(" ").Int(set.color).Text(" ").Int(set.visible);
        w.Text(" ").Int(set.radius).Text(" ").Int(set.minX).Text(" ").Int(set.minY).Text(" ");
        w.Int(set.maxX).Text(" ").Int(set.maxY).Text(" ").Int(set.holes).Text("\n");
        // next runs on from set to set and is never reset; the sets' counts must not add up to
        // more than s.holes contains.
        for (std::size_t i = 0; i < set.holes; ++i, ++next) {
            const auto& h = s.holes[next];
            w.Int(h.x).Text(" ").Int(h.y).Text(" ").Int(h.flags).Text("\n");
        }
    }
    w.Text(kEnd);
    return out;
}

bool ReadRecovery(std::string_view bytes, CRecoverySnapshot& out) {
    // Everything is read into a local snapshot, so a refused file leaves out as it was.
    CRecoverySnapshot s;
    CReader r(bytes);
    r.Literal(kHeader);
    r.Literal("data ") && r.Counted(s.dataPath) && r.Literal("\n");
    r.Literal("drills ") && r.Counted(s.drillPath) && r.Literal("\n");
    r.Literal("modified ") && r.Int(s.dataModified, 0, 1) && r.Literal(" ") &&
        r.Int(s.drillsModified, 0, 1) && r.Literal("\n");
    std::size_t drills = 0;
    r.Literal("table ") && r.Int(drills) && r.Literal("\n");
    // Every count is checked against the bytes left, so a damaged count allocates nothing.
    if (!r.Ok() || drills > bytes.size() / 4) return false;
    s.drills.resize(drills);
    for (auto& d : s.drills)
        r.Int(d.tool) && r.Literal(" ") && r.Int(d.diameter) && r.Literal("\n");
    std::size_t sets = 0;
    r.Literal("board ") && r.Int(s.minX) && r.Literal(" ") && r.Int(s.minY) && r.Literal(" ") &&
        r.Int(s.maxX) && r.Literal(" ") && r.Int(s.maxY) && r.Literal(" ") && r.Int(sets) &&
        r.Literal("\n");
    // A set line takes at least 22 bytes: the word and its blank, nine numbers, eight blanks and
    // the line break.
    if (!r.Ok() || sets > bytes.size() / 20) return false;
    s.sets.resize(sets);
    std::size_t total = 0;
    for (auto& set : s.sets) {
        r.Literal("set ") && r.Int(set.tool) && r.Literal(" ") && r.Int(set.color) &&
            r.Literal(" ") && r.Int(set.visible) && r.Literal(" ") && r.Int(set.radius) &&
            r.Literal(" ") && r.Int(set.minX) && r.Literal(" ") && r.Int(set.minY) &&
            r.Literal(" ") && r.Int(set.maxX) && r.Literal(" ") && r.Int(set.maxY) &&
            r.Literal(" ") && r.Int(set.holes) && r.Literal("\n");
        // The shortest hole line is 6 bytes. total never exceeds the quotient, so the subtraction
        // cannot wrap: 600 bytes allow 100 holes, and after a set of 70 the next may claim at most
        // 30.
        if (!r.Ok() || set.holes > bytes.size() / 6 - total) return false;
        total += set.holes;
        for (std::size_t i = 0; i < set.holes && r.Ok(); ++i) {
            CRecoverySnapshot::Hole h;
            r.Int(h.x) && r.Literal(" ") && r.Int(h.y) && r.Literal(" ") && r.Int(h.flags) &&
                r.Literal("\n");
            s.holes.push_back(h);
        }
    }
    r.Literal(kEnd);
    // Bytes after the end line also make the file invalid.
    if (!r.Ok() || !r.AtEnd()) return false;
    out = std::move(s);
    return true;
}

// Expects set counts that match the holes, as ReadRecovery ensures. Existing sets and drills stay,
// while the board's bounds are overwritten with the stored ones, not computed anew.
void RestoreRecovery(const CRecoverySnapshot& s, CPcb& pcb, CDrillSet& drills) {
    std::size_t next = 0;
    for (const auto& set : s.sets) {
        auto* hs = new CHoleSet(set.tool);
        hs->m_color = set.color;
        hs->m_visible = set.visible;
        hs->m_radius = set.radius;
        hs->m_minX = set.minX;
        hs->m_minY = set.minY;
        hs->m_maxX = set.maxX;
        hs->m_maxY = set.maxY;
        pcb.AddTail(hs);
        for (std::size_t i = 0; i < set.holes; ++i, ++next) {
            const auto& h = s.holes[next];
            hs->AddTail(new CHole(h.x, h.y, h.flags));
        }
    }
    pcb.m_minX = s.minX;
    pcb.m_minY = s.minY;
    pcb.m_maxX = s.maxX;
    pcb.m_maxY = s.maxY;
    // CDrillSet's own AddTail, which also enters the drill in the index.
    for (const auto& d : s.drills) drills.AddTail(new CDrill(d.tool, d.diameter));
}

}  // namespace tebo
