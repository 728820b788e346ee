#include "resources/dialog_templates.h"

#include "resources/resource_ids.h"

namespace tebo {

// The dialogs of the view and the settings.
const std::vector<CDialogTemplate>& ViewDialogTemplates() {
    static const std::vector<CDialogTemplate> kTemplates = {};
    return kTemplates;
}

}  // namespace tebo
