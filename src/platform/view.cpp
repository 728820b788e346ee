/*
 * Registers a view with its document and, by default, answers any update by invalidating the whole
 * window.
 */
#include "platform/view.h"

#include "platform/document.h"
#include "platform/window.h"

namespace tebo {

CView::~CView() {
    if (m_pDocument) m_pDocument->RemoveView(this);
}

void CView::AttachDocument(CDocument* doc) {
    // A null doc only clears the pointer; RemoveView is not called.
    if (m_pDocument && doc) m_pDocument->RemoveView(this);
    m_pDocument = doc;
    if (doc) doc->AddView(this);
}

void CView::OnUpdate(CView*, int) {
    if (m_pWnd) m_pWnd->Invalidate();
}

}  // namespace tebo
