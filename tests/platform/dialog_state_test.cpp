/*
 * These tests drive a dialog's state without a screen, first directly and then through the window
 * that carries the operator's actions to the dialog. The first group builds a state from the
 * sample template, changes it as a program or an operator would, and reads back texts, lines,
 * checks and the focus. The second group puts a recording window over a sample dialog, so that the
 * order of the notices to the host and of the commands to the dialog can be compared as whole
 * lists. The focus runs through both groups: disabling or hiding its holder moves it on, and a
 * refused action leaves it alone.
 */
#include "platform/dialog_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/dialog_state_window.h"
#include "platform/message_box.h"
#include "support/sample_dialog.h"

namespace tebo {
namespace {

using namespace test;

// A window that shows nothing and notes what it was asked to show.
class CRecordingWindow : public CStateDialogWindow {
  public:
    explicit CRecordingWindow(CDialog& dialog) : CStateDialogWindow(dialog) {}
    // Runs the base's Initialise(). The tests call it before acting as the operator, as it
    // attaches the window to the dialog and sets the starting focus.
    void Open() { Initialise(); }
    void UpdateWindow() override {}
    // Keeps the result only; nothing is closed, so the window can still be used afterwards.
    void EndDialog(int result) override { m_ended = result; }
    // Notices in the order they came. Tests on order clear this list after Open(), which adds
    // notices of its own.
    std::vector<std::pair<int, DialogChange>> m_shown;
    int m_ended = 0;

  protected:
    // The third argument is dropped, so the tests see which control changed and in what way, but
    // not that number.
    void ShowChange(int id, DialogChange what, int) override { m_shown.emplace_back(id, what); }
};

// The test framework builds a new fixture for each test, so changes to m_state do not carry over
// from one test to another.
class DialogStateTest : public ::testing::Test {
  protected:
    CDialogState m_state{SampleTemplate()};
};

TEST_F(DialogStateTest, IsBuiltFromTheTemplate) {
    EXPECT_EQ(9001, m_state.TemplateId());
    EXPECT_EQ(" Zkouška", m_state.Caption());
    // The counts match because controls without an id of their own are kept in the list too,
    // although they cannot be looked up by id.
    ASSERT_EQ(SampleTemplate().controls.size(), m_state.Controls().size());
    EXPECT_EQ("12", m_state.GetItemText(kDigitsEdit));
    EXPECT_EQ("Skupina", m_state.GetItemText(kGroup));
    // The focus starts on the first control that takes it; labels have no state by id.
    EXPECT_EQ(kUpperEdit, m_state.Focus());
    // IDC_STATIC is the shared id of labels, so it cannot name one control and the lookup gives
    // null.
    EXPECT_EQ(nullptr, m_state.Find(IDC_STATIC));
    EXPECT_TRUE(m_state.IsEnabled(kCheck));
    EXPECT_TRUE(m_state.IsShown(kCheck));
}

// Each case takes a state of its own, applies an optional change and then asks twice:
// CanTakeFocus() foretells the answer and SetFocus() must give the same one.
TEST_F(DialogStateTest, OnlyAnEnabledShownControlOfAFocusKindTakesTheFocus) {
    struct Case {
        const char* what;
        std::function<void(CDialogState&)> before;
        int target;
        bool takes;
    };
    const Case cases[] = {
        {"an edit box", {}, kDigitsEdit, true},
        {"a read-only edit box", {}, kReadOnlyEdit, true},
        {"a list box", {}, kSortedList, true},
        {"a combo box", {}, kDropList, true},
        {"a check box", {}, kCheck, true},
        {"a radio button", {}, kRadioB, true},
        {"a button", {}, kApply, true},
        {"the default button", {}, IDOK, true},
        {"a label", {}, kNotifyLabel, false},
        {"a label without id", {}, IDC_STATIC, false},
        {"a group box", {}, kGroup, false},
        {"a custom control", {}, kSwatch, false},
        {"a progress bar", {}, kProgress, false},
        {"an unknown control", {}, 4242, false},
        {"a disabled button", [](CDialogState& s) { s.EnableItem(kApply, false); }, kApply, false},
        {"a hidden button", [](CDialogState& s) { s.ShowItem(kApply, false); }, kApply, false},
        {"a button enabled again",
         [](CDialogState& s) {
             s.EnableItem(kApply, false);
             s.EnableItem(kApply, true);
         },
         kApply, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDialogState state(SampleTemplate());
        // An empty std::function throws when it is called, so cases without a preparation have to
        // skip it.
        if (c.before) c.before(state);
        EXPECT_EQ(c.takes, state.CanTakeFocus(c.target));
        EXPECT_EQ(c.takes, state.SetFocus(c.target));
        // The focus starts on kUpperEdit, so a refused request must leave it there rather than
        // clear it.
        EXPECT_EQ(c.takes ? c.target : kUpperEdit, state.Focus());
    }
}

TEST_F(DialogStateTest, DisablingOrHidingTheFocusMovesItToTheNextControlThatTakesIt) {
    // After the last radio button come a swatch, a bar, a group box, a list.
    ASSERT_TRUE(m_state.SetFocus(kRadioY));
    // The swatch, the bar and the group box are passed over as kinds that never take the focus,
    // which leaves the list as the next holder.
    m_state.EnableItem(kRadioY, false);
    EXPECT_EQ(kPlainList, m_state.Focus());
    // Around the end of the template to its start.
    ASSERT_TRUE(m_state.SetFocus(IDCANCEL));
    // Hiding moves the focus just as disabling does. The search goes on from the template's start,
    // where kUpperEdit is the first control that can take it.
    m_state.ShowItem(IDCANCEL, false);
    EXPECT_EQ(kUpperEdit, m_state.Focus());
    // Another control changing leaves the focus where it is.
    m_state.EnableItem(kCheck, false);
    m_state.ShowItem(kCheck, true);
    EXPECT_EQ(kUpperEdit, m_state.Focus());
    // With nothing left to take it, nothing has it.
    for (const CControlState& c : m_state.Controls()) m_state.EnableItem(c.id, false);
    // 0 means that no control has the focus. The loop disabled the controls one after another, so
    // the focus was pushed along until none was left.
    EXPECT_EQ(0, m_state.Focus());
    // IDOK was disabled by the loop as well, so asking for it cannot bring the focus back.
    EXPECT_FALSE(m_state.SetFocus(IDOK));
}

TEST_F(DialogStateTest, StartFocusSkipsWhatTheInitialisationDisabledAndSelectsTheEditText) {
    // The text is set before StartFocus(), since the selection covers what the field holds at that
    // call.
    m_state.SetItemText(kUpperEdit, "AB");
    m_state.StartFocus();
    EXPECT_EQ(kUpperEdit, m_state.Focus());
    EXPECT_EQ("AB", m_state.SelectedText(kUpperEdit));

    CDialogState disabled(SampleTemplate());
    disabled.EnableItem(kUpperEdit, false);  // the focus moves on at once
    EXPECT_EQ(kDigitsEdit, disabled.Focus());
    // StartFocus() keeps to a control that can take the focus: with kUpperEdit disabled it stays
    // on kDigitsEdit and selects the "12" that came from the template.
    disabled.StartFocus();
    EXPECT_EQ(kDigitsEdit, disabled.Focus());
    EXPECT_EQ("12", disabled.SelectedText(kDigitsEdit));
}

// Each row types a whole text into a fresh state and checks four things: the result, the text left
// behind, the focus and the selection. A refused text changes nothing, so the digits field still
// reads "12" after "12a".
TEST_F(DialogStateTest, TypingFollowsTheEditStyles) {
    struct Case {
        const char* what;
        int id;
        // 0 sets no limit: "příliš 5x" goes in whole. Otherwise the limit counts characters, not
        // bytes: with 4, "kůň úpěl" becomes "KŮŇ ", whose two accented letters take two bytes each
        // in UTF-8.
        int limit;
        std::function<void(CDialogState&)> before;
        const char* typed;
        TypeResult result;
        const char* text;  // afterwards
    };
    auto disable = [](CDialogState& s) { s.EnableItem(kUpperEdit, false); };
    auto hide = [](CDialogState& s) { s.ShowItem(kUpperEdit, false); };
    // A text that is too long is cut, not refused: "98765" with a limit of 2 gives "98". A wrong
    // character refuses the whole text instead, and nothing of it is kept.
    const Case cases[] = {
        {"upper case", kUpperEdit, 0, {}, "příliš 5x", TypeResult::Typed, "PŘÍLIŠ 5X"},
        {"upper case, limited", kUpperEdit, 4, {}, "kůň úpěl", TypeResult::Typed, "KŮŇ "},
        {"limited to the text", kUpperEdit, 3, {}, "ABC", TypeResult::Typed, "ABC"},
        {"digits", kDigitsEdit, 0, {}, "0123", TypeResult::Typed, "0123"},
        {"digits, emptied", kDigitsEdit, 0, {}, "", TypeResult::Typed, ""},
        {"digits, a letter", kDigitsEdit, 0, {}, "12a", TypeResult::Refused, "12"},
        {"digits, a sign", kDigitsEdit, 0, {}, "-5", TypeResult::Refused, "12"},
        {"digits, limited", kDigitsEdit, 2, {}, "98765", TypeResult::Typed, "98"},
        {"read-only", kReadOnlyEdit, 0, {}, "jiný", TypeResult::ReadOnly, "pevný"},
        {"disabled", kUpperEdit, 0, disable, "x", TypeResult::Disabled, ""},
        {"hidden", kUpperEdit, 0, hide, "x", TypeResult::Disabled, ""},
        {"a combo box's edit field", kDropDown, 2, {}, "abc", TypeResult::Typed, "ab"},
        {"a drop-down list", kDropList, 0, {}, "abc", TypeResult::NotEditable, ""},
        {"a list box", kSortedList, 0, {}, "abc", TypeResult::NotEditable, ""},
        {"a button", IDOK, 0, {}, "abc", TypeResult::NotEditable, "OK"},
        {"an unknown control", 4242, 0, {}, "abc", TypeResult::NoControl, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDialogState state(SampleTemplate());
        // The limit is set for every row, also for buttons and the unknown id 4242, where it must
        // do no harm to the result.
        state.LimitText(c.id, c.limit);
        if (c.before) c.before(state);
        // Read after the preparation, because disabling or hiding kUpperEdit has already moved the
        // focus away from it.
        const int focus = state.Focus();
        EXPECT_EQ(c.result, state.Type(c.id, c.typed));
        EXPECT_EQ(c.text, state.GetItemText(c.id));
        // Typing into a field takes the focus, even when the text is refused, and leaves the
        // caret at the end; a control that cannot be typed into keeps what it had.
        const bool intoField = c.result == TypeResult::Typed || c.result == TypeResult::Refused ||
                               c.result == TypeResult::ReadOnly;
        EXPECT_EQ(intoField ? c.id : focus, state.Focus());
        // An empty selection is how the caret at the end shows here; after StartFocus() the same
        // field would have its text selected.
        if (c.result == TypeResult::Typed) {
            EXPECT_EQ("", state.SelectedText(c.id));
        }
    }
}

// With Typing::AtCaret the new text is compared with the old "-0120" and just the added characters
// must be digits. "-01205" adds a 5 and "-0920" puts a 9 for the 1, so both are taken; "--0120"
// adds a sign and is refused.
TEST_F(DialogStateTest, AKeystrokeIntoADigitsOnlyFieldIsJudgedByWhatItPutsIn) {
    struct Case {
        const char* typed;
        Typing how;
        TypeResult result;
    };
    // The program wrote a negative value: digits typed beside its sign are taken, the sign
    // may be deleted, nothing else can be typed; a whole new text is all typed.
    for (const Case& c : {Case{"-01205", Typing::AtCaret, TypeResult::Typed},
                          Case{"-0920", Typing::AtCaret, TypeResult::Typed},
                          Case{"0120", Typing::AtCaret, TypeResult::Typed},
                          Case{"", Typing::AtCaret, TypeResult::Typed},
                          Case{"--0120", Typing::AtCaret, TypeResult::Refused},
                          Case{"-01x20", Typing::AtCaret, TypeResult::Refused},
                          Case{"-0125", Typing::WholeText, TypeResult::Refused}}) {
        SCOPED_TRACE(c.typed);
        CDialogState state(SampleTemplate());
        // Written as the program does it, which is the way a sign gets into a digits-only field.
        state.SetItemText(kDigitsEdit, "-0120");
        EXPECT_EQ(c.result, state.Type(kDigitsEdit, c.typed, c.how));
        // A refused keystroke must leave the old text whole, sign included.
        EXPECT_EQ(c.result == TypeResult::Typed ? c.typed : "-0120",
                  state.GetItemText(kDigitsEdit));
    }
}

// The limit, the digits style and the read-only style bind typing alone. "-1500" has five
// characters and a sign, yet it goes into a digits field limited to 2.
TEST_F(DialogStateTest, TheProgramSetsTextsBeyondWhatTheOperatorCanType) {
    m_state.LimitText(kDigitsEdit, 2);
    m_state.SetItemText(kDigitsEdit, "-1500");
    m_state.SetItemText(kReadOnlyEdit, "nový");
    EXPECT_EQ("-1500", m_state.GetItemText(kDigitsEdit));
    EXPECT_EQ("nový", m_state.GetItemText(kReadOnlyEdit));
}

// AddString() returns the index at which the line went in. In the sorted list a line equal but for
// letter case goes after its equals: "alpha" lands at 1 behind "Alpha", and "BETA" at 3 behind
// "beta". The plain list just counts up.
TEST_F(DialogStateTest, SortedListsInsertInOrderWithLetterCaseIgnored) {
    struct Add {
        const char* text;
        int sortedIndex, plainIndex;
    };
    const Add adds[] = {
        {"beta", 0, 0}, {"Alpha", 0, 1}, {"gamma", 2, 2}, {"alpha", 1, 3}, {"BETA", 3, 4},
    };
    // -1 selects nothing, so the insertions below have no selected line to carry along.
    m_state.SetCurSel(kSortedList, -1);
    for (const Add& a : adds) {
        EXPECT_EQ(a.sortedIndex, m_state.AddString(kSortedList, a.text)) << a.text;
        EXPECT_EQ(a.plainIndex, m_state.AddString(kPlainList, a.text)) << a.text;
    }
    const std::vector<std::string> sorted = {"Alpha", "alpha", "beta", "BETA", "gamma"};
    EXPECT_EQ(sorted, m_state.Find(kSortedList)->items);
    EXPECT_EQ(5, m_state.GetCount(kPlainList));
    EXPECT_EQ("BETA", m_state.GetLBText(kPlainList, 4));
    // An index outside the lines, on either side, gives an empty text rather than a failure.
    EXPECT_EQ("", m_state.GetLBText(kPlainList, 5));
    EXPECT_EQ("", m_state.GetLBText(kPlainList, -1));
    // Adding keeps the selected line selected; clearing drops it.
    m_state.SetCurSel(kSortedList, 2);
    // "Aa" sorts first and pushes the selected "beta" from 2 to 3, so the index has to move for
    // the selection to stay on its line. "zeta" goes in at the end and moves nothing.
    m_state.AddString(kSortedList, "Aa");
    EXPECT_EQ(3, m_state.GetCurSel(kSortedList));
    EXPECT_EQ("beta", m_state.GetLBText(kSortedList, m_state.GetCurSel(kSortedList)));
    m_state.AddString(kSortedList, "zeta");
    EXPECT_EQ(3, m_state.GetCurSel(kSortedList));
    m_state.ResetContent(kSortedList);
    EXPECT_EQ(0, m_state.GetCount(kSortedList));
    EXPECT_EQ(-1, m_state.GetCurSel(kSortedList));
    // Only lists take lines.
    EXPECT_EQ(-1, m_state.AddString(kUpperEdit, "x"));
    EXPECT_EQ(-1, m_state.AddString(4242, "x"));
}

TEST_F(DialogStateTest, FindsLinesByPrefixOrWholeFromTheLineAfterTheStartAndAround) {
    for (const char* line : {"T1 0.8", "T2 1.0", "t10 3.0", "T2 1.0"})
        m_state.AddString(kPlainList, line);
    struct Case {
        int start;
        const char* text;
        int prefix, exact;
    };
    const Case cases[] = {
        {-1, "t1", 0, -1},     {0, "t1", 2, -1},      {2, "t1", 0, -1},   {-1, "T2 1.0", 1, 1},
        {1, "t2 1.0", 3, 3},   {3, "T2 1.0", 1, 1},   {-1, "T3", -1, -1}, {-1, "", 0, -1},
        {99, "T10 3.0", 2, 2}, {-5, "t10 3.0", 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " " + c.text);
        EXPECT_EQ(c.prefix, m_state.FindString(kPlainList, c.start, c.text));
        EXPECT_EQ(c.exact, m_state.FindStringExact(kPlainList, c.start, c.text));
    }
    // Even the empty prefix needs a line to match, so an empty list gives -1, as an unknown
    // control does.
    EXPECT_EQ(-1, m_state.FindString(kSortedList, -1, ""));  // no lines
    EXPECT_EQ(-1, m_state.FindString(4242, -1, ""));
}

TEST_F(DialogStateTest, SelectionShowsInTheEditFieldAndADropDownListReadsAsItsLine) {
    for (const char* line : {"jedna", "dva"}) {
        m_state.AddString(kDropList, line);
        m_state.AddString(kDropDown, line);
    }
    m_state.SetCurSel(kDropList, 1);
    EXPECT_EQ("dva", m_state.GetItemText(kDropList));  // unsorted: in the order added
    m_state.SetCurSel(kDropDown, 0);
    EXPECT_EQ("dva", m_state.GetItemText(kDropDown));  // sorted: "dva" first
    // An index beyond the lines drops the selection and empties the edit field; the earlier "dva"
    // must not stay there as if it were still selected.
    m_state.SetCurSel(kDropDown, 7);
    EXPECT_EQ(-1, m_state.GetCurSel(kDropDown));
    EXPECT_EQ("", m_state.GetItemText(kDropDown));
    m_state.SetItemText(kDropList, "nic");  // a list without an edit field has no text of its own
    EXPECT_EQ("dva", m_state.GetItemText(kDropList));
    // The first visible line stays within the lines.
    m_state.SetTopIndex(kDropDown, 5);
    // There are two lines, so 5 is brought down to the last index, 1, and a negative index up to
    // 0.
    EXPECT_EQ(1, m_state.GetTopIndex(kDropDown));
    m_state.SetTopIndex(kDropDown, -2);
    EXPECT_EQ(0, m_state.GetTopIndex(kDropDown));
}

// The group is found from any of its buttons: asking with kRadioB goes back to kRadioA and on to
// kRadioC. A control that is no radio button has an empty group.
TEST_F(DialogStateTest, RadioGroupsRunFromAGroupStartOverTheButtonsAfterIt) {
    EXPECT_EQ((std::vector<int>{kRadioA, kRadioB, kRadioC}),
              RadioGroup(m_state.Controls(), kRadioB));
    // The same function takes the template's controls as well as the state's, so both must
    // describe the groups alike.
    EXPECT_EQ((std::vector<int>{kRadioX, kRadioY}), RadioGroup(SampleTemplate().controls, kRadioX));
    EXPECT_TRUE(RadioGroup(m_state.Controls(), kCheck).empty());
    EXPECT_TRUE(RadioGroup(m_state.Controls(), IDC_STATIC).empty());
    m_state.SetCheck(kRadioA, 1);
    m_state.SetCheck(kRadioX, 1);
    // Checking kRadioC clears the other buttons of its own group, here kRadioA, while kRadioX
    // keeps its check.
    m_state.CheckRadio(kRadioC);
    EXPECT_EQ(0, m_state.GetCheck(kRadioA));
    EXPECT_EQ(0, m_state.GetCheck(kRadioB));
    EXPECT_EQ(1, m_state.GetCheck(kRadioC));
    EXPECT_EQ(1, m_state.GetCheck(kRadioX));  // another group
    // The program may clear a whole group; only check boxes and radio buttons hold a check.
    m_state.SetCheck(kRadioC, 0);
    EXPECT_EQ(0, m_state.GetCheck(kRadioC));
    // Setting a check on an edit box is ignored, and it reads back as 0.
    m_state.SetCheck(kUpperEdit, 1);
    EXPECT_EQ(0, m_state.GetCheck(kUpperEdit));
}

TEST_F(DialogStateTest, CustomControlsHoldAColourAndProgressBarsAPositionInRange) {
    // No colour is held until one is set, which is told apart from black by the empty optional.
    EXPECT_FALSE(m_state.GetItemColor(kSwatch).has_value());
    m_state.SetItemColor(kSwatch, RGB(10, 20, 30));
    EXPECT_EQ(RGB(10, 20, 30), m_state.GetItemColor(kSwatch));
    // Only the custom control keeps a colour; on an edit box the call has no effect.
    m_state.SetItemColor(kUpperEdit, RGB(1, 2, 3));
    EXPECT_FALSE(m_state.GetItemColor(kUpperEdit).has_value());
    m_state.SetRange(kProgress, 0, 50);
    // Positions are brought into the range 0 to 50: 70 becomes 50 and -3 becomes 0.
    m_state.SetPos(kProgress, 70);
    EXPECT_EQ(50, m_state.Find(kProgress)->pos);
    m_state.SetPos(kProgress, -3);
    EXPECT_EQ(0, m_state.Find(kProgress)->pos);
    // An upper end below the lower one is raised to it, giving 10 to 10, and the position, 0 until
    // then, is pulled up into the new range.
    m_state.SetRange(kProgress, 10, 5);  // an empty range
    EXPECT_EQ(10, m_state.Find(kProgress)->rangeHi);
    EXPECT_EQ(10, m_state.Find(kProgress)->pos);
}

// The window every host derives from: the operator's actions and what the host is shown.
class StateWindowTest : public ::testing::Test {
  protected:
    // Declared before the window, which takes a reference to it: members are built in this order
    // and destroyed in reverse.
    CSampleDialog m_dialog;
    CRecordingWindow m_window{m_dialog};
};

TEST_F(StateWindowTest, OpeningAttachesInitialisesAndShowsTheFocusWithItsTextSelected) {
    m_window.Open();
    EXPECT_EQ(&m_window, m_dialog.Window());
    EXPECT_EQ(kUpperEdit, m_window.GetFocus());
    ASSERT_FALSE(m_window.m_shown.empty());
    // int{} gives the pair the element types that m_shown holds. The focus is shown first and the
    // selection last, whatever other notices come between.
    EXPECT_EQ(std::make_pair(int{kUpperEdit}, DialogChange::Focus), m_window.m_shown.front());
    EXPECT_EQ(std::make_pair(int{kUpperEdit}, DialogChange::EditSelection),
              m_window.m_shown.back());
}

// Each change gives two notices, the new focus first, so that the host is never told to disable or
// hide the control that still has the focus.
TEST_F(StateWindowTest, AFocusThatMovesIsShownBeforeTheControlIsDisabledOrHidden) {
    m_window.Open();
    m_window.m_shown.clear();
    m_window.EnableItem(kUpperEdit, false);
    // The focus has just moved to kDigitsEdit, so hiding it pushes the focus on once more, to
    // kReadOnlyEdit.
    m_window.ShowItem(kDigitsEdit, false);
    const std::vector<std::pair<int, DialogChange>> shown = {{kDigitsEdit, DialogChange::Focus},
                                                             {kUpperEdit, DialogChange::Enabled},
                                                             {kReadOnlyEdit, DialogChange::Focus},
                                                             {kDigitsEdit, DialogChange::Shown}};
    EXPECT_EQ(shown, m_window.m_shown);
    EXPECT_FALSE(m_window.IsItemEnabled(kUpperEdit));
    EXPECT_FALSE(m_window.IsItemShown(kDigitsEdit));
    // The program's focus request on them is ignored.
    m_window.m_shown.clear();
    m_window.SetFocus(kUpperEdit);
    m_window.SetFocus(kDigitsEdit);
    EXPECT_EQ(kReadOnlyEdit, m_window.GetFocus());
    // A refused focus request changes nothing and so must not reach the host as a notice.
    EXPECT_TRUE(m_window.m_shown.empty());
}

// Each action reaches the dialog as a pair of control id and notification code. The whole list is
// compared, so a missing, doubled or reordered command fails the test.
TEST_F(StateWindowTest, TheOperatorsActionsNotifyTheDialogAndTakeTheFocus) {
    m_window.Open();
    m_window.AddString(kPlainList, "a");
    m_window.AddString(kPlainList, "b");
    EXPECT_TRUE(m_window.Click(kApply));
    EXPECT_EQ(kApply, m_window.GetFocus());
    EXPECT_TRUE(m_window.Check(kCheck, 1));
    EXPECT_EQ(1, m_window.GetCheck(kCheck));
    EXPECT_TRUE(m_window.Click(kCheck));  // a click turns it over
    EXPECT_EQ(0, m_window.GetCheck(kCheck));
    EXPECT_TRUE(m_window.Radio(kRadioB));
    EXPECT_TRUE(m_window.Select(kPlainList, 1));
    EXPECT_TRUE(m_window.DblClick(kPlainList, 0));  // another line: selected first
    EXPECT_TRUE(m_window.DblClick(kPlainList, 0));  // the selected line
    // The label and the swatch notify the dialog but are no kinds that take the focus, which is
    // why the list still has it below.
    EXPECT_TRUE(m_window.Click(kNotifyLabel));
    EXPECT_TRUE(m_window.DblClick(kSwatch));
    EXPECT_EQ(0, m_window.GetCurSel(kPlainList));
    EXPECT_EQ(kPlainList, m_window.GetFocus());
    const std::vector<std::pair<int, int>> commands = {
        {kApply, BN_CLICKED},     {kCheck, BN_CLICKED},        {kCheck, BN_CLICKED},
        {kRadioB, BN_CLICKED},    {kPlainList, LBN_SELCHANGE}, {kPlainList, LBN_SELCHANGE},
        {kPlainList, LBN_DBLCLK}, {kPlainList, LBN_DBLCLK},    {kNotifyLabel, STN_CLICKED},
        {kSwatch, STN_DBLCLK}};
    EXPECT_EQ(commands, m_dialog.m_commands);
    // A window that moves the focus itself says so.
    EXPECT_TRUE(m_window.Click(kApply, false));
    EXPECT_EQ(kPlainList, m_window.GetFocus());
}

// Every refusal must return false, send no command and leave the focus where opening put it. The
// actions run one after another on the same window, so one that changed something would show in
// the checks after the loop.
TEST_F(StateWindowTest, WhatTheOperatorCannotDoIsRefusedWithoutANotification) {
    m_window.Open();
    m_window.EnableItem(kApply, false);
    m_window.ShowItem(kCheck, false);
    m_window.AddString(kPlainList, "a");
    // The list holds one line, so index 1 is already beyond it. A radio button is refused by
    // Check(), as it goes through Radio(), which handles its whole group.
    const std::vector<std::pair<const char*, std::function<bool()>>> refused = {
        {"a disabled button", [&] { return m_window.Click(kApply); }},
        {"a hidden check box", [&] { return m_window.Check(kCheck, 1); }},
        {"a label without notify", [&] { return m_window.Click(IDC_STATIC); }},
        {"a group box", [&] { return m_window.Click(kGroup); }},
        {"a line beyond the list", [&] { return m_window.Select(kPlainList, 1); }},
        {"a double-click beyond the list", [&] { return m_window.DblClick(kPlainList, 3); }},
        {"a radio button's check", [&] { return m_window.Check(kRadioA, 1); }},
        {"an edit box as a radio button", [&] { return m_window.Radio(kUpperEdit); }},
        {"selecting in an edit box", [&] { return m_window.Select(kUpperEdit, 0); }},
        {"an unknown control", [&] { return m_window.Click(4242); }},
    };
    for (const auto& [what, action] : refused) EXPECT_FALSE(action()) << what;
    EXPECT_TRUE(m_dialog.m_commands.empty());
    EXPECT_EQ(kUpperEdit, m_window.GetFocus());
}

TEST_F(StateWindowTest, DataExchangeReadsAndWritesRadioGroupsThroughTheWindow) {
    m_window.Open();
    CDataExchange save(&m_dialog, true);
    // The group has three buttons, indices 0 to 2, so a 7 left in place would show that nothing
    // was saved.
    int value = 7;
    m_window.Radio(kRadioC);
    // Saving gives the checked button's place counted from the named one: kRadioC is 2 from
    // kRadioA. Loading goes the other way, so 1 checks kRadioB and clears kRadioC.
    DDX_Radio(&save, kRadioA, value);
    EXPECT_EQ(2, value);
    CDataExchange load(&m_dialog, false);
    value = 1;
    DDX_Radio(&load, kRadioA, value);
    EXPECT_EQ(1, m_window.GetCheck(kRadioB));
    EXPECT_EQ(0, m_window.GetCheck(kRadioC));
    // From a button inside the group: the buttons from it on.
    DDX_Radio(&save, kRadioB, value);
    // kRadioB is the checked button and also the one the count starts from, hence 0.
    EXPECT_EQ(0, value);
    value = -1;
    // Loading -1 leaves the group without a checked button, and saving such a group gives -1
    // again.
    DDX_Radio(&load, kRadioA, value);
    DDX_Radio(&save, kRadioA, value);
    EXPECT_EQ(-1, value);
}

}  // namespace
}  // namespace tebo
