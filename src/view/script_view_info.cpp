#include "view/script_view_info.h"

#include <sstream>

#include "platform/view.h"
#include "platform/win_app.h"
#include "platform/window.h"

namespace tebo {

std::string ScriptViewInfo(CWinApp& app) {
    std::ostringstream o;
    CView* view = app.GetView();
    IViewWindow* w = view ? view->Window() : nullptr;
    if (!w) return "view none";
    CPoint pos = w->GetScrollPosition();
    CSize total = w->GetTotalSize();
    CSize client = w->GetClientSize();
    o << "view scroll " << pos.x << ' ' << pos.y << " total " << total.cx << ' ' << total.cy
      << " client " << client.cx << ' ' << client.cy;
    return o.str();
}

}  // namespace tebo
