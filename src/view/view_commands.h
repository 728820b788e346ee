// The document's commands that the board view owns: the zoom commands, the information dialog
// the hole-set display, and the drill drawing's commands (view/print_commands.h).
#pragma once

namespace tebo {

class CTeboDoc;

// Registers the view's commands on the document.
void RegisterViewCommands(CTeboDoc& doc);

}  // namespace tebo
