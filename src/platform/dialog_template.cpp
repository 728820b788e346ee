/*
 * Looks up a control by id in order; IDC_STATIC never matches, being shared.
 */
#include "platform/dialog_template.h"

namespace tebo {

const CControlTemplate* CDialogTemplate::FindControl(int controlId) const {
    for (const CControlTemplate& c : controls)
        if (c.id == controlId && c.id != IDC_STATIC) return &c;
    return nullptr;
}

}  // namespace tebo
