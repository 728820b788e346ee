// Every real Excellon file of the shared folder, read under the format the detection
// proposes: the holes, slots and tools the folder's README lists, the extent the file means.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

#include "io/excellon_format.h"
#include "io/excellon_reader.h"
#include "support/shared_data.h"

namespace tebo {
namespace {

// Returns an empty string when the file cannot be opened, so callers have to check for that.
// Binary mode hands over the line ends exactly as they are stored.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One row of the README's table.
struct Listed {
    // Kept as the README's text: units is compared with "metric", zeros is judged by its first
    // word, and format is either "decimal" or a pair such as "2:4".
    std::string units, zeros, format;
    int toolsUsed = 0;
    long long holes = 0, slots = 0;
};

// Maps each file name to its row. A name listed twice keeps the later row, which would also lower
// the row count checked by the test.
std::map<std::string, Listed> ReadListing(const std::filesystem::path& folder) {
    std::map<std::string, Listed> rows;
    std::ifstream in(folder / "README.md");
    // Captures the name in backticks, units, zeros, format, the two numbers of the tools column,
    // holes and slots, as groups 1 to 8. The third column is skipped, and anything after the slots
    // is accepted. The header, the separator and ordinary text fail the match because a row must
    // start with a number.
    const std::regex row(
        R"(^\| \d+ \| `([^`]+)` \|[^|]*\| (\w+) \| ([^|]+?) \| ([^|]+?) \| (\d+)/(\d+) \| (\d+) \| (\d+).*)");
    std::string line;
    // Holds iterators into line, not copies, so the groups must be used before the next getline
    // changes that string.
    std::smatch m;
    // Group 5 is left out on purpose of the match: a tools column of "3/5" gives toolsUsed = 5,
    // the number after the slash.
    while (std::getline(in, line))
        if (std::regex_match(line, m, row))
            rows[m[1]] = {m[2], m[3], m[4], std::stoi(m[6]), std::stoll(m[7]), std::stoll(m[8])};
    return rows;
}

struct FileCase {
    const char* file;
    long long minX, maxX, minY, maxY;  // mils, as the file places its holes
    friend void PrintTo(const FileCase& c, std::ostream* os) { *os << c.file; }
};

class RealExcellonFile : public ::testing::TestWithParam<FileCase> {};

TEST_P(RealExcellonFile, ReadsUnderTheProposedFormatAsTheFileMeans) {
    const FileCase& c = GetParam();
    const std::filesystem::path folder = test::SharedFolder("excellon");
    // Without the shared folder the test is skipped, not failed, so a machine that lacks the files
    // still gets a clean run.
    if (folder.empty()) GTEST_SKIP() << test::MissingShared("excellon");
    const auto listing = ReadListing(folder);
    // There is one row for each of the 48 cases below. Adding a file takes a README row, a case
    // with its extents and a new count here; a changed table layout shows up as a wrong count
    // instead of missing names.
    ASSERT_EQ(listing.size(), 48u) << "README table not understood";
    ASSERT_TRUE(listing.count(c.file)) << c.file;
    const Listed& want = listing.at(c.file);
    const std::string bytes = ReadFile(folder / "files" / c.file);
    ASSERT_FALSE(bytes.empty());

    // The proposed format, not the README's, is used for the reads below, so a wrong proposal also
    // shows in the holes and extents.
    const CExcellonDetection detected = DetectExcellonFormat(bytes);
    const CExcellonFormat& f = detected.format;
    EXPECT_EQ(f.metric, want.units == "metric");
    // When the numbers carry decimal points, the digit counts and the omitted zeros do not affect
    // their value, so only the decimal flag is checked in that case.
    if (want.format != "decimal") {
        EXPECT_FALSE(detected.decimal);
        EXPECT_EQ(std::to_string(f.integerDigits) + ":" + std::to_string(f.decimalDigits),
                  want.format);
        // The README names the zeros that are left out: "leading" means 125 stands for 000125,
        // with the digits aligned to the right.
        if (want.zeros.starts_with("leading")) {
            EXPECT_TRUE(f.leadingOmitted);
        }
        if (want.zeros.starts_with("trailing")) {
            EXPECT_FALSE(f.leadingOmitted);
        }
        // With no zeros left out, the numbers have full width and both alignments give the same
        // value, so leadingOmitted is not checked.
        if (want.zeros.starts_with("none")) {
            EXPECT_TRUE(detected.fixedWidth);
        }
    } else {
        EXPECT_TRUE(detected.decimal);
    }

    CExcellonOptions options;
    // First read keeps the coordinates of the file, which makes the outcome depend on the sign of
    // its smallest x and y.
    options.shiftToOrigin = false;
    const CExcellonBoard board = ReadExcellon(bytes, f, options);
    if (c.minX >= 0 && c.minY >= 0) {
        ASSERT_TRUE(board.Ok()) << board.error;
    } else {
        // Unshifted, holes below 0 lie outside the program's range.
        EXPECT_FALSE(board.Ok());
    }
    // With the shift, the same file must be read whatever the signs, so the detailed checks are
    // all made on this result.
    options.shiftToOrigin = true;
    const CExcellonBoard shifted = ReadExcellon(bytes, f, options);
    ASSERT_TRUE(shifted.Ok()) << shifted.error;
    EXPECT_EQ(shifted.holes, want.holes);
    EXPECT_EQ(shifted.slotCount, want.slots);
    // A tool has a set only if it makes holes, so the sets are compared with the tools used and
    // not with the tools defined.
    EXPECT_EQ(static_cast<int>(shifted.sets.size()), want.toolsUsed);
    // The extents stay in the file's coordinates even after the shift; only the holes themselves
    // are moved.
    EXPECT_EQ(shifted.minX, c.minX);
    EXPECT_EQ(shifted.maxX, c.maxX);
    EXPECT_EQ(shifted.minY, c.minY);
    EXPECT_EQ(shifted.maxY, c.maxY);
    // The shift is added to a file coordinate. A smallest x of -354 gives 354, and one of 2201
    // gives -2201, so a board far from the origin is moved down to 0 as well.
    EXPECT_EQ(shifted.shiftX, -c.minX);
    EXPECT_EQ(shifted.shiftY, -c.minY);
    // Counts the stored points, while shifted.holes counts only drill hits; the two differ as soon
    // as a slot is broken up into a row of holes.
    long long holes = 0;
    for (const CExcellonToolHoles& set : shifted.sets) {
        EXPECT_FALSE(set.holes.empty());
        for (const CExcellonPoint& p : set.holes) {
            // After the shift the range starts at 0 and ends at the width or height: an x extent
            // of -354 to 3189 allows 0 to 3543.
            EXPECT_TRUE(p.x >= 0 && p.x <= c.maxX - c.minX && p.y >= 0 && p.y <= c.maxY - c.minY);
            ++holes;
        }
    }
    // Slots add rows of holes; without slots every hole is a hit.
    if (want.slots == 0) {
        EXPECT_EQ(holes, want.holes);
    }
    // A slot stores at least one point, so a strictly larger total proves that at least one of
    // them was really broken up into several holes.
    if (want.slots > 0) {
        EXPECT_GT(holes, want.holes + want.slots);
    }
    // Moving the board must not change the number of points, so the unshifted read has to agree
    // with the count taken from the shifted one.
    if (board.Ok()) {
        EXPECT_EQ(board.BoardHoles(), holes);
    }
}

// Extents worked out from each file under the README's format, independently of the reader.
INSTANTIATE_TEST_SUITE_P(
    Files, RealExcellonFile,
    ::testing::Values(
        FileCase{"allegro17.2_noheader_inch_2.4_repeat_ncdrill-1-4.drl", 0, 3353, -18, 1946},
        FileCase{"allegro_noheader_inch_3.5_repeat_minnowmax_ncdrill.drl", 50, 7850, -200, 3100},
        FileCase{"allegro_noheader_inch_3.5_route_minnowmax_ncroute.rou", 50, 2076, 311, 2582},
        FileCase{"altium_inch_lz_2.4_pic18f14k50.txt", 2201, 3441, 2795, 3246},
        FileCase{"altium_metric_lz_4.4_limesdr-roundholes.txt", 2, 7481, 276, 4378},
        FileCase{"altium_metric_lz_4.4_routedslots_limesdr-slotholes.txt", 7044, 7292, 3732, 3971},
        FileCase{"diptrace_inch_signed_keyboard.drl", 485, 2344, 544, 3394},
        FileCase{"diptrace_metric_0000.00_signed_panel.drl", 506, 2978, 437, 1669},
        FileCase{"eagle9.0_metric_tz_000.000_drills.xln", 350, 2300, 50, 750},
        FileCase{"eagle_inch_tz_2.4_arduino-uno.drd", 945, 3492, 1070, 2970},
        FileCase{"eagle_noformat_inch_mixtape.txt", 280, 3858, 164, 1568},
        FileCase{"easyeda6.4_inch_lz_2.4_gerber_drill_pth.drl", -354, 3189, 0, 2756},
        FileCase{"easyeda6.5_metric_lz_3.3_g85_pj320-pth.drl", 49, 325, -460, -110},
        FileCase{"freepcb_inch_00.0000_crlf_usbpic.drl", 159, 1389, 79, 2185},
        FileCase{"geda-pcb_inch_controller.plated-drill.cnc", 100, 6500, 200, 2600},
        FileCase{"gerberpanelizer-fritzing_metric_000.000_combined.txt", 127, 3750, 137, 3790},
        FileCase{"gerbvtest_inch_tz_repeat.exc", 0, 3500, -750, 1750},
        FileCase{"gerbvtest_metric_nounits_trailingsupp.exc", 4875, 7795, 2576, 6220},
        FileCase{"kicad10.0_metric_routedslots_hectrrs36-PTH.drl", 3472, 7040, -5780, -2109},
        FileCase{"kicad2013_inch_keepzeros_2.4_clockblock.drl", 105, 4025, 675, 3525},
        FileCase{"kicad2013_metric_minimal_mchck.drl", 1600, 2900, -2305, -1695},
        FileCase{"kicad4.0-minimal_inch_leadsupp_g85_r60-std.drl", 1400, 12106, -5319, -1863},
        FileCase{"kicad4.0_inch_decimal_chibi2024.drl", 1968, 5709, -4753, -1800},
        FileCase{"kicad4.0_metric_g85slots_macrolover.drl", 1462, 4494, -4142, -1409},
        FileCase{"kicad5.0_inch_decimal_dualsense-PTH.drl", 5500, 6580, -4295, -2250},
        FileCase{"kicad5.1_inch_routedslots_huskey60-PTH.drl", 1039, 12121, -4610, -966},
        FileCase{"kicad5.99_metric_decimal_flashpads-PTH.drl", 873, 3810, -2659, -928},
        FileCase{"kicad6.0_inch_picofx-PTH.drl", 3330, 7910, -4940, -2417},
        FileCase{"kicad6.0_metric_scan2000-PTH.drl", 1209, 7700, -4360, -2100},
        FileCase{"kicad7.0_inch_smallwave-PTH.drl", 763, 9348, -3803, -1005},
        FileCase{"kicad7.0_metric_corax54-NPTH.drl", 1830, 6687, -5872, -2144},
        FileCase{"kicad8.0_inch_wingman-PTH.drl", 2265, 11824, -6837, -3439},
        FileCase{"kicad9.0_metric_daryl-PTH.drl", 2806, 11316, -4863, -1708},
        FileCase{"librepcb0.1.2_metric_arcslots_test_project-PTH.drl", -46, 3483, 1241, 1811},
        FileCase{"orcad-pcbeditor_metric_arena.drl", -4424, 4369, -4483, 4350},
        FileCase{"orcad_noheader_inch_feeds_thruhole.tap", 225, 1000, 220, 600},
        FileCase{"pads_noheader_inch_trailingsupp_drill.drl", 1095, 3663, 1056, 4990},
        FileCase{"pcad_metric_tz_3.3_zxinet.drl", 772, 5493, 15868, 17909},
        FileCase{"pcb-rnd_inch_power-art.xln", 1590, 4240, 5540, 9210},
        FileCase{"protel_inch_lz_2.3_se_sg_if_v2.txt", 35, 3990, 112, 4017},
        FileCase{"proteus_metric_tz_signed_yawdamper.drl", 157, 3386, 79, 1811},
        FileCase{"target3001_metric_decimal_irnasiotbank.drill", 35, 2530, 125, 2804},
        FileCase{"unknown-ekf_inch_m72_drill20.exc", 1829, 7089, 1162, 4352},
        FileCase{"upverter_metric_m71tz_decimal_design_export.drl", -2717, -1338, -691, 1395},
        FileCase{"veribest_metric_nounits_leadsupp_nollezappare.ncd", 213, 3773, 147, 2894},
        FileCase{"xpedition_inch_2.4_trailing_turbot_thruholeplated.ncd", 50, 3850, 62, 2860},
        FileCase{"xpedition_metric_3.3_leading_lasmo_thruholeplated.ncd", 69, 4742, 118, 2680},
        FileCase{"xpedition_metric_3.3_routed_lasmo_contourplated.ncd", 2231, 4754, 258, 2534}),
    [](const ::testing::TestParamInfo<FileCase>& info) {
        // GoogleTest allows only letters, digits and underscores here, and the names must be
        // unique: two files that differ only in punctuation would collide.
        std::string name = info.param.file;
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // can hold.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

}  // namespace
}  // namespace tebo
