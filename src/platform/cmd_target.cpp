/*
 * Routes a command id to the handlers registered for it, or reports it unhandled.
 */
#include "platform/cmd_target.h"

namespace tebo {

bool CCmdTarget::OnCmdMsg(int id, CCmdUI* pUI) {
    auto it = m_commands.find(id);
    if (it == m_commands.end()) return false;
    if (pUI) {
        if (it->second.update) it->second.update(*pUI);
    } else {
        it->second.handler();
    }
    return true;
}

void CCmdTarget::OnCommand(int id, std::function<void()> handler,
                           std::function<void(CCmdUI&)> update) {
    // Registering an id again replaces both of its handlers.
    m_commands[id] = Entry{std::move(handler), std::move(update)};
}

}  // namespace tebo
