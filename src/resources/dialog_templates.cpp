#include "resources/dialog_templates.h"

namespace tebo {

const CDialogTemplate* FindDialogTemplate(int id) {
    for (const auto* group :
         {&FileDialogTemplates(), &EditDialogTemplates(), &ViewDialogTemplates(),
          &TidyDialogTemplates(), &PathDialogTemplates()})
        for (const CDialogTemplate& t : *group)
            if (t.id == id) return &t;
    return nullptr;
}

}  // namespace tebo
