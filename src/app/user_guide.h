// The user's guide: a page installed with the program, which "&Návod" opens in the desktop's
// browser.
#pragma once
#include <string>

namespace tebo {

// The guide of a program in this folder: installed, <prefix>/share/doc/tebo/navod.html beside
// <prefix>/bin; in a build folder, the copy the build keeps in doc/. Empty when neither is a
// file.
std::string FindUserGuide(const std::string& programFolder);
// Where the installed program looks for it.
std::string InstalledUserGuide(const std::string& programFolder);

// The command: shows the guide, or says where it was looked for.
void OpenUserGuide();

}  // namespace tebo
