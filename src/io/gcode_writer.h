// The writer of G-code drilling programmes for grbl, LinuxCNC and Mach3 / Mach4: every set
// that holds a hole, in board order, its holes in drilling order, each set after a tool change
// (spindle stop, the tool-change height, the change, spindle start and dwell, the safe
// height). Coordinates are exact: a mil is 0.0254 mm or 0.001 inch, written with four
// decimals; every other number is taken to four decimals. The file is plain ASCII with CR LF
// line ends, no line longer than 79 characters (grbl's line buffer).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tebo {

class CDrillSet;
class CPcb;

enum class GcodeController { Grbl, LinuxCnc, Mach };

// The programme's settings. Heights, depths and steps are in the programme's units
// (millimetres, or inches), feeds in those units per minute, the spindle speed in turns per
// minute, the dwell in seconds. The writer and the estimate take every value to four
// decimals first.
struct CGcodeOptions {
    GcodeController controller = GcodeController::Grbl;
    bool inches = false;
    double safeZ = 2;      // above the board: sideways moves happen here
    double depthZ = -1.8;  // the bottom of every hole
    double changeZ = 30;   // the tool-change height
    double feed = 100;     // the plunge feed
    double spindle = 10000;
    double peck = 0;  // the depth of one peck; 0 drills each hole in one plunge
    double dwell = 1;
    double rapid = 1000;         // the rapid speed, for the estimate only
    bool mirror = false;         // x := minX + maxX - x, for drilling from the back side
    bool shiftToOrigin = false;  // the lower-left corner of the board to 0,0
};

// Holes with at most this many pecks each: a finer step is refused.
constexpr int kGcodeMaxPecks = 100;
// The largest magnitude of a coordinate, in units of 0.0001 of the programme's unit: eight
// digits, the most grbl reads exactly.
constexpr std::int64_t kGcodeCoordinateLimit = 99999999;

// A value taken to four decimals, in units of 0.0001.
std::int64_t GcodeTenThousandths(double value);

// A value taken to four decimals, without the trailing zeros of its decimals: "100", "-1.8",
// "0.0787".
std::string GcodeNumberText(double value);

// Whether every coordinate, placed as the options ask, fits the programme's number format.
bool GcodeCoordinatesFit(const CPcb& pcb, const CGcodeOptions& options);

// The programme. dataName is the data file's name, for the header.
std::string WriteGcode(const CPcb& pcb, const CDrillSet& drills, const CGcodeOptions& options,
                       std::string_view dataName);

// What the programme drills and how long it takes: rapid moves on straight lines at the rapid
// speed, plunges at the feed, retracts at the rapid speed, the dwells and the moves to and
// from the tool-change height; the machine starts at X0 Y0 at the tool-change height. The
// time the operator takes to change a tool is not known and is not counted.
struct CGcodeEstimate {
    double seconds = 0;
    std::size_t holes = 0;
    int toolChanges = 0;
};
CGcodeEstimate EstimateGcode(const CPcb& pcb, const CGcodeOptions& options);

}  // namespace tebo
