// Where the main window was: its size, its place and whether it was maximised, kept between
// runs in the program's settings store, in a group of its own beside the program's parameters.
#pragma once

class QWidget;

namespace tebo {

// Gives the window the placement it had when it was last closed; false when none is stored
// (the window keeps the size it has).
bool RestoreWindowPlacement(QWidget& window);

// Stores the window's placement for the next run.
void SaveWindowPlacement(const QWidget& window);

}  // namespace tebo
