// The double-click on the board: the holes under the pointer, the choice among them, and
// the edit of one.
#include <vector>

#include "document/tebo_doc.h"
#include "model/pcb.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "view/hole_choice_dlg.h"
#include "view/hole_dlg.h"
#include "view/tebo_view.h"

namespace tebo {

void CTeboView::OnLButtonDblClk(unsigned, CPoint point) {
    std::vector<HolePick> picks;
    if (!CollectPicks(point, picks) || picks.empty()) return;
    CTeboDoc* doc = GetDocument();
    CHoleSet* s = picks.back().m_pSet;
    CHole* h = picks.back().m_pHole;
    if (picks.size() > 1) {
        CHoleChoiceDlg choice(&picks, &s, &h, doc->m_pDrills.get());
        if (choice.DoModal() != IDOK) return;
    }
    EditHole(s, h);
    // The picks may name a hole that is gone.
    picks.clear();
    doc->m_pPcb->UpdateBounds();
    // The edit moved or removed a hole without an update notice: the grid over the holes
    // no longer describes the board.
    InvalidateBoardIndex();
}

void CTeboView::EditHole(CHoleSet* s, CHole* h) {
    CTeboDoc* doc = GetDocument();
    if (!doc || !doc->m_pPcb) return;
    CPcb& pcb = *doc->m_pPcb;
    CHoleDlg dlg(&pcb, doc->m_pDrills.get(), s, h);
    if (dlg.DoModal() != IDOK) return;
    bool changed = false;
    auto markModified = [&] {
        doc->SetModifiedFlag(true);
        doc->m_dataModified = 1;
        changed = true;
    };
    if (dlg.m_delete) {
        // Removal wins over everything else the dialog was told.
        s->DeleteHole(h);
        markModified();
    } else {
        const bool selected = dlg.m_selected != 0;
        if (h->IsSelected() != selected) {
            s->SelectHole(h, selected);
            changed = true;
        }
        if (h->m_x != dlg.m_x || h->m_y != dlg.m_y) {
            h->m_x = dlg.m_x;
            h->m_y = dlg.m_y;
            markModified();
        }
        CHoleSet* target =
            dlg.m_setIndex >= 0 ? pcb.FindIndex(static_cast<std::size_t>(dlg.m_setIndex)) : nullptr;
        if (target && target != s) {
            s->DetachHole(h);
            target->AddTail(h);
            markModified();
        }
    }
    if (changed && doc->m_dataModified) doc->KeepRecoveryCurrent();
    if (changed && m_pWnd) m_pWnd->Invalidate();
}

}  // namespace tebo
