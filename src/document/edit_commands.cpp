// The commands of the edit menu and the export. Each edit runs one board operation inside
// the same frame: a copy of the board for undo, the operation, the bounds recomputed, the
// views told and the document marked modified. The frame does not look at what the
// operation did, so a cancelled dialog or a refused transform is backed up and marked too.
#include "document/edit_commands.h"

#include <functional>

#include "document/tebo_doc.h"
#include "model/settings.h"
#include "operations/control_holes_dlg.h"
#include "operations/gcode_board_export.h"
#include "operations/lpkf_board_export.h"
#include "operations/order_number_dlg.h"
#include "operations/pre_drilling_dlg.h"
#include "operations/unify_drills.h"
#include "platform/message_box.h"
#include "resources/resource_ids.h"

namespace tebo {

void BackupForUndo(CTeboDoc& doc) {
    doc.m_pUndoPcb->RemoveAllSets();
    doc.m_pUndoPcb->CopyFrom(*doc.m_pPcb);
}

void UndoLastEdit(CTeboDoc& doc) {
    CPcb& pcb = *doc.m_pPcb;
    CPcb& undo = *doc.m_pUndoPcb;
    pcb.RemoveAllSets();
    // The undo copy's sets move over whole: they are what a copy of them would be (a copy
    // carries no selection, and nothing selects in the undo copy), without copying holes.
    pcb.m_minX = undo.m_minX;
    pcb.m_maxX = undo.m_maxX;
    pcb.m_minY = undo.m_minY;
    pcb.m_maxY = undo.m_maxY;
    while (CHoleSet* s = undo.RemoveHead()) pcb.AddTail(s);
    undo.RemoveAllSets();
}

namespace {

// The steps of a command's frame, in the order they are taken.
enum FrameStep : unsigned {
    kBackup = 1u << 0,       // a copy of the board for undo
    kDropUndo = 1u << 1,     // the undo copy emptied instead: the edit cannot be undone
    kDrillsFirst = 1u << 2,  // the drill table applied to the sets before the operation
    kBounds = 1u << 3,       // the bounds recomputed after it
    kDrillsAfter = 1u << 4,  // the drill table applied after the bounds
    kViews = 1u << 5,        // all views told
    kData = 1u << 6,         // the data marked modified
    kDrills = 1u << 7,       // the drill table marked modified as well
};

constexpr unsigned kUsual = kBackup | kBounds | kViews | kData;

void RunFrame(CTeboDoc& doc, unsigned steps, const std::function<void(CTeboDoc&)>& operation) {
    if (steps & kBackup) BackupForUndo(doc);
    if (steps & kDropUndo) doc.m_pUndoPcb->RemoveAllSets();
    if (steps & kDrillsFirst) doc.ApplyDrillTable();
    operation(doc);
    if (steps & kBounds) doc.m_pPcb->UpdateBounds();
    if (steps & kDrillsAfter) doc.ApplyDrillTable();
    if (steps & kViews) doc.UpdateAllViews(nullptr);
    if (steps & kData) {
        doc.SetModifiedFlag(true);
        doc.m_dataModified = 1;
    }
    if (steps & kDrills) {
        doc.SetModifiedFlag(true);
        doc.m_drillsModified = 1;
    }
    doc.KeepRecoveryCurrent();
}

}  // namespace

void CTeboDoc::RegisterEditCommands() {
    const auto sets = [this](CCmdUI& ui) { ui.Enable(HasSets()); };
    const auto setsAndDrills = [this](CCmdUI& ui) { ui.Enable(HasSets() && HasDrills()); };
    const auto selection = [this](CCmdUI& ui) {
        ui.Enable(HasSets() && HasDrills() && m_pPcb->AnySelected());
    };
    const auto edit = [this](int id, unsigned steps, std::function<void(CTeboDoc&)> operation,
                             std::function<void(CCmdUI&)> rule) {
        OnCommand(
            id, [this, steps, operation] { RunFrame(*this, steps, operation); }, rule);
    };

    const auto sortBy = [](char axis) {
        return [axis](CTeboDoc& d) {
            d.m_pPcb->ForEachSet([axis](CHoleSet* s) { s->SortAndLayOut(axis); });
        };
    };
    edit(ID_EDIT_SORT_X, kUsual, sortBy('x'), sets);
    edit(ID_EDIT_SORT_Y, kUsual, sortBy('y'), sets);
    // The reordering leaves every hole where it was: no bounds, no views.
    edit(
        ID_EDIT_SUBOPTIMIZE, kBackup | kDrillsFirst | kData,
        [](CTeboDoc& d) { d.m_pPcb->Suboptimize(); }, sets);
    edit(
        ID_EDIT_OPTIMIZE_PATH, kUsual, [](CTeboDoc& d) { d.m_pPcb->OptimizeDrillPath(); }, sets);
    edit(
        ID_EDIT_SWAP_XY, kUsual, [](CTeboDoc& d) { d.m_pPcb->SwapXY(); }, sets);
    edit(
        ID_EDIT_SHIFT, kUsual,
        [](CTeboDoc& d) { d.m_pPcb->Shift(CPcb::SHIFT_TO_ORIGIN, CPcb::SHIFT_TO_ORIGIN); }, sets);
    edit(
        ID_EDIT_MIRROR_X, kUsual, [](CTeboDoc& d) { d.m_pPcb->MirrorAboutX(); }, sets);
    edit(
        ID_EDIT_MIRROR_Y, kUsual, [](CTeboDoc& d) { d.m_pPcb->MirrorAboutY(); }, sets);
    edit(
        ID_EDIT_CORRECT, kUsual, [](CTeboDoc& d) { d.m_pPcb->CorrectDimensions(); }, sets);
    edit(
        ID_EDIT_PANELIZE, kUsual, [](CTeboDoc& d) { d.m_pPcb->Panelize(); }, sets);
    edit(
        ID_EDIT_DUPLICATES, kUsual, [](CTeboDoc& d) { d.m_pPcb->CheckDuplicates(); }, sets);
    edit(
        ID_EDIT_CONTROL_HOLES, kUsual, [](CTeboDoc& d) { AddControlHoles(*d.m_pPcb); },
        setsAndDrills);
    edit(
        ID_EDIT_ORDER_NUMBER, kUsual,
        [](CTeboDoc& d) { AddOrderNumber(*d.m_pPcb, d.m_pDrills.get()); }, setsAndDrills);
    // Unification and pre-drilling change the drill table too; they cannot be undone.
    edit(
        ID_EDIT_UNIFY, kDropUndo | kBounds | kDrillsAfter | kViews | kData | kDrills,
        [](CTeboDoc& d) { UnifyDrills(*d.m_pPcb, d.m_pDrills.get(), AppSettings().m_unifRound); },
        setsAndDrills);
    edit(
        ID_EDIT_PREDRILL, kDropUndo | kBounds | kViews | kData | kDrills,
        [](CTeboDoc& d) { AddPreDrilling(*d.m_pPcb, d.m_pDrills.get()); }, setsAndDrills);
    // Clearing the selection changes no data: nothing is marked modified.
    edit(
        ID_EDIT_CLEAR_SELECTION, kBackup | kViews,
        [](CTeboDoc& d) { d.m_pPcb->ClearSelection(false); }, selection);
    OnCommand(
        ID_EDIT_DELETE_SELECTED,
        [this] {
            if (AfxMessageBox("Opravdu smazat všechny vybrané díry ?", MB_YESNO) != IDYES) return;
            // The bounds are recomputed, so that they no longer take in the deleted holes.
            RunFrame(*this, kUsual,
                     [](CTeboDoc& d) { d.m_pPcb->DeleteSelected(AppSettings().m_backColor); });
        },
        selection);
    OnCommand(
        ID_EDIT_UNDO, [this] { RunFrame(*this, kViews | kData, UndoLastEdit); },
        [this](CCmdUI& ui) { ui.Enable(!m_pUndoPcb->IsEmpty()); });

    const auto exportFiles = [this](bool hpgl) {
        if (!ExportLpkf(*m_pPcb, *m_pDrills, m_dataPath, hpgl)) return;
        AfxMessageBox(hpgl ? "Export souborů HPGL pro LPKF hotov" : "Export souborů pro LPKF hotov",
                      MB_ICONINFORMATION | MB_OK);
    };
    OnCommand(
        ID_EXPORT_LPKF, [exportFiles] { exportFiles(false); }, setsAndDrills);
    OnCommand(
        ID_EXPORT_HPGL, [exportFiles] { exportFiles(true); }, setsAndDrills);
    OnCommand(
        ID_EXPORT_GCODE, [this] { ExportGcode(*m_pPcb, *m_pDrills, m_dataPath); }, setsAndDrills);
}

}  // namespace tebo
