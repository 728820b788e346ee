// The frame around the commands of the edit menu: the undo copy, the bounds, the views and
// the modified flags; and the single-level undo.
#pragma once

namespace tebo {

class CTeboDoc;

// Replaces the undo copy by a copy of the current board (which never carries a selection).
void BackupForUndo(CTeboDoc& doc);
// Puts the undo copy back as the current board and empties it.
void UndoLastEdit(CTeboDoc& doc);

}  // namespace tebo
