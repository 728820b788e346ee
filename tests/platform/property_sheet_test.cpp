/*
 * Runs property sheets without a screen and checks the order in which pages are called, what the
 * sheet returns and what the host writes down. The answers must be ready before DoModal, which
 * returns only once the sheet is closed: either a function queued on the headless host under the
 * caption's id, or a script parsed by the runner. The sample sheet collects the page calls in its
 * log, and the host keeps its own transcript of dialogs, messages and errors.
 */
#include "platform/property_sheet.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "hosts/script/headless_host.h"
#include "hosts/script/script_runner.h"
#include "platform/message_box.h"
#include "support/sample_dialog.h"
#include "support/sample_sheet.h"

namespace tebo {
namespace {

using namespace test;
using Log = std::vector<std::string>;

class PropertySheetTest : public ::testing::Test {
  protected:
    // Made anew for each test, so a transcript starts empty and no queued answer is carried over.
    CHeadlessHost m_host;
};

TEST_F(PropertySheetTest, OpensOnTheChosenPageAndBuildsAPageWhenItIsFirstShown) {
    CSampleSheet s(1);
    // Noted while the sheet is open, because the index is -1 again after closing. It would also
    // stay -1 if the queued function never ran.
    int shownAtOpen = -1;
    m_host.QueueSheet(IDS_PARAMETERS, [&](CHeadlessSheet& w) {
        shownAtOpen = s.sheet.GetActiveIndex();
        EXPECT_EQ(&s.choice, s.sheet.GetActivePage());
        EXPECT_EQ(s.choice.Window(), w.PageOnShow());
        EXPECT_EQ(nullptr, s.number.Window());  // not shown yet: no window
        EXPECT_TRUE(s.sheet.SetActivePage(2));
        EXPECT_EQ(RGB(1, 2, 3), w.PageOnShow()->GetItemColor(kPageSwatch));
        EXPECT_TRUE(s.sheet.SetActivePage(1));  // back: built once only
        s.sheet.PressCancel();
    });
    EXPECT_EQ(IDCANCEL, s.sheet.DoModal());
    EXPECT_EQ(1, shownAtOpen);
    // Page 1 is 9102 and page 2 is 9103. The return to 9102 adds "set active" but no second
    // "init". Cancel goes to the two pages that were shown, not to 9101, and asks no page for
    // leave first.
    const Log log = {"9102 init",       "9102 set active", "9102 kill active",
                     "9103 init",       "9103 set active", "9103 kill active",
                     "9102 set active", "9102 cancel",     "9103 cancel"};
    EXPECT_EQ(log, s.log);
    EXPECT_EQ((Log{"dialog 33005 \"Parametry\"", "end dialog 33005 Cancel"}), m_host.Transcript());
    // Closed: the pages are let go of.
    EXPECT_EQ(nullptr, s.choice.Window());
    EXPECT_EQ(nullptr, s.sheet.Window());
    EXPECT_EQ(-1, s.sheet.GetActiveIndex());
}

TEST_F(PropertySheetTest, APageThatRefusesToBeLeftKeepsTheSheetOnItAndOkRunsEveryShownPage) {
    CSampleSheet s;
    m_host.QueueSheet(IDS_PARAMETERS, [&](CHeadlessSheet& w) {
        EXPECT_EQ("7", w.PageOnShow()->GetItemText(kNumber));
        w.PageOnShow()->Set(kNumber, "99");
        EXPECT_FALSE(s.sheet.SetActivePage(1));  // out of range: the page stays
        EXPECT_EQ(0, s.sheet.GetActiveIndex());
        EXPECT_EQ(kNumber, w.PageOnShow()->GetFocus());
        EXPECT_FALSE(s.sheet.PressOK());  // the same on OK: the sheet stays open
        EXPECT_TRUE(w.IsOpen());
        EXPECT_EQ(0, s.sheet.GetActiveIndex());
        w.PageOnShow()->Set(kNumber, "25");
        w.PageOnShow()->Check(kFlag, 1);
        EXPECT_TRUE(s.sheet.SetActivePage(1));
        EXPECT_TRUE(s.sheet.PressOK());
    });
    EXPECT_EQ(IDOK, s.sheet.DoModal());
    EXPECT_EQ(25u, s.number.m_number);
    EXPECT_EQ(1, s.number.m_flag);
    // A page never shown takes no OK.
    const Log log = {"9101 init",
                     "9101 set active",
                     "9101 kill active refused",
                     "9101 kill active refused",
                     "9101 kill active",
                     "9102 init",
                     "9102 set active",
                     "9102 kill active",
                     "9101 ok",
                     "9102 ok"};
    EXPECT_EQ(log, s.log);
    const Log transcript = m_host.Transcript();
    ASSERT_EQ(4u, transcript.size());
    EXPECT_EQ("dialog 33005 \"Parametry\"", transcript[0]);
    EXPECT_EQ(transcript[1], transcript[2]);  // the same range message twice
    // A search from the end limited to position 0 is a test of the beginning, so the wording of
    // the range message stays free.
    EXPECT_EQ(0u, transcript[1].rfind("message exclamation OK ", 0));
    EXPECT_EQ("end dialog 33005 OK", transcript[3]);
}

TEST_F(PropertySheetTest, FindsPagesByTemplateAndRefusesPagesThatDoNotExist) {
    CSampleSheet s;
    // The answer is the page's index, counted from 0, or -1 when no page uses that template. With
    // three pages, 3 is the first index that SetActivePage must refuse.
    EXPECT_EQ(2, s.sheet.FindPage(kColourPage));
    EXPECT_EQ(-1, s.sheet.FindPage(4242));
    EXPECT_EQ("Barvy", s.colour.TabText());
    EXPECT_EQ("Parametry", s.sheet.Caption());
    EXPECT_EQ(&s.sheet, s.colour.Sheet());
    m_host.QueueSheet(IDS_PARAMETERS, [&](CHeadlessSheet&) {
        EXPECT_FALSE(s.sheet.SetActivePage(3));
        EXPECT_FALSE(s.sheet.SetActivePage(-1));
        EXPECT_EQ(0, s.sheet.GetActiveIndex());
        // Left open: the host closes it as cancelled and says so.
    });
    EXPECT_EQ(IDCANCEL, s.sheet.DoModal());
    EXPECT_TRUE(m_host.HadError());
    EXPECT_EQ((Log{"9101 init", "9101 set active"}), s.log);  // no Cancel reached the pages
}

// A script answers a sheet by its caption's string id; page chooses a page, ok and cancel act
// on the sheet, a refused OK leaves it open on the page that refused.
TEST(PropertySheetScript, IsDrivenByPageControlLinesOkAndCancel) {
    std::ostringstream out;
    CScriptRunner runner(out, 96, CSize{800, 600});
    std::string error;
    ASSERT_TRUE(runner.Parse(R"(dialog 33005
  page 9103
  print dialog
  page 9101
  set 201 77
  page 9102
  message OK
  ok
  message OK
  print dialog
  set 201 12
  page 4242
  ok
)",
                             "", error))
        << error;
    CSampleSheet s(2);
    EXPECT_EQ(IDOK, s.sheet.DoModal());
    EXPECT_EQ(12u, s.number.m_number);
    // Guards the index below: the opening line and the six lines of the first print fill 0 to 6,
    // so the first range message is entry 7.
    ASSERT_LT(7u, runner.Host().Transcript().size());
    const std::string range = runner.Host().Transcript()[7];
    EXPECT_EQ(0u, range.rfind("message exclamation OK ", 0));
    const Log expected = {
        "dialog 33005 \"Parametry\"",
        "dialog 33005",
        "  caption \"Parametry\"",
        "  page 9103 \"Barvy\"",
        "  control -1 static \"Barva\"",
        "  control 221 custom \"\" color 1,2,3",
        "  focus 0",
        range,
        range,
        "dialog 33005",
        "  caption \"Parametry\"",
        "  page 9101 \"Čísla\"",
        "  control -1 static \"Tolerance\"",
        "  control 201 edit \"77\"",
        "  control 202 check \"Příznak\" unchecked",
        "  focus 201 selected \"77\"",
        "error: line 12: dialog 33005 cannot 'page 4242': no such page",
        "end dialog 33005 OK",
    };
    EXPECT_EQ(expected, runner.Host().Transcript());
}

TEST(PropertySheetScript, PageIsNoActionOfAPlainDialog) {
    std::ostringstream out;
    CScriptRunner runner(out, 96, CSize{800, 600});
    std::string error;
    ASSERT_TRUE(runner.Parse("dialog 9001\n  page 9101\n  cancel\n", "", error)) << error;
    CSampleDialog dlg;
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_EQ((Log{"dialog 9001 \" Zkouška\"",
                   "error: line 2: dialog 9001 cannot 'page 9101': not a property sheet",
                   "end dialog 9001 Cancel"}),
              runner.Host().Transcript());
}

}  // namespace
}  // namespace tebo
