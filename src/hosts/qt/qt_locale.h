// The language of Qt's own widgets (file dialogs, the context menus of edit boxes, sizes and
// dates they show): Czech, as every text of the program, whatever locale the user runs in.
// The numbers the program reads and writes do not depend on it: the C library keeps the "C"
// numeric locale, and the core formats and parses its numbers itself.
#pragma once

class QCoreApplication;

namespace tebo {

// Before the QApplication is made: Qt takes its system locale from the environment.
void PrepareCzechLocale();

// Once the QApplication exists: Qt's Czech translations, Czech as the default QLocale, and the
// C library's numeric locale back to "C" (QApplication sets it from the environment).
void InstallCzechLocale(QCoreApplication& app);

}  // namespace tebo
