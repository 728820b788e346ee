// The framework's view: a window attached to the document that shows it.
#pragma once
#include "platform/cmd_target.h"
#include "platform/types.h"

namespace tebo {

class CDocument;
class ISurface;
class IViewWindow;

// Mouse-button flags handed to the mouse handlers.
constexpr unsigned MK_LBUTTON = 0x0001;

class CView : public CCmdTarget {
  public:
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    IViewWindow* Window() const { return m_pWnd; }

    // Called by the framework.
    void AttachDocument(CDocument* doc);
    void AttachWindow(IViewWindow* window) { m_pWnd = window; }
    virtual void OnInitialUpdate() { OnUpdate(nullptr, 0); }
    virtual void OnUpdate(CView* sender, int hint);

    // Called by the host's window.
    virtual void OnPaint(ISurface& surface, const CRect& clip) = 0;
    virtual void OnSize(int cx, int cy) {
        (void)cx;
        (void)cy;
    }
    virtual void OnLButtonDown(unsigned flags, CPoint point) {
        (void)flags;
        (void)point;
    }
    virtual void OnLButtonUp(unsigned flags, CPoint point) {
        (void)flags;
        (void)point;
    }
    virtual void OnLButtonDblClk(unsigned flags, CPoint point) {
        (void)flags;
        (void)point;
    }
    virtual void OnMouseMove(unsigned flags, CPoint point) {
        (void)flags;
        (void)point;
    }

  protected:
    CDocument* m_pDocument = nullptr;
    IViewWindow* m_pWnd = nullptr;
};

}  // namespace tebo
