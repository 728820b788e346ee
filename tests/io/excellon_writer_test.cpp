/*
 * These tests pin the exact text that WriteExcellon makes from a board and a drill table, in
 * millimetres and in inches, and then prove that the text can be read back. The first three
 * compare whole outputs byte for byte, so a change in number width, tool order or line ends shows
 * up there. The round trip sends the written bytes through DetectExcellonFormat, ReadExcellon and
 * StoreExcellonBoard, in that order, because the reader needs the detected format. It then
 * compares boards and tables as text.
 */
#include "io/excellon_writer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "io/excellon_format.h"
#include "io/excellon_reader.h"
#include "model/drill_set.h"
#include "model/model_test_util.h"
#include "model/pcb.h"
#include "platform/format.h"

namespace tebo {
namespace {

using test::AddSets;
using test::Describe;

TEST(ExcellonWriter, WritesTheHeaderAndDecimalNumbers) {
    CPcb pcb;
    // Tool 2 has two sets, so it gets one header entry but two blocks in the body. The empty set
    // of tool 3, which the table lacks too, leaves no trace in either place.
    AddSets(pcb, {{2, {{0, 0}, {1000, 37}}}, {1, {{99999, 100000}}}, {3, {}}, {2, {{5, 6}}}});
    CDrillSet drills;
    drills.AddTail(new CDrill(1, 315));  // 0.8 mm
    drills.AddTail(new CDrill(2, 1));
    // Coordinates count mils and diameters tenths of a mil: 37 becomes 37 × 0.0254 = 0.9398 and
    // 315 becomes 315 × 0.00254 = 0.80010.
    EXPECT_EQ(WriteExcellon(pcb, drills, true, 50),
              "M48\r\nMETRIC,TZ\r\nT1C0.80010\r\nT2C0.00254\r\n%\r\nG90\r\nG05\r\n"
              "T2\r\nX0.0000Y0.0000\r\nX25.4000Y0.9398\r\n"
              "T1\r\nX2539.9746Y2540.0000\r\n"
              "T2\r\nX0.1270Y0.1524\r\nM30\r\n");
    EXPECT_EQ(WriteExcellon(pcb, drills, false, 50),
              "M48\r\nINCH,TZ\r\nT1C0.0315\r\nT2C0.0001\r\n%\r\nG90\r\nG05\r\n"
              "T2\r\nX0.000Y0.000\r\nX1.000Y0.037\r\n"
              "T1\r\nX99.999Y100.000\r\n"
              "T2\r\nX0.005Y0.006\r\nM30\r\n");
}

TEST(ExcellonWriter, GivesAToolWithoutASizeTheAssumedOne) {
    CPcb pcb;
    AddSets(pcb, {{7, {{1, 2}}}});
    CDrillSet drills;
    // The last argument is in mils, unlike the tenths of a mil of CDrill, so 50 gives 0.0500 inch
    // where a drill of 50 would give 0.0050.
    EXPECT_EQ(WriteExcellon(pcb, drills, false, 50),
              "M48\r\nINCH,TZ\r\nT7C0.0500\r\n%\r\nG90\r\nG05\r\nT7\r\nX0.001Y0.002\r\nM30\r\n");
}

// The header holds the whole drill table in its order, unused drills too, each tool once with
// its first drill's size; a tool of a set that the table lacks follows with the assumed size.
TEST(ExcellonWriter, WritesEveryDrillOfTheTableInItsOrder) {
    CPcb pcb;
    // Tool 8 has a hole but no drill, so it is added after the table; tool 6 has neither and is
    // left out.
    AddSets(pcb, {{1, {{1, 2}}}, {8, {{3, 4}}}, {5, {{5, 6}}}, {6, {}}});
    CDrillSet drills;
    drills.AddTail(new CDrill(5, 200));
    drills.AddTail(new CDrill(1, 315));
    drills.AddTail(new CDrill(1, 999));
    drills.AddTail(new CDrill(3, 1181));
    EXPECT_EQ(WriteExcellon(pcb, drills, false, 40),
              "M48\r\nINCH,TZ\r\nT5C0.0200\r\nT1C0.0315\r\nT3C0.1181\r\nT8C0.0400\r\n"
              "%\r\nG90\r\nG05\r\nT1\r\nX0.001Y0.002\r\nT8\r\nX0.003Y0.004\r\n"
              "T5\r\nX0.005Y0.006\r\nM30\r\n");
}

struct RoundTrip {
    const char* name;
    std::vector<test::SetDesc> sets;
    std::vector<std::pair<int, int>> drills;
    // GoogleTest finds this friend by argument lookup and prints a failing case by its name
    // instead of dumping its bytes.
    friend void PrintTo(const RoundTrip& r, std::ostream* os) { *os << r.name; }
};

class ExcellonRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

// Written in either units and read back unshifted under the detected format: the same board
// and the same drill table.
TEST_P(ExcellonRoundTrip, ReadsBackTheSameBoardAndDrillTable) {
    CPcb pcb;
    AddSets(pcb, GetParam().sets);
    CDrillSet drills;
    for (auto [tool, diameter] : GetParam().drills) drills.AddTail(new CDrill(tool, diameter));
    for (bool metric : {false, true}) {
        const std::string bytes = WriteExcellon(pcb, drills, metric, 50);
        const CExcellonDetection detected = DetectExcellonFormat(bytes);
        EXPECT_EQ(detected.format.metric, metric);
        // The units have to come from the header the writer put there, not from a guess based on
        // the numbers.
        EXPECT_FALSE(detected.Guessed());
        CExcellonOptions options;
        // A shift would change boards that do not start at zero: the lowest hole coordinates of
        // UnusedDrillsAndTableOrder are x 50 and y 4.
        options.shiftToOrigin = false;
        const CExcellonBoard board = ReadExcellon(bytes, detected.format, options);
        ASSERT_TRUE(board.Ok()) << board.error;
        // Fresh targets for each pass, so the metric pass cannot match on what the inch pass
        // stored.
        CPcb again;
        CDrillSet table;
        StoreExcellonBoard(board, again, table);
        EXPECT_EQ(Describe(again), Describe(pcb)) << metric;
        // Joining the table into one string such as "T1=315 T7=394 " makes the comparison cover
        // order and count as well as the values.
        std::string want, got;
        for (const CDrill* d : drills) want += Format("T%d=%d ", d->m_tool, d->m_diameter);
        for (const CDrill* d : table) got += Format("T%d=%d ", d->m_tool, d->m_diameter);
        EXPECT_EQ(got, want) << metric;
    }
}

// Metric output loses nothing, since a whole number of mils times 0.0254 needs at most four
// decimals and a diameter times 0.00254 at most five. The names become parts of test names, so
// they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Boards, ExcellonRoundTrip,
    ::testing::Values(
        RoundTrip{"OneHole", {{1, {{0, 0}}}}, {{1, 315}}},
        RoundTrip{"RangeCorners",
                  {{1, {{0, 0}, {100000, 100000}, {0, 100000}}}, {2, {{100000, 0}, {1, 99999}}}},
                  {{1, 1}, {2, 2500000}}},
        RoundTrip{"ManyToolsOddSizes",
                  {{5, {{12345, 678}, {9, 87654}}},
                   {12, {{33333, 33333}}},
                   {3, {{1, 1}, {2, 2}, {3, 3}}},
                   {0, {{77, 7}}}},
                  {{5, 157}, {12, 394}, {3, 1181}, {0, 999}}},
        // Drills no hole uses, and a table whose order is
        // not that of first use.
        RoundTrip{"UnusedDrillsAndTableOrder",
                  {{2, {{100, 200}, {3000, 4}}}, {7, {{50, 60}}}, {1, {{55555, 44444}}}},
                  {{9, 1181}, {1, 315}, {7, 394}, {4, 20}, {2, 157}}}),
    [](const ::testing::TestParamInfo<RoundTrip>& info) { return info.param.name; });

}  // namespace
}  // namespace tebo
