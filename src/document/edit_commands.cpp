// The commands of the edit menu and the export. Each edit runs one board operation inside
// the same frame: a copy of the board for undo, the operation, the bounds recomputed, the
// views told and the document marked modified. The frame does not look at what the
// operation did, so a cancelled dialog or a refused transform is backed up and marked too.
// Memory is refused as a full disk is: an edit whose estimated need the system cannot hold
// does not start, and one that runs out of memory all the same leaves the board, the undo
// copy, the drill table and the flags as they were.
#include "document/edit_commands.h"

#include <functional>
#include <new>
#include <utility>
#include <vector>

#include "document/tebo_doc.h"
#include "model/settings.h"
#include "operations/control_holes_dlg.h"
#include "operations/gcode_board_export.h"
#include "operations/lpkf_board_export.h"
#include "operations/memory_needs.h"
#include "operations/order_number_dlg.h"
#include "operations/pre_drilling_dlg.h"
#include "operations/unify_drills.h"
#include "platform/available_memory.h"
#include "platform/message_box.h"
#include "resources/resource_ids.h"

namespace tebo {

void BackupForUndo(CTeboDoc& doc) {
    doc.m_pUndoPcb->RemoveAllSets();
    doc.m_pUndoPcb->CopyFrom(*doc.m_pPcb);
}

namespace {

// Empties to and moves every set of from, with its bounds, over to it.
void MoveBoard(CPcb& from, CPcb& to) {
    to.RemoveAllSets();
    to.m_minX = from.m_minX;
    to.m_maxX = from.m_maxX;
    to.m_minY = from.m_minY;
    to.m_maxY = from.m_maxY;
    while (CHoleSet* s = from.RemoveHead()) to.AddTail(s);
    from.RemoveAllSets();
}

// The selected holes of the board, each by the place of its set and its own place there.
using Places = std::vector<std::pair<std::size_t, std::size_t>>;

Places SelectedPlaces(const CPcb& pcb) {
    Places places;
    if (!pcb.AnySelected()) return places;
    std::size_t i = 0;
    for (const CHoleSet* s : pcb) {
        std::size_t j = 0;
        for (const CHole* h : *s) {
            if (h->IsSelected()) places.push_back({i, j});
            ++j;
        }
        ++i;
    }
    return places;
}

// Selects the holes at those places (in board order) again.
void SelectPlaces(CPcb& pcb, const Places& places) {
    auto place = places.begin();
    std::size_t i = 0;
    for (CHoleSet* s = pcb.GetHead(); s && place != places.end(); s = CPcb::GetNext(s), ++i) {
        std::size_t j = 0;
        for (CHole* h = s->GetHead(); h && place != places.end() && place->first == i;
             h = CHoleSet::GetNext(h), ++j)
            if (place->second == j) {
                s->SelectHole(h, true);
                ++place;
            }
    }
}

}  // namespace

void UndoLastEdit(CTeboDoc& doc) {
    // The undo copy's sets move over whole: they are what a copy of them would be (a copy
    // carries no selection, and nothing selects in the undo copy), without copying holes.
    MoveBoard(*doc.m_pUndoPcb, *doc.m_pPcb);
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

// What an operation takes of memory beyond the board, estimated from the board.
using MemoryNeed = std::uint64_t (*)(const CPcb& pcb);

// Runs the operation on a copy of the board kept aside (the undo copy, or for an edit that
// cannot be undone a copy dropped afterwards), so that when memory runs out the board as it
// was comes back from it. The undo copy of the edit before stays aside too while memory holds
// it beside; otherwise it goes first and does not come back. False when memory refused.
bool RunGuarded(CTeboDoc& doc, unsigned steps, const std::function<void(CTeboDoc&)>& operation,
                MemoryNeed need) {
    CPcb& undo = *doc.m_pUndoPcb;
    const bool copy = (steps & (kBackup | kDropUndo)) != 0;
    const std::uint64_t needed =
        (copy ? BoardCopyNeed(*doc.m_pPcb) : 0) + (need ? need(*doc.m_pPcb) : 0);
    // An edit that takes nothing (the undo itself) is never refused.
    const bool keepPrevious = copy && MemoryHolds(needed);
    if (needed > 0 && !keepPrevious && !MemoryHolds(needed, copy ? BoardCopyNeed(undo) : 0)) {
        ReportNoMemory();
        return false;
    }
    CPcb previous;  // the undo copy of the edit before, while this one runs
    std::vector<std::pair<int, int>> drills;  // the drill table as it was
    Places selected;                          // the selection as it was: the copy carries none
    // How far the frame got: the undo copy of the edit before put aside (or dropped), then the
    // copy of the board made.
    enum { kNothing, kUndoAside, kCopied } stage = kNothing;
    try {
        selected = SelectedPlaces(*doc.m_pPcb);
        if (steps & kDrills)
            for (const CDrill* d : *doc.m_pDrills) drills.push_back({d->m_tool, d->m_diameter});
        if (copy) {
            if (keepPrevious)
                MoveBoard(undo, previous);
            else
                undo.RemoveAllSets();
            stage = kUndoAside;
            BackupForUndo(doc);
            stage = kCopied;
        }
        operation(doc);
    } catch (const std::bad_alloc&) {
        if (stage == kCopied) {
            MoveBoard(undo, *doc.m_pPcb);
            SelectPlaces(*doc.m_pPcb, selected);
        } else if (stage == kUndoAside) {
            undo.RemoveAllSets();  // a copy half made
        }
        if (stage != kNothing && keepPrevious) MoveBoard(previous, undo);
        if (steps & kDrills) {
            doc.m_pDrills->DeleteAll();
            for (const auto& [tool, diameter] : drills)
                doc.m_pDrills->AddTail(new CDrill(tool, diameter));
        }
        doc.UpdateAllViews(nullptr);
        ReportNoMemory();
        return false;
    }
    if (steps & kDropUndo) undo.RemoveAllSets();
    return true;
}

void RunFrame(CTeboDoc& doc, unsigned steps, const std::function<void(CTeboDoc&)>& operation,
              MemoryNeed need = nullptr) {
    const std::function<void(CTeboDoc&)> guarded = [&](CTeboDoc& d) {
        if (steps & kDrillsFirst) d.ApplyDrillTable();
        operation(d);
    };
    if (!RunGuarded(doc, steps, guarded, need)) return;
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
                             std::function<void(CCmdUI&)> rule, MemoryNeed need = nullptr) {
        OnCommand(
            id, [this, steps, operation, need] { RunFrame(*this, steps, operation, need); }, rule);
    };

    const auto sortBy = [](char axis) {
        return [axis](CTeboDoc& d) {
            d.m_pPcb->ForEachSet([axis](CHoleSet* s) { s->SortAndLayOut(axis); });
        };
    };
    edit(ID_EDIT_SORT_X, kUsual, sortBy('x'), sets, SortNeed);
    edit(ID_EDIT_SORT_Y, kUsual, sortBy('y'), sets, SortNeed);
    // The reordering leaves every hole where it was: no bounds, no views.
    edit(
        ID_EDIT_SUBOPTIMIZE, kBackup | kDrillsFirst | kData,
        [](CTeboDoc& d) { d.m_pPcb->Suboptimize(); }, sets, SuboptimizeNeed);
    edit(
        ID_EDIT_OPTIMIZE_PATH, kUsual, [](CTeboDoc& d) { d.m_pPcb->OptimizeDrillPath(); }, sets,
        PathNeed);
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
        ID_EDIT_DUPLICATES, kUsual, [](CTeboDoc& d) { d.m_pPcb->CheckDuplicates(); }, sets,
        DuplicatesNeed);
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
