/*
 * Chooses zoom percentages by relating the board's size, in thousandths of an inch, to screen
 * pixels: one zoom that fits the board into a window, and one that brings it back under the pixel
 * limit. The arithmetic runs in 64 bits, board sizes are raised to at least 1 before they divide,
 * and results are saturated to 32 bits for the zoom table.
 */
#include "view/zoom.h"

#include <algorithm>

#include "document/tebo_doc.h"
#include "platform/message_box.h"
#include "view/main_frame.h"

namespace tebo {

namespace {
// A resolution of 0 (a screen that reports none) would divide by zero.
std::int64_t Ppi(int pixelsPerInch) {
    return std::max(pixelsPerInch, 1);
}
}  // namespace

int FitAllZoom(int pixelsPerInch, CSize client, const CDataRect& bounds) {
    const std::int64_t ppi = Ppi(pixelsPerInch);
    const std::int64_t wd = std::max<std::int64_t>(bounds.Width(), 1);
    const std::int64_t hd = std::max<std::int64_t>(bounds.Height(), 1);
    // 960 pixels at 96 per inch against a width of 5000 give 10000 * 100 / 5000 = 200.
    const std::int64_t zx = ((std::int64_t{client.cx} * 1000 / ppi) * 100) / wd;
    const std::int64_t zy = ((std::int64_t{client.cy} * 1000 / ppi) * 100) / hd;
    return ZoomTableFloor(Saturate32(std::min(zx, zy)));
}

bool ZoomExceedsLimit(int pixelsPerInch, int zoom, const CDataRect& bounds, int& limited) {
    const std::int64_t ppi = Ppi(pixelsPerInch);
    const std::int64_t m = std::max<std::int64_t>(std::max(bounds.Width(), bounds.Height()), 1);
    if (((m * zoom) / 100) * ppi / 1000 <= ZOOM_LIMIT_PIXELS) return false;
    const std::int64_t zl = ((3000000 / m) * 1000) / ppi;
    limited = ZoomTableStepDown(Saturate32(zl));
    return true;
}

void ApplyZoomLimit(CTeboDoc& doc) {
    int limited = 0;
    if (ZoomExceedsLimit(doc.m_pixelsPerInch, doc.m_zoom, PaddedBounds(*doc.m_pPcb), limited)) {
        AfxMessageBox(kZoomTooLargeText, MB_ICONEXCLAMATION | MB_OK);
        doc.m_zoom = limited;
    }
    if (CMainFrame* frame = TheMainFrame()) frame->ShowZoom(doc.m_zoom);
}

}  // namespace tebo
