/*
 * Turns a board's holes and the chosen settings into G-code text and into an estimate of its
 * running time. Place finds the bounds of the holes and how mils become output units; Heights
 * rounds the Z settings and splits the depth into pecks. The text and the estimate both start from
 * these two, so they describe the same moves. Lengths stay whole units of 0.0001 until they are
 * printed or timed. WriteGcode does not test the coordinate limit itself, so GcodeCoordinatesFit
 * is to be asked first.
 */
#include "io/gcode_writer.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <vector>

#include "io/fixed_decimal.h"
#include "model/drill_set.h"
#include "model/pcb.h"

namespace tebo {

namespace {

constexpr std::size_t kMaxLine = 79;

// Where the holes go: mirrored about the board's middle, shifted to the origin, in units of
// 0.0001 of the programme's unit.
struct CPlacement {
    // False until a hole is met; the bounds below mean nothing before that.
    bool any = false;
    bool mirror = false;
    bool shift = false;
    // Output units in one mil: 0.0254 mm is 254, 0.001 inch is 10.
    std::int64_t scale = 254;
    std::int64_t minX = 0, maxX = 0, minY = 0, maxY = 0;

    // Mirroring maps the range minX to maxX onto itself, so minX is still the left edge when the
    // shift follows. With bounds 100 and 500, x = 200 mirrors to 400, shifts to 300 and becomes
    // 76200, printed as 7.6200 mm.
    std::int64_t X(std::int32_t x) const {
        std::int64_t v = mirror ? minX + maxX - x : x;
        if (shift) v -= minX;
        return v * scale;
    }
    std::int64_t Y(std::int32_t y) const { return (shift ? y - minY : y) * scale; }
};

// The bounds span the holes of all sets together, so mirroring and shifting keep the sets aligned
// with one another.
CPlacement Place(const CPcb& pcb, const CGcodeOptions& options) {
    CPlacement p;
    p.mirror = options.mirror;
    p.shift = options.shiftToOrigin;
    p.scale = options.inches ? 10 : 254;
    for (const CHoleSet* s : pcb)
        for (const CHole* h : *s) {
            // The first hole sets both ends of the bounds; starting from zero would stretch them
            // to include the point 0,0.
            if (!p.any) {
                p.minX = p.maxX = h->m_x;
                p.minY = p.maxY = h->m_y;
                p.any = true;
                continue;
            }
            p.minX = std::min<std::int64_t>(p.minX, h->m_x);
            p.maxX = std::max<std::int64_t>(p.maxX, h->m_x);
            p.minY = std::min<std::int64_t>(p.minY, h->m_y);
            p.maxY = std::max<std::int64_t>(p.maxY, h->m_y);
        }
    return p;
}

// The heights of one hole, in units of 0.0001: the levels each peck drills to, the last at
// the depth.
struct CHeights {
    std::int64_t safe = 0, depth = 0, change = 0;
    std::vector<std::int64_t> levels;
};

// Depth -1.8 with peck 0.5 gives the levels -5000, -10000, -15000 and -18000, the last peck being
// the shorter one. The list is never empty, which lets callers read levels[0] and take a size of 1
// as a single plunge.
CHeights Heights(const CGcodeOptions& options) {
    CHeights z;
    z.safe = GcodeTenThousandths(options.safeZ);
    z.depth = GcodeTenThousandths(options.depthZ);
    z.change = GcodeTenThousandths(options.changeZ);
    std::int64_t step = GcodeTenThousandths(options.peck);
    const std::int64_t down = -z.depth;
    // A zero peck or a depth not below zero leaves just the final level. The least step is rounded
    // up to keep the limit: for 18050 it is 181, giving 99 levels and the depth, where 180 would
    // give 101 in all.
    if (step > 0 && down > 0) {
        // A step finer than the most pecks a hole may take is widened to that count.
        step = std::max(step, (down + kGcodeMaxPecks - 1) / kGcodeMaxPecks);
        // The strict comparison keeps the full depth out of the loop, so a step that divides it
        // evenly does not list it twice.
        for (std::int64_t level = step; level < down; level += step) z.levels.push_back(-level);
    }
    z.levels.push_back(z.depth);
    return z;
}

void PutWord(std::string& out, char letter, std::int64_t v) {
    out += letter;
    PutFixed(out, v, 4);
}

void EndLine(std::string& out) {
    out += "\r\n";
}

// A comment of plain printable ASCII without parentheses, cut to the line length: its parts
// one after the other, a run of other bytes in them written as one '_'.
void PutComment(std::string& out, std::initializer_list<std::string_view> parts) {
    std::string line = "(";
    bool replaced = false;
    for (std::string_view part : parts)
        for (char c : part) {
            // Unsigned, so bytes above 0x7F do not turn negative where char is signed.
            const unsigned char u = static_cast<unsigned char>(c);
            // A parenthesis inside the text would end or upset the G-code comment.
            if (u < 0x20 || u > 0x7e || c == '(' || c == ')') {
                if (!replaced) line += '_';
                replaced = true;
                continue;
            }
            replaced = false;
            line += c;
        }
    // Leaves one character for the closing parenthesis, which must survive the cut.
    if (line.size() > kMaxLine - 1) line.resize(kMaxLine - 1);
    line += ')';
    out += line;
    EndLine(out);
}

// A drill diameter (tenths of a mil, -1 unknown) in the programme's units.
std::string DiameterText(int diameter, bool inches) {
    if (diameter < 0) return "neznamy";
    std::string s;
    if (inches) {
        PutFixed(s, diameter, 4);
        s += " in";
    } else {
        // A tenth of a mil is 0.00254 mm, hence five decimals: 400 gives "1.01600 mm".
        PutFixed(s, static_cast<std::int64_t>(diameter) * 254, 5);
        s += " mm";
    }
    return s;
}

const char* ControllerName(GcodeController c) {
    switch (c) {
        case GcodeController::LinuxCnc:
            return "LinuxCNC";
        case GcodeController::Mach:
            return "Mach3 / Mach4";
        case GcodeController::Grbl:
            break;
    }
    return "grbl";
}

}  // namespace

// Rounds to the nearest unit, so -1.8 becomes -18000. Values beyond the limit are clamped, since
// converting them to an integer would be undefined; the limit also leaves room to negate the
// result.
std::int64_t GcodeTenThousandths(double value) {
    const double scaled = std::round(value * 10000.0);
    constexpr double kLimit = 9.0e18;
    // The negated comparison is also true for NaN, which therefore ends at the lower limit.
    if (!(scaled > -kLimit)) return -static_cast<std::int64_t>(kLimit);
    if (!(scaled < kLimit)) return static_cast<std::int64_t>(kLimit);
    return static_cast<std::int64_t>(scaled);
}

std::string GcodeNumberText(double value) {
    std::string s;
    PutFixed(s, GcodeTenThousandths(value), 4);
    while (s.back() == '0') s.pop_back();
    // The zeros stop at the point, so "100.0000" becomes "100." and then "100", with its whole
    // part untouched.
    if (s.back() == '.') s.pop_back();
    return s;
}

// Mirroring may swap the two X ends, but the extremes still come from the bounds, so four values
// stand for the whole board. A board without holes fits.
bool GcodeCoordinatesFit(const CPcb& pcb, const CGcodeOptions& options) {
    const CPlacement p = Place(pcb, options);
    if (!p.any) return true;
    // The extreme coordinates are those of the bounds' corners.
    for (std::int64_t v :
         {p.X(static_cast<std::int32_t>(p.minX)), p.X(static_cast<std::int32_t>(p.maxX)),
          p.Y(static_cast<std::int32_t>(p.minY)), p.Y(static_cast<std::int32_t>(p.maxY))})
        if (v > kGcodeCoordinateLimit || v < -kGcodeCoordinateLimit) return false;
    return true;
}

std::string WriteGcode(const CPcb& pcb, const CDrillSet& drills, const CGcodeOptions& options,
                       std::string_view dataName) {
    const CPlacement place = Place(pcb, options);
    const CHeights z = Heights(options);
    const bool grbl = options.controller == GcodeController::Grbl;
    // The canned cycle where every controller makes the same moves with it: one plunge.
    const bool canned = !grbl && z.levels.size() == 1;
    const std::string feed = GcodeNumberText(options.feed);
    const std::string spindle = GcodeNumberText(options.spindle);
    const std::string dwell = GcodeNumberText(options.dwell);
    const char* unit = options.inches ? "in" : "mm";

    std::size_t holes = 0;
    for (const CHoleSet* s : pcb) holes += s->GetCount();
    std::string out;
    // Only a size guess to save reallocations; the string still grows if the text is longer.
    out.reserve(4096 + holes * (canned ? 26 : 30 + 36 * z.levels.size()));

    const std::string safe = GcodeNumberText(options.safeZ);
    const std::string depth = GcodeNumberText(options.depthZ);
    const std::string change = GcodeNumberText(options.changeZ);
    const std::string peck = GcodeNumberText(options.peck);
    // The Czech texts are written without accents because PutComment would replace accented
    // letters with underscores.
    PutComment(out, {"tebo: vrtaci program v G-kodu"});
    PutComment(out, {"data: ", dataName});
    PutComment(out, {"rizeni ", ControllerName(options.controller), ", jednotky ", unit});
    PutComment(out, {"Z bezpecna ", safe, ", hloubka ", depth, ", vymena nastroje ", change});
    PutComment(out, {"posuv ", feed, " ", unit, "/min, otacky ", spindle, " ot/min, krok ", peck,
                     ", prodleva ", dwell, " s"});
    PutComment(out, {"zrcadleni ", options.mirror ? "ano" : "ne", ", posun do 0,0 ",
                     options.shiftToOrigin ? "ano" : "ne"});
    for (const CHoleSet* s : pcb) {
        if (s->IsEmpty()) continue;
        const std::string tool = std::to_string(s->m_tool);
        const std::string count = std::to_string(s->GetCount());
        PutComment(out,
                   {"T", tool, " prumer ",
                    DiameterText(drills.FindDiameter(s->m_tool), options.inches), ", der ", count});
    }
    // The unit has to be in force before the first coordinate is read.
    out += options.inches ? "G20" : "G21";
    EndLine(out);
    // Absolute positions, feed per minute and the XY plane, so the programme does not depend on
    // modes left by an earlier one.
    out += "G90 G94 G17";
    EndLine(out);
    // The append runs before the call and returns the same string, so "G0 " lands ahead of the
    // word.
    PutWord(out += "G0 ", 'Z', z.safe);
    EndLine(out);

    for (const CHoleSet* s : pcb) {
        if (s->IsEmpty()) continue;
        // The spindle stops before the rise to the change height, and starts again only after the
        // change.
        out += "M5";
        EndLine(out);
        PutWord(out += "G0 ", 'Z', z.change);
        EndLine(out);
        const std::string tool = std::to_string(s->m_tool);
        const std::string diameter = DiameterText(drills.FindDiameter(s->m_tool), options.inches);
        PutComment(out,
                   {grbl ? "vymena: " : "MSG, Vymena: ", "nastroj T", tool, ", vrtak ", diameter});
        // grbl has no tool-change command, so M0 holds the programme until the operator resumes
        // it.
        if (grbl) {
            out += "M0";
        } else {
            out += 'T';
            out += tool;
            out += " M6";
        }
        EndLine(out);
        out += "M3 S";
        out += spindle;
        EndLine(out);
        // Gives the spindle time to come up to speed before the first plunge.
        out += "G4 P";
        out += dwell;
        EndLine(out);
        PutWord(out += "G0 ", 'Z', z.safe);
        EndLine(out);
        bool first = true;
        for (const CHole* h : *s) {
            const std::int64_t x = place.X(h->m_x);
            const std::int64_t y = place.Y(h->m_y);
            if (canned) {
                // The cycle and its Z, R and F are modal: the first hole of a set states them, and
                // later lines need only X and Y. G99 retracts to R, the safe height, for the
                // sideways moves.
                if (first) out += "G99 G81 ";
                PutWord(out, 'X', x);
                PutWord(out += ' ', 'Y', y);
                if (first) {
                    PutWord(out += ' ', 'Z', z.depth);
                    PutWord(out += ' ', 'R', z.safe);
                    (out += " F") += feed;
                }
                EndLine(out);
                first = false;
                continue;
            }
            PutWord(out += "G0 ", 'X', x);
            PutWord(out += ' ', 'Y', y);
            EndLine(out);
            // With levels -5000 and -10000 the second pass rises to the safe height, returns at
            // rapid speed to -5000 and feeds on to -10000.
            for (std::size_t i = 0; i < z.levels.size(); ++i) {
                if (i > 0) {
                    // Out to clear the chips, and straight back to the depth already drilled.
                    PutWord(out += "G0 ", 'Z', z.safe);
                    EndLine(out);
                    PutWord(out += "G0 ", 'Z', z.levels[i - 1]);
                    EndLine(out);
                }
                PutWord(out += "G1 ", 'Z', z.levels[i]);
                // The feed is modal too, so it is written once for each set.
                if (first) (out += " F") += feed;
                first = false;
                EndLine(out);
            }
            PutWord(out += "G0 ", 'Z', z.safe);
            EndLine(out);
        }
        if (canned) {
            // Ends the modal cycle before the next change or the end of the programme; the next
            // set states it anew.
            out += "G80";
            EndLine(out);
        }
    }
    out += "M5";
    EndLine(out);
    PutWord(out += "G0 ", 'Z', z.change);
    EndLine(out);
    out += "M30";
    EndLine(out);
    return out;
}

CGcodeEstimate EstimateGcode(const CPcb& pcb, const CGcodeOptions& options) {
    CGcodeEstimate estimate;
    const CPlacement place = Place(pcb, options);
    const CHeights z = Heights(options);
    // Lengths in units of 0.0001, speeds in those units per minute.
    const double rapid = static_cast<double>(GcodeTenThousandths(options.rapid));
    const double feed = static_cast<double>(GcodeTenThousandths(options.feed));
    const double dwell = static_cast<double>(GcodeTenThousandths(options.dwell)) / 10000.0;
    // Absolute, as the change height may lie on either side of the safe height.
    const double toChange = static_cast<double>(std::llabs(z.change - z.safe));

    // One hole's moves along Z: the plunges, the returns of the pecks, the retract.
    double zFed = static_cast<double>(z.safe - z.levels[0]);
    // Starts as the final retract alone; the loop adds a way out and a way back for each further
    // peck. Safe 2, depth -1.8 and peck 0.5 give 218000 rapid and 38000 fed, against 38000 of each
    // for one plunge.
    double zRapid = static_cast<double>(z.safe - z.depth);
    for (std::size_t i = 1; i < z.levels.size(); ++i) {
        zRapid += 2.0 * static_cast<double>(z.safe - z.levels[i - 1]);
        zFed += static_cast<double>(z.levels[i - 1] - z.levels[i]);
    }

    double sideways = 0;
    // Carried over from set to set, because the tool change moves only Z.
    double x = 0, y = 0;
    for (const CHoleSet* s : pcb) {
        if (s->IsEmpty()) continue;
        ++estimate.toolChanges;
        estimate.holes += s->GetCount();
        for (const CHole* h : *s) {
            const double nx = static_cast<double>(place.X(h->m_x));
            const double ny = static_cast<double>(place.Y(h->m_y));
            sideways += std::hypot(nx - x, ny - y);
            x = nx;
            y = ny;
        }
    }
    const double holes = static_cast<double>(estimate.holes);
    const double changes = static_cast<double>(estimate.toolChanges);
    // Down to the safe height at the start, up and down at each change, up at the end.
    const double rapidLength = sideways + holes * zRapid + (2.0 + 2.0 * changes) * toChange;
    // Lengths and speeds share the 0.0001 unit, so it cancels and leaves minutes.
    const double minutes = rapidLength / rapid + holes * zFed / feed;
    // The dwell is already in seconds and occurs once for each tool change, so it is added after
    // the conversion.
    estimate.seconds = minutes * 60.0 + changes * dwell;
    return estimate;
}

}  // namespace tebo
