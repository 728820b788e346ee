/*
 * Puts the view's own scale and scroll position, as last computed and not refreshed here, on one
 * line with the sizes its window reports; without a board view or its window the answer is "view
 * none".
 */
#include "view/script_view_info.h"

#include <sstream>

#include "platform/win_app.h"
#include "platform/window.h"
#include "view/tebo_view.h"

namespace tebo {

std::string ScriptViewInfo(CWinApp& app) {
    auto* view = dynamic_cast<CTeboView*>(app.GetView());
    IViewWindow* w = view ? view->Window() : nullptr;
    if (!w) return "view none";
    std::ostringstream o;
    const CSize total = w->GetTotalSize();
    const CSize client = w->GetClientSize();
    o << "view scale " << view->m_scale << " scrollPos " << view->m_scrollPos.x << ' '
      << view->m_scrollPos.y << " total " << total.cx << ' ' << total.cy << " client " << client.cx
      << ' ' << client.cy;
    return o.str();
}

}  // namespace tebo
