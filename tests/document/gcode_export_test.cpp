// The G-code export command: its dialog driven as the operator drives it (controller, units,
// fields, mirror and shift), every refusal of the dialog, the file named after the data with
// the question before it replaces one, a save that fails, a tool the drill table lacks, and
// the values the dialog keeps for the next export. The written programmes are run through
// LinuxCNC's interpreter and their holes compared with the board.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "document/tebo_doc.h"
#include "hosts/script/headless_dialog.h"
#include "model/drill_set.h"
#include "operations/edit_test_util.h"
#include "platform/message_box.h"
#include "resources/resource_ids.h"
#include "support/gcode_machine.h"
#include "support/program.h"
#include "support/rs274.h"

namespace tebo {
namespace {

using test::Message;
using test::Program;

// Each test gets its own Program with a small board loaded: T1 with two holes, T2 with one, and a
// drill for each. A test queues its answers first and then runs the command through Export, since
// the dialog is answered from the queue while DoCommand runs. Afterwards it reads the messages and
// deska.nc, and CheckMachine compares the holes the file drills with those of the board.
class GcodeExport : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(p.Start());
        p.Write("deska.drl", "T1\r\nX100Y200\r\nX3000Y4\r\nT2\r\nX50Y700\r\n");
        p.OpenData("deska.drl");
        // Diameters are in ten-thousandths of an inch, so 315 is 0.8 mm and 394 is 1 mm. Hole
        // coordinates are in thousandths of an inch: X100 is 2.54 mm.
        p.Doc().m_pDrills->AddTail(new CDrill(1, 315));
        p.Doc().m_pDrills->AddTail(new CDrill(2, 394));
        // Drops whatever loading the board reported, so that the tests can compare the whole
        // message list with what the export alone says.
        p.Host().ClearTranscript();
    }

    // Runs the command with the dialog driven by actions, then OK unless the actions closed it.
    void Export(std::function<void(CHeadlessDialog&)> actions) {
        // The actions are captured by value, so the queued answer does not depend on the caller's
        // temporary. A test that clicks Cancel itself closes the dialog, and OK is then left out.
        p.Host().QueueDialog(IDD_GCODE_EXPORT, [actions](CHeadlessDialog& d) {
            actions(d);
            if (d.IsOpen()) d.Click(IDOK);
        });
        ASSERT_TRUE(p.App().DoCommand(ID_EXPORT_GCODE));
    }

    // The message expected after a successful export; rest is its second line, with the counts and
    // the estimated time.
    std::string Done(const std::string& rest) {
        return Message("information", "OK",
                       "Export G-kódu hotov: " + p.Path("deska.nc") + "\n" + rest, "OK");
    }

    // The holes the machine drills with the programme written, against the board's.
    void CheckMachine(const CGcodeOptions& o) {
        // A skip or a failed ASSERT returns from this helper only: the calling test still runs its
        // remaining lines. The options must match what the test chose in the dialog, because the
        // expected units and holes are worked out from them and not read from the programme.
        if (test::Rs274Path().empty()) GTEST_SKIP() << test::MissingRs274();
        const test::CMachineRun run = test::RunRs274(p.Path("deska.nc"), o.safeZ);
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.faults, std::vector<std::string>{});
        EXPECT_EQ(run.units, o.inches ? "in" : "mm");
        EXPECT_EQ(test::Describe(run.holes),
                  test::Describe(test::ExpectedHoles(*p.Doc().m_pPcb, o)));
    }

    // Finds the line of the dialog's description that starts with the focus mark and drops its two
    // leading spaces. The result is empty when no control has the focus.
    static std::string Focus(const CHeadlessDialog& d) {
        for (const std::string& line : d.Describe())
            if (line.rfind("  focus ", 0) == 0) return line.substr(2);
        return "";
    }

    Program p;
};

TEST_F(GcodeExport, WritesTheProgrammeOfTheDialogsSettings) {
    Export([](CHeadlessDialog&) {});
    EXPECT_EQ(p.Messages(), std::vector<std::string>{
                                Done("Děr 3, nástrojů 2, odhadovaná doba vrtání 0:00:29 h.")});
    const std::string programme = p.Read("deska.nc");
    EXPECT_NE(programme.find("(data: deska.drl)\r\n(rizeni grbl, jednotky mm)\r\n"),
              std::string::npos);
    // The spindle is started and given its dwell before Z comes down to the safe height. The first
    // hole, X100 Y200, becomes 100 x 0.0254 = 2.54 mm and 200 x 0.0254 = 5.08 mm.
    EXPECT_NE(programme.find("M0\r\nM3 S10000\r\nG4 P1\r\nG0 Z2.0000\r\nG0 X2.5400 Y5.0800\r\n"
                             "G1 Z-1.8000 F100\r\n"),
              std::string::npos);
    // Passing default options also checks that an untouched dialog exports with the same settings
    // as a default CGcodeOptions.
    CheckMachine(CGcodeOptions{});
    // The board itself is not changed, nor marked modified.
    EXPECT_EQ(p.Doc().m_dataModified, 0);
}

TEST_F(GcodeExport, TakesTheControllerUnitsFieldsMirrorAndShiftOfTheDialog) {
    Export([](CHeadlessDialog& d) {
        d.Radio(IDC_GCODE_LINUXCNC);
        // The unit is chosen before the fields are filled, because switching it converts what they
        // hold. Fields left alone show that conversion in the header below: 30 mm becomes 1.1811
        // in and 100 mm/min becomes 3.937 in/min.
        d.Radio(IDC_GCODE_INCH);
        d.Set(IDC_GCODE_SAFE_Z, "0,1");
        d.Set(IDC_GCODE_DEPTH_Z, "-0.08");
        d.Set(IDC_GCODE_PECK, "0,03");
        d.Set(IDC_GCODE_SPINDLE, "24000");
        d.Set(IDC_GCODE_DWELL, "2.5");
        d.Check(IDC_GCODE_MIRROR, 1);
        d.Check(IDC_GCODE_SHIFT, 1);
    });
    const std::string programme = p.Read("deska.nc");
    EXPECT_NE(programme.find("(rizeni LinuxCNC, jednotky in)\r\n"
                             "(Z bezpecna 0.1, hloubka -0.08, vymena nastroje 1.1811)\r\n"
                             "(posuv 3.937 in/min, otacky 24000 ot/min, krok 0.03, prodleva "
                             "2.5 s)\r\n(zrcadleni ano, posun do 0,0 ano)\r\n"),
              std::string::npos)
        << programme;
    EXPECT_NE(programme.find("T1 M6\r\nM3 S24000\r\nG4 P2.5\r\n"), std::string::npos);
    // The spindle speed and the dwell stay at their defaults here; the text checks above cover
    // them, and the comparison of holes needs only the settings that follow.
    CGcodeOptions o;
    o.controller = GcodeController::LinuxCnc;
    o.inches = true;
    o.safeZ = 0.1;
    o.depthZ = -0.08;
    o.peck = 0.03;
    o.mirror = o.shiftToOrigin = true;
    CheckMachine(o);
}

TEST_F(GcodeExport, RefusesEveryWrongValueWithTheFocusOnItsField) {
    // Each case spoils one field and leaves the others at their defaults, on which several limits
    // rest: 1.9999 is just under the safe height of 2, and a peck of 1.8 equals the depth instead
    // of being smaller. With a peck of 0.0179 the depth of 1.8 would take 101 steps, one more than
    // allowed.
    struct Case {
        int field;
        const char* text;
        const char* message;
    } cases[] = {
        {IDC_GCODE_SAFE_Z, "abc", "Zadejte číslo (s desetinnou tečkou nebo čárkou)."},
        {IDC_GCODE_FEED, "1,2,3", "Zadejte číslo (s desetinnou tečkou nebo čárkou)."},
        {IDC_GCODE_DWELL, "", "Zadejte číslo (s desetinnou tečkou nebo čárkou)."},
        {IDC_GCODE_RAPID, "1e3", "Zadejte číslo (s desetinnou tečkou nebo čárkou)."},
        {IDC_GCODE_DEPTH_Z, "-10000",
         "Hodnota je příliš velká: počet číslic před desetinnou čárkou smí být nejvýše 4."},
        {IDC_GCODE_SAFE_Z, "0", "Bezpečná výška musí být nad deskou (větší než 0)."},
        {IDC_GCODE_SAFE_Z, "-1", "Bezpečná výška musí být nad deskou (větší než 0)."},
        {IDC_GCODE_DEPTH_Z, "0", "Hloubka vrtání musí být pod povrchem desky (záporná)."},
        {IDC_GCODE_DEPTH_Z, "0.00004", "Hloubka vrtání musí být pod povrchem desky (záporná)."},
        {IDC_GCODE_CHANGE_Z, "1.9999", "Výška pro výměnu nástroje nesmí být pod bezpečnou výškou."},
        {IDC_GCODE_FEED, "0", "Posuv při vrtání musí být větší než 0."},
        {IDC_GCODE_SPINDLE, "-5", "Otáčky vřetena musí být větší než 0."},
        {IDC_GCODE_RAPID, "0", "Rychloposuv musí být větší než 0."},
        {IDC_GCODE_PECK, "-0.1",
         "Krok vrtání nesmí být záporný a musí být menší než hloubka vrtání."},
        {IDC_GCODE_PECK, "1.8",
         "Krok vrtání nesmí být záporný a musí být menší než hloubka vrtání."},
        {IDC_GCODE_PECK, "0.0179",
         "Krok vrtání je příliš malý: na jednu díru smí připadnout nejvýše 100 kroků."},
        {IDC_GCODE_DWELL, "-1", "Prodleva nesmí být záporná."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        p.Host().ClearTranscript();
        std::string focus;
        bool open = false;
        p.Host().QueueDialog(IDD_GCODE_EXPORT, [&](CHeadlessDialog& d) {
            d.Set(c.field, c.text);
            d.Click(IDOK);
            // The state is read between OK and Cancel, since Cancel closes the dialog. Cancel must
            // also keep nothing, or the wrong value would turn up in the next case.
            open = d.IsOpen();
            focus = Focus(d);
            d.Click(IDCANCEL);
        });
        ASSERT_TRUE(p.App().DoCommand(ID_EXPORT_GCODE));
        EXPECT_EQ(p.Messages(),
                  std::vector<std::string>{Message("exclamation", "OK", c.message, "OK")});
        EXPECT_TRUE(open);
        // The whole of the wrong text is expected to be selected, so that typing replaces it.
        EXPECT_EQ(focus, "focus " + std::to_string(c.field) + " selected \"" + c.text + "\"");
        EXPECT_FALSE(p.Exists("deska.nc"));
    }
    // A peck step of exactly a hundredth of the depth is taken.
    Export([](CHeadlessDialog& d) { d.Set(IDC_GCODE_PECK, "0.018"); });
    EXPECT_TRUE(p.Exists("deska.nc"));
}

TEST_F(GcodeExport, RefusesCoordinatesBeyondTheNumberFormat) {
    // Only X of the first hole is moved. Its 10160 mm has five digits before the point, but in
    // inches it is 400.0000, which fits; Y stays at 200, or 0.2000 in.
    p.Doc().m_pPcb->GetHead()->GetHead()->m_x = 400000;  // 10160 mm
    std::vector<std::string> estimate;
    p.Host().QueueDialog(IDD_GCODE_EXPORT, [&](CHeadlessDialog& d) {
        // The first OK is refused and leaves the dialog open, so the operator can switch to inches
        // and the second OK goes through in the same dialog.
        d.Click(IDOK);
        EXPECT_TRUE(d.IsOpen());
        d.Radio(IDC_GCODE_INCH);
        d.Click(IDOK);
    });
    ASSERT_TRUE(p.App().DoCommand(ID_EXPORT_GCODE));
    // Only the first message is compared, as the export that then succeeds adds its own.
    EXPECT_EQ(p.Messages()[0],
              Message("exclamation", "OK",
                      "Souřadnice děr by po zrcadlení a posunu měly víc než 4 číslice před "
                      "desetinnou tečkou. Zvolte posun do 0,0 nebo palce.",
                      "OK"));
    EXPECT_NE(p.Read("deska.nc").find("G0 X400.0000 Y0.2000\r\n"), std::string::npos);
}

TEST_F(GcodeExport, ShowsTheEstimateAtEveryChange) {
    std::vector<std::string> texts;
    p.Host().QueueDialog(IDD_GCODE_EXPORT, [&](CHeadlessDialog& d) {
        texts.push_back(d.GetItemText(IDC_GCODE_ESTIMATE));
        d.Set(IDC_GCODE_RAPID, "100");
        texts.push_back(d.GetItemText(IDC_GCODE_ESTIMATE));
        // An unreadable value replaces the estimate by a notice. The rapid speed is made valid
        // again before the mirror is ticked, so the last text differs from the second by the
        // mirror alone: 0:04:12 against 0:03:30.
        d.Set(IDC_GCODE_RAPID, "x");
        texts.push_back(d.GetItemText(IDC_GCODE_ESTIMATE));
        d.Set(IDC_GCODE_RAPID, "100");
        d.Check(IDC_GCODE_MIRROR, 1);
        texts.push_back(d.GetItemText(IDC_GCODE_ESTIMATE));
        d.Click(IDCANCEL);
    });
    ASSERT_TRUE(p.App().DoCommand(ID_EXPORT_GCODE));
    const std::string note = "\n(bez doby, kterou zabere sama výměna)";
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "Asi 0:00:29 h: děr 3, výměn nástroje 2" + note,
                         "Asi 0:03:30 h: děr 3, výměn nástroje 2" + note,
                         "Odhad nelze spočítat, dokud nejsou všechny hodnoty správně zadány.",
                         "Asi 0:04:12 h: děr 3, výměn nástroje 2" + note}));
    EXPECT_FALSE(p.Exists("deska.nc"));
    EXPECT_EQ(p.Messages(), std::vector<std::string>{});
}

TEST_F(GcodeExport, SwitchingUnitsConvertsTheFieldsAndKeepsEachUnitsValues) {
    std::vector<std::string> seen;
    const auto fields = [&seen](CHeadlessDialog& d) {
        std::string line;
        // Relies on the eight field identifiers being consecutive, in the order safe height,
        // depth, change height, feed, spindle, peck, dwell, rapid.
        for (int id = IDC_GCODE_SAFE_Z; id <= IDC_GCODE_RAPID; ++id)
            line += d.GetItemText(id) + " ";
        line += d.GetItemText(IDC_GCODE_FEED_UNIT);
        seen.push_back(line);
    };
    Export([&](CHeadlessDialog& d) {
        fields(d);
        d.Radio(IDC_GCODE_INCH);
        fields(d);
        d.Radio(IDC_GCODE_MM);
        fields(d);
        d.Radio(IDC_GCODE_INCH);
        d.Set(IDC_GCODE_SAFE_Z, "0,1");
        d.Set(IDC_GCODE_DEPTH_Z, "x");
        d.Radio(IDC_GCODE_MM);
        fields(d);
        d.Set(IDC_GCODE_DEPTH_Z, "-2");
        d.Radio(IDC_GCODE_INCH);
        d.Set(IDC_GCODE_CHANGE_Z, "1.5");
    });
    // The next export opens in inches, with what OK took; in millimetres, the defaults.
    Export([&](CHeadlessDialog& d) {
        fields(d);
        d.Radio(IDC_GCODE_MM);
        fields(d);
        d.Click(IDCANCEL);
    });
    // Going to inches and back gives 30 again, although the rounded 1.1811 would convert to
    // 29.9999, so untouched fields must not be recomputed from the text shown. An edited 0,1 in
    // becomes 2.54 mm, and the unreadable x is carried over as it stands. In the last two lines
    // the kept values appear in inches and then converted: 1.5 in is 38.1 mm.
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "2 -1.8 30 100 10000 0 1 1000 mm/min",
                        "0.0787 -0.0709 1.1811 3.937 10000 0 1 39.3701 in/min",
                        "2 -1.8 30 100 10000 0 1 1000 mm/min",
                        "2.54 x 30 100 10000 0 1 1000 mm/min",
                        "0.1 -0.0787 1.5 3.937 10000 0 1 39.3701 in/min",
                        "2.54 -2 38.1 100 10000 0 1 1000 mm/min",
                    }));
}

TEST_F(GcodeExport, ReplacesAnExistingFileOnlyOnYes) {
    p.Write("deska.nc", "old");
    p.Host().QueueMessageAnswer(IDNO);
    Export([](CHeadlessDialog&) {});
    // The question is the only message: after No, neither a completion nor a failure is reported.
    EXPECT_EQ(p.Messages(),
              std::vector<std::string>{
                  Message("question", "YesNo",
                          "Soubor " + p.Path("deska.nc") + " \nuž existuje. Přepsat ?", "No")});
    EXPECT_EQ(p.Read("deska.nc"), "old");
    p.Host().QueueMessageAnswer(IDYES);
    Export([](CHeadlessDialog&) {});
    EXPECT_EQ(p.Read("deska.nc").rfind("(tebo: ", 0), 0u);
}

TEST_F(GcodeExport, AFailedSaveLeavesTheOldFileAndSaysSo) {
    p.Write("deska.nc", "old");
    ::chmod(p.Path("deska.nc").c_str(), 0444);
    p.Host().QueueMessageAnswer(IDYES);
    Export([](CHeadlessDialog&) {});
    const std::string refused = Message(
        "exclamation", "OK",
        "Soubor " + p.Path("deska.nc") + " nelze zapsat.\nDosavadní soubor zůstal beze změny.",
        "OK");
    EXPECT_EQ(p.Messages().back(), refused);
    EXPECT_EQ(p.Read("deska.nc"), "old");

    // The file has to go before a directory can take its name. The directory also counts as
    // existing, so the question is asked again, but the refusal now lacks the sentence about the
    // old file being unchanged.
    std::filesystem::remove(p.Path("deska.nc"));
    std::filesystem::create_directory(p.Path("deska.nc"));
    p.Host().ClearTranscript();
    p.Host().QueueMessageAnswer(IDYES);
    Export([](CHeadlessDialog&) {});
    EXPECT_EQ(p.Messages().size(), 2u);
    EXPECT_EQ(
        p.Messages().back(),
        Message("exclamation", "OK", "Soubor " + p.Path("deska.nc") + " nelze zapsat.", "OK"));
    EXPECT_TRUE(std::filesystem::is_directory(p.Path("deska.nc")));
}

TEST_F(GcodeExport, WarnsOfAToolWithoutADiameterAndExportsItAllTheSame) {
    // The table is rebuilt with T2 only, so T1 still has its two holes on the board but no
    // diameter.
    p.Doc().m_pDrills->DeleteAll();
    p.Doc().m_pDrills->AddTail(new CDrill(2, 394));
    Export([](CHeadlessDialog& d) { d.Radio(IDC_GCODE_MACH); });
    // The warning comes first and the completion message second, which shows that the export was
    // not stopped.
    ASSERT_EQ(p.Messages().size(), 2u);
    EXPECT_EQ(p.Messages()[0], Message("exclamation", "OK", "Neznámý průměr vrtáku T1 !", "OK"));
    const std::string programme = p.Read("deska.nc");
    EXPECT_NE(programme.find("(T1 prumer neznamy, der 2)\r\n"), std::string::npos);
    EXPECT_NE(programme.find("(MSG, Vymena: nastroj T1, vrtak neznamy)\r\nT1 M6\r\n"),
              std::string::npos);
    CGcodeOptions o;
    o.controller = GcodeController::Mach;
    CheckMachine(o);
}

TEST_F(GcodeExport, CancelWritesNothingAndTheCommandNeedsSetsAndDrills) {
    p.Host().QueueDialog(IDD_GCODE_EXPORT, [](CHeadlessDialog& d) { d.Click(IDCANCEL); });
    ASSERT_TRUE(p.App().DoCommand(ID_EXPORT_GCODE));
    EXPECT_FALSE(p.Exists("deska.nc"));
    EXPECT_EQ(p.Messages(), std::vector<std::string>{});
    EXPECT_TRUE(p.App().IsCommandEnabled(ID_EXPORT_GCODE));
    p.Doc().m_pDrills->DeleteAll();
    EXPECT_FALSE(p.App().IsCommandEnabled(ID_EXPORT_GCODE));
    // A drill is put back before the sets are removed, so that the second refusal can only come
    // from the empty board.
    p.Doc().m_pDrills->AddTail(new CDrill(2, 394));
    p.Doc().m_pPcb->RemoveAllSets();
    EXPECT_FALSE(p.App().IsCommandEnabled(ID_EXPORT_GCODE));
}

}  // namespace
}  // namespace tebo
