// The Excellon import command: save prompt, file dialog, the import dialog with the detected
// format and its live summary, and the board and drill table it gives; every refusal leaves
// the document as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/excellon_import_dlg.h"
#include "document/tebo_doc.h"
#include "hosts/script/headless_dialog.h"
#include "model/drill_set.h"
#include "model/model_test_util.h"
#include "operations/edit_test_util.h"
#include "platform/message_box.h"
#include "resources/resource_ids.h"
#include "support/program.h"

namespace tebo {
namespace {

using test::Message;
using test::Program;

// Inch 2:4 with the leading zeros left out, the digits not stated: 0.5 x 0.25 inch.
const std::string kFile =
    "M48\r\nINCH,TZ\r\nT1C0.0315\r\nT2C0.0400\r\n%\r\nT2\r\nX10000Y5000\r\nX15000\r\nT1\r\n"
    "X10000Y7500\r\nX0Y0G85X2000Y0\r\nM30\r\n";

std::string Drills(const CDrillSet& drills) {
    std::string out;
    for (const CDrill* d : drills) {
        out += 'T';
        out += std::to_string(d->m_tool);
        out += '=';
        out += std::to_string(d->m_diameter);
        out += ' ';
    }
    return out;
}

class ExcellonImport : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(p.Start());
        p.Write("deska.drd", kFile);
        p.Host().ClearTranscript();
    }
    // Chooses Import with deska.drd and lets act answer the import dialog.
    void Import(std::function<void(CHeadlessDialog&)> act, const std::string& file = "deska.drd") {
        p.Host().QueueFileAnswer(p.Path(file));
        p.Host().QueueDialog(IDD_EXCELLON_IMPORT, std::move(act));
        ASSERT_TRUE(p.App().DoCommand(ID_FILE_IMPORT));
    }
    Program p;
};

TEST_F(ExcellonImport, ShowsTheDetectedFormatAndReadsTheBoardUntitled) {
    std::vector<std::string> shown;
    Import([&](CHeadlessDialog& d) {
        shown = d.Describe();
        d.Click(IDOK_ID);
    });
    EXPECT_EQ(p.Messages(), std::vector<std::string>{});
    const std::vector<std::string> want = {
        "  control 1401 static \"Soubor formát čísel neuvádí celý, zbytek byl odhadnut.\"",
        "  control 1402 radio \"&milimetry\" unchecked",
        "  control 1403 radio \"&palce\" checked",
        "  control 1404 radio \"ú&vodní (TZ)\" checked",
        "  control 1405 radio \"&koncové (LZ)\" unchecked",
        "  control 1406 edit \"2\"",
        "  control 1407 edit \"4\"",
        "  control 1408 check \"P&osunout nejmenší X a Y do počátku\" checked",
        "  control 1409 static \"Děr 3, nástrojů 2, drážek 1\"",
        "  control 1410 static \"Deska 38.10 x 19.05 mm (1.500 x 0.750 in)\"",
    };
    for (const std::string& line : want)
        EXPECT_NE(std::find(shown.begin(), shown.end(), line), shown.end()) << line;
    // Shifted to the origin: the 200-mil slot starts at (0, 0), its row in 13 steps of at
    // most half the 31.5-mil tool.
    EXPECT_EQ(test::Describe(*p.Doc().m_pPcb),
              "T2 (1000,500) (1500,500) | T1 (1000,750) (0,0) (15,0) (31,0) (46,0) (62,0) "
              "(77,0) (92,0) (108,0) (123,0) (138,0) (154,0) (169,0) (185,0) (200,0)");
    EXPECT_EQ(Drills(*p.Doc().m_pDrills), "T1=315 T2=400 ");
    EXPECT_EQ(p.Doc().m_dataModified, 1);
    EXPECT_EQ(p.Doc().m_drillsModified, 1);
    EXPECT_TRUE(p.Doc().IsModified());
    EXPECT_EQ(p.Doc().GetPathName(), "");
    // Named after the imported file, beside it, but only proposed: not yet written.
    EXPECT_EQ(p.Doc().m_dataPath, p.Path("deska.drl"));
    EXPECT_EQ(p.Doc().m_drillPath, p.Path("deska.dri"));
    EXPECT_TRUE(p.Doc().m_dataPathProposed);
    EXPECT_TRUE(p.Doc().m_drillPathProposed);
    EXPECT_FALSE(p.Exists("deska.drl"));
    EXPECT_EQ(p.Caption(), "Untitled - Revuvera");
    EXPECT_EQ(p.Doc().m_pPcb->m_maxX, 1500);
}

TEST_F(ExcellonImport, TheSummaryFollowsEveryChangeAndOkReadsWhatIsShown) {
    std::vector<std::string> counts, sizes;
    Import([&](CHeadlessDialog& d) {
        auto note = [&] {
            counts.push_back(d.GetItemText(IDC_EXC_COUNTS));
            sizes.push_back(d.GetItemText(IDC_EXC_SIZE));
        };
        d.Set(IDC_EXC_DECIMAL, "3");  // ten times the size
        note();
        d.Radio(IDC_EXC_METRIC);
        note();
        d.Set(IDC_EXC_DECIMAL, "");
        note();
        d.Set(IDC_EXC_DECIMAL, "4");
        d.Radio(IDC_EXC_INCH);
        d.Check(IDC_EXC_SHIFT, 0);
        note();
        d.Set(IDC_EXC_INTEGER, "1");
        d.Radio(IDC_EXC_TRAILING);  // left-aligned 1:4: 15000 is 1.5 inch, 2000 is 2, 7500 7.5
        note();
        d.Click(IDOK_ID);
    });
    // The size of the board in whole mils, as it will be read.
    EXPECT_EQ(sizes, (std::vector<std::string>{"Deska 381.00 x 190.50 mm (15.000 x 7.500 in)",
                                               "Deska 15.01 x 7.49 mm (0.591 x 0.295 in)", "",
                                               "Deska 38.10 x 19.05 mm (1.500 x 0.750 in)",
                                               "Deska 50.80 x 190.50 mm (2.000 x 7.500 in)"}));
    EXPECT_EQ(counts[2],
              "Počet číslic před i za desetinnou tečkou musí být 0 až 9, celkem 1 až 9.");
    EXPECT_EQ(counts[4], "Děr 3, nástrojů 2, drážek 1");
    // OK reads what was shown: unshifted, left-aligned 1:4.
    EXPECT_EQ(test::Describe(*p.Doc().m_pPcb).substr(0, 34), "T2 (1000,5000) (1500,5000) | T1 (1");
    EXPECT_EQ(p.Doc().m_pPcb->m_maxX, 2000);
    EXPECT_EQ(p.Doc().m_pPcb->m_maxY, 7500);
}

TEST_F(ExcellonImport, TheSummarySaysWhichLinesWereNotRead) {
    // A trailing comment and lower case are read; a word without its number and a stray
    // character are not.
    const std::string body =
        "M48\nINCH,TZ\nT1C0.020\n%\nT1\nX10000Y10000 ;fiducial\nx30000y10000\n";
    struct {
        std::string tail, counts;
        long holes;
    } cases[] = {
        {"X 30000Y20000\nX20000#\nM30\n",
         "Děr 2, nástrojů 1, drážek 0\nNepřečtené řádky: 2 (první na řádku 8)", 2},
        {"X30000Y20000\nX20000#\nM30\n", "Děr 3, nástrojů 1, drážek 0\nŘádek 9 nebyl přečten.", 3},
        {"M30\n", "Děr 2, nástrojů 1, drážek 0", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tail);
        p.Write("deska.drd", body + c.tail);
        std::string counts;
        Import([&](CHeadlessDialog& d) {
            counts = d.GetItemText(IDC_EXC_COUNTS);
            d.Click(IDOK_ID);
        });
        EXPECT_EQ(counts, c.counts);
        EXPECT_EQ(p.Doc().m_pPcb->GetCount(), 1u);
        EXPECT_EQ(static_cast<long>(p.Doc().m_pPcb->GetHead()->GetCount()), c.holes);
        p.Doc().m_dataModified = p.Doc().m_drillsModified = 0;
        p.Doc().SetModifiedFlag(false);
    }
}

TEST_F(ExcellonImport, TheFileIsReadOnceForEachChoiceAndOkTakesTheLastRead) {
    int atStart = -1, afterChanges = -1;
    Import([&](CHeadlessDialog& d) {
        auto& dialog = dynamic_cast<CExcellonImportDlg&>(d.Dialog());
        atStart = dialog.Reads();  // the first summary is the read before the dialog
        d.Set(IDC_EXC_DECIMAL, "3");
        d.Check(IDC_EXC_SHIFT, 0);
        d.Check(IDC_EXC_SHIFT, 1);
        d.Radio(IDC_EXC_INCH);  // already chosen: no new read
        afterChanges = dialog.Reads();
        d.Click(IDOK_ID);
        EXPECT_EQ(dialog.Reads(), afterChanges);
    });
    EXPECT_EQ(atStart, 0);
    EXPECT_EQ(afterChanges, 3);
    // Read with 2:3: ten times the size.
    EXPECT_EQ(p.Doc().m_pPcb->m_maxX, 15000);
}

TEST_F(ExcellonImport, CancelAtAnyStepLeavesTheDocument) {
    p.Write("alt.drl", "T5\r\nX1Y2\r\n");
    p.OpenData("alt.drl");
    const std::string before = test::Describe(*p.Doc().m_pPcb);
    const std::string caption = p.Caption();
    // The file dialog cancelled.
    p.Host().QueueFileAnswer("");
    ASSERT_TRUE(p.App().DoCommand(ID_FILE_IMPORT));
    // The import dialog cancelled.
    Import([](CHeadlessDialog& d) { d.Click(IDCANCEL_ID); });
    EXPECT_EQ(test::Describe(*p.Doc().m_pPcb), before);
    EXPECT_EQ(p.Caption(), caption);
    EXPECT_EQ(p.Doc().m_dataModified, 0);
}

TEST_F(ExcellonImport, AsksToSaveFirstAndStopsOnCancel) {
    p.Write("alt.drl", "T5\r\nX1Y2\r\n");
    p.OpenData("alt.drl");
    p.Doc().m_dataModified = 1;
    p.Host().ClearTranscript();
    p.Host().QueueMessageAnswer(IDCANCEL);
    ASSERT_TRUE(p.App().DoCommand(ID_FILE_IMPORT));
    ASSERT_EQ(p.Messages().size(), 1u);
    EXPECT_NE(p.Messages()[0].find("question YesNoCancel"), std::string::npos);
    EXPECT_EQ(test::Describe(*p.Doc().m_pPcb), "T5 (1,2)");
    // No: the import goes on and replaces the board.
    p.Host().QueueMessageAnswer(IDNO);
    Import([](CHeadlessDialog& d) { d.Click(IDOK_ID); });
    EXPECT_EQ(p.Doc().m_pPcb->GetCount(), 2u);
}

TEST_F(ExcellonImport, RefusalsSayWhyAndChangeNothing) {
    p.Write("alt.drl", "T5\r\nX1Y2\r\n");
    p.OpenData("alt.drl");
    p.Host().ClearTranscript();
    // Not Excellon: the message comes before any dialog.
    p.Write("text.txt", "hello world\nnot a drill file\n");
    p.Host().QueueFileAnswer(p.Path("text.txt"));
    ASSERT_TRUE(p.App().DoCommand(ID_FILE_IMPORT));
    EXPECT_EQ(p.Messages(), (std::vector<std::string>{Message(
                                "exclamation", "OK", "Soubor není ve formátu Excellon.", "OK")}));
    // Out of range under the chosen format: said on OK, the dialog stays open.
    p.Host().ClearTranscript();
    Import([](CHeadlessDialog& d) {
        d.Check(IDC_EXC_SHIFT, 0);
        d.Set(IDC_EXC_DECIMAL, "0");  // X15000 becomes 15000 inches
        d.Click(IDOK_ID);
        EXPECT_TRUE(d.IsOpen());
        d.Click(IDCANCEL_ID);
    });
    EXPECT_EQ(p.Messages(),
              (std::vector<std::string>{Message(
                  "exclamation", "OK",
                  "Díry souboru leží mimo rozsah souřadnic programu (0 až 100000 mil).", "OK")}));
    EXPECT_EQ(test::Describe(*p.Doc().m_pPcb), "T5 (1,2)");
    EXPECT_NE(p.Caption().find("alt.drl"), std::string::npos);
}

}  // namespace
}  // namespace tebo
