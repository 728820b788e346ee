// Dialog templates: every dialog of the program, in the form of platform/dialog_template.h.
#pragma once
#include <vector>

#include "platform/dialog_template.h"

namespace tebo {

// The templates, by subsystem.
const std::vector<CDialogTemplate>& FileDialogTemplates();
const std::vector<CDialogTemplate>& EditDialogTemplates();
const std::vector<CDialogTemplate>& ViewDialogTemplates();
const std::vector<CDialogTemplate>& TidyDialogTemplates();
const std::vector<CDialogTemplate>& PathDialogTemplates();
const std::vector<CDialogTemplate>& AddDialogTemplates();
const std::vector<CDialogTemplate>& ExcellonDialogTemplates();
const std::vector<CDialogTemplate>& GcodeDialogTemplates();
const std::vector<CDialogTemplate>& InfoDialogTemplates();
const std::vector<CDialogTemplate>& HoleDialogTemplates();
const std::vector<CDialogTemplate>& SettingsDialogTemplates();
const std::vector<CDialogTemplate>& ColorDialogTemplates();
const std::vector<CDialogTemplate>& HoleSetDialogTemplates();
const std::vector<CDialogTemplate>& PrintDialogTemplates();

// Every template of the program (FindDialogTemplate looks among them).
std::vector<const CDialogTemplate*> AllDialogTemplates();

}  // namespace tebo
