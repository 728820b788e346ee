// What tebo-script prints for "print view".
#pragma once
#include <string>

namespace tebo {

class CWinApp;

// The view's scale, scroll position, the scroll bars' total size and the client size.
std::string ScriptViewInfo(CWinApp& app);

}  // namespace tebo
