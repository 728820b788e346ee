/*
 * Turns the bytes of a drill or rout file into points in whole mils, grouped by tool, with a table
 * of tool sizes, and stores such a result in the program's board. A read takes each line through a
 * split into comment and code; statements are handled whole, other code word by word, and the
 * holes that follow from it pass one common check of range and count. Position, units, tool and
 * routing state carry over from line to line, so lines must be taken in file order. The first
 * error stops the read and is the one kept. Once the lines are done, the size table, the extent
 * and the shift to the origin are worked out together, since they need all the holes.
 */
#include "io/excellon_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <unordered_map>
#include <unordered_set>

#include "model/drill_set.h"
#include "model/pcb.h"
#include "platform/format.h"

namespace tebo {

namespace {

// Compares the value, not the spelling, so G1 and G01 are the same code, while a number with a
// point or a minus sign matches none.
bool IsCode(const CExcellonNumber& n, unsigned code) {
    return !n.point && !n.negative && !n.tooLong && n.mantissa == code;
}

// Coordinates far beyond this many mils cannot be brought into the program's range.
constexpr double kFarLimit = 4.0e9;

// A place in mils, kept unrounded until Add, so that repeated steps and offsets do not pile up
// rounding errors.
struct CXY {
    double x = 0.0, y = 0.0;
};

// Serves a single read: Read once, then Take, which moves the board out. Between lines it holds
// the state of the machine the file drives.
class CExcellonReader {
  public:
    CExcellonReader(const CExcellonFormat& format, const CExcellonOptions& options)
        : m_format(format), m_options(options), m_metric(format.metric) {}

    void Read(std::string_view bytes) {
        CExcellonLines lines(bytes);
        std::string_view raw;
        std::string upper;
        int known = 0, unknown = 0;
        while (!m_ended && m_board.error.empty() && lines.Next(raw)) {
            m_line = lines.Number();
            const CExcellonLine line = SplitExcellonLine(raw, upper);
            // The comment goes first, and even from an unreadable line, because a tool size in it
            // may already be needed for the spacing of a slot in the code beside it.
            if (!line.comment.empty()) Comment(line.comment);
            if (line.code.empty()) continue;
            if (!line.readable) {
                if (unknown++ == 0) m_board.firstUnreadLine = m_line;
                continue;
            }
            ++known;
            Line(line.code);
        }
        m_board.unreadLines = unknown;
        if (!m_board.error.empty()) return;
        // A path still open at the end of the file is closed here; otherwise it would not be
        // counted, and a plunge without a move would lose its hole.
        EndPath();
        if (!m_board.error.empty()) return;
        // Having no holes does not depend on the number format, so the error is marked as one that
        // no other format would cure.
        if (m_board.sets.empty()) {
            m_board.anyFormat = true;
            m_board.error = unknown > known || !m_sawExcellon
                                ? "Soubor není ve formátu Excellon."
                                : "Soubor ve formátu Excellon neobsahuje žádné díry.";
            return;
        }
        Finish();
    }

    CExcellonBoard Take() { return std::move(m_board); }

  private:
    // Keeps the first message. The loops that make holes test the error text, so setting it also
    // stops them.
    void Fail(std::string text) {
        if (m_board.error.empty()) m_board.error = std::move(text);
    }

    // An error that no choice of number format could avoid.
    void FailAnyFormat(std::string text) {
        // The mark must be set before Fail, which fills the text this test looks at.
        if (m_board.error.empty()) m_board.anyFormat = true;
        Fail(std::move(text));
    }

    // Leaves anyFormat false, since other units or digit counts may bring the same numbers into
    // range.
    void FailRange() {
        Fail(Format("Díry souboru leží mimo rozsah souřadnic programu (0 až %d mil).",
                    static_cast<int>(kExcellonCoordinateLimit)));
    }

    void Comment(std::string_view line) {
        int tool = 0;
        double mils = 0.0;
        // The first usable comment for a tool stays; later ones for the same tool change nothing.
        if (ParseHolesizeComment(line, tool, mils) && std::isfinite(mils) && mils > 0.0)
            m_commentSizes.try_emplace(tool, mils);
    }

    void Units(bool metric) {
        // The first statement of the file means the units the format gives; later ones
        // switch relative to it.
        if (m_firstUnits < 0) m_firstUnits = metric ? 1 : 0;
        // With a metric format and a file that says INCH first, INCH is read as metric, and a
        // later METRIC as inches. The format given by the caller thus wins over the file's own
        // word.
        const bool first = (metric ? 1 : 0) == m_firstUnits;
        m_metric = first ? m_format.metric : !m_format.metric;
    }

    // Takes the statements that must match as a whole before the rest is read as words. The line
    // must not be empty, which Read ensures, because its first character is looked at.
    void Line(std::string_view line) {
        if (line == "M48") {
            m_header = true;
            m_sawExcellon = true;
            return;
        }
        if (line.front() == '%' || line == "M95") {
            m_header = false;
            m_sawExcellon = true;
            return;
        }
        if (line.starts_with("METRIC") || line.starts_with("INCH")) {
            Units(line.starts_with("METRIC"));
            m_sawExcellon = true;
            return;
        }
        if (line.starts_with("ICI")) {
            if (line.find("ON") != std::string_view::npos)
                FailAnyFormat(
                    Format("Soubor používá přírůstkové souřadnice (ICI,ON na řádku %d), "
                           "ty program nečte.",
                           m_line));
            return;
        }
        Words(line);
    }

    // Collects all words of the line first and acts on them afterwards in a fixed order: tool,
    // mode, tool down, coordinates, tool up, end. The place of a word in the line therefore mostly
    // does not matter; exceptions are units, which count for the numbers after them, a C, which
    // needs its T before it, and G85, which parts start from end.
    void Words(std::string_view line) {
        bool inTool = false, haveTool = false, zeroSet = false, slot = false;
        bool haveCoordinates = false, haveEnd = false, haveRepeat = false;
        bool down = false, up = false, end = false;
        bool haveX[2] = {false, false}, haveY[2] = {false, false};
        CXY values[2];
        // Negative means no size on this line; a written size of 0 is stored but later counts as
        // no usable size.
        double toolSize = -1.0;
        int tool = 0, motion = -1, drill = 0;
        std::uint64_t repeat = 0;
        bool haveA = false, haveI = false, haveJ = false;
        double a = 0.0, iOffset = 0.0, jOffset = 0.0;
        int words = 0;
        std::size_t i = 0;
        while (i < line.size()) {
            const char letter = line[i++];
            if (!IsExcellonLetter(letter)) continue;
            CExcellonNumber n;
            if (!ReadExcellonNumber(line, i, n)) continue;
            ++words;
            // These letters may stand between a tool and its size, so in T01F200S65C0.032 the C
            // still belongs to T01. Any other letter ends the tool's definition, and a C after it
            // is ignored.
            if (letter != 'C' && letter != 'F' && letter != 'S' && letter != 'B' && letter != 'H' &&
                letter != 'Z' && letter != 'T')
                inTool = false;
            switch (letter) {
                case 'T':
                    // The bound keeps the number well within an int for the cast below.
                    if (n.point || n.tooLong || n.mantissa > 100000000) {
                        FailAnyFormat(Format("Chybné číslo nástroje na řádku %d.", m_line));
                        return;
                    }
                    tool = static_cast<int>(n.mantissa) * (n.negative ? -1 : 1);
                    haveTool = inTool = true;
                    break;
                case 'C':
                    // The size is converted with the units in force at this word, so a later
                    // change of units leaves it as it is.
                    if (inTool && !n.negative && !n.tooLong) toolSize = m_format.Mils(n, m_metric);
                    break;
                case 'G':
                    if (IsCode(n, 0) || IsCode(n, 1) || IsCode(n, 2) || IsCode(n, 3))
                        motion = static_cast<int>(n.mantissa);
                    else if (IsCode(n, 5) || IsCode(n, 81))
                        drill = 1;
                    else if (IsCode(n, 85))
                        slot = true;
                    else if (IsCode(n, 93))
                        zeroSet = true;
                    else if (IsCode(n, 91)) {
                        FailAnyFormat(
                            Format("Soubor používá přírůstkové souřadnice (G91 na řádku %d), "
                                   "ty program nečte.",
                                   m_line));
                        return;
                    }
                    break;
                case 'M':
                    // Only noted here, so that coordinates on the same line still give their hole
                    // before the read ends.
                    if (IsCode(n, 30) || IsCode(n, 0))
                        end = true;
                    else if (IsCode(n, 15))
                        down = true;
                    else if (IsCode(n, 16) || IsCode(n, 17))
                        up = true;
                    else if (IsCode(n, 71) || IsCode(n, 72))
                        Units(n.mantissa == 71);
                    else if (IsCode(n, 48))
                        m_header = true;
                    break;
                case 'X':
                case 'Y': {
                    if (n.tooLong) {
                        FailRange();
                        return;
                    }
                    // Coordinates before G85 are the start of the slot, those after it the end.
                    const int part = slot ? 1 : 0;
                    const double v = m_format.Mils(n, m_metric);
                    if (letter == 'X') {
                        values[part].x = v;
                        haveX[part] = true;
                    } else {
                        values[part].y = v;
                        haveY[part] = true;
                    }
                    (slot ? haveEnd : haveCoordinates) = true;
                    break;
                }
                case 'R':
                    if (!n.point && !n.negative) {
                        // A count too long to hold becomes the largest one; the repeat loop then
                        // runs until the limit on holes stops it with an error.
                        repeat = n.tooLong ? std::numeric_limits<std::uint64_t>::max() : n.mantissa;
                        haveRepeat = true;
                    }
                    break;
                case 'A':
                    a = m_format.Mils(n, m_metric);
                    haveA = true;
                    break;
                case 'I':
                    iOffset = m_format.Mils(n, m_metric);
                    haveI = true;
                    break;
                case 'J':
                    jOffset = m_format.Mils(n, m_metric);
                    haveJ = true;
                    break;
                default:
                    break;
            }
        }
        // A file without a header is still taken as Excellon once it selects a tool, gives
        // coordinates or sets a mode.
        m_sawExcellon = m_sawExcellon || haveTool || haveCoordinates || motion >= 0 || drill;

        // A header that neither % nor M95 ends is over at the select of a tool it defined, or
        // at the first coordinates.
        if (m_header &&
            (haveCoordinates || haveEnd || (haveTool && words == 1 && m_sizes.contains(tool))))
            m_header = false;
        if (haveTool) {
            if (toolSize >= 0.0) {
                // A later definition replaces the earlier one, and the drill table shows the last.
                // Slot rows already made keep the spacing of the size known at that time.
                m_sizes.insert_or_assign(tool, toolSize);
                Mention(tool);
            }
            if (m_header) return;  // a definition only
            // The path must end before the tool changes, because a plunge without a move adds its
            // hole to the current tool's set.
            EndPath();
            m_tool = tool;
        }
        if (m_header) return;
        if (drill) {
            EndPath();
            m_rout = false;
        }
        // The mode stays in force on the following lines until another motion code or a G05 or G81
        // replaces it.
        if (motion >= 0) {
            m_rout = true;
            m_motion = motion;
        }
        if (down) StartPath();

        // Moves the zero point for later coordinates, only on the axes written; the current
        // position stays and no hole is made.
        if (zeroSet) {
            if (haveX[0]) m_offset.x = values[0].x;
            if (haveY[0]) m_offset.y = values[0].y;
        } else if (haveRepeat) {
            // R n with the step: n more hits, each one step from the last.
            const double dx = haveX[0] ? values[0].x : 0.0;
            const double dy = haveY[0] ? values[0].y : 0.0;
            // From X 1000 mils, R3 with a step of 100 gives holes at 1100, 1200 and 1300. The
            // offset is not added, as the position already contains it. The test of the error ends
            // a huge count early.
            for (std::uint64_t k = 0; k < repeat && m_board.error.empty(); ++k) {
                m_position.x += dx;
                m_position.y += dy;
                Hit(m_position);
            }
        } else if (haveCoordinates || haveEnd) {
            // An axis not written keeps its last value, which already includes the offset; only
            // written values get it added.
            CXY start = m_position;
            if (haveX[0]) start.x = values[0].x + m_offset.x;
            if (haveY[0]) start.y = values[0].y + m_offset.y;
            if (slot) {
                // An axis missing after G85 is taken from the start, so X1000Y2000G85X3000 is a
                // slot along X at Y2000.
                CXY stop = start;
                if (haveX[1]) stop.x = values[1].x + m_offset.x;
                if (haveY[1]) stop.y = values[1].y + m_offset.y;
                ++m_board.slotCount;
                Row(start, stop, true);
                m_position = stop;
            } else if (m_rout) {
                if (m_down) {
                    // A rapid move with the tool down makes no holes on its way: it closes the
                    // path and opens a new one at the target.
                    if (m_motion == 0) {
                        EndPath();
                        m_position = start;
                        StartPath();
                    } else if (m_motion == 1) {
                        Segment(start);
                    } else {
                        Arc(start, m_motion == 2, haveA, a, haveI || haveJ, iOffset, jOffset);
                    }
                }
                // Set only after the move, since Segment and Arc take their start from the old
                // position.
                m_position = start;
            } else {
                m_position = start;
                Hit(start);
            }
        }
        if (up) EndPath();
        if (end) {
            EndPath();
            m_ended = true;
        }
    }

    // Gives tool its place in the drill table at its first definition or use.
    void Mention(int tool) {
        // The set of tools seen keeps each tool once in the order list, however often it is
        // defined or used.
        if (m_mentioned.insert(tool).second) m_order.push_back(tool);
    }

    // The tool's diameter in tenths of a mil from its definition or else from a comment, or
    // -1 when the file gives it no usable size.
    int Diameter(int tool) const {
        double size = -1.0;
        if (auto it = m_sizes.find(tool); it != m_sizes.end() && it->second > 0.0)
            size = it->second;
        else if (auto c = m_commentSizes.find(tool); c != m_commentSizes.end())
            size = c->second;
        // A tool of 32 mils gives 320. The upper bound keeps the result within an int.
        if (size > 0.0 && size * 10.0 < 2147483647.0)
            return static_cast<int>(std::llround(size * 10.0));
        return -1;
    }

    // The set of the current tool, made at its first hole.
    CExcellonToolHoles& CurrentSet() {
        // Runs of holes with one tool skip the map. The start value of m_lastSet lies beyond any
        // index, so the first hole fails this test.
        if (m_lastSet < m_board.sets.size() && m_board.sets[m_lastSet].tool == m_tool)
            return m_board.sets[m_lastSet];
        // The size of the list before the push is the index the new set will get. Indexes are kept
        // rather than pointers because the list may move its sets as it grows.
        auto [it, added] = m_setIndex.try_emplace(m_tool, m_board.sets.size());
        if (added) {
            Mention(m_tool);
            CExcellonToolHoles set;
            set.tool = m_tool;
            m_board.sets.push_back(std::move(set));
        }
        m_lastSet = it->second;
        return m_board.sets[it->second];
    }

    void Add(CXY p) {
        // Written with negations so that a value that is not a number fails too. The check must
        // come before llround, whose result is undefined for values it cannot hold.
        if (!(std::fabs(p.x) <= kFarLimit) || !(std::fabs(p.y) <= kFarLimit)) {
            FailRange();
            return;
        }
        // Counts every point of the file, from hits, repeats and slots alike; exactly maxHoles are
        // accepted and the next one fails.
        if (++m_points > m_options.maxHoles) {
            TooManyHoles();
            return;
        }
        CurrentSet().holes.push_back({std::llround(p.x), std::llround(p.y)});
    }

    void TooManyHoles() {
        Fail(Format("Soubor obsahuje více než %lld děr.",
                    static_cast<long long>(m_options.maxHoles)));
    }

    // Counts drill hits only; slots and paths call Add directly and are counted in slotCount.
    void Hit(CXY p) {
        ++m_board.holes;
        Add(p);
    }

    // Half the current tool's diameter in mils: the largest spacing of a slot's holes.
    double Step() const {
        // Looks for the size as Diameter does, the definition before the comment, but falls back
        // to the assumed diameter so that there is always a step. A 32 mil tool gives 16; the
        // floor of 0.5 keeps tiny tools from dividing by almost nothing.
        double size = -1.0;
        if (auto it = m_sizes.find(m_tool); it != m_sizes.end()) size = it->second;
        if (size <= 0.0)
            if (auto it = m_commentSizes.find(m_tool); it != m_commentSizes.end())
                size = it->second;
        if (!(size > 0.0)) size = m_options.undefinedDiameter;
        return std::max(size / 2.0, 0.5);
    }

    // The count of steps that cover length, or -1 (after the message) when it is too many.
    std::int64_t Steps(double length) {
        // A length of 100 with a step of 16 gives 6.25, so 7 steps. The small amount taken off
        // keeps a length that is a whole multiple, but for rounding, from gaining a step.
        const double steps = std::ceil(length / Step() - 1e-9);
        // The negated test also catches infinity and values that are not numbers before the cast
        // to an integer.
        if (!(steps <= static_cast<double>(m_options.maxHoles))) {
            TooManyHoles();
            return -1;
        }
        return std::max<std::int64_t>(static_cast<std::int64_t>(steps), 0);
    }

    // Holes from a to b; a itself only when withStart.
    void Row(CXY a, CXY b, bool withStart) {
        // Points that coincide give zero steps: the loop, and with it the division by n, is
        // skipped, and only the start may be added.
        const std::int64_t n = Steps(std::hypot(b.x - a.x, b.y - a.y));
        if (n < 0) return;
        if (withStart) Add(a);
        for (std::int64_t k = 1; k <= n && m_board.error.empty(); ++k) {
            const double t = static_cast<double>(k) / static_cast<double>(n);
            // The last hole is b itself, not a computed point, so the row ends exactly where the
            // next one begins.
            Add(k == n ? b : CXY{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        }
    }

    void StartPath() {
        // A second tool down within an open path is ignored, so the start and the count of moves
        // stay.
        if (m_down) return;
        m_down = true;
        m_segments = 0;
        m_pathStart = m_position;
    }

    void EndPath() {
        if (!m_down) return;
        m_down = false;
        // The whole path counts as one slot, however many moves it has.
        ++m_board.slotCount;
        if (m_segments == 0) Add(m_pathStart);  // a plunge without a move
    }

    // Only the first move of a path adds its start; later ones begin at a hole the previous move
    // has made.
    void Segment(CXY to) { Row(m_position, to, m_segments++ == 0); }

    void Arc(CXY to, bool clockwise, bool haveRadius, double radius, bool haveCentre, double i,
             double j) {
        const CXY from = m_position;
        CXY centre;
        double r = 0.0;
        if (haveCentre) {
            centre = {from.x + i, from.y + j};
            r = std::hypot(i, j);
        } else if (haveRadius) {
            r = std::fabs(radius);
            const double dx = to.x - from.x, dy = to.y - from.y;
            const double d = std::hypot(dx, dy);
            // With start and end at one point a radius alone gives no direction for the centre, so
            // no arc can be built.
            if (d == 0.0 || !std::isfinite(d)) {
                Segment(to);
                return;
            }
            // The distance of the centre from the middle of the chord: radius 50 and chord 60 give
            // 40. A radius shorter than half the chord is raised to that half, which makes a half
            // circle.
            const double h = r > d / 2.0 ? std::sqrt(r * r - d * d / 4.0) : 0.0;
            r = std::max(r, d / 2.0);
            // The shorter arc: its centre lies left of the chord when going counter-clockwise.
            const double side = clockwise ? -1.0 : 1.0;
            // From (0,0) to (60,0) with radius 50, the centre is (30,40) counter-clockwise and
            // (30,-40) clockwise.
            centre = {from.x + dx / 2.0 - side * h * dy / d, from.y + dy / 2.0 + side * h * dx / d};
        } else {
            Segment(to);
            return;
        }
        const double a0 = std::atan2(from.y - centre.y, from.x - centre.x);
        const double a1 = std::atan2(to.y - centre.y, to.x - centre.x);
        constexpr double kTurn = 2.0 * std::numbers::pi;
        // Measured in the direction of travel, then brought to zero or more by whole turns, so
        // that the length below is not negative.
        double sweep = clockwise ? a0 - a1 : a1 - a0;
        while (sweep < 0.0) sweep += kTurn;
        // Start and end in the same direction from a given centre mean one full turn rather than
        // no move.
        if (sweep < 1e-12 && haveCentre) sweep = kTurn;  // a full circle
        if (!std::isfinite(r) || !std::isfinite(sweep)) {
            FailRange();
            return;
        }
        // Steps are measured along the arc: radius 50 over half a turn is about 157 mils, which a
        // step of 16 covers in 10.
        const std::int64_t n = Steps(r * sweep);
        if (n < 0) return;
        if (m_segments++ == 0) Add(from);
        for (std::int64_t k = 1; k <= n && m_board.error.empty(); ++k) {
            const double angle = a0 + (clockwise ? -1.0 : 1.0) * sweep * static_cast<double>(k) /
                                          static_cast<double>(n);
            // The arc ends at the written target itself, even if rounding puts that slightly off
            // the circle.
            Add(k == n ? to : CXY{centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)});
        }
    }

    void Finish() {
        bool any = false;
        // A tool without a usable size gets no row in the table, though its holes stay in their
        // set.
        for (int tool : m_order)
            if (const int diameter = Diameter(tool); diameter >= 0)
                m_board.drills.push_back({tool, diameter});
        for (const CExcellonToolHoles& set : m_board.sets) {
            for (const CExcellonPoint& p : set.holes) {
                // The extent starts from the first hole; starting from zero would stretch it to
                // the origin.
                if (!any) {
                    m_board.minX = m_board.maxX = p.x;
                    m_board.minY = m_board.maxY = p.y;
                    any = true;
                }
                m_board.minX = std::min(m_board.minX, p.x);
                m_board.maxX = std::max(m_board.maxX, p.x);
                m_board.minY = std::min(m_board.minY, p.y);
                m_board.maxY = std::max(m_board.maxY, p.y);
            }
        }
        // Holes from -250 to 4000 get a shift of 250 and end at 4250. A board far from the origin
        // is moved back towards it in the same way.
        if (m_options.shiftToOrigin) {
            m_board.shiftX = -m_board.minX;
            m_board.shiftY = -m_board.minY;
        }
        // The range is checked on the shifted extent before any hole is changed;
        // StoreExcellonBoard relies on it when it narrows the coordinates.
        if (m_board.minX + m_board.shiftX < 0 || m_board.minY + m_board.shiftY < 0 ||
            m_board.maxX + m_board.shiftX > kExcellonCoordinateLimit ||
            m_board.maxY + m_board.shiftY > kExcellonCoordinateLimit) {
            FailRange();
            return;
        }
        if (m_board.shiftX || m_board.shiftY)
            for (CExcellonToolHoles& set : m_board.sets)
                for (CExcellonPoint& p : set.holes) {
                    p.x += m_board.shiftX;
                    p.y += m_board.shiftY;
                }
    }

    // Never changed during the read, as Units switches relative to it; the units in force are in
    // m_metric.
    const CExcellonFormat m_format;
    const CExcellonOptions m_options;
    CExcellonBoard m_board;
    bool m_metric;
    // -1 until a units statement is met, then 1 for metric or 0 for inches as the file wrote it.
    int m_firstUnits = -1;
    int m_line = 0;
    bool m_header = false, m_ended = false, m_sawExcellon = false;
    // m_rout tells routing from drilling; m_down is true while a path is open.
    bool m_rout = false, m_down = false;
    int m_motion = 0;
    int m_tool = 0;
    // The first counts the moves of the open path, the second all points added during the read.
    std::int64_t m_segments = 0, m_points = 0;
    CXY m_position, m_offset, m_pathStart;
    std::unordered_map<int, double> m_sizes, m_commentSizes;  // mils
    std::unordered_map<int, std::size_t> m_setIndex;
    std::vector<int> m_order;  // the tools in the order of their first definition or use
    std::unordered_set<int> m_mentioned;
    std::size_t m_lastSet = static_cast<std::size_t>(-1);  // the set the last hole went into
};

}  // namespace

// Counts every stored point, slot rows included, so it can exceed the field holes, which counts
// only drill hits.
std::int64_t CExcellonBoard::BoardHoles() const {
    std::int64_t count = 0;
    for (const CExcellonToolHoles& set : sets) count += static_cast<std::int64_t>(set.holes.size());
    return count;
}

namespace {
// A point of a read, with the room its list keeps for more as it grows.
constexpr std::uint64_t kReadPointBytes = 2 * sizeof(CExcellonPoint) + 8;
}  // namespace

std::uint64_t ExcellonReadNeed(std::string_view bytes) {
    // Lines end in LF, CR LF or CR alone.
    std::uint64_t feeds = 0, returns = 0;
    for (const char c : bytes) {
        feeds += c == '\n';
        returns += c == '\r';
    }
    // CR LF raises both counts, so the larger one counts each such line once; the extra one stands
    // for a last line without an end. A thousand CR LF lines give 1001 points.
    return (std::max(feeds, returns) + 1) * kReadPointBytes;
}

std::uint64_t ExcellonBoardBytes(const CExcellonBoard& board) {
    // Capacity rather than size, because room reserved by the lists takes memory too.
    std::uint64_t bytes = board.drills.capacity() * sizeof(CExcellonDrill);
    for (const CExcellonToolHoles& set : board.sets)
        bytes += sizeof(set) + set.holes.capacity() * sizeof(CExcellonPoint);
    return bytes;
}

CExcellonBoard ReadExcellon(std::string_view bytes, const CExcellonFormat& format,
                            const CExcellonOptions& options) {
    CExcellonReader reader(format, options);
    reader.Read(bytes);
    CExcellonBoard board = reader.Take();
    // A failed read gives no partial holes or table; the message and the line numbers stay for the
    // caller to report.
    if (!board.Ok()) {
        board.sets.clear();
        board.drills.clear();
    }
    return board;
}

// Expects a board from a successful read: the narrowing to 32 bits loses nothing because such
// coordinates lie between 0 and 100000. The new sets, holes and drills are handed to the lists and
// not freed here.
void StoreExcellonBoard(const CExcellonBoard& board, CPcb& pcb, CDrillSet& drills) {
    for (const CExcellonToolHoles& set : board.sets) {
        auto* s = new CHoleSet(set.tool);
        for (const CExcellonPoint& p : set.holes)
            s->AddTail(new CHole(static_cast<std::int32_t>(p.x), static_cast<std::int32_t>(p.y)));
        pcb.AddTail(s);
    }
    for (const CExcellonDrill& d : board.drills) drills.AddTail(new CDrill(d.tool, d.diameter));
    // Comes last, when all the holes are in place, so that the bounds take them in.
    pcb.UpdateBounds();
}

}  // namespace tebo
