/*
 * Follows a colour from the table of sixteen, through the picker, to the field on a page that
 * keeps it. The picker is first driven alone: clicks on palette fields change its preview, and OK
 * leaves the last one to be read with GetColor. The later tests put three fields on a small page,
 * where a double-click opens the picker, so its clicks must be queued on the host beforehand. What
 * a field holds and what its control shows are read separately, as one could change without the
 * other.
 */
#include "view/color_picker.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "hosts/script/headless_dialog.h"
#include "hosts/script/headless_host.h"
#include "platform/message_box.h"
#include "resources/resource_ids.h"

namespace tebo {
namespace {

TEST(PaletteColor, GivesTheSixteenColoursRowByRow) {
    // Written out by hand, since the picker tests below compare with PaletteColor itself and would
    // follow a mistake in it.
    const COLORREF expected[4][4] = {
        {RGB(0, 0, 0), RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)},
        {RGB(128, 128, 128), RGB(0, 255, 255), RGB(255, 0, 255), RGB(255, 255, 0)},
        {RGB(192, 192, 192), RGB(128, 0, 0), RGB(0, 128, 0), RGB(0, 0, 128)},
        {RGB(255, 255, 255), RGB(0, 128, 128), RGB(128, 0, 128), RGB(128, 128, 0)},
    };
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(PaletteColor(r, c), expected[r][c]) << r << c;
}

TEST(ColorPicker, ShowsThePaletteRowByRowAndThePreviewInTheColourItOpenedWith) {
    CColorPicker picker(RGB(1, 2, 3), nullptr);
    CHeadlessDialog w(picker);
    w.Open();
    EXPECT_EQ(w.Caption(), " Barva");
    // Control ids run on row by row: row 2, column 1 is IDC_COLOR_PALETTE + 9.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(w.GetItemColor(IDC_COLOR_PALETTE + 4 * r + c), PaletteColor(r, c)) << r << c;
    EXPECT_EQ(w.GetItemColor(IDC_COLOR_PREVIEW), RGB(1, 2, 3));
}

TEST(ColorPicker, OKGivesTheLastPaletteFieldClickedOrTheColourItOpenedWith) {
    // The palette ids count from 180 here: 188 is index 8, so row 2, column 0, which is RGB(192,
    // 192, 192).
    struct Case {
        COLORREF initial;
        std::vector<int> clicks;
        COLORREF chosen;
    } cases[] = {
        // Not a palette colour, and no click: it comes back as it was.
        {RGB(1, 2, 3), {}, RGB(1, 2, 3)},
        {RGB(1, 2, 3), {181}, RGB(255, 0, 0)},
        // The last click wins.
        {RGB(0, 0, 0), {185, 190, 183}, RGB(0, 0, 255)},
        {RGB(0, 0, 0), {195, 188}, RGB(192, 192, 192)},
        // A click on the preview changes nothing.
        {RGB(9, 9, 9), {IDC_COLOR_PREVIEW}, RGB(9, 9, 9)},
        {RGB(9, 9, 9), {186, IDC_COLOR_PREVIEW}, RGB(255, 0, 255)},
    };
    for (const Case& c : cases) {
        CColorPicker picker(c.initial, nullptr);
        CHeadlessDialog w(picker);
        w.Open();
        for (int id : c.clicks) ASSERT_TRUE(w.Click(id)) << id;
        // Read while the picker is still open: the preview must already show what OK is going to
        // hand out.
        EXPECT_EQ(w.GetItemColor(IDC_COLOR_PREVIEW), c.chosen);
        ASSERT_TRUE(w.Click(IDOK));
        EXPECT_FALSE(w.IsOpen());
        EXPECT_EQ(w.Result(), IDOK);
        EXPECT_EQ(picker.GetColor(), c.chosen) << c.clicks.size();
    }
}

TEST(PaletteSwatch, AClickMakesItsColourTheLastPickedOneForEveryField) {
    CColorPicker first(RGB(0, 0, 0), nullptr);
    CHeadlessDialog w(first);
    w.Open();
    ASSERT_TRUE(w.Click(IDC_COLOR_PALETTE + 13));
    // Asked of the class, not of an object: the swatches share one value, so the next click
    // replaces it. Index 13 is 4 * 3 + 1, hence row 3, column 1.
    EXPECT_EQ(CPaletteSwatch::LastPicked(), PaletteColor(3, 1));
    ASSERT_TRUE(w.Click(IDC_COLOR_PALETTE + 6));
    EXPECT_EQ(CPaletteSwatch::LastPicked(), PaletteColor(1, 2));
}

// A page of colours: three colour fields, read on OK.
const CDialogTemplate& ColorPageTemplate() {
    using K = CtrlKind;
    // Static, so that the reference returned stays valid after the call.
    static const CDialogTemplate kTemplate = {
        9101,
        "Barvy",
        160,
        90,
        {
            {K::Custom, 150, "", 110, 8, 20, 12, SS_SUNKEN},
            {K::Custom, 151, "", 110, 24, 20, 12, SS_SUNKEN},
            {K::Custom, 152, "", 110, 40, 20, 12, SS_SUNKEN},
            {K::DefPushButton, 1, "OK", 10, 70, 40, 14},
        },
    };
    return kTemplate;
}

// The page ties m_fields to the template's controls by index and keeps a list of the commands that
// reach it.
class CColorPage : public CDialog {
  public:
    CColorPage() : CDialog(ColorPageTemplate()) {}
    CColorSwatch m_fields[3] = {CColorSwatch(RGB(192, 192, 192)), CColorSwatch(RGB(0, 0, 255)),
                                CColorSwatch(RGB(255, 255, 0))};
    std::vector<std::pair<int, int>> m_commands;

    bool OnInitDialog() override {
        // Field i belongs to control 150 + i, so the template's ids must stay consecutive.
        for (int i = 0; i < 3; ++i) m_fields[i].Create(this, 150 + i);
        return CDialog::OnInitDialog();
    }
    void OnCommand(int id, int code) override {
        // Noted before the base class acts on it, so the list holds a command whatever its
        // handling does.
        m_commands.emplace_back(id, code);
        CDialog::OnCommand(id, code);
    }
};

class ColorSwatchTest : public ::testing::Test {
  protected:
    void SetUp() override { m_window.Open(); }
    // A double-click on a field, with the picker's answer: clicks, then OK or Cancel.
    void ChooseWith(int field, std::vector<int> clicks, int close) {
        // The picker opens and closes within DblClick, so its answer has to be waiting before the
        // double-click.
        m_host.QueueDialog(IDD_COLOR_PICKER, [clicks, close](CHeadlessDialog& d) {
            for (int id : clicks) d.Click(id);
            d.Click(close);
        });
        ASSERT_TRUE(m_window.DblClick(field));
    }
    std::vector<COLORREF> Colors() const {
        return {m_page.m_fields[0].GetColor(), m_page.m_fields[1].GetColor(),
                m_page.m_fields[2].GetColor()};
    }
    std::vector<COLORREF> Shown() const {
        return {m_window.GetItemColor(150), m_window.GetItemColor(151), m_window.GetItemColor(152)};
    }

    // The order of these members matters: the window takes the page by reference, and the host is
    // built before both and destroyed after them.
    CHeadlessHost m_host;
    CColorPage m_page;
    CHeadlessDialog m_window{m_page};
};

TEST_F(ColorSwatchTest, ShowsItsColourOnceCreated) {
    const std::vector<COLORREF> initial = {RGB(192, 192, 192), RGB(0, 0, 255), RGB(255, 255, 0)};
    EXPECT_EQ(Colors(), initial);
    EXPECT_EQ(Shown(), initial);
}

TEST_F(ColorSwatchTest, OKInThePickerChangesTheFieldAtOnceAndThePageHearsTheDoubleClick) {
    ChooseWith(151, {IDC_COLOR_PALETTE + 9, IDC_COLOR_PALETTE + 14}, IDOK);
    const std::vector<COLORREF> after = {RGB(192, 192, 192), RGB(128, 0, 128), RGB(255, 255, 0)};
    EXPECT_EQ(Colors(), after);
    EXPECT_EQ(Shown(), after);
    EXPECT_EQ(m_page.m_commands, (std::vector<std::pair<int, int>>{{151, STN_DBLCLK}}));
    // Two lines only: the page was opened directly through m_window and leaves none of its own.
    const auto& t = m_host.Transcript();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0], "dialog 147 \" Barva\"");
    EXPECT_EQ(t[1], "end dialog 147 OK");
}

TEST_F(ColorSwatchTest, CancelInThePickerKeepsTheOldColour) {
    ChooseWith(150, {IDC_COLOR_PALETTE + 1}, IDCANCEL);
    const std::vector<COLORREF> initial = {RGB(192, 192, 192), RGB(0, 0, 255), RGB(255, 255, 0)};
    EXPECT_EQ(Colors(), initial);
    EXPECT_EQ(Shown(), initial);
}

TEST_F(ColorSwatchTest, ThePickerStartsFromTheFieldsColour) {
    // OK without a click gives the field's own colour back, even one not in the palette.
    m_page.m_fields[2].SetColor(RGB(10, 20, 30));
    // Black and null differ from what is expected below, so a picker that never ran would be
    // noticed.
    COLORREF preview = 0;
    CDialog* owner = nullptr;
    m_host.QueueDialog(IDD_COLOR_PICKER, [&](CHeadlessDialog& d) {
        preview = d.GetItemColor(IDC_COLOR_PREVIEW);
        owner = d.Dialog().Parent();
        d.Click(IDOK);
    });
    ASSERT_TRUE(m_window.DblClick(152));
    EXPECT_EQ(preview, RGB(10, 20, 30));
    EXPECT_EQ(owner, &m_page);
    EXPECT_EQ(m_page.m_fields[2].GetColor(), RGB(10, 20, 30));
    EXPECT_EQ(m_window.GetItemColor(152), RGB(10, 20, 30));
}

}  // namespace
}  // namespace tebo
