// The settings sheet as the operator uses it: what each page shows, what OK gives back and
// what Cancel and a page never opened leave alone, the numbers a page refuses, and the colours
// and radii every set takes anew after OK.
#include "app/settings_sheet.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "hosts/script/headless_sheet.h"
#include "model/drill_set.h"
#include "model/settings.h"
#include "operations/edit_test_util.h"
#include "resources/resource_ids.h"
#include "support/program.h"
#include "view/color_picker.h"

namespace tebo {
namespace {

using test::AddBoard;
using test::Message;
using test::Program;

// Drives the settings sheet through a headless host and checks what reaches the application
// settings, the stored profile and the hole sets of the board. Each sheet test queues its actions
// first and then runs the settings command, which plays them while the sheet is open; the results
// are compared after the command returns. Two helpers turn the settings and the sets into single
// strings, so that one comparison covers all of their fields. Parameterised cases cover accepted
// choices and refused numbers, and a last test outside the fixture covers the command for holes
// and drills.
constexpr int kParameters = ID_PARAMETERS, kHolesAndDrills = ID_HOLES_AND_DRILLS;

// The twelve settings in one line, to compare whole.
std::string Describe(const CSettings& s) {
    // The comparisons see just the fields named here, so a setting added to CSettings needs a
    // place in this text, or a change to it would pass unnoticed.
    return "back " + FormatColor(s.m_backColor) + " hole " + FormatColor(s.m_holeColor) + " sel " +
           FormatColor(s.m_selColor) + " load " + std::to_string(s.m_autoDriLoad) + " save " +
           std::to_string(s.m_autoDriSave) + " backup " + std::to_string(s.m_autoBackup) +
           " multi " + std::to_string(s.m_multiColor) + " undef " + std::to_string(s.m_undefSize) +
           " units " + std::to_string(s.m_cUnits) + " runs " + std::to_string(s.m_runCount) +
           " vicinity " + std::to_string(s.m_vicinity) + " round " + std::to_string(s.m_unifRound);
}

// "T1 1,2,3 r7 | ...": every set's colour and drawing radius.
std::string Looks(const CPcb& pcb) {
    // Sets appear in list order and the separator goes in before each set but the first, so an
    // empty board gives an empty text.
    std::string out;
    for (const CHoleSet* s : pcb) {
        if (!out.empty()) out += " | ";
        out += 'T';
        out += std::to_string(s->m_tool);
        out += ' ';
        out += FormatColor(s->m_color);
        out += " r";
        out += std::to_string(s->m_radius);
    }
    return out;
}

// A started program with a board of a tool that has a drill (T1, 0.8 mm) and one that has
// none (T2), each set painted in a colour of its own.
class SettingsSheet : public ::testing::Test {
  protected:
    void SetUp() override {
        // The program must run before the board is filled. A failure here is fatal, and the
        // framework then skips the test body.
        ASSERT_TRUE(p.Start());
        AddBoard(Pcb(), {{1, {{100, 200}}}, {2, {{300, 400}}}});
        // The drill's diameter of 315 gives T1 a drawing radius of 157 once the standard looks are
        // applied (315 / 2, rounded down). T2 gets no drill, so its radius comes from the
        // undefined size.
        p.Doc().m_pDrills->AddTail(new CDrill(1, 315));
        for (CHoleSet* s : Pcb()) {
            // Neither this colour nor the radius 7 is one that the sheet's OK would give in these
            // tests, so finding them afterwards proves that the sets were not touched.
            s->SetColor(RGB(1, 2, 3));
            s->m_radius = 7;
        }
    }

    CPcb& Pcb() { return *p.Doc().m_pPcb; }
    CSettings& Settings() { return AppSettings(); }

    // Chooses the settings command; the actions act in the sheet, which must be closed by
    // them.
    void Parameters(std::function<void(CHeadlessSheet&)> actions) {
        // Without this flag a command that opened no sheet would skip every check inside the
        // actions and the test would still pass.
        bool ran = false;
        // Queued before the command, because the sheet opens and closes inside DoCommand. That is
        // also why capturing the local flag and the actions by reference works. An ASSERT that
        // fails in the actions leaves just the lambda, and the sheet left open is then reported as
        // well.
        p.Host().QueueSheet(IDS_PARAMETERS, [&](CHeadlessSheet& w) {
            ran = true;
            actions(w);
            EXPECT_FALSE(w.IsOpen()) << "the sheet was left open";
        });
        p.App().DoCommand(kParameters);
        EXPECT_TRUE(ran);
        EXPECT_FALSE(p.Host().HadError());
    }

    Program p;
};

// Brings the page built on that template to the front.
bool ShowPage(CHeadlessSheet& w, int templateId) {
    // False also when the page on show refuses to be left because of a bad number; the refusal
    // tests rely on this.
    return w.Sheet().SetActivePage(w.Sheet().FindPage(templateId));
}

TEST_F(SettingsSheet, TheTabsReadDataMoznostiBarvyAndTheSheetOpensOnData) {
    EXPECT_TRUE(p.App().IsCommandEnabled(kParameters));
    Parameters([](CHeadlessSheet& w) {
        CPropertySheet& sheet = w.Sheet();
        EXPECT_EQ("Parametry", sheet.Caption());
        ASSERT_EQ(3, sheet.GetPageCount());
        // The order matters as well as the texts: the sheet opens on index 0, which must be the
        // page "Data".
        const std::vector<std::pair<int, std::string>> pages = {
            {IDD_DATA_PAGE, "Data"}, {IDD_SETUP_PAGE, "Možnosti"}, {IDD_COLOR_PAGE, "Barvy"}};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(pages[i].first, sheet.GetPage(i)->TemplateId());
            EXPECT_EQ(pages[i].second, sheet.GetPage(i)->TabText());
        }
        EXPECT_EQ(0, sheet.GetActiveIndex());
        sheet.PressCancel();
    });
}

TEST_F(SettingsSheet, EachPageShowsTheSettingsItHolds) {
    // Two of the four flags are set and two stay at 0, so a box wired to the wrong setting shows
    // up. The numbers differ from each other for the same reason.
    Settings().m_autoDriLoad = 1;
    Settings().m_autoBackup = 1;
    Settings().m_undefSize = 40;
    Settings().m_vicinity = 12;
    Settings().m_cUnits = 1;
    Settings().m_unifRound = 1;
    Parameters([](CHeadlessSheet& w) {
        const CHeadlessDialog* data = w.PageOnShow();
        EXPECT_EQ(0, data->GetCheck(IDC_DATA_MULTI_COLOR));
        EXPECT_EQ(1, data->GetCheck(IDC_DATA_AUTO_DRI_LOAD));
        EXPECT_EQ(0, data->GetCheck(IDC_DATA_AUTO_DRI_SAVE));
        EXPECT_EQ(1, data->GetCheck(IDC_DATA_AUTO_BACKUP));
        ASSERT_TRUE(ShowPage(w, IDD_SETUP_PAGE));
        // Fetched again after the change of page, since PageOnShow gives the dialog of the page
        // that is active at the time of the call.
        const CHeadlessDialog* setup = w.PageOnShow();
        EXPECT_EQ("40", setup->GetItemText(IDC_SETUP_UNDEF_SIZE));
        EXPECT_EQ("12", setup->GetItemText(IDC_SETUP_VICINITY));
        // The sorted list puts the finer step first, so a line's index is the step's value.
        ASSERT_EQ(2, setup->GetCount(IDC_SETUP_UNIF_ROUND));
        EXPECT_EQ("0.05 mm", setup->GetLBText(IDC_SETUP_UNIF_ROUND, 0));
        EXPECT_EQ("0.10 mm", setup->GetLBText(IDC_SETUP_UNIF_ROUND, 1));
        EXPECT_EQ(1, setup->GetCurSel(IDC_SETUP_UNIF_ROUND));
        EXPECT_EQ(0, setup->GetCheck(IDC_SETUP_MILS));
        EXPECT_EQ(1, setup->GetCheck(IDC_SETUP_MM));
        w.Sheet().PressCancel();
    });
}

// Double-clicks a colour field of the page on show and clicks the palette field at row and
// column in the picker, which then ends with OK or Cancel.
void Pick(CHeadlessHost& host, CHeadlessSheet& w, int field, int row, int column, bool ok) {
    // The picker runs inside the double click below, so its actions have to be queued first. The
    // palette has four fields to a row: row 2, column 3 is the control IDC_COLOR_PALETTE + 11.
    host.QueueDialog(IDD_COLOR_PICKER, [=](CHeadlessDialog& d) {
        EXPECT_TRUE(d.Click(IDC_COLOR_PALETTE + 4 * row + column));
        EXPECT_TRUE(d.Click(ok ? IDOK : IDCANCEL));
    });
    EXPECT_TRUE(w.PageOnShow()->DblClick(field));
}

// One accepted way through the sheet: choose acts in the open sheet without closing it, and expect
// applies to default settings the changes that OK must bring. Both return nothing, which is what
// lets ASSERT_TRUE be used inside choose.
struct ChoiceCase {
    const char* name;
    std::function<void(CHeadlessHost&, CHeadlessSheet&)> choose;  // on "Data" first
    std::function<void(CSettings&)> expect;                       // changed from the defaults
};

class SettingsChoice : public SettingsSheet, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(SettingsChoice, OkGivesBackWhatWasChosenAndCancelNothing) {
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        // Both rounds run in the same program, so the settings go back to the defaults that the
        // expected value starts from.
        Settings() = CSettings{};
        Parameters([&](CHeadlessSheet& w) {
            GetParam().choose(p.Host(), w);
            if (ok)
                EXPECT_TRUE(w.Sheet().PressOK());
            else
                w.Sheet().PressCancel();
        });
        // For Cancel this stays at the defaults, so the same choices must leave no trace.
        CSettings expected;
        if (ok) GetParam().expect(expected);
        EXPECT_EQ(Describe(expected), Describe(Settings()));
    }
}

using Host = CHeadlessHost;
using Sheet = CHeadlessSheet;

const ChoiceCase kChoices[] = {
    {"DataFlags",
     [](Host&, Sheet& w) {
         w.PageOnShow()->Check(IDC_DATA_MULTI_COLOR, 1);
         w.PageOnShow()->Check(IDC_DATA_AUTO_DRI_LOAD, 1);
         w.PageOnShow()->Check(IDC_DATA_AUTO_DRI_SAVE, 1);
         w.PageOnShow()->Check(IDC_DATA_AUTO_BACKUP, 1);
     },
     [](CSettings& s) { s.m_multiColor = s.m_autoDriLoad = s.m_autoDriSave = s.m_autoBackup = 1; }},
    {"OneFlagThenAnotherPage",
     [](Host&, Sheet& w) {
         // The box is ticked on a page that is then left twice over, so the flag must survive the
         // changes of page until OK.
         w.PageOnShow()->Check(IDC_DATA_AUTO_DRI_SAVE, 1);
         ASSERT_TRUE(ShowPage(w, IDD_SETUP_PAGE));
         ASSERT_TRUE(ShowPage(w, IDD_COLOR_PAGE));
     },
     [](CSettings& s) { s.m_autoDriSave = 1; }},
    {"SetupNumbersStepAndMillimetres",
     [](Host&, Sheet& w) {
         ASSERT_TRUE(ShowPage(w, IDD_SETUP_PAGE));
         CHeadlessDialog* d = w.PageOnShow();
         EXPECT_TRUE(d->Set(IDC_SETUP_UNDEF_SIZE, "80"));
         // 50 is the largest tolerance the page takes; 51 is among the refused numbers.
         EXPECT_TRUE(d->Set(IDC_SETUP_VICINITY, "50"));
         EXPECT_TRUE(d->Select(IDC_SETUP_UNIF_ROUND, 1));
         EXPECT_TRUE(d->Radio(IDC_SETUP_MM));
     },
     [](CSettings& s) {
         s.m_undefSize = 80;
         s.m_vicinity = 50;
         s.m_unifRound = 1;
         s.m_cUnits = 1;
     }},
    {"SetupLimitsThenBackToData",
     [](Host&, Sheet& w) {
         ASSERT_TRUE(ShowPage(w, IDD_SETUP_PAGE));
         CHeadlessDialog* d = w.PageOnShow();
         // The largest size accepted. Going back to "Data" makes the page check its numbers on
         // leaving, and OK is then pressed from another page, so the values must have been kept.
         EXPECT_TRUE(d->Set(IDC_SETUP_UNDEF_SIZE, "429496729"));
         EXPECT_TRUE(d->Set(IDC_SETUP_VICINITY, "0"));
         ASSERT_TRUE(ShowPage(w, IDD_DATA_PAGE));
     },
     [](CSettings& s) {
         s.m_undefSize = 429496729;
         s.m_vicinity = 0;
     }},
    {"ColourFields",
     [](Host& host, Sheet& w) {
         ASSERT_TRUE(ShowPage(w, IDD_COLOR_PAGE));
         Pick(host, w, IDC_COLOR_BACK, 3, 0, true);
         Pick(host, w, IDC_COLOR_HOLE, 0, 1, true);
         Pick(host, w, IDC_COLOR_HOLE, 2, 2, true);  // the last pick wins
         Pick(host, w, IDC_COLOR_SELECTED, 2, 3, true);
     },
     [](CSettings& s) {
         // White is palette field 12 (row 3, column 0), the green is field 10 and the dark blue
         // field 11. The first pick for the holes, field 1, was red and must be gone.
         s.m_backColor = RGB(255, 255, 255);
         s.m_holeColor = RGB(0, 128, 0);
         s.m_selColor = RGB(0, 0, 128);
     }},
    {"ColourPickerCancelled",
     [](Host& host, Sheet& w) {
         ASSERT_TRUE(ShowPage(w, IDD_COLOR_PAGE));
         // The cancelled pick must leave the selection colour at its default, while the pick after
         // it still counts.
         Pick(host, w, IDC_COLOR_SELECTED, 0, 0, false);
         Pick(host, w, IDC_COLOR_HOLE, 0, 1, true);
     },
     [](CSettings& s) { s.m_holeColor = RGB(255, 0, 0); }},
};

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Pages, SettingsChoice, ::testing::ValuesIn(kChoices),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsSheet, AColourFieldTakesThePickAtOnceAndTheSetsTakeItAfterOk) {
    // A colour the palette lacks shows that the picker takes the field's own colour and does not
    // fall back to the nearest palette entry.
    Settings().m_selColor = RGB(10, 20, 30);  // not in the palette
    Parameters([&](CHeadlessSheet& w) {
        ASSERT_TRUE(ShowPage(w, IDD_COLOR_PAGE));
        const CHeadlessDialog* page = w.PageOnShow();
        EXPECT_EQ(RGB(192, 192, 192), page->GetItemColor(IDC_COLOR_BACK));
        EXPECT_EQ(RGB(0, 0, 255), page->GetItemColor(IDC_COLOR_HOLE));
        EXPECT_EQ(RGB(10, 20, 30), page->GetItemColor(IDC_COLOR_SELECTED));
        // The picker opens on the field's colour; OK without a click keeps it.
        p.Host().QueueDialog(IDD_COLOR_PICKER, [](CHeadlessDialog& d) {
            EXPECT_EQ(RGB(10, 20, 30), d.GetItemColor(IDC_COLOR_PREVIEW));
            EXPECT_TRUE(d.Click(IDOK));
        });
        EXPECT_TRUE(w.PageOnShow()->DblClick(IDC_COLOR_SELECTED));
        EXPECT_EQ(RGB(10, 20, 30), page->GetItemColor(IDC_COLOR_SELECTED));
        Pick(p.Host(), w, IDC_COLOR_HOLE, 3, 3, true);
        EXPECT_EQ(RGB(128, 128, 0), page->GetItemColor(IDC_COLOR_HOLE));
        // The page already shows the new colour, but the settings still hold the default blue.
        EXPECT_EQ(RGB(0, 0, 255), Settings().m_holeColor);  // not before the sheet's OK
        EXPECT_TRUE(w.Sheet().PressOK());
    });
    // T1 has a drill and takes the hole colour; T2 has none and takes the selection colour. Its
    // radius is five times the default undefined size: 5 * 50 = 250.
    EXPECT_EQ("T1 128,128,0 r157 | T2 10,20,30 r250", Looks(Pcb()));
}

TEST_F(SettingsSheet, OkStoresTheSettingsAtOnceSoThatAKilledRunKeepsThemAndCancelStoresNothing) {
    auto& stored = p.Host().MemoryProfile().m_values;
    // Emptied so that whatever was stored before the sheet opened cannot be taken for its work.
    stored.clear();
    Parameters([](CHeadlessSheet& w) {
        w.PageOnShow()->Check(IDC_DATA_AUTO_BACKUP, 1);
        w.Sheet().PressCancel();
    });
    EXPECT_TRUE(stored.empty());
    Parameters([](CHeadlessSheet& w) {
        w.PageOnShow()->Check(IDC_DATA_AUTO_BACKUP, 1);
        EXPECT_TRUE(w.Sheet().PressOK());
    });
    EXPECT_EQ(stored["Params/autoBackup"], "1");
    // The flag nobody touched is written too, with its present value.
    EXPECT_EQ(stored["Params/autoDriSave"], "0");
}

TEST_F(SettingsSheet, APageNeverOpenedLeavesItsSettingsAsTheyWere) {
    // Values the page "Možnosti" would change (no unit button, no list line) or refuse.
    Settings().m_cUnits = 7;
    Settings().m_unifRound = 5;
    Settings().m_vicinity = 99;
    Settings().m_undefSize = -1;
    Settings().m_backColor = RGB(10, 20, 30);
    // Copied after the odd values are in place, so the one difference allowed is the flag ticked
    // on "Data".
    CSettings expected = Settings();
    expected.m_multiColor = 1;
    Parameters([](CHeadlessSheet& w) {
        w.PageOnShow()->Check(IDC_DATA_MULTI_COLOR, 1);
        EXPECT_TRUE(w.Sheet().PressOK());
    });
    EXPECT_EQ(Describe(expected), Describe(Settings()));
}

TEST_F(SettingsSheet, OkEvenWithoutChangesGivesEverySetItsStandardColourAndRadius) {
    Settings().m_undefSize = 40;
    Parameters([](CHeadlessSheet& w) { EXPECT_TRUE(w.Sheet().PressOK()); });
    // The colours and radii from SetUp are replaced though nothing was changed in the sheet: T1
    // gets 315 / 2 = 157, T2 gets 5 * 40 = 200.
    EXPECT_EQ("T1 0,0,255 r157 | T2 255,255,0 r200", Looks(Pcb()));
    // The settings themselves are what they were.
    CSettings expected;
    expected.m_undefSize = 40;
    EXPECT_EQ(Describe(expected), Describe(Settings()));
}

TEST_F(SettingsSheet, CancelLeavesTheSetsAsTheyWere) {
    Parameters([](CHeadlessSheet& w) {
        ASSERT_TRUE(ShowPage(w, IDD_SETUP_PAGE));
        EXPECT_TRUE(w.PageOnShow()->Set(IDC_SETUP_UNDEF_SIZE, "90"));
        w.Sheet().PressCancel();
    });
    // Had the 90 been taken, T2 would have a radius of 450.
    EXPECT_EQ("T1 1,2,3 r7 | T2 1,2,3 r7", Looks(Pcb()));
}

TEST_F(SettingsSheet, TheLargestUndefinedSizeStillGivesARadius) {
    Parameters([](CHeadlessSheet& w) {
        ASSERT_TRUE(ShowPage(w, IDD_SETUP_PAGE));
        EXPECT_TRUE(w.PageOnShow()->Set(IDC_SETUP_UNDEF_SIZE, std::to_string(UNDEF_SIZE_MAX)));
        EXPECT_TRUE(w.Sheet().PressOK());
    });
    // 5 * 429496729 = 2147483645, two below the largest 32-bit signed value; a size larger by one
    // would overflow.
    EXPECT_EQ("T1 0,0,255 r157 | T2 255,255,0 r2147483645", Looks(Pcb()));
}

// One number the page "Možnosti" refuses: the field it is typed into, its text and the message
// expected.
struct RefusalCase {
    const char* name;
    int field;
    const char* text;
    const char* message;
};

class SettingsRefusal : public SettingsSheet, public ::testing::WithParamInterface<RefusalCase> {};

// A number that does not parse, or lies outside its range, gets the framework's message when
// the page is to be left and on OK; the sheet stays on the page with the field's whole text
// selected, and nothing changes.
TEST_P(SettingsRefusal, KeepsTheSheetOnThePageWithTheFieldSelected) {
    const RefusalCase& c = GetParam();
    const std::string refusal = Message("exclamation", "OK", c.message, "OK");
    Parameters([&](CHeadlessSheet& w) {
        ASSERT_TRUE(ShowPage(w, IDD_SETUP_PAGE));
        const int setup = w.Sheet().GetActiveIndex();
        EXPECT_TRUE(w.PageOnShow()->Set(c.field, c.text));
        // Leaves just the messages of the two attempts below to be compared. Each attempt shows
        // one message and so uses up one queued answer.
        p.Host().ClearTranscript();
        p.Host().QueueMessageAnswer(IDOK);
        p.Host().QueueMessageAnswer(IDOK);
        EXPECT_FALSE(ShowPage(w, IDD_COLOR_PAGE));
        EXPECT_FALSE(w.Sheet().PressOK());
        EXPECT_TRUE(w.IsOpen());
        EXPECT_EQ(setup, w.Sheet().GetActiveIndex());
        EXPECT_EQ(std::vector<std::string>({refusal, refusal}), p.Messages());
        EXPECT_EQ(c.field, w.PageOnShow()->GetFocus());
        EXPECT_EQ(c.text, w.PageOnShow()->State().SelectedText(c.field));
        // Cancel must close the sheet although the refused text is still in the field, so it may
        // not check the numbers.
        w.Sheet().PressCancel();
    });
    EXPECT_EQ(Describe(CSettings{}), Describe(Settings()));
    EXPECT_EQ("T1 1,2,3 r7 | T2 1,2,3 r7", Looks(Pcb()));
}

// Two messages are told apart: a number that parses but lies outside the range names the limits,
// while an empty text or one beyond 32 bits does not parse and gets the general message. So
// 429496730 names the range and 4294967296 does not.
INSTANTIATE_TEST_SUITE_P(
    Numbers, SettingsRefusal,
    ::testing::Values(
        RefusalCase{"ToleranceAbove50", IDC_SETUP_VICINITY, "51", "Zadejte celé číslo od 0 do 50."},
        RefusalCase{"EmptyTolerance", IDC_SETUP_VICINITY, "", "Zadejte kladné celé číslo."},
        // Five times the size would not fit a 32-bit radius.
        RefusalCase{"SizeWhoseRadiusOverflows", IDC_SETUP_UNDEF_SIZE, "429496730",
                    "Zadejte celé číslo od 0 do 429496729."},
        RefusalCase{"SizeBeyond32Bits", IDC_SETUP_UNDEF_SIZE, "4294967296",
                    "Zadejte kladné celé číslo."},
        RefusalCase{"EmptySize", IDC_SETUP_UNDEF_SIZE, "", "Zadejte kladné celé číslo."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsSheet, AStepTheListDoesNotHaveShowsNoLineAndOkStoresMinusOne) {
    Settings().m_unifRound = 5;
    Parameters([](CHeadlessSheet& w) {
        ASSERT_TRUE(ShowPage(w, IDD_SETUP_PAGE));
        EXPECT_EQ(-1, w.PageOnShow()->GetCurSel(IDC_SETUP_UNIF_ROUND));
        EXPECT_EQ("", w.PageOnShow()->GetItemText(IDC_SETUP_UNIF_ROUND));
        EXPECT_TRUE(w.Sheet().PressOK());
    });
    // The list has two lines, 0 and 1. With none selected the index is -1, and opening the page is
    // enough for OK to replace the 5 by it, unlike a page never opened.
    EXPECT_EQ(-1, Settings().m_unifRound);
}

TEST_F(SettingsSheet, NoUnitButtonMeansMillimetresAfterOk) {
    Settings().m_cUnits = 2;
    Parameters([](CHeadlessSheet& w) {
        ASSERT_TRUE(ShowPage(w, IDD_SETUP_PAGE));
        EXPECT_EQ(0, w.PageOnShow()->GetCheck(IDC_SETUP_MILS));
        EXPECT_EQ(0, w.PageOnShow()->GetCheck(IDC_SETUP_MM));
        EXPECT_TRUE(w.Sheet().PressOK());
    });
    // The value 2 matches neither button, and OK turns it into 1, the value of the millimetre
    // button.
    EXPECT_EQ(1, Settings().m_cUnits);
}

TEST(HolesAndDrills, IsOfferedWithHoleSetsOnlyAndSaysItIsNotReady) {
    Program p;
    ASSERT_TRUE(p.Start());
    // Checked before a board is added, which is why this test uses a bare program and not the
    // fixture, whose SetUp adds sets.
    EXPECT_FALSE(p.App().IsCommandEnabled(kHolesAndDrills));
    // An empty set is enough.
    AddBoard(*p.Doc().m_pPcb, {{3, {}}});
    EXPECT_TRUE(p.App().IsCommandEnabled(kHolesAndDrills));
    p.Host().ClearTranscript();
    p.Host().QueueMessageAnswer(IDOK);
    p.App().DoCommand(kHolesAndDrills);
    // The whole transcript is compared, so the message must be all that the command brings up.
    EXPECT_EQ(std::vector<std::string>({Message("stop", "OK", "Na funkci se pracuje", "OK")}),
              p.Host().Transcript());
    EXPECT_FALSE(p.Doc().IsModified());
}

}  // namespace
}  // namespace tebo
