/*
 * Runs a sample dialog without a screen and checks what can be read back from it as text.
 * CHeadlessDialog wraps the dialog and is opened before its controls are touched; the tests then
 * change controls through it as a user or the dialog's code would. Describe turns the resulting
 * state into lines, while Set answers whether a text was accepted and Close ends the dialog with a
 * result.
 */
#include "hosts/script/headless_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/sample_dialog.h"

namespace tebo {
namespace {

using namespace test;

TEST(HeadlessDialog, DescribesEveryControlWithItsStateHiddenDisabledAndColour) {
    CSampleDialog dlg;
    CHeadlessDialog w(dlg);
    w.Open();
    w.SetItemText(kUpperEdit, "AB");
    w.SetSel(kUpperEdit, 1, -1);
    w.AddString(kSortedList, "b");
    w.AddString(kSortedList, "A");
    w.SetCurSel(kSortedList, 1);
    w.AddString(kDropList, "jedna");
    w.SetCurSel(kDropList, 0);
    w.SetCheck(kRadioB, 1);
    w.SetItemColor(kSwatch, RGB(255, 128, 0));
    w.SetRange(kProgress, 0, 10);
    w.SetPos(kProgress, 4);
    w.ShowItem(kCheck, false);
    w.EnableItem(kApply, false);
    w.ShowItem(IDCANCEL, false);
    w.EnableItem(IDCANCEL, false);
    // Hidden and disabled controls are still listed, with the words added at the end of their
    // line. The last line shows the selection from SetSel(1, -1), where -1 means up to the end:
    // "B" of "AB".
    const std::vector<std::string> expected = {
        "  control -1 static \"&Jméno\"",
        "  control 101 edit \"AB\"",
        "  control -1 static \"Počet\"",
        "  control 102 edit \"12\"",
        "  control 103 edit \"pevný\"",
        "  control 104 list \"\" sel 1 top 0",
        "    line 0 \"A\"",
        "    line 1 \"b\"",
        "  control 105 combo \"jedna\" sel 0 top 0",
        "    line 0 \"jedna\"",
        "  control 106 combo \"\" sel -1 top 0",
        "  control 107 check \"Zapnout\" unchecked hidden",
        "  control 108 radio \"A\" unchecked",
        "  control 109 radio \"B\" checked",
        "  control 110 radio \"C\" unchecked",
        "  control 111 radio \"X\" unchecked",
        "  control 112 radio \"Y\" unchecked",
        "  control 113 custom \"\" color 255,128,0",
        "  control 114 progress \"\" range 0 10 pos 4",
        "  control 115 group \"Skupina\"",
        "  control 116 list \"\" sel -1 top 0",
        "  control 117 static \"klik\"",
        "  control 118 button \"Použít\" disabled",
        "  control 1 defbutton \"OK\"",
        "  control 2 button \"Cancel\" hidden disabled",
        "  focus 101 selected \"B\"",
    };
    EXPECT_EQ(expected, w.Describe());
}

TEST(HeadlessDialog, SaysWhyATextWasRefused) {
    CSampleDialog dlg;
    CHeadlessDialog w(dlg);
    w.Open();
    // The digits-only field turns down the text because of the x. The "7" read back below shows
    // that nothing of the refused text is left once a good one is set.
    EXPECT_FALSE(w.Set(kDigitsEdit, "1x"));
    EXPECT_TRUE(w.Set(kDigitsEdit, "7"));
    EXPECT_EQ("7", w.GetItemText(kDigitsEdit));
    EXPECT_STREQ("only digits can be typed there", TypeRefusal(TypeResult::Refused));
    EXPECT_STREQ("the field is read-only", TypeRefusal(TypeResult::ReadOnly));
    EXPECT_STREQ("the field is disabled or hidden", TypeRefusal(TypeResult::Disabled));
    EXPECT_STREQ("no such control", TypeRefusal(TypeResult::NoControl));
    EXPECT_STREQ("no edit field", TypeRefusal(TypeResult::NotEditable));
    // Escape cancels as the close box does.
    w.Close();
    EXPECT_FALSE(w.IsOpen());
    EXPECT_EQ(IDCANCEL, w.Result());
}

}  // namespace
}  // namespace tebo
