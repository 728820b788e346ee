// Message boxes: the program reports every failure, question and completion through these.
#pragma once
#include <string>

namespace tebo {

class CDialog;

// Buttons.
constexpr unsigned MB_OK = 0x0;
constexpr unsigned MB_YESNOCANCEL = 0x3;
constexpr unsigned MB_YESNO = 0x4;
constexpr unsigned MB_TYPEMASK = 0xF;
// Icons.
constexpr unsigned MB_ICONSTOP = 0x10;
constexpr unsigned MB_ICONQUESTION = 0x20;
constexpr unsigned MB_ICONEXCLAMATION = 0x30;
constexpr unsigned MB_ICONINFORMATION = 0x40;
constexpr unsigned MB_ICONMASK = 0xF0;

// Answers.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// What a box answers when nobody can be asked: Cancel where offered, else No, else OK.
int DefaultMessageAnswer(unsigned type);

// Shows a message box with the application's caption ("tebo") and returns the button chosen.
int AfxMessageBox(const std::string& text, unsigned type = MB_OK);
// Shows the string-table text with that id.
int AfxMessageBox(int stringId, unsigned type = MB_OK);
// Tells the operator that memory does not hold what was asked and that nothing changed.
void ReportNoMemory();
// A message box with its own caption, owned by a dialog (or the main window when null).
int MessageBoxOwned(const std::string& text, const std::string& caption, unsigned type,
                    CDialog* owner);

}  // namespace tebo
