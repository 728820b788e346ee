#include "document/tebo_doc.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "view/hole_set_dlg.h"
#include "view/info_dlg.h"
#include "view/tebo_view.h"
#include "view/zoom.h"
#include "view/zoom_dlg.h"

namespace tebo {

void CTeboDoc::RegisterViewCommands() {
    // Each zoom command sets the zoom, keeps it within the limit and shows the board anew.
    // None has an enabling rule.
    auto zoomCommand = [this](auto setZoom) {
        return [this, setZoom] {
            setZoom();
            ApplyZoomLimit(*this);
            UpdateAllViews(nullptr);
        };
    };
    OnCommand(ID_ZOOM_ENTER, zoomCommand([this] {
                  // The steps after the dialog run whether it ended with OK or not.
                  CZoomDlg dlg(&m_zoom);
                  dlg.DoModal();
              }));
    OnCommand(ID_ZOOM_IN, zoomCommand([this] { m_zoom = ZoomTableStepUp(m_zoom); }));
    OnCommand(ID_ZOOM_OUT, zoomCommand([this] { m_zoom = ZoomTableStepDown(m_zoom); }));
    OnCommand(ID_ZOOM_100, zoomCommand([this] { m_zoom = 100; }));
    OnCommand(ID_ZOOM_ALL, zoomCommand([this] {
                  const CView* view = Views().empty() ? nullptr : Views().front();
                  const CSize client =
                      view && view->Window() ? view->Window()->GetClientSize() : CSize{};
                  m_zoom = FitAllZoom(m_pixelsPerInch, client, PaddedBounds(*m_pPcb));
              }));
    // The information dialog only reads the board.
    OnCommand(
        ID_INFORMATION,
        [this] {
            CInfoDlg dlg(m_pPcb.get(), m_pDrills.get(), m_dataPath);
            dlg.DoModal();
        },
        [this](CCmdUI& ui) { ui.Enable(HasSets()); });
    // The hole-set display dialog changes how sets are shown, not the data: nothing is
    // marked modified and no undo copy is taken; the board view repaints after each change.
    OnCommand(
        ID_SETS_DISPLAY,
        [this] {
            CHoleSetDlg dlg(m_pPcb.get(), m_pDrills.get(),
                            Views().empty() ? nullptr : Views().front());
            dlg.DoModal();
        },
        [this](CCmdUI& ui) { ui.Enable(HasSets()); });
}

}  // namespace tebo
