#include "app/settings_commands.h"

#include "app/settings_sheet.h"
#include "document/tebo_doc.h"
#include "model/settings.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "platform/win_app.h"
#include "resources/resource_ids.h"

namespace tebo {

void RegisterSettingsCommands(CTeboDoc& doc) {
    // The settings sheet has no enabling rule. Its OK gives every set its colour and radius
    // anew from the settings, which also replaces colours chosen for single sets. The settings
    // are stored at once as well as at exit, so that what the operator chose (the backup of
    // every edit above all) still holds after a run that is killed.
    doc.AddCommand(ID_PARAMETERS, [&doc] {
        CProperty sheet(AppSettings());
        if (sheet.DoModal() != IDOK) return;
        if (CWinApp* app = AfxGetApp()) {
            AppSettings().SaveSettings(app->Profile());
            app->Profile().Flush();
        }
        doc.ApplyDrillTable();
        doc.UpdateAllViews(nullptr);
    });
    doc.AddCommand(
        ID_HOLES_AND_DRILLS, [] { AfxMessageBox("Na funkci se pracuje", MB_ICONSTOP | MB_OK); },
        [&doc](CCmdUI& ui) { ui.Enable(doc.HasSets()); });
}

}  // namespace tebo
