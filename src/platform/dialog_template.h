// The form of a dialog template: a dialog as data (id, caption, size in dialog units,
// controls with id, kind, text, position and styles). Both hosts build their dialogs from
// templates, so a script that drives a dialog by control id sees what the operator sees.
// The application defines its templates (resources/dialog_templates.cpp).
#pragma once
#include <string_view>
#include <vector>

namespace tebo {

enum class CtrlKind {
    Static,         // a label
    Edit,           // an edit box
    PushButton,     // a button
    DefPushButton,  // the default button
    CheckBox,
    RadioButton,
    GroupBox,
    ComboBox,
    ListBox,
    Icon,      // the application icon
    Progress,  // a progress bar
    Custom,    // an area the dialog fills at run time (swatches, previews)
};

// Styles.
constexpr unsigned WS_GROUP = 0x00020000;  // first control of a group (radio groups)
constexpr unsigned ES_RIGHT = 0x0002;      // right-aligned edit text
constexpr unsigned ES_UPPERCASE = 0x0008;  // typed letters become capitals
constexpr unsigned ES_NUMBER = 0x2000;     // only digits can be typed
constexpr unsigned ES_READONLY = 0x0800;
// An edit whose text does not scroll sideways, so that the text can be only as long as the
// field is wide: a host that draws text refuses typing that would make it wider. Edits
// without it scroll their text as the caret moves on. The mark is this program's own.
constexpr unsigned ES_NOHSCROLL = 0x4000;
constexpr unsigned CBS_SIMPLE = 0x0001;        // list always shown below the edit field
constexpr unsigned CBS_DROPDOWN = 0x0002;      // drop-down list with an edit field
constexpr unsigned CBS_DROPDOWNLIST = 0x0003;  // drop-down list without an edit field
constexpr unsigned CBS_TYPEMASK = 0x0003;
constexpr unsigned CBS_SORT = 0x0100;   // combo box items kept sorted
constexpr unsigned LBS_SORT = 0x0002;   // list box items kept sorted
constexpr unsigned SS_NOTIFY = 0x0100;  // a static control that reports clicks
constexpr unsigned SS_RIGHT = 0x0002;
constexpr unsigned SS_CENTER = 0x0001;
constexpr unsigned SS_SUNKEN = 0x1000;  // a sunken edge round a static or custom control
// A list box whose tabs move to tab stops 32 dialog units apart, in a proportional font
// where a digit is as wide as two blanks.
constexpr unsigned LBS_USETABSTOPS = 0x0080;

// Control ids with a fixed meaning.
constexpr int IDC_STATIC = -1;

struct CControlTemplate {
    CtrlKind kind;
    int id;
    std::string_view text;
    int x, y, cx, cy;  // dialog units
    unsigned style = 0;
};

struct CDialogTemplate {
    int id;
    std::string_view caption;
    int cx, cy;  // dialog units
    std::vector<CControlTemplate> controls;

    const CControlTemplate* FindControl(int controlId) const;
};

// The template with that resource id, or null.
const CDialogTemplate* FindDialogTemplate(int id);

}  // namespace tebo
