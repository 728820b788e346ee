// The document's commands that the board view owns: the zoom commands, the information dialog
// and the hole-set display.
#pragma once

namespace tebo {

class CTeboDoc;

// Registers the view's commands on the document.
void RegisterViewCommands(CTeboDoc& doc);

}  // namespace tebo
