#include "resources/dialog_templates.h"

namespace tebo {

const CControlTemplate* CDialogTemplate::FindControl(int controlId) const {
    for (const CControlTemplate& c : controls)
        if (c.id == controlId && c.id != IDC_STATIC) return &c;
    return nullptr;
}

const CDialogTemplate* FindDialogTemplate(int id) {
    for (const auto* group : {&FileDialogTemplates(), &EditDialogTemplates(),
                              &ViewDialogTemplates(), &TidyDialogTemplates()})
        for (const CDialogTemplate& t : *group)
            if (t.id == id) return &t;
    return nullptr;
}

}  // namespace tebo
