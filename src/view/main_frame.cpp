/*
 * Turns the zoom and the pointer position into status bar text. ShowZoom also derives m_cursorStep
 * from the zoom, and ShowCursorPosition rounds to that step, so a zoom change has to pass through
 * ShowZoom before positions follow the matching grid. The text functions need no window, which
 * lets OnCreate size the position pane with the same formatter that later fills it.
 */
#include "view/main_frame.h"

#include <cstdlib>
#include <limits>

#include "model/settings.h"
#include "platform/format.h"
#include "platform/win_app.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "resources/strings.h"

namespace tebo {

// Null also when the main window is some other kind of window than CMainFrame.
CMainFrame* TheMainFrame() {
    CWinApp* app = AfxGetApp();
    return app ? dynamic_cast<CMainFrame*>(app->GetMainWnd()) : nullptr;
}

CMainFrame::CMainFrame() {
    // The two panes are always enabled so that the framework does not blank them.
    OnCommand(ID_INDICATOR_POSITION, [] {});
    OnCommand(ID_INDICATOR_ZOOM, [] {});
}

bool CMainFrame::OnCreate() {
    if (!m_pWnd) return false;
    m_pWnd->SetPaneText(0, std::string(LoadString(AFX_IDS_IDLEMESSAGE)));
    m_pWnd->SetPaneText(1, std::string(LoadString(ID_INDICATOR_POSITION)));
    m_pWnd->SizePaneFor(1, WidestCursorPositionTexts());
    m_pWnd->SetPaneText(2, std::string(LoadString(ID_INDICATOR_ZOOM)));
    m_pWnd->SetPaneText(3, std::string(LoadString(ID_INDICATOR_CAPS)));
    m_pWnd->SetPaneText(4, std::string(LoadString(ID_INDICATOR_NUM)));
    m_pWnd->SetPaneText(5, std::string(LoadString(ID_INDICATOR_SCRL)));
    return true;
}

// Rounds each magnitude to the nearest multiple of the step and puts the sign back afterwards, so
// both sides of zero round alike: with step 25, 1234 becomes 1225 and -37 becomes -25. A step of
// zero or less counts as 1.
std::string CursorPositionText(std::int32_t x, std::int32_t y, std::int32_t step,
                               bool millimetres) {
    const std::int64_t c = step > 0 ? step : 1;
    auto snap = [c](std::int32_t v, int& sign) {
        sign = v < 0 ? -1 : 1;
        // Widened before taking the magnitude, because that of the smallest 32-bit value does not
        // fit in 32 bits.
        std::int64_t a = std::llabs(static_cast<std::int64_t>(v));
        return ((a + c / 2) / c) * c;
    };
    int sx = 1, sy = 1;
    std::int64_t ax = snap(x, sx), ay = snap(y, sy);
    if (millimetres) return Format("%.2f, %.2f", sx * ax * 0.0254, sy * ay * 0.0254);
    // Two spaces stand in for each digit short of six, so 1225 gets four spaces and 0 gets ten.
    auto lead = [](std::int64_t a, int sign) {
        std::string s;
        for (std::int64_t p = 100000; p > a && p > 1; p /= 10) s += "  ";
        if (sign < 0 && a != 0 && !s.empty()) s.pop_back();  // room for the minus sign
        return s;
    };
    return Format("%s%lld,%s%lld", lead(ax, sx).c_str(), static_cast<long long>(sx * ax),
                  lead(ay, sy).c_str(), static_cast<long long>(sy * ay));
}

std::vector<std::string> WidestCursorPositionTexts() {
    // The farthest position has the most digits and both minus signs, in either unit.
    const std::int32_t far = std::numeric_limits<std::int32_t>::min();
    return {CursorPositionText(far, far, 1, false), CursorPositionText(far, far, 1, true)};
}

// Brings 10000 / zoom below 100, rounds it up to 5, 10, 25, 50 or 100, and multiplies the tens
// back. Zoom 30 gives 333, then 33, then 50, so the step is 500; zoom 5000 gives 2 and the
// smallest step, 5.
std::int32_t CursorStepForZoom(std::int32_t zoom) {
    std::int32_t c = 10000 / (zoom > 0 ? zoom : 1);
    int n = 0;
    while (c >= 100) {
        c /= 10;
        ++n;
    }
    if (c <= 5)
        c = 5;
    else if (c <= 10)
        c = 10;
    else if (c <= 25)
        c = 25;
    else if (c <= 50)
        c = 50;
    else
        c = 100;
    while (n-- > 0) c *= 10;
    return c;
}

std::string ZoomText(std::int32_t zoom) {
    const char* lead = zoom >= 1000 ? "" : zoom >= 100 ? "  " : zoom >= 10 ? "    " : "      ";
    return Format("%s%d %%", lead, zoom);
}

void CMainFrame::ShowCursorPosition(std::int32_t x, std::int32_t y) {
    if (m_pWnd)
        m_pWnd->SetPaneText(1, CursorPositionText(x, y, m_cursorStep, AppSettings().m_cUnits != 0));
}

void CMainFrame::ShowZoom(std::int32_t zoom) {
    m_cursorStep = CursorStepForZoom(zoom);
    if (m_pWnd) m_pWnd->SetPaneText(2, ZoomText(zoom));
}

}  // namespace tebo
