/*
 * Gathers the templates of all subsystems into one list and finds a dialog in it by id.
 */
#include "resources/dialog_templates.h"

namespace tebo {

std::vector<const CDialogTemplate*> AllDialogTemplates() {
    // Holds pointers into the subsystems' own vectors, not copies, so a template found here
    // outlives this list.
    std::vector<const CDialogTemplate*> all;
    for (const auto* group :
         {&FileDialogTemplates(), &EditDialogTemplates(), &ViewDialogTemplates(),
          &TidyDialogTemplates(), &PathDialogTemplates(), &AddDialogTemplates(),
          &ExcellonDialogTemplates(), &GcodeDialogTemplates(), &InfoDialogTemplates(),
          &HoleDialogTemplates(), &SettingsDialogTemplates(), &ColorDialogTemplates(),
          &HoleSetDialogTemplates(), &PrintDialogTemplates()})
        for (const CDialogTemplate& t : *group) all.push_back(&t);
    return all;
}

// Searches in list order, so the first of two equal ids wins.
const CDialogTemplate* FindDialogTemplate(int id) {
    for (const CDialogTemplate* t : AllDialogTemplates())
        if (t->id == id) return t;
    return nullptr;
}

}  // namespace tebo
