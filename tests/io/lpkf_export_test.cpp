// The LPKF and HPGL export: file names, exact bytes, the questions and messages on the way,
// and that the document's board never changes.
#include "io/lpkf_export.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "model/drill_set.h"
#include "operations/edit_test_util.h"
#include "platform/message_box.h"
#include "support/program.h"

namespace tebo {
namespace {

using test::AddBoard;
using test::BoardSet;
using test::Bounds;
using test::Message;
using test::Program;
using test::Text;

// Command numbers as DoCommand takes them; each format has its own command, and several tests run
// both.
constexpr int kLpkf = 32837, kHpgl = 32838;
const std::string kLpkfDone = Message("information", "OK", "Export souborů pro LPKF hotov", "OK");
const std::string kHpglDone =
    Message("information", "OK", "Export souborů HPGL pro LPKF hotov", "OK");

class LpkfExport : public ::testing::Test {
  protected:
    // A document read from deska.drl, so that its path name is set.
    void Open(const std::string& data) {
        // A failed ASSERT in a helper returns from the helper only, so the test body would still
        // go on after it.
        ASSERT_TRUE(p.Start());
        p.Write("deska.drl", data);
        p.OpenData("deska.drl");
        // Drops whatever opening the file recorded, so that tests can compare the full list of
        // messages with the export's alone.
        p.Host().ClearTranscript();
    }
    // The diameter is in tenths of a mil and goes straight into the table, without a drill file
    // being read. A tool that gets no call here counts as unknown in the export.
    void Drill(int tool, int diameter) { p.Doc().m_pDrills->AddTail(new CDrill(tool, diameter)); }
    // Runs an export command with the shift dialog answered (OK with both shifts typed,
    // or Cancel when x is null).
    void Export(int id, const char* x = "0", const char* y = "0") {
        // The answer has to be queued first, because the dialog opens and closes inside DoCommand.
        // The lambda copies the two pointers, so the strings must live until the command has run.
        p.Host().QueueDialog(165, [=](CHeadlessDialog& d) {
            if (!x) {
                d.Click(2);
                return;
            }
            d.Set(1112, x);
            d.Set(1113, y);
            d.Click(1);
        });
        ASSERT_TRUE(p.App().DoCommand(id));
    }
    std::vector<std::string> Files() const {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(p.Path("")))
            if (e.path().extension() == ".spl" || e.path().extension() == ".plt")
                out.push_back(e.path().filename().string());
        // A directory iterator promises no order, so the names are sorted to be comparable. The
        // sort is by text, which puts D1000 before D999.
        std::sort(out.begin(), out.end());
        return out;
    }

    Program p;
};

TEST_F(LpkfExport, WritesMirroredSwappedCoordinatesPerDiameter) {
    Open("T1\r\nX100Y200\r\nX300Y400\r\n");
    Drill(1, 315);
    const std::string before = Text(*p.Doc().m_pPcb) + " " + Bounds(*p.Doc().m_pPcb);
    Export(kLpkf);
    // The x values are mirrored within the board's bounds 100..300, then x and y change places:
    // (100,200) becomes (300,200) and is written as X 200, Y 300.
    EXPECT_EQ(p.Read("deskaD080.spl"), "%\r\nX00200Y00300\r\nX00400Y00100\r\nM30\r\n");
    Export(kHpgl);
    // One mil is 5.08 plotter units, so 200 gives 1016. Each hole is a pen-up move and a pen-down
    // at the same point, and the closing PU repeats the last hole.
    EXPECT_EQ(p.Read("deskaD080.plt"),
              "IN;\r\nSP1;\r\nLT;\r\n"
              "PU 01016 01524;\r\nPD 01016 01524;\r\n"
              "PU 02032 00508;\r\nPD 02032 00508;\r\n"
              "PU 02032 00508;\r\nSP0;\r\n");
    // No overwrite question appears, since the two formats differ in their extension.
    EXPECT_EQ(p.Messages(), (std::vector<std::string>{kLpkfDone, kHpglDone}));
    EXPECT_EQ(Files(), (std::vector<std::string>{"deskaD080.plt", "deskaD080.spl"}));
    // The document's board is never changed by an export, nor marked modified.
    EXPECT_EQ(Text(*p.Doc().m_pPcb) + " " + Bounds(*p.Doc().m_pPcb), before);
    EXPECT_EQ(p.Doc().m_dataModified, 0);
    EXPECT_TRUE(p.Doc().m_pUndoPcb->IsEmpty());
}

TEST_F(LpkfExport, ShiftDialogStartsAtZeroAndMovesOrLeavesTheExportedHoles) {
    Open("T1\r\nX100Y200\r\nX300Y400\r\n");
    Drill(1, 315);
    std::vector<std::string> opened;
    // Queued by hand, not through Export, because the controls must be described while the dialog
    // is open and the unit changed before OK.
    p.Host().QueueDialog(165, [&](CHeadlessDialog& d) {
        opened = d.Describe();
        d.Set(1112, "10");
        d.Set(1113, "1000");
        d.Radio(1115);  // 1000 hundredths of a millimetre are 394 mils
        d.Click(1);
    });
    ASSERT_TRUE(p.App().DoCommand(kLpkf));
    EXPECT_EQ(opened[1], "  control 1112 edit \"0\"");
    EXPECT_EQ(opened[3], "  control 1113 edit \"0\"");
    // The chosen unit holds for both fields: 10 hundredths of a millimetre are 3.9 mils, rounded
    // to 4. The shift is added after the swap, so the written X 200 becomes 204 and the written Y
    // 300 becomes 694.
    EXPECT_EQ(p.Read("deskaD080.spl"), "%\r\nX00204Y00694\r\nX00404Y00494\r\nM30\r\n");
    // Cancel exports the mirrored and swapped holes unshifted, and the export goes on.
    p.Host().QueueMessageAnswer(IDYES);
    Export(kLpkf, nullptr);
    EXPECT_EQ(p.Read("deskaD080.spl"), "%\r\nX00200Y00300\r\nX00400Y00100\r\nM30\r\n");
    EXPECT_EQ(p.Messages().back(), kLpkfDone);
    EXPECT_EQ(Text(*p.Doc().m_pPcb), "T1 (100,200) (300,400)");
}

TEST_F(LpkfExport, UnknownToolsAreNumberedFrom999AgainInEveryExport) {
    Open("T7\r\nX1Y1\r\nT1\r\nX2Y2\r\nT8\r\nX3Y3\r\nT9\r\n");
    // Only tool 1 gets a drill: 4000 is 10.16 mm, which gives the number 1020. Tools 7 and 8 take
    // 999 and 1000 in the order of their sets.
    Drill(1, 4000);
    Export(kLpkf);
    const std::string t7 = Message("exclamation", "OK", "Neznámý průměr vrtáku T7 !", "OK");
    const std::string t8 = Message("exclamation", "OK", "Neznámý průměr vrtáku T8 !", "OK");
    // The set without holes (T9) is passed over without a word.
    EXPECT_EQ(p.Messages(), (std::vector<std::string>{t7, t8, kLpkfDone}));
    EXPECT_EQ(Files(),
              (std::vector<std::string>{"deskaD1000.spl", "deskaD1020.spl", "deskaD999.spl"}));
    EXPECT_EQ(p.Read("deskaD999.spl"), "%\r\nX00001Y00003\r\nM30\r\n");
    EXPECT_EQ(p.Read("deskaD1000.spl"), "%\r\nX00003Y00001\r\nM30\r\n");

    p.Host().ClearTranscript();
    // One refusal for each of the three files left by the first export.
    for (int i = 0; i < 3; ++i) p.Host().QueueMessageAnswer(IDNO);
    Export(kLpkf);
    const std::string asked = p.Path("deskaD999.spl");
    // Entry 0 is the warning about T7, which comes before the question about its file. That the
    // question names D999 again, and not D1001, shows that the count restarts.
    EXPECT_EQ(p.Messages()[1],
              Message("question", "YesNo", "Soubor " + asked + " \nuž existuje. Přepsat ?", "No"));
}

TEST_F(LpkfExport, SetsThatShareAFileNameGoIntoThatFileInBoardOrder) {
    // Tools 1 and 2 both give D080; tool 3 gives D100; tool 2 comes again after tool 3.
    Open("T1\r\nX10Y10\r\nT2\r\nX20Y20\r\nT3\r\nX30Y30\r\nT2\r\nX15Y25\r\n");
    Drill(1, 315);
    Drill(2, 314);
    Drill(3, 394);
    Export(kLpkf);
    // The holes: mirrored about 10..30 and swapped, (x, y) becomes (y, 40 - x).
    const std::string d080 = "%\r\nX00010Y00030\r\nX00020Y00020\r\nX00025Y00025\r\nM30\r\n";
    EXPECT_EQ(p.Read("deskaD080.spl"), d080);
    EXPECT_EQ(p.Read("deskaD100.spl"), "%\r\nX00030Y00010\r\nM30\r\n");
    // Nothing is asked about the files this export wrote itself.
    EXPECT_EQ(p.Messages(), std::vector<std::string>{kLpkfDone});
    Export(kHpgl);
    EXPECT_EQ(p.Read("deskaD080.plt"),
              "IN;\r\nSP1;\r\nLT;\r\n"
              "PU 00051 00152;\r\nPD 00051 00152;\r\n"
              "PU 00102 00102;\r\nPD 00102 00102;\r\n"
              "PU 00127 00127;\r\nPD 00127 00127;\r\n"
              "PU 00127 00127;\r\nSP0;\r\n");

    // Files that were there before the export are asked about once each: replaced on Yes by
    // all the sets of their name, left alone on No.
    p.Host().ClearTranscript();
    for (int answer : {IDYES, IDNO}) p.Host().QueueMessageAnswer(answer);
    p.Write("deskaD100.spl", "kept");
    Export(kLpkf);
    const auto question = [&](const char* name, const char* answer) {
        return Message("question", "YesNo", "Soubor " + p.Path(name) + " \nuž existuje. Přepsat ?",
                       answer);
    };
    EXPECT_EQ(p.Messages(), (std::vector<std::string>{question("deskaD080.spl", "Yes"),
                                                      question("deskaD100.spl", "No"), kLpkfDone}));
    EXPECT_EQ(p.Read("deskaD080.spl"), d080);
    EXPECT_EQ(p.Read("deskaD100.spl"), "kept");

    // Declined, a file stays as it was for every set of its name.
    p.Host().ClearTranscript();
    for (int answer : {IDNO, IDYES}) p.Host().QueueMessageAnswer(answer);
    p.Write("deskaD080.spl", "kept");
    Export(kLpkf);
    EXPECT_EQ(p.Messages(),
              (std::vector<std::string>{question("deskaD080.spl", "No"),
                                        question("deskaD100.spl", "Yes"), kLpkfDone}));
    EXPECT_EQ(p.Read("deskaD080.spl"), "kept");
    EXPECT_EQ(p.Read("deskaD100.spl"), "%\r\nX00030Y00010\r\nM30\r\n");
}

TEST_F(LpkfExport, WithoutAPathNameNothingIsWritten) {
    ASSERT_TRUE(p.Start());
    // Holes are put into the board directly, so the document never gets a path name.
    AddBoard(*p.Doc().m_pPcb, {{1, {{1, 1}}}});
    Drill(1, 315);
    ASSERT_TRUE(p.App().DoCommand(kHpgl));
    EXPECT_EQ(p.Messages(), (std::vector<std::string>{Message(
                                "stop", "OK", "Nelze zjistit název souboru s daty !", "OK")}));
    EXPECT_TRUE(Files().empty());
}

TEST_F(LpkfExport, ADrillTableOpenedForABoardOfNoDataFileNamesNothing) {
    // A board that came from no data file (as an import brings it), then a drill table: the
    // document is named after the table, yet there is no data file to name the export after.
    ASSERT_TRUE(p.Start());
    AddBoard(*p.Doc().m_pPcb, {{1, {{1, 1}}}});
    p.Write("deska.dri", "T1C31\r\n");
    p.OpenDrills("deska.dri");
    // These checks hold the premise in place: the document does have a path, so taking the export
    // name from GetPathName instead of m_dataPath would write files and fail the test.
    ASSERT_EQ(p.Path("deska.dri"), p.Doc().GetPathName());
    ASSERT_TRUE(p.Doc().m_dataPath.empty());
    ASSERT_EQ(1u, p.Doc().m_pDrills->GetCount());
    for (int id : {kLpkf, kHpgl}) {
        // Clears the messages of the opening in the first pass and those of the other format in
        // the second.
        p.Host().ClearTranscript();
        Export(id);
        EXPECT_EQ(p.Messages(), (std::vector<std::string>{Message(
                                    "stop", "OK", "Nelze zjistit název souboru s daty !", "OK")}))
            << id;
        EXPECT_TRUE(Files().empty()) << id;
    }
}

TEST_F(LpkfExport, FileThatCannotBeWrittenStopsTheExportWithoutCompletion) {
    Open("T1\r\nX1Y1\r\nT2\r\nX2Y2\r\nT3\r\nX3Y3\r\n");
    Drill(1, 315);
    Drill(2, 394);
    Drill(3, 591);
    // A folder in the way of the second file.
    std::filesystem::create_directory(p.Path("deskaD100.spl"));
    // The folder counts as an existing file, so the question comes first and only the write after
    // a Yes fails.
    p.Host().QueueMessageAnswer(IDYES);
    Export(kLpkf);
    const std::string name = p.Path("deskaD100.spl");
    EXPECT_EQ(
        p.Messages(),
        (std::vector<std::string>{
            Message("question", "YesNo", "Soubor " + name + " \nuž existuje. Přepsat ?", "Yes"),
            Message("exclamation", "OK", "Soubor " + name + " nelze zapsat.", "OK")}));
    EXPECT_TRUE(p.Exists("deskaD080.spl"));  // written before it, and kept
    EXPECT_FALSE(p.Exists("deskaD150.spl"));
}

TEST_F(LpkfExport, TransformThatWouldLeaveTheRangeStopsTheExport) {
    Open("T1\r\nX1Y1\r\n");
    Drill(1, 315);
    // A hole moved without the bounds being recomputed: the mirror would overflow.
    p.Doc().m_pPcb->m_maxX = INT_MAX;
    p.Doc().m_pPcb->GetHead()->GetHead()->m_x = -10;
    ASSERT_TRUE(p.App().DoCommand(kLpkf));
    EXPECT_EQ(p.Messages(),
              (std::vector<std::string>{Message("exclamation", "OK", test::kOutOfRange, "OK")}));
    EXPECT_TRUE(Files().empty());
    // The failed mirror must leave the document's hole as it was, just like a finished export.
    EXPECT_EQ(p.Doc().m_pPcb->GetHead()->GetHead()->m_x, -10);
}

// Both slash and backslash end the folder part, on each platform. Only the last point after that
// counts, so "b.c.drl" keeps "b.c", and ".hidden" leaves nothing but the folder.
TEST(LpkfExportNames, PrefixIsCutOnlyAtAPointInTheFileName) {
    struct {
        const char* path;
        const char* prefix;
    } const cases[] = {
        {"/data/deska.drl", "/data/deska"},
        {"/my.dir/board", "/my.dir/board"},
        {"C:\\my.dir\\board", "C:\\my.dir\\board"},
        {"C:\\data\\deska.drl", "C:\\data\\deska"},
        {"/a/b.c.drl", "/a/b.c"},
        {"deska.dri", "deska"},
        {"/a/.hidden", "/a/"},
        {"noext", "noext"},
    };
    for (auto c : cases) EXPECT_EQ(ExportPrefix(c.path), c.prefix) << c.path;
}

// The result is in hundredths of a millimetre, rounded to a multiple of 10. So 314 (0.798 mm)
// shares 80 with 315, and the step from 0 to 10 lies between 19 (0.048 mm) and 20 (0.051 mm).
TEST(LpkfExportNames, DiameterNumberIsTheNearestTenthOfAMillimetre) {
    struct {
        int diameter, number;
    } const cases[] = {{315, 80}, {314, 80}, {394, 100}, {4000, 1020}, {0, 0}, {19, 0}, {20, 10}};
    for (auto c : cases) EXPECT_EQ(ExportDiameterNumber(c.diameter), c.number) << c.diameter;
}

TEST(LpkfExportBytes, FieldsAreThoseOfTheCFormat) {
    // The plotter units: single-precision constants, double arithmetic, truncated.
    const std::int32_t values[] = {0,      1,  7,  99,     200,     12345,  99999,
                                   100000, -1, -5, -12345, INT_MAX, INT_MIN};
    CHoleSet set(1);
    for (std::int32_t v : values) set.AddTail(new CHole(v, v / -3));
    std::string spl = "%\r\n", plt = "IN;\r\nSP1;\r\nLT;\r\n";
    char line[128];
    // Declared outside the loop because the closing PU line needs the position of the last hole.
    long long px = 0, py = 0;
    for (std::int32_t v : values) {
        // The width of five is a minimum that includes the sign: -1 gives -0001, while 100000 is
        // written in full.
        std::snprintf(line, sizeof line, "X%05ldY%05ld\r\n", static_cast<long>(v),
                      static_cast<long>(v / -3));
        spl += line;
        // The constants are floats widened to double, which differ slightly from 5.08 and 0.499
        // written as doubles; with large values that can change the truncated result. INT_MAX
        // gives about 10.9 billion, hence long long.
        px = static_cast<long long>(v * static_cast<double>(5.08f) + static_cast<double>(0.499f));
        py = static_cast<long long>((v / -3) * static_cast<double>(5.08f) +
                                    static_cast<double>(0.499f));
        EXPECT_EQ(PlotterUnits(v), px) << v;
        std::snprintf(line, sizeof line, "PU %05lld %05lld;\r\nPD %05lld %05lld;\r\n", px, py, px,
                      py);
        plt += line;
    }
    spl += "M30\r\n";
    std::snprintf(line, sizeof line, "PU %05lld %05lld;\r\nSP0;\r\n", px, py);
    plt += line;
    EXPECT_EQ(ExportFileBytes(set, false), spl);
    EXPECT_EQ(ExportFileBytes(set, true), plt);
    EXPECT_EQ(PlotterUnits(200), 1016);
    EXPECT_EQ(PlotterUnits(-1), -4);  // −5.08 + 0.499 truncates toward zero
}

}  // namespace
}  // namespace tebo
