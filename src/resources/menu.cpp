/*
 * Defines the main menu, the keyboard shortcuts and the toolbar as constant tables that are linked
 * only by command ids. Three small helpers build the menu tree, and each table is created on its
 * first use and then returned by reference. A key press written as text becomes a command through
 * AcceleratorCommand, which searches the shortcut table and not the menu. A shortcut shown in a
 * menu text is therefore a label only, and changing a key means editing both places.
 */
#include "resources/menu.h"

#include <utility>

#include "platform/text_case.h"
#include "resources/resource_ids.h"

namespace tebo {

namespace {

// The item keeps a view of the text, not a copy, so the text must outlive the menu; the string
// literals used here do. An empty text would turn the item into a separator.
CMenuItem Item(std::string_view text, int id) {
    return CMenuItem{text, id, {}};
}
// Takes the items by value and moves them into the result. The list must not be empty, because
// IsPopup() looks only at the submenu, and an empty one would leave an ordinary item with command
// 0.
CMenuItem Popup(std::string_view text, std::vector<CMenuItem> items) {
    return CMenuItem{text, 0, std::move(items)};
}
// The empty text is what makes this a separator; IsSeparator() does not look at the id.
CMenuItem Separator() {
    return CMenuItem{{}, 0, {}};
}

}  // namespace

// In each text "&" marks the access key and a tab sets off the shortcut shown at the right.
const std::vector<CMenuItem>& MainMenu() {
    // Shortcut labels may be shorter than the key names in Accelerators(): the menu shows "PgUp",
    // but the table has "PageUp", and looking up "PgUp" gives 0.
    static const std::vector<CMenuItem> kMenu = {
        Popup("&Soubor",
              {
                  Item("&Otevřít...\tCtrl+O", ID_FILE_OPEN),
                  Item("&Uložit\tCtrl+S", ID_FILE_SAVE),
                  Item("Uložit j&ako...", ID_FILE_SAVE_AS),
                  Separator(),
                  Item("&Import", ID_FILE_IMPORT),
                  Popup("&Export", {Item("LPK&F", ID_EXPORT_LPKF), Item("&HPGL", ID_EXPORT_HPGL),
                                    Item("E&xcellon", ID_EXPORT_EXCELLON),
                                    Item("&G-kód", ID_EXPORT_GCODE), Item("&PDF", ID_EXPORT_PDF)}),
                  Separator(),
                  Item("Otevřít &vrtáky...", ID_FILE_OPEN_DRILLS),
                  Item("Uložit v&rtáky", ID_FILE_SAVE_DRILLS),
                  Item("Uložit vr&táky jako...", ID_FILE_SAVE_DRILLS_AS),
                  Separator(),
                  Item("&Tisk...\tCtrl+P", ID_FILE_PRINT),
                  Item("Ná&hled tisku", ID_FILE_PRINT_PREVIEW),
                  Separator(),
                  Item("&Zrušit vše\tCtrl+N", ID_FILE_NEW),
                  Item("&Konec", ID_APP_EXIT),
              }),
        Popup("Úpr&avy",
              {
                  Item("&Seřazení souřadnic podle osy X", ID_EDIT_SORT_X),
                  Item("Se&razení souřadnic podle osy Y", ID_EDIT_SORT_Y),
                  Item("S&uboptimalizace", ID_EDIT_SUBOPTIMIZE),
                  Item("&Optimalizace dráhy", ID_EDIT_OPTIMIZE_PATH),
                  Item("&Výměna souřadnic X a Y", ID_EDIT_SWAP_XY),
                  Item("Posuv souřa&dnic X a Y", ID_EDIT_SHIFT),
                  Item("Překlopení kolem osy &X", ID_EDIT_MIRROR_X),
                  Item("Překlopení kolem osy &Y", ID_EDIT_MIRROR_Y),
                  Item("Korekce rozměrů X &a Y", ID_EDIT_CORRECT),
                  Item("Pa&nelizace", ID_EDIT_PANELIZE),
                  Item("Kontrola a mazání dupli&cit", ID_EDIT_DUPLICATES),
                  Item("Kontro&lní díry", ID_EDIT_CONTROL_HOLES),
                  Item("Číslo za&kázky", ID_EDIT_ORDER_NUMBER),
                  Item("Sj&ednocení vrtáků", ID_EDIT_UNIFY),
                  Item("&Předvrtání velkých průměrů", ID_EDIT_PREDRILL),
                  Item("Zruši&t výběr", ID_EDIT_CLEAR_SELECTION),
                  Item("S&mazat vybrané", ID_EDIT_DELETE_SELECTED),
                  Item("&Zpět", ID_EDIT_UNDO),
              }),
        Popup("Nas&tavení",
              {
                  Item("Informace...\tCtrl+I", ID_INFORMATION),
                  Separator(),
                  Item("Zobrazení děr", ID_SETS_DISPLAY),
                  Item("Díry a vrtáky", ID_HOLES_AND_DRILLS),
                  Item("Parametry", ID_PARAMETERS),
              }),
        Popup("&Zobrazit",
              {
                  Item("&Zadat zoom", ID_ZOOM_ENTER),
                  Item("Zvě&tšit\tPgUp", ID_ZOOM_IN),
                  Item("Z&menšit\tPgDn", ID_ZOOM_OUT),
                  Item("&100 %\tHome", ID_ZOOM_100),
                  Item("&Vše\tEnd", ID_ZOOM_ALL),
                  Separator(),
                  Item("&Panel nástrojů", ID_VIEW_TOOLBAR),
                  Item("&Stavový řádek", ID_VIEW_STATUS_BAR),
              }),
        Popup("&Nápověda",
              {
                  Item("&Návod", ID_HELP_GUIDE),
                  Item("O &aplikaci TEBO", ID_APP_ABOUT),
              }),
    };
    return kMenu;
}

// Also holds commands that the menu does not offer, such as copy, cut, paste and the change of
// pane.
const std::vector<CAccelerator>& Accelerators() {
    // One command may have several keys (Ctrl+Z and Alt+Backspace both undo), but a key must
    // appear once, since the lookup stops at the first match.
    static const std::vector<CAccelerator> kAccelerators = {
        {"Ctrl+O", ID_FILE_OPEN},
        {"Ctrl+S", ID_FILE_SAVE},
        {"Ctrl+N", ID_FILE_NEW},
        {"Ctrl+I", ID_INFORMATION},
        {"Ctrl+P", ID_FILE_PRINT},
        {"Ctrl+Z", ID_EDIT_UNDO},
        {"Alt+Backspace", ID_EDIT_UNDO},
        {"PageUp", ID_ZOOM_IN},
        {"PageDown", ID_ZOOM_OUT},
        {"Home", ID_ZOOM_100},
        {"End", ID_ZOOM_ALL},
        {"Ctrl+C", ID_EDIT_COPY},
        {"Ctrl+Insert", ID_EDIT_COPY},
        {"Ctrl+X", ID_EDIT_CUT},
        {"Shift+Delete", ID_EDIT_CUT},
        {"Ctrl+V", ID_EDIT_PASTE},
        {"Shift+Insert", ID_EDIT_PASTE},
        {"F6", ID_NEXT_PANE},
        {"Shift+F6", ID_PREV_PANE},
    };
    return kAccelerators;
}

// Compares the whole text, so modifiers must come in the table's order and spelling: "ctrl+s"
// finds ID_FILE_SAVE, "Control+S" finds nothing.
int AcceleratorCommand(std::string_view keys) {
    for (const CAccelerator& a : Accelerators())
        if (EqualNoCase(a.keys, keys)) return a.id;
    // 0 can mean "no command" because no entry in the table uses that id.
    return 0;
}

// Each button repeats a command of the main menu, so the toolbar adds no function of its own.
const std::vector<int>& ToolbarButtons() {
    // Separators take up places in the list, so an index is not a button number:
    // ID_FILE_OPEN_DRILLS is at index 3 but is the third button.
    static const std::vector<int> kButtons = {
        ID_FILE_OPEN,
        ID_FILE_SAVE,
        0,
        ID_FILE_OPEN_DRILLS,
        ID_FILE_SAVE_DRILLS,
        0,
        ID_FILE_NEW,
        0,
        ID_EDIT_CLEAR_SELECTION,
        ID_EDIT_DELETE_SELECTED,
        ID_EDIT_UNDO,
        0,
        ID_EDIT_SORT_X,
        ID_EDIT_SORT_Y,
        ID_EDIT_SUBOPTIMIZE,
        ID_EDIT_OPTIMIZE_PATH,
        ID_EDIT_MIRROR_X,
        ID_EDIT_MIRROR_Y,
        ID_EDIT_ORDER_NUMBER,
        ID_EDIT_UNIFY,
        ID_EDIT_PREDRILL,
        ID_EDIT_DUPLICATES,
        0,
        ID_FILE_PRINT,
        0,
        ID_APP_ABOUT,
    };
    return kButtons;
}

}  // namespace tebo
