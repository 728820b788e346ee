// What the model and the operations reach of the running application.
#pragma once

namespace tebo {

struct CSettings;
class CDrillSet;
class CTeboView;

// The application's settings (defaults until start-up loads them).
CSettings& AppSettings();

// The drill table of the open document, or none when there is no document.
CDrillSet* DrillTableOfDocument();
// The document registers its drill table when it is created and withdraws it when destroyed.
void RegisterDocumentDrillTable(CDrillSet* drills);

}  // namespace tebo
