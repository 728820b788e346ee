// The framework's main frame: the main window's caption, status bar and toolbar.
#pragma once
#include <string>

#include "platform/cmd_target.h"

namespace tebo {

class CDocument;
class IFrameWindow;

class CFrameWnd : public CCmdTarget {
  public:
    CFrameWnd();
    ~CFrameWnd() override = default;

    IFrameWindow* Window() const { return m_pWnd; }
    void AttachWindow(IFrameWindow* window) { m_pWnd = window; }

    // Called when the window exists; false fails the frame's creation.
    virtual bool OnCreate() { return true; }
    // The caption follows the document's title: "<title> - <window title>".
    virtual void OnUpdateFrameTitle(const std::string& documentTitle);

    void SetWindowText(const std::string& text);
    std::string GetWindowText() const;
    void SetMessageText(const std::string& text);

  protected:
    IFrameWindow* m_pWnd = nullptr;
};

}  // namespace tebo
