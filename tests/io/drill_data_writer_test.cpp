/*
 * Checks the text WriteDrillData makes from a board, byte for byte. Small boards built with
 * AddSets pin down the number format and the order of the lines. Real drill files are then read
 * with ReadDrillData, counted, written back and compared with their own bytes, and the result is
 * read once more to compare the boards. The real files come from a shared folder, and those cases
 * are skipped when it is not there.
 */
#include "io/drill_data_writer.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "hosts/script/headless_host.h"
#include "io/drill_data_reader.h"
#include "model/model_test_util.h"
#include "support/shared_data.h"

namespace tebo {
namespace {

using test::AddSets;
using test::Describe;
using test::SetDesc;

struct WriteCase {
    const char* name;
    std::vector<SetDesc> sets;
    std::string bytes;
    friend void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }
};

class DrillDataWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(DrillDataWrite, WritesExactlyTheseBytes) {
    const WriteCase& c = GetParam();
    CPcb pcb;
    AddSets(pcb, c.sets);
    EXPECT_EQ(WriteDrillData(pcb), c.bytes);
}

// Coordinates are padded with zeros to five characters, the minus sign included: 7 gives 00007 and
// -5 gives -0005. Longer values are written whole, such as 123456 and -12345. Tool numbers are not
// padded. Every line ends in CR LF, and a set without holes still writes its T line.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrillDataWrite,
    ::testing::Values(
        WriteCase{"EmptyBoard", {}, ""},
        WriteCase{"SetsInOrder",
                  {{1, {{100, 200}, {3, 4}}}, {2, {}}},
                  "T1\r\nX00100Y00200\r\nX00003Y00004\r\nT2\r\n"},
        WriteCase{"WideAndNegative",
                  {{1, {{123456, 7}, {-5, 7}, {0, -12345}}}},
                  "T1\r\nX123456Y00007\r\nX-0005Y00007\r\nX00000Y-12345\r\n"},
        WriteCase{"Extremes", {{-3, {{INT_MIN, INT_MAX}}}}, "T-3\r\nX-2147483648Y2147483647\r\n"},
        WriteCase{"RepeatedToolsStaySeparate",
                  {{7, {{1, 1}}}, {7, {{2, 2}}}},
                  "T7\r\nX00001Y00001\r\nT7\r\nX00002Y00002\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrillDataWriteTest, SelectionColourAndVisibilityAreNotWritten) {
    CPcb pcb;
    AddSets(pcb, {{4, {{10, 20}}}});
    // Taken before the changes below, so the test compares the writer with itself and does not
    // depend on the number format.
    const std::string plain = WriteDrillData(pcb);
    pcb.GetHead()->SelectHole(pcb.GetHead()->GetHead(), true);
    pcb.GetHead()->m_visible = 0;
    pcb.GetHead()->m_color = 0x123456;
    pcb.GetHead()->m_radius = 9;
    EXPECT_EQ(WriteDrillData(pcb), plain);
}

// Binary mode keeps each CR LF as it is on every platform, which the byte comparison needs. A file
// that cannot be opened gives an empty string, and the caller checks for that.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct BoardCase {
    const char* file;
    std::size_t holes;
    // Compared with the number of sets, so a tool that came up twice in a file would count twice.
    std::size_t tools;
    friend void PrintTo(const BoardCase& c, std::ostream* os) { *os << c.file; }
};

class RealBoard : public ::testing::TestWithParam<BoardCase> {};

TEST_P(RealBoard, ReadsAndWritesBackTheSameBytes) {
    const BoardCase& c = GetParam();
    const std::filesystem::path boards = test::SharedFolder("boards");
    if (boards.empty()) GTEST_SKIP() << test::MissingShared("boards");
    const std::string bytes = ReadFile(boards / c.file);
    ASSERT_FALSE(bytes.empty()) << c.file;
    CHeadlessHost host;
    CPcb pcb;
    CHoleSet* current = nullptr;
    // A coefficient of 1.0 leaves the coordinates unscaled, without which the written bytes could
    // not match the file.
    ASSERT_EQ(ReadDrillData(bytes, pcb, 1.0, current), ReadError::None);
    std::size_t holes = 0;
    pcb.ForEachHole([&](CHole*) { ++holes; });
    EXPECT_EQ(holes, c.holes);
    EXPECT_EQ(pcb.GetCount(), c.tools);
    EXPECT_EQ(WriteDrillData(pcb), bytes);

    // and the written file reads back to the same board
    CPcb again;
    // Here current still points into pcb. The reader drops it at the start, so the holes go to
    // again and pcb stays as it was for the comparison.
    ASSERT_EQ(ReadDrillData(WriteDrillData(pcb), again, 1.0, current), ReadError::None);
    EXPECT_EQ(Describe(again), Describe(pcb));
    // One host serves both reads, so this covers the messages of both.
    EXPECT_TRUE(host.Transcript().empty());
}

// Each entry gives the file, its holes over all sets and its number of sets.
INSTANTIATE_TEST_SUITE_P(
    Boards, RealBoard,
    ::testing::Values(BoardCase{"kicad6_mht-base-PTH.drl", 89, 5},
                      BoardCase{"kicad9_cs_monitor.drl", 73, 6},
                      BoardCase{"eagle9_fieldkit-upper_drill_1_16.drl", 145, 4},
                      BoardCase{"grbl_mpcnc_drill.drl", 284, 8},
                      BoardCase{"altium_inkplate6_EPD_board-RoundHoles.drl", 647, 13},
                      BoardCase{"ekf2_drill0.drl", 2704, 12},
                      BoardCase{"protel_SE_SG_IF_V2.drl", 427, 10},
                      BoardCase{"geda_hellboard.plated-drill.drl", 360, 1}));

}  // namespace
}  // namespace tebo
