#include "view/view_commands.h"

#include "document/tebo_doc.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "view/hole_set_dlg.h"
#include "view/info_dlg.h"
#include "view/print_commands.h"
#include "view/tebo_view.h"
#include "view/zoom.h"
#include "view/zoom_dlg.h"

namespace tebo {

void RegisterViewCommands(CTeboDoc& doc) {
    // Each zoom command sets the zoom, keeps it within the limit and shows the board anew.
    // None has an enabling rule.
    auto zoomCommand = [&doc](auto setZoom) {
        return [&doc, setZoom] {
            setZoom();
            ApplyZoomLimit(doc);
            doc.UpdateAllViews(nullptr);
        };
    };
    doc.AddCommand(ID_ZOOM_ENTER, zoomCommand([&doc] {
                       // The steps after the dialog run whether it ended with OK or not.
                       CZoomDlg dlg(&doc.m_zoom);
                       dlg.DoModal();
                   }));
    doc.AddCommand(ID_ZOOM_IN, zoomCommand([&doc] { doc.m_zoom = ZoomTableStepUp(doc.m_zoom); }));
    doc.AddCommand(ID_ZOOM_OUT,
                   zoomCommand([&doc] { doc.m_zoom = ZoomTableStepDown(doc.m_zoom); }));
    doc.AddCommand(ID_ZOOM_100, zoomCommand([&doc] { doc.m_zoom = 100; }));
    doc.AddCommand(
        ID_ZOOM_ALL, zoomCommand([&doc] {
            const CView* view = doc.Views().empty() ? nullptr : doc.Views().front();
            const CSize client = view && view->Window() ? view->Window()->GetClientSize() : CSize{};
            doc.m_zoom = FitAllZoom(doc.m_pixelsPerInch, client, PaddedBounds(*doc.m_pPcb));
        }));
    // The information dialog only reads the board.
    doc.AddCommand(
        ID_INFORMATION,
        [&doc] {
            CInfoDlg dlg(doc.m_pPcb.get(), doc.m_pDrills.get(), doc.m_dataPath);
            dlg.DoModal();
        },
        [&doc](CCmdUI& ui) { ui.Enable(doc.HasSets()); });
    // The hole-set display dialog changes how sets are shown, not the data: nothing is
    // marked modified and no undo copy is taken; the board view repaints after each change.
    doc.AddCommand(
        ID_SETS_DISPLAY,
        [&doc] {
            CHoleSetDlg dlg(doc.m_pPcb.get(), doc.m_pDrills.get(),
                            doc.Views().empty() ? nullptr : doc.Views().front());
            dlg.DoModal();
        },
        [&doc](CCmdUI& ui) { ui.Enable(doc.HasSets()); });
    RegisterPrintCommands(doc);
}

}  // namespace tebo
