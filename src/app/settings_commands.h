// The document's commands that the application owns: the settings sheet and "Díry a vrtáky".
#pragma once

namespace tebo {

class CTeboDoc;

// Registers the application's commands on the document.
void RegisterSettingsCommands(CTeboDoc& doc);

}  // namespace tebo
