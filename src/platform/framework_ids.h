// The identifiers the framework itself uses: its commands, the strings it loads from the
// application's string table and its messages.
#pragma once

namespace tebo {

// Commands.
constexpr int ID_FILE_NEW = 57600;
constexpr int ID_FILE_OPEN = 57601;
constexpr int ID_APP_EXIT = 57665;
constexpr int ID_VIEW_TOOLBAR = 59392;
constexpr int ID_VIEW_STATUS_BAR = 59393;

// Strings: the main window's caption, the application's title, the save prompt.
constexpr int IDR_MAINFRAME = 128;
constexpr int AFX_IDS_APP_TITLE = 57344;
constexpr int IDS_SAVE_MODIFIED = 33001;

// Messages of the file paths and of the data exchange of dialogs.
constexpr int AFX_IDP_FAILED_TO_OPEN_DOC = 61704;
constexpr int AFX_IDP_FAILED_TO_SAVE_DOC = 61705;
constexpr int AFX_IDP_PARSE_INT = 61707;
constexpr int AFX_IDP_PARSE_UINT = 61708;
constexpr int AFX_IDP_PARSE_INT_RANGE = 61709;
constexpr int AFX_IDP_PARSE_REAL = 61710;
// The message of an operation that memory cannot hold.
constexpr int AFX_IDP_NO_MEMORY = 61711;

}  // namespace tebo
