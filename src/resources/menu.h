// The main menu, the accelerator table and the toolbar, as data.
#pragma once
#include <string_view>
#include <vector>

namespace tebo {

struct CMenuItem {
    std::string_view text;           // "&Otevřít...\tCtrl+O"; empty for a separator
    int id = 0;                      // 0 for a separator or a submenu
    std::vector<CMenuItem> submenu;  // a popup's items
    bool IsSeparator() const { return text.empty(); }
    bool IsPopup() const { return !submenu.empty(); }
};

// The menu bar: its popups in order.
const std::vector<CMenuItem>& MainMenu();

struct CAccelerator {
    std::string_view keys;  // "Ctrl+O", "Alt+Backspace", "PageUp", "Shift+Delete", "F6"
    int id;
};
const std::vector<CAccelerator>& Accelerators();
// The command of an accelerator written as in the table (letter case of key names ignored);
// 0 when there is none.
int AcceleratorCommand(std::string_view keys);

// The toolbar's buttons in order; 0 stands for a separator.
const std::vector<int>& ToolbarButtons();

}  // namespace tebo
