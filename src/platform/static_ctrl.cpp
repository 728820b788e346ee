/*
 * Ties a control object to its dialog: attaching to another dialog, like destruction, first calls
 * RemoveControl on the dialog it still points to.
 */
#include "platform/static_ctrl.h"

#include "platform/dialog.h"

namespace tebo {

CStatic::~CStatic() {
    if (m_pParent) m_pParent->RemoveControl(this);
}

bool CStatic::SubclassDlgItem(int id, CDialog* parent) {
    if (!parent) return false;
    if (m_pParent) m_pParent->RemoveControl(this);
    m_id = id;
    m_pParent = parent;
    parent->AddControl(this);
    return true;
}

IDialogWindow* CStatic::ParentWindow() const {
    return m_pParent ? m_pParent->Window() : nullptr;
}

}  // namespace tebo
