// Command routing: each target keeps a map from command id to its handler and its update
// handler; the application asks the view, the document, the frame and itself in turn.
#pragma once
#include <functional>
#include <unordered_map>

namespace tebo {

// What an update handler sets for one command.
class CCmdUI {
  public:
    explicit CCmdUI(int id) : m_nID(id) {}
    void Enable(bool on = true) { m_bEnabled = on; }
    void SetCheck(bool on = true) { m_bChecked = on; }
    int m_nID;
    bool m_bEnabled = true;
    bool m_bChecked = false;
};

class CCmdTarget {
  public:
    virtual ~CCmdTarget() = default;

    // True when this target handles id. With pUI, runs the update handler instead of the
    // command (a handler without an update handler leaves the command enabled).
    virtual bool OnCmdMsg(int id, CCmdUI* pUI);

  protected:
    void OnCommand(int id, std::function<void()> handler, std::function<void(CCmdUI&)> update = {});

  private:
    struct Entry {
        std::function<void()> handler;
        std::function<void(CCmdUI&)> update;
    };
    std::unordered_map<int, Entry> m_commands;
};

}  // namespace tebo
