#include "resources/dialog_templates.h"

#include "resources/resource_ids.h"

namespace tebo {

// The dialogs of the edit commands.
const std::vector<CDialogTemplate>& EditDialogTemplates() {
    static const std::vector<CDialogTemplate> kTemplates = {};
    return kTemplates;
}

}  // namespace tebo
