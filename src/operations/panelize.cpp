// Panelisation: the board's motif repeated along X and Y, each copy in its hole's set.
#include <climits>
#include <cstdint>

#include "model/pcb.h"
#include "operations/panel_copies.h"
#include "operations/panelize_dlg.h"
#include "operations/transforms.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "resources/resource_ids.h"
#include "resources/strings.h"

namespace tebo {

namespace {

// The dialog's first step: the extent of the board, or the largest step there is for a
// board wider than that (which no copy could leave room for anyway).
std::int32_t Extent(int minimum, int maximum) {
    const std::int64_t extent = std::int64_t{maximum} - minimum;
    return extent > INT_MAX ? INT_MAX : static_cast<std::int32_t>(extent);
}

}  // namespace

void CPcb::Panelize() {
    CPanelizeDlg dlg(Extent(m_minX, m_maxX), Extent(m_minY, m_maxY));
    if (dlg.DoModal() != IDOK) return;
    CPanelLayout layout{dlg.m_copiesX, dlg.m_copiesY, dlg.m_shiftX, dlg.m_shiftY};
    if (dlg.m_units == 1) {
        // 0.5 here, where the shift dialog adds 0.49; the steps are at most INT_MAX, so
        // their mils always fit.
        HundredthsMmToMils(dlg.m_shiftX, layout.shiftX, 0.5);
        HundredthsMmToMils(dlg.m_shiftY, layout.shiftY, 0.5);
    }
    switch (AddPanelCopies(*this, layout)) {
        case PanelRefusal::None:
            break;
        case PanelRefusal::OutOfRange:
            ReportCoordinatesOutOfRange();
            break;
        case PanelRefusal::TooManyHoles:
            AfxMessageBox(
                FormatString1(LoadString(IDS_PANEL_TOO_MANY_HOLES), Format("%zu", kMaxPanelHoles)),
                MB_ICONEXCLAMATION | MB_OK);
            break;
        case PanelRefusal::OutOfMemory:
            AfxMessageBox(IDS_PANEL_NO_MEMORY, MB_ICONEXCLAMATION | MB_OK);
            break;
    }
}

}  // namespace tebo
