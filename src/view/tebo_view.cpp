#include "view/tebo_view.h"

#include "app/app_context.h"
#include "app/settings.h"
#include "app/tebo_app.h"
#include "document/tebo_doc.h"
#include "platform/window.h"

namespace tebo {

CTeboView::CTeboView() {
    if (CTeboApp* app = TheTeboApp(); app && !app->m_pView) app->m_pView = this;
}

CTeboView::~CTeboView() {
    if (CTeboApp* app = TheTeboApp(); app && app->m_pView == this) app->m_pView = nullptr;
}

CTeboDoc* CTeboView::GetDocument() const { return dynamic_cast<CTeboDoc*>(m_pDocument); }

void CTeboView::OnPaint(ISurface& surface, const CRect& clip) {
    if (AppSettings().m_backColor != 0xFFFFFFFF) surface.FillRect(clip, AppSettings().m_backColor);
}

}  // namespace tebo
