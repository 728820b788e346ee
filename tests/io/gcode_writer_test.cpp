// The G-code programme: its exact text for one small board, and for every controller, unit,
// placement and peck step the moves that LinuxCNC's own interpreter makes of it, compared with
// the board's holes; grbl's files hold only what grbl 1.1 accepts. The estimate is checked
// against a programme timed by hand.
#include "io/gcode_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/drill_set.h"
#include "model/model_test_util.h"
#include "model/pcb.h"
#include "support/gcode_machine.h"
#include "support/grbl_codes.h"
#include "support/rs274.h"

namespace tebo {
namespace {

using test::AddSets;

// A board of three sets, one of them empty, with negative coordinates and a hole drilled
// twice at the same place by two tools.
void Board(CPcb& pcb) {
    AddSets(pcb, {{3, {{1500, 200}, {-2500, 300}, {2000, -100}, {1500, 200}}},
                  {5, {}},
                  {1, {{1800, 800}, {1500, 200}}}});
}

void Drills(CDrillSet& drills) {
    drills.AddTail(new CDrill(3, 315));
    drills.AddTail(new CDrill(1, 394));
}

TEST(GcodeWriter, WritesTheProgrammeForGrblInMillimetres) {
    CPcb pcb;
    AddSets(pcb, {{2, {{1000, 37}, {-5, 0}}}, {7, {}}, {1, {{0, 2}}}});
    CDrillSet drills;
    drills.AddTail(new CDrill(2, 315));
    CGcodeOptions o;
    o.dwell = 1.5;
    const std::string header = "(tebo: vrtaci program v G-kodu)\r\n";
    EXPECT_EQ(WriteGcode(pcb, drills, o, "deska (1).drl"),
              header +
                  "(data: deska _1_.drl)\r\n"
                  "(rizeni grbl, jednotky mm)\r\n"
                  "(Z bezpecna 2, hloubka -1.8, vymena nastroje 30)\r\n"
                  "(posuv 100 mm/min, otacky 10000 ot/min, krok 0, prodleva 1.5 s)\r\n"
                  "(zrcadleni ne, posun do 0,0 ne)\r\n"
                  "(T2 prumer 0.80010 mm, der 2)\r\n"
                  "(T1 prumer neznamy, der 1)\r\n"
                  "G21\r\nG90 G94 G17\r\nG0 Z2.0000\r\n"
                  "M5\r\nG0 Z30.0000\r\n(vymena: nastroj T2, vrtak 0.80010 mm)\r\nM0\r\n"
                  "M3 S10000\r\nG4 P1.5\r\nG0 Z2.0000\r\n"
                  "G0 X25.4000 Y0.9398\r\nG1 Z-1.8000 F100\r\nG0 Z2.0000\r\n"
                  "G0 X-0.1270 Y0.0000\r\nG1 Z-1.8000\r\nG0 Z2.0000\r\n"
                  "M5\r\nG0 Z30.0000\r\n(vymena: nastroj T1, vrtak neznamy)\r\nM0\r\n"
                  "M3 S10000\r\nG4 P1.5\r\nG0 Z2.0000\r\n"
                  "G0 X0.0000 Y0.0508\r\nG1 Z-1.8000 F100\r\nG0 Z2.0000\r\n"
                  "M5\r\nG0 Z30.0000\r\nM30\r\n");
}

TEST(GcodeWriter, UsesTheDrillingCycleWhereTheControllerHasOne) {
    CPcb pcb;
    AddSets(pcb, {{4, {{1000, 37}, {3, 4}}}});
    CDrillSet drills;
    drills.AddTail(new CDrill(4, 1000));
    CGcodeOptions o;
    o.controller = GcodeController::Mach;
    o.inches = true;
    o.safeZ = 0.08;
    o.depthZ = -0.07;
    o.changeZ = 1.2;
    o.feed = 4;
    const std::string programme = WriteGcode(pcb, drills, o, "a.drl");
    const std::string body =
        "G20\r\nG90 G94 G17\r\nG0 Z0.0800\r\n"
        "M5\r\nG0 Z1.2000\r\n(MSG, Vymena: nastroj T4, vrtak 0.1000 in)\r\nT4 M6\r\n"
        "M3 S10000\r\nG4 P1\r\nG0 Z0.0800\r\n"
        "G99 G81 X1.0000 Y0.0370 Z-0.0700 R0.0800 F4\r\nX0.0030 Y0.0040\r\nG80\r\n"
        "M5\r\nG0 Z1.2000\r\nM30\r\n";
    ASSERT_GE(programme.size(), body.size());
    EXPECT_EQ(programme.substr(programme.size() - body.size()), body);
    EXPECT_NE(programme.find("(T4 prumer 0.1000 in, der 2)\r\n"), std::string::npos);
}

TEST(GcodeWriter, KeepsEveryLineOfAnOddDataNameShortAndPlain) {
    CPcb pcb;
    AddSets(pcb, {{1, {{1, 2}}}});
    CDrillSet drills;
    const std::string name = "deska \xc4\x8d\xc3\xad(slo)" + std::string(200, 'x') + ".drl";
    const std::string programme = WriteGcode(pcb, drills, CGcodeOptions{}, name);
    EXPECT_NE(programme.find("(data: deska _slo_xxx"), std::string::npos);
    EXPECT_EQ(test::GrblFaults(programme), std::vector<std::string>{});
}

class GcodeMachine : public ::testing::Test {
  protected:
    void SetUp() override {
        if (test::Rs274Path().empty()) GTEST_SKIP() << test::MissingRs274();
        m_dir =
            std::filesystem::temp_directory_path() / ("tebo-gcode-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }

    // Writes the programme, runs it through rs274 and checks what the machine did.
    void Check(const CPcb& pcb, const CDrillSet& drills, const CGcodeOptions& o,
               const std::string& what) {
        SCOPED_TRACE(what);
        const std::string programme = WriteGcode(pcb, drills, o, "deska.drl");
        const std::string file = (m_dir / "deska.nc").string();
        std::ofstream(file, std::ios::binary) << programme;
        const test::CMachineRun run = test::RunRs274(file, o.safeZ);
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output.find("rror"), std::string::npos) << run.output;
        EXPECT_TRUE(run.ended);
        EXPECT_EQ(run.units, o.inches ? "in" : "mm");
        EXPECT_EQ(run.faults, std::vector<std::string>{});
        EXPECT_EQ(test::Describe(run.holes), test::Describe(test::ExpectedHoles(pcb, o)));
        // The estimate is the time of the moves the machine made: the machine starts at the
        // board's surface, the estimate at the tool-change height.
        const double start = (o.changeZ - o.safeZ) - o.safeZ;
        const double machine =
            ((run.rapidLength + start) / o.rapid + run.fedLength / o.feed) * 60 + run.dwellSeconds;
        EXPECT_NEAR(EstimateGcode(pcb, o).seconds, machine, machine * 1e-9);
        if (o.controller == GcodeController::Grbl) {
            EXPECT_EQ(test::GrblFaults(programme), std::vector<std::string>{});
            EXPECT_EQ(run.messages, std::vector<std::string>{});
        } else {
            EXPECT_EQ(run.messages, (std::vector<std::string>{
                                        o.inches ? " Vymena: nastroj T3, vrtak 0.0315 in"
                                                 : " Vymena: nastroj T3, vrtak 0.80010 mm",
                                        o.inches ? " Vymena: nastroj T1, vrtak 0.0394 in"
                                                 : " Vymena: nastroj T1, vrtak 1.00076 mm"}));
            // Only the grbl form may stop the programme.
            EXPECT_EQ(run.output.find("PROGRAM_STOP"), std::string::npos);
        }
        // Each line fits grbl's buffer whatever the controller; every byte is plain ASCII.
        for (char c : programme) ASSERT_TRUE(c == '\r' || c == '\n' || (c >= 0x20 && c <= 0x7e));
    }

    std::filesystem::path m_dir;
};

TEST_F(GcodeMachine, DrillsEveryHoleOnceAtItsPlaceForEachControllerUnitAndPlacement) {
    CPcb pcb;
    Board(pcb);
    CDrillSet drills;
    Drills(drills);
    for (GcodeController c :
         {GcodeController::Grbl, GcodeController::LinuxCnc, GcodeController::Mach})
        for (bool inches : {false, true})
            for (int placement = 0; placement < 4; ++placement) {
                CGcodeOptions o;
                o.controller = c;
                o.inches = inches;
                o.mirror = placement & 1;
                o.shiftToOrigin = placement & 2;
                if (inches) {
                    o.safeZ = 0.0787;
                    o.depthZ = -0.0709;
                    o.changeZ = 1.1811;
                    o.feed = 3.937;
                }
                Check(pcb, drills, o,
                      "controller " + std::to_string(static_cast<int>(c)) + " inches " +
                          std::to_string(inches) + " placement " + std::to_string(placement));
            }
}

TEST_F(GcodeMachine, PecksDownToTheDepthReturningOnlyIntoTheHoleDrilled) {
    CPcb pcb;
    Board(pcb);
    CDrillSet drills;
    Drills(drills);
    struct Case {
        double depth, peck;
    } cases[] = {{-1.8, 0.5}, {-1.8, 0.6}, {-1.8, 1.7999}, {-2, 0.02}};
    for (GcodeController c : {GcodeController::Grbl, GcodeController::LinuxCnc})
        for (const Case& k : cases) {
            CGcodeOptions o;
            o.controller = c;
            o.depthZ = k.depth;
            o.peck = k.peck;
            const std::string programme = WriteGcode(pcb, drills, o, "deska.drl");
            // Each hole is entered once per peck: the plunges from the safe height.
            const std::size_t pecks = static_cast<std::size_t>(std::ceil(-k.depth / k.peck - 1e-9));
            std::size_t plunges = 0;
            for (std::size_t at = programme.find("G1 Z"); at != std::string::npos;
                 at = programme.find("G1 Z", at + 1))
                ++plunges;
            EXPECT_EQ(plunges, pecks * 6) << k.peck;
            EXPECT_EQ(programme.find("G81"), std::string::npos);
            Check(pcb, drills, o, "peck " + std::to_string(k.peck));
        }
}

TEST(GcodeWriter, TellsWhetherTheCoordinatesFitEightDigits) {
    struct Case {
        std::int32_t low, high;
        bool inches, mirror, shift, fits;
    } cases[] = {
        {-393700, 393700, false, false, false, true},  // 9999.9980 mm
        {0, 393701, false, false, false, false},       // 10000.0054 mm
        {-393701, 0, false, false, false, false},
        {0, 393701, false, false, true, false},
        {100000000, 100393700, false, false, true, true},  // shifted to 0 .. 9999.998 mm
        {100000000, 100393700, false, true, true, true},
        {0, 9999999, true, false, false, true},  // 9999.999 in
        {0, 10000000, true, false, false, false},
        {-2147483647, 2147483647, true, true, false, false},
    };
    for (const Case& k : cases) {
        CPcb pcb;
        AddSets(pcb, {{1, {{k.low, 0}, {k.high, 5}}}});
        CGcodeOptions o;
        o.inches = k.inches;
        o.mirror = k.mirror;
        o.shiftToOrigin = k.shift;
        EXPECT_EQ(GcodeCoordinatesFit(pcb, o), k.fits) << k.low << " " << k.high;
    }
}

// Two sets in inches: T1 at (3, 4) and (3, 0) inches, T2 at the origin; rapid 1 in/s, feed
// 0.1 in/s, safe 0.1, depth -0.1, change 1, dwell 2 s. By hand: down to the safe height 0.9 s;
// each change 0.9 + 2 + 0.9 s; sideways 5 + 4 + 3 s; each hole 0.2 in fed (2 s) and 0.2 in
// back (0.2 s); up at the end 0.9 s: 28 s in all. Pecking 0.06 deep adds to each hole
// 0.16 in out and 0.16 in back in (0.32 s): 28.96 s.
TEST(GcodeEstimate, TimesTheProgrammeAsItMoves) {
    CPcb pcb;
    AddSets(pcb, {{1, {{3000, 4000}, {3000, 0}}}, {4, {}}, {2, {{0, 0}}}});
    CGcodeOptions o;
    o.inches = true;
    o.rapid = 60;
    o.feed = 6;
    o.safeZ = 0.1;
    o.depthZ = -0.1;
    o.changeZ = 1;
    o.dwell = 2;
    CGcodeEstimate e = EstimateGcode(pcb, o);
    EXPECT_NEAR(e.seconds, 28.0, 1e-9);
    EXPECT_EQ(e.holes, 3u);
    EXPECT_EQ(e.toolChanges, 2);
    o.peck = 0.06;
    EXPECT_NEAR(EstimateGcode(pcb, o).seconds, 28.96, 1e-9);
    o.peck = 0;
    // Mirrored about x = 1.5 in: T1 at (0, 4) and (0, 0), T2 at (3, 0): 4 + 4 + 3 in sideways.
    o.mirror = true;
    EXPECT_NEAR(EstimateGcode(pcb, o).seconds, 28.0 - 12 + 11, 1e-9);

    // The same board one inch up and right: from the origin to (4, 5) is sqrt(41) in; shifted
    // to the origin it is the first board again.
    CPcb moved;
    AddSets(moved, {{1, {{4000, 5000}, {4000, 1000}}}, {2, {{1000, 1000}}}});
    o.mirror = false;
    EXPECT_NEAR(EstimateGcode(moved, o).seconds, 28.0 - 12 + std::sqrt(41.0) + 4 + 3, 1e-9);
    o.shiftToOrigin = true;
    EXPECT_NEAR(EstimateGcode(moved, o).seconds, 28.0, 1e-9);
}

}  // namespace
}  // namespace tebo
