// Resource and command identifiers (the framework's own among them).
#pragma once
#include "platform/framework_ids.h"

namespace tebo {

// File commands.
constexpr int ID_FILE_SAVE = 57603;
// Commands with values above 57600 keep the framework's standard numbers, so they must not be
// renumbered along with the program's own commands.
constexpr int ID_FILE_SAVE_AS = 57604;
constexpr int ID_FILE_PRINT = 57607;
constexpr int ID_FILE_PRINT_PREVIEW = 57609;
constexpr int ID_APP_ABOUT = 57664;
constexpr int ID_HELP_GUIDE = 32845;  // the user's guide
// The program's own commands start here. Menu items, shortcuts and toolbar buttons carry nothing
// but the number, so two commands with one value could not be told apart.
constexpr int ID_FILE_OPEN_DRILLS = 32771;
constexpr int ID_FILE_SAVE_DRILLS = 32772;
constexpr int ID_FILE_SAVE_DRILLS_AS = 32773;
constexpr int ID_FILE_IMPORT = 32774;
constexpr int ID_EXPORT_LPKF = 32837;
constexpr int ID_EXPORT_HPGL = 32838;
constexpr int ID_EXPORT_EXCELLON = 32839;
// The export ids are not one unbroken run: 32840, just before this one, is ID_EDIT_OPTIMIZE_PATH.
// A range test from ID_EXPORT_LPKF to ID_EXPORT_PDF would catch that command too.
constexpr int ID_EXPORT_GCODE = 32841;
constexpr int ID_EXPORT_PDF = 32842;

// Edit commands.
constexpr int ID_EDIT_SORT_X = 32777;
constexpr int ID_EDIT_SORT_Y = 32778;
constexpr int ID_EDIT_SUBOPTIMIZE = 32779;
constexpr int ID_EDIT_OPTIMIZE_PATH = 32840;
constexpr int ID_EDIT_SWAP_XY = 32780;
constexpr int ID_EDIT_SHIFT = 32781;
constexpr int ID_EDIT_MIRROR_X = 32782;
constexpr int ID_EDIT_MIRROR_Y = 32783;
constexpr int ID_EDIT_CORRECT = 32784;
constexpr int ID_EDIT_PANELIZE = 32785;
constexpr int ID_EDIT_DUPLICATES = 32786;
constexpr int ID_EDIT_CONTROL_HOLES = 32788;
constexpr int ID_EDIT_UNIFY = 32789;
// The edit commands continue here after a jump, because 32790 to 32798 belong to the view and
// settings commands. Test for an edit command by name, not by range.
constexpr int ID_EDIT_ORDER_NUMBER = 32811;
constexpr int ID_EDIT_PREDRILL = 32812;
constexpr int ID_EDIT_CLEAR_SELECTION = 32813;
constexpr int ID_EDIT_DELETE_SELECTED = 32814;
constexpr int ID_EDIT_UNDO = 57643;
// Copy, cut and paste are reached through the accelerator table; the main menu and the toolbar
// have no entries for them.
constexpr int ID_EDIT_COPY = 57634;
constexpr int ID_EDIT_CUT = 57635;
constexpr int ID_EDIT_PASTE = 57637;
constexpr int ID_NEXT_PANE = 57680;
constexpr int ID_PREV_PANE = 57681;

// View and settings commands.
constexpr int ID_ZOOM_ENTER = 32790;
constexpr int ID_ZOOM_IN = 32791;
constexpr int ID_ZOOM_OUT = 32792;
constexpr int ID_ZOOM_100 = 32793;
constexpr int ID_ZOOM_ALL = 32794;
constexpr int ID_SETS_DISPLAY = 32795;
constexpr int ID_INFORMATION = 32796;
constexpr int ID_HOLES_AND_DRILLS = 32797;
constexpr int ID_PARAMETERS = 32798;

// Status-bar panes.
constexpr int ID_INDICATOR_POSITION = 59142;
// The two panes of the program itself are numbered after the three keyboard indicators, which keep
// the framework's values 59137 to 59139.
constexpr int ID_INDICATOR_ZOOM = 59143;
constexpr int ID_INDICATOR_CAPS = 59137;
constexpr int ID_INDICATOR_NUM = 59138;
constexpr int ID_INDICATOR_SCRL = 59139;

// Strings.
constexpr int AFX_IDS_IDLEMESSAGE = 57345;
// The program's strings use 33000 and up, clear of its commands, which end at 32845. By the MFC
// convention a string that has a command's number is that command's prompt, so the ranges should
// stay apart.
constexpr int IDS_PARAMETERS = 33005;
constexpr int IDS_BAD_VALUE = 33006;
constexpr int IDS_PANEL_NEGATIVE_SHIFT = 33008;
constexpr int IDS_PANEL_NEGATIVE_COUNT = 33009;
constexpr int IDS_PANEL_NO_SHIFT = 33010;
constexpr int IDS_PANEL_ZERO_SHIFT_ONE_MOTIF = 33011;
constexpr int IDS_PANEL_ONE_MOTIF_ZERO_SHIFT = 33012;
constexpr int IDS_PANEL_ZERO_COUNT = 33013;
constexpr int IDS_PANEL_SHORT_SHIFT = 33015;
constexpr int IDS_PANEL_TOO_MANY_HOLES = 33016;
constexpr int IDS_PANEL_NO_MEMORY = 33017;
constexpr int IDS_RECOVERY_OFFER = 33050;
constexpr int IDS_BACKUP_FAILED = 33051;
// The strings are grouped by subject and not by value, so check the whole block before taking a
// new number.
constexpr int IDS_UNIFY_UNDEFINED_TOOL = 33000;
constexpr int IDS_UNIFY_NO_HOLES = 33003;
constexpr int IDS_UNIFY_NO_DRILLS = 33004;
// Messages of the G-code export fill 33101 to 33114 without a gap.
constexpr int IDS_GCODE_NOT_NUMBER = 33101;
constexpr int IDS_GCODE_TOO_LARGE = 33102;
constexpr int IDS_GCODE_SAFE_Z = 33103;
constexpr int IDS_GCODE_DEPTH = 33104;
constexpr int IDS_GCODE_CHANGE_Z = 33105;
constexpr int IDS_GCODE_FEED = 33106;
constexpr int IDS_GCODE_SPINDLE = 33107;
constexpr int IDS_GCODE_RAPID = 33108;
constexpr int IDS_GCODE_PECK = 33109;
constexpr int IDS_GCODE_PECK_FINE = 33110;
constexpr int IDS_GCODE_DWELL = 33111;
constexpr int IDS_GCODE_COORDINATES = 33112;
constexpr int IDS_GCODE_DONE = 33113;
constexpr int IDS_GCODE_NO_ESTIMATE = 33114;
constexpr int IDS_GUIDE_MISSING = 33070;
constexpr int IDS_GUIDE_NOT_SHOWN = 33071;

// Dialogs.
constexpr int IDD_ABOUTBOX = 100;
// Each dialog template begins with one of these ids, and they must differ from each other for a
// template to be found by its id.
constexpr int IDD_ZOOM = 133;
constexpr int IDD_SHIFT = 165;
constexpr int IDD_CORRECT = 170;
constexpr int IDD_COEFFICIENT = 171;
constexpr int IDD_EXCELLON_IMPORT = 180;
constexpr int IDD_GCODE_EXPORT = 181;
constexpr int IDD_PRINT = 182;
constexpr int IDD_EXCELLON_EXPORT = 185;
constexpr int IDD_PANELIZE = 161;
constexpr int IDD_DUPLICATES = 167;
constexpr int IDD_DUPLICATES_PROGRESS = 168;
constexpr int IDD_SUBOPTIMIZE_PROGRESS = 169;
constexpr int IDD_PATH_PROGRESS = 176;
constexpr int IDD_PATH_SUMMARY = 177;
constexpr int IDD_ORDER_NUMBER = 172;
constexpr int IDD_CONTROL_HOLES = 174;
constexpr int IDD_PREDRILL = 175;
constexpr int IDD_INFORMATION = 131;
constexpr int IDD_HOLE_SETS = 130;
constexpr int IDD_HOLE = 159;
constexpr int IDD_HOLE_CHOICE = 160;
// The pages of the settings sheet.
constexpr int IDD_COLOR_PAGE = 162;
// The settings templates list the pages in the opposite order, Data (164), then this one (163),
// then colours (162), so the numbers do not give the order of the tabs.
constexpr int IDD_SETUP_PAGE = 163;
constexpr int IDD_DATA_PAGE = 164;
// Equal to IDC_COLOR_PREVIEW. Dialog ids and control ids are separate sets in Windows, so the two
// do not collide.
constexpr int IDD_COLOR_PICKER = 147;

// Controls.
constexpr int IDOK_ID = 1;      // the OK button
// OK and Cancel have the standard Windows values 1 and 2, which a dialog sends for Enter and
// Escape. With other values those keys would no longer reach these buttons.
constexpr int IDCANCEL_ID = 2;  // the Cancel button
// A control id has to be unique only inside its own dialog, and many values below are used again
// elsewhere; this one is also IDC_INFO_CLASS_BELOW_06. Before giving a dialog a new control,
// compare it with the other ids of that dialog.
constexpr int IDC_COEFFICIENT = 1149;
constexpr int IDC_SHIFT_X = 1112;
constexpr int IDC_SHIFT_Y = 1113;
constexpr int IDC_SHIFT_MILS = 1114;
constexpr int IDC_SHIFT_MM = 1115;
// X has the higher number here, unlike in the shift dialog, so Y cannot be reached by adding 1 to
// X.
constexpr int IDC_CORRECT_X = 1144;
constexpr int IDC_CORRECT_Y = 1143;
constexpr int IDC_ZOOM_COMBO = 1044;
constexpr int IDC_PANEL_SHIFT_X = 1099;
constexpr int IDC_PANEL_COPIES_X = 1100;
constexpr int IDC_PANEL_SHIFT_Y = 1101;
constexpr int IDC_PANEL_COPIES_Y = 1102;
constexpr int IDC_PANEL_MILS = 1103;
// Far from IDC_PANEL_MILS (1103), so the two unit ids do not form a range with a first and a last
// value. The settings page uses the same 1067 for its own mm button.
constexpr int IDC_PANEL_MM = 1067;
constexpr int IDC_DUP_REMOVE = 1128;
constexpr int IDC_DUP_DISTANCE = 1129;
constexpr int IDC_DUP_TOTAL = 1130;
constexpr int IDC_DUP_VISITED = 1131;
constexpr int IDC_DUP_FOUND = 1132;
constexpr int IDC_DUP_BAR = 1133;
// Shares 1133 with IDC_DUP_BAR, which belongs to a different progress dialog.
constexpr int IDC_SUBOPT_BAR = 1133;  // the whole run
constexpr int IDC_SUBOPT_TOTAL = 1134;
constexpr int IDC_SUBOPT_DONE = 1135;
// From here to 1139 the ids concern the current set, while 1133 to 1135 concern the whole run.
constexpr int IDC_SUBOPT_SET_BAR = 1136;
constexpr int IDC_SUBOPT_SET_TOTAL = 1137;
constexpr int IDC_SUBOPT_SET_DONE = 1138;
constexpr int IDC_SUBOPT_SET_LABEL = 1139;
constexpr int IDC_PATH_TOTAL_BEFORE = 1270;
constexpr int IDC_PATH_TOTAL_AFTER = 1271;
constexpr int IDC_PATH_SET_LABEL = 1272;
constexpr int IDC_PATH_SET_BEFORE = 1273;
constexpr int IDC_PATH_SET_AFTER = 1274;
constexpr int IDC_PATH_BAR = 1275;
constexpr int IDC_PATH_STOP = 1276;
// The summary of the drilling-path optimisation.
constexpr int IDC_PATH_SUM_NOTE = 1280;
// The summary's heading with the unit of length has its own id, so its text can be changed with
// the unit buttons; the same heading in the progress dialog is a plain IDC_STATIC.
constexpr int IDC_PATH_SUM_UNITS = 1281;
constexpr int IDC_PATH_SUM_BEFORE = 1282;
constexpr int IDC_PATH_SUM_AFTER = 1283;
constexpr int IDC_PATH_SUM_SHORTER = 1284;
constexpr int IDC_PATH_SUM_LIST = 1285;
constexpr int IDC_PATH_SUM_METRIC = 1286;  // first of the two unit buttons
constexpr int IDC_PATH_SUM_IMPERIAL = 1287;
constexpr int IDC_PATH_SUM_UNITS_GROUP = 1288;
// The dialogs that add holes: order number, control holes, pre-drilling.
constexpr int IDC_ADD_TEXT = 1151;
constexpr int IDC_ADD_X = 1152;
constexpr int IDC_ADD_Y = 1153;
constexpr int IDC_ADD_0DEG = 1154;  // first of the four orientation buttons
// The orientation buttons do not continue from the first one: 1154 is followed by 1118, 1119 and
// 1120. An index cannot be had by subtracting IDC_ADD_0DEG, which would give -36 here.
constexpr int IDC_ADD_90DEG = 1118;
constexpr int IDC_ADD_180DEG = 1119;
constexpr int IDC_ADD_270DEG = 1120;
constexpr int IDC_ADD_SET_LIST = 1018;
constexpr int IDC_ADD_DISTANCE = 1163;
constexpr int IDC_PREDRILL_USED = 1156;
constexpr int IDC_PREDRILL_LIST = 1157;
constexpr int IDC_PREDRILL_TOOL = 1159;
constexpr int IDC_PREDRILL_CHOOSE = 1160;
constexpr int IDC_PREDRILL_ADD = 1161;
constexpr int IDC_PREDRILL_REMOVE = 1162;
// The drill drawing's dialog.
constexpr int IDC_PRINT_FIT = 1600;  // first of the two scale buttons
// The scale buttons are consecutive, so the id less IDC_PRINT_FIT gives 0 for fit and 1 for true
// scale.
constexpr int IDC_PRINT_TRUE_SCALE = 1601;
constexpr int IDC_PRINT_TABLE = 1602;
constexpr int IDC_PRINT_MIRROR = 1603;
constexpr int IDC_PRINT_HIDDEN = 1604;
constexpr int IDC_EXC_NOTE = 1401;
constexpr int IDC_EXC_METRIC = 1402;
constexpr int IDC_EXC_INCH = 1403;
constexpr int IDC_EXC_LEADING = 1404;
constexpr int IDC_EXC_TRAILING = 1405;
constexpr int IDC_EXC_INTEGER = 1406;
constexpr int IDC_EXC_DECIMAL = 1407;
constexpr int IDC_EXC_SHIFT = 1408;
constexpr int IDC_EXC_COUNTS = 1409;
constexpr int IDC_EXC_SIZE = 1410;
// The frames of the import dialog's groups.
constexpr int IDC_EXC_UNITS_BOX = 1420;
constexpr int IDC_EXC_ZEROS_BOX = 1421;
constexpr int IDC_EXC_SUMMARY_BOX = 1422;
// The G-code export dialog: controller, units, the programme's heights, feeds and times, the
// placement of the board, the time estimate, and the unit labels beside the fields.
constexpr int IDC_GCODE_GRBL = 1500;  // first of the three controller buttons
constexpr int IDC_GCODE_LINUXCNC = 1501;
// The controller ids must stay consecutive and in the order of the dialog if a choice is taken as
// an offset from the first: 1502 - 1500 = 2.
constexpr int IDC_GCODE_MACH = 1502;
constexpr int IDC_GCODE_MM = 1503;  // first of the two unit buttons
constexpr int IDC_GCODE_INCH = 1504;
constexpr int IDC_GCODE_SAFE_Z = 1505;
constexpr int IDC_GCODE_DEPTH_Z = 1506;
constexpr int IDC_GCODE_CHANGE_Z = 1507;
constexpr int IDC_GCODE_FEED = 1508;
constexpr int IDC_GCODE_SPINDLE = 1509;
constexpr int IDC_GCODE_PECK = 1510;
constexpr int IDC_GCODE_DWELL = 1511;
constexpr int IDC_GCODE_RAPID = 1512;
constexpr int IDC_GCODE_MIRROR = 1513;
constexpr int IDC_GCODE_SHIFT = 1514;
constexpr int IDC_GCODE_ESTIMATE = 1515;
// Unit labels exist for six of the eight fields; spindle speed and dwell have none. The distance
// from a field to its label therefore varies: 15 for the feed (1508 to 1523), 14 for the peck
// (1510 to 1524) and 13 for the rapid (1512 to 1525).
constexpr int IDC_GCODE_SAFE_Z_UNIT = 1520;
constexpr int IDC_GCODE_DEPTH_Z_UNIT = 1521;
constexpr int IDC_GCODE_CHANGE_Z_UNIT = 1522;
constexpr int IDC_GCODE_FEED_UNIT = 1523;
constexpr int IDC_GCODE_PECK_UNIT = 1524;
constexpr int IDC_GCODE_RAPID_UNIT = 1525;
constexpr int IDC_GCODE_CONTROLLER_BOX = 1526;
constexpr int IDC_GCODE_UNITS_BOX = 1527;
constexpr int IDC_GCODE_ESTIMATE_BOX = 1528;
constexpr int IDC_INFO_TOOL_MIN_X = 1010;
constexpr int IDC_INFO_TOOL_MIN_Y = 1011;
constexpr int IDC_INFO_TOOL_MAX_X = 1012;
constexpr int IDC_INFO_TOOL_MAX_Y = 1013;
constexpr int IDC_INFO_LIST = 1018;
constexpr int IDC_INFO_PATH = 1020;
constexpr int IDC_INFO_METRIC = 1021;
constexpr int IDC_INFO_IMPERIAL = 1022;
constexpr int IDC_INFO_TOOLS = 1028;
constexpr int IDC_INFO_HOLES = 1029;
// The board's limits run min X, max X, min Y, max Y, but the tool's limits above run min X, min Y,
// max X, max Y. One loop over offsets cannot fill both groups.
constexpr int IDC_INFO_BOARD_MIN_X = 1030;
constexpr int IDC_INFO_BOARD_MAX_X = 1031;
constexpr int IDC_INFO_BOARD_MIN_Y = 1032;
constexpr int IDC_INFO_BOARD_MAX_Y = 1033;
constexpr int IDC_INFO_UNITS_GROUP = 1034;
constexpr int IDC_INFO_TOOL_GROUP = 1035;
// The class ids are not in order of size, so they should be matched by name.
constexpr int IDC_INFO_CLASS_UNKNOWN = 1145;
constexpr int IDC_INFO_CLASS_UP_TO_64 = 1146;
constexpr int IDC_INFO_CLASS_BELOW_07 = 1147;
constexpr int IDC_INFO_CLASS_ABOVE_64 = 1148;
constexpr int IDC_INFO_CLASS_BELOW_06 = 1149;
// The hole parameter dialog; its set list is also the hole choice dialog's list.
constexpr int IDC_HOLE_SET_LIST = 1018;
constexpr int IDC_HOLE_X = 1094;
constexpr int IDC_HOLE_Y = 1095;
constexpr int IDC_HOLE_DELETE = 1096;
// In the dialog this box comes before the delete box, although its number is higher.
constexpr int IDC_HOLE_SELECTED = 1097;
// The settings pages "Data" and "Možnosti".
constexpr int IDC_DATA_MULTI_COLOR = 1111;
constexpr int IDC_DATA_AUTO_DRI_LOAD = 1107;
constexpr int IDC_DATA_AUTO_DRI_SAVE = 1108;
constexpr int IDC_DATA_AUTO_BACKUP = 1109;
// 1108 and 1109 are also used on the page "Data". A control must therefore be looked up in its own
// page and not across the whole sheet.
constexpr int IDC_SETUP_UNDEF_SIZE = 1108;
constexpr int IDC_SETUP_VICINITY = 1109;
constexpr int IDC_SETUP_UNIF_ROUND = 1166;
constexpr int IDC_SETUP_MILS = 1110;  // first of the two unit buttons
constexpr int IDC_SETUP_MM = 1067;
// The colour fields of the page "Barvy": background, holes, selected holes.
constexpr int IDC_COLOR_BACK = 150;
// The three colour fields are consecutive, in the order in which the page shows them.
constexpr int IDC_COLOR_HOLE = 151;
constexpr int IDC_COLOR_SELECTED = 152;
// The colour picker: the preview, and the palette's fields from its first, row by row.
constexpr int IDC_COLOR_PREVIEW = 147;
// The palette's later fields take the numbers after this one, so other controls of the picker must
// stay out of that run; the preview, at 147, lies below it.
constexpr int IDC_COLOR_PALETTE = 180;
// The hole-set display dialog.
constexpr int IDC_SETS_LIST = 1049;
constexpr int IDC_SETS_SHOW = 1050;
constexpr int IDC_SETS_SHOW_ALL = 1052;
constexpr int IDC_SETS_HIDE_ALL = 1053;
constexpr int IDC_SETS_COLOR = 1002;
constexpr int IDC_SETS_STANDARD = 1054;
// These four limits have the same values and order as the tool limits of the information dialog,
// 1010 to 1013.
constexpr int IDC_SETS_MIN_X = 1010;
constexpr int IDC_SETS_MIN_Y = 1011;
constexpr int IDC_SETS_MAX_X = 1012;
constexpr int IDC_SETS_MAX_Y = 1013;

}  // namespace tebo
