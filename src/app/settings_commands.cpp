#include "app/settings_sheet.h"
#include "document/tebo_doc.h"
#include "model/settings.h"
#include "platform/message_box.h"
#include "resources/resource_ids.h"

namespace tebo {

void CTeboDoc::RegisterSettingsCommands() {
    // The settings sheet has no enabling rule. Its OK gives every set its colour and radius
    // anew from the settings, which also replaces colours chosen for single sets.
    OnCommand(ID_PARAMETERS, [this] {
        CProperty sheet(AppSettings());
        if (sheet.DoModal() != IDOK) return;
        ApplyDrillTable();
        UpdateAllViews(nullptr);
    });
    OnCommand(
        ID_HOLES_AND_DRILLS, [] { AfxMessageBox("Na funkci se pracuje", MB_ICONSTOP | MB_OK); },
        [this](CCmdUI& ui) { ui.Enable(HasSets()); });
}

}  // namespace tebo
