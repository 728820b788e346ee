#include "app/settings_commands.h"

#include "app/settings_sheet.h"
#include "document/tebo_doc.h"
#include "model/settings.h"
#include "platform/message_box.h"
#include "resources/resource_ids.h"

namespace tebo {

void RegisterSettingsCommands(CTeboDoc& doc) {
    // The settings sheet has no enabling rule. Its OK gives every set its colour and radius
    // anew from the settings, which also replaces colours chosen for single sets.
    doc.AddCommand(ID_PARAMETERS, [&doc] {
        CProperty sheet(AppSettings());
        if (sheet.DoModal() != IDOK) return;
        doc.ApplyDrillTable();
        doc.UpdateAllViews(nullptr);
    });
    doc.AddCommand(
        ID_HOLES_AND_DRILLS, [] { AfxMessageBox("Na funkci se pracuje", MB_ICONSTOP | MB_OK); },
        [&doc](CCmdUI& ui) { ui.Enable(doc.HasSets()); });
}

}  // namespace tebo
