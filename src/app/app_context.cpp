/*
 * Keeps the one settings object and a borrowed pointer to the document's drill table, both reached
 * through plain functions.
 */
#include "app/app_context.h"

#include "app/settings.h"

namespace tebo {

namespace {
CSettings g_settings;
CDrillSet* g_documentDrills = nullptr;
}  // namespace

CSettings& AppSettings() {
    return g_settings;
}
CDrillSet* DrillTableOfDocument() {
    return g_documentDrills;
}
void RegisterDocumentDrillTable(CDrillSet* drills) {
    g_documentDrills = drills;
}

}  // namespace tebo
