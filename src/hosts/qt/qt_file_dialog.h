// Qt's file dialog as the program shows it: big enough that the names, sizes, types and dates
// of a folder of drill files show whole, and the places beside them too.
#pragma once

class QFileDialog;

namespace tebo {

// Sizes the dialog's columns to what they hold and the dialog to a size that shows them
// (within the screen). Call once the dialog is set up, before it is shown.
void FitFileDialog(QFileDialog& dialog);

}  // namespace tebo
