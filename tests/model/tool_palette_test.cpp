// The colours of the tools: far enough apart to tell every pair of tools, and each from the
// default background and the default selection colour; the same tool always the same colour.
#include "model/tool_palette.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "model/drill_set.h"
#include "model/pcb.h"
#include "model/settings.h"

namespace tebo {
namespace {

struct Lab {
    double l, a, b;
};

// CIE L*a*b* of an sRGB colour under D65.
Lab ToLab(COLORREF c) {
    const auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    const double r = linear(GetRValue(c)), g = linear(GetGValue(c)), b = linear(GetBValue(c));
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    const auto f = [](double t) {
        return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
    };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// The CIE 1976 colour difference (0 for one colour, 100 from black to white; about 2.3 is
// the least an eye tells apart). The palette keeps 40 between any two of its colours.
double Difference(COLORREF p, COLORREF q) {
    const Lab a = ToLab(p), b = ToLab(q);
    return std::hypot(a.l - b.l, a.a - b.a, a.b - b.b);
}

TEST(ToolPalette, ColoursStayApartFromEachOtherTheBackgroundAndTheSelection) {
    const CSettings defaults;
    EXPECT_NEAR(Difference(RGB(255, 255, 255), RGB(0, 0, 0)), 100.0, 0.1);  // the scale
    EXPECT_NEAR(Difference(RGB(192, 192, 192), RGB(192, 192, 192)), 0.0, 1e-9);
    for (std::size_t i = 0; i < kToolPalette.size(); ++i) {
        EXPECT_GE(Difference(kToolPalette[i], defaults.m_backColor), 45.0) << "colour " << i;
        EXPECT_GE(Difference(kToolPalette[i], defaults.m_selColor), 45.0) << "colour " << i;
        for (std::size_t j = i + 1; j < kToolPalette.size(); ++j)
            EXPECT_GE(Difference(kToolPalette[i], kToolPalette[j]), 40.0)
                << "colours " << i << " and " << j;
    }
}

TEST(ToolPalette, ToolsTakeThePaletteInTurnAndRoundIt) {
    const auto n = static_cast<int>(kToolPalette.size());
    for (int tool = 1; tool <= n; ++tool)
        EXPECT_EQ(ToolColor(tool), kToolPalette[static_cast<std::size_t>(tool - 1)]);
    EXPECT_EQ(ToolColor(1), RGB(0, 0, 255));  // T1 as the default hole colour
    EXPECT_EQ(ToolColor(n + 1), ToolColor(1));
    EXPECT_EQ(ToolColor(0), ToolColor(n));
    EXPECT_EQ(ToolColor(-1), ToolColor(n - 1));
    // The extremes of a tool number have colours of the palette too.
    for (int tool : {INT_MIN, INT_MAX}) {
        bool found = false;
        for (COLORREF c : kToolPalette) found = found || c == ToolColor(tool);
        EXPECT_TRUE(found) << tool;
    }
}

TEST(ToolPalette, MultiColourGivesEveryToolWithADiameterItsColour) {
    CPcb pcb;
    for (int tool : {1, 2, 7, 99}) pcb.AddTail(new CHoleSet(tool));
    CDrillSet drills;
    drills.AddTail(new CDrill(1, 315));
    drills.AddTail(new CDrill(2, 400));
    drills.AddTail(new CDrill(7, 200));
    CSettings settings;
    settings.m_multiColor = 1;
    pcb.ApplyDrillTable(&drills, settings);
    std::vector<COLORREF> colors;
    for (const CHoleSet* s : pcb) colors.push_back(s->m_color);
    EXPECT_EQ(colors, (std::vector<COLORREF>{ToolColor(1), ToolColor(2), ToolColor(7),
                                             settings.m_selColor}));
    EXPECT_EQ(pcb.GetHead()->m_radius, 157);  // the sizes as without the setting
    settings.m_multiColor = 0;
    pcb.ApplyDrillTable(&drills, settings);
    colors.clear();
    for (const CHoleSet* s : pcb) colors.push_back(s->m_color);
    EXPECT_EQ(colors, (std::vector<COLORREF>{settings.m_holeColor, settings.m_holeColor,
                                             settings.m_holeColor, settings.m_selColor}));
    drills.DeleteAll();
}

}  // namespace
}  // namespace tebo
