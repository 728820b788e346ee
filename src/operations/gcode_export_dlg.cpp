/*
 * Lets the operator set up a G-code export and keeps a drilling-time estimate up to date while the
 * fields change. The fields stay texts, held once for each unit, and move between profile,
 * controls and members in that form. An edit goes through UpdateData, a switch of units if there
 * was one, and a new estimate. Check alone turns the texts into options, for the estimate and for
 * OK alike, and only options it accepts are handed to the caller and stored.
 */
#include "operations/gcode_export_dlg.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "resources/resource_ids.h"
#include "resources/strings.h"

namespace tebo {

namespace {

constexpr const char* kSection = "GcodeExport";
constexpr double kMmPerInch = 25.4;

// The fields: control, profile name, default in millimetres, whether the value is a length
// (or a length per minute) that a switch of units converts, and how many digits it may have
// before the decimal point.
struct CField {
    int id;
    const char* name;
    double defaultMm;
    bool length;
    int integerDigits;
};
// The rows must stand in the order of Field, because Check indexes the parsed values by that enum.
constexpr CField kFields[kGcodeFieldCount] = {
    {IDC_GCODE_SAFE_Z, "safeZ", 2, true, 4},         {IDC_GCODE_DEPTH_Z, "depthZ", -1.8, true, 4},
    {IDC_GCODE_CHANGE_Z, "changeZ", 30, true, 4},    {IDC_GCODE_FEED, "feed", 100, true, 6},
    {IDC_GCODE_SPINDLE, "spindle", 10000, false, 6}, {IDC_GCODE_PECK, "peck", 0, true, 4},
    {IDC_GCODE_DWELL, "dwell", 1, false, 4},         {IDC_GCODE_RAPID, "rapid", 1000, true, 6},
};
enum Field { kSafe, kDepth, kChange, kFeed, kSpindle, kPeck, kDwell, kRapid };

// Each unit has its own entry, such as "feed_mm" and "feed_in", even for values that are not
// lengths.
std::string EntryName(const CField& f, int units) {
    return std::string(f.name) + (units == 1 ? "_in" : "_mm");
}

double DefaultValue(const CField& f, int units) {
    // The change height of 30 mm becomes 30 / 25.4, about 1.1811 in; the spindle's 10000 stays as
    // it is.
    return units == 1 && f.length ? f.defaultMm / kMmPerInch : f.defaultMm;
}

}  // namespace

// Accepts an optional sign, digits and one point or comma: "-1,8" gives -1.8, while "1e3", "1.2.3"
// and "-" are refused. value is written only on success.
bool ParseGcodeNumber(std::string_view text, double& value) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    std::string normal;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) normal += text[i++];
    int digits = 0;
    bool separator = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            normal += c;
            ++digits;
        } else if ((c == '.' || c == ',') && !separator) {
            normal += '.';
            separator = true;
        } else {
            return false;
        }
    }
    if (digits == 0) return false;
    double parsed = 0;
    // Digits alone can still make a number too large for a double, so the result is tested as
    // well.
    if (ParseDouble(normal, parsed) != normal.size() || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

std::string GcodeDurationText(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    // The cap keeps llround within long long. 3725.4 seconds round to 3725 and give 1:02:05.
    const long long whole = std::llround(std::min(seconds, 1e15));
    return Format("%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
}

std::string GcodeEstimateText(const CGcodeEstimate& estimate) {
    return Format("Asi %s h: děr %zu, výměn nástroje %d\n(bez doby, kterou zabere sama výměna)",
                  GcodeDurationText(estimate.seconds).c_str(), estimate.holes,
                  estimate.toolChanges);
}

CGcodeExportDlg::CGcodeExportDlg(const CPcb& pcb, CProfile* profile)
    : CDialog(IDD_GCODE_EXPORT), m_pcb(pcb), m_pProfile(profile) {
    Load();
}

void CGcodeExportDlg::Load() {
    CProfile* p = m_pProfile;
    auto number = [p](const char* entry, int def, int last) {
        // A stored number out of range gives the default, not the nearest limit, so the later cast
        // to a controller gets 0 to 2.
        const int v = p ? p->GetProfileInt(kSection, entry, def) : def;
        return v >= 0 && v <= last ? v : def;
    };
    m_controller = number("controller", 0, 2);
    m_units = number("units", 0, 1);
    m_mirror = number("mirror", 0, 1);
    m_shift = number("shift", 0, 1);
    for (int units = 0; units < 2; ++units)
        for (int i = 0; i < kGcodeFieldCount; ++i) {
            std::string& kept = m_kept[units][i];
            kept = GcodeNumberText(DefaultValue(kFields[i], units));
            // Stored texts are taken unchecked; a bad one shows in its field and is refused by
            // Check.
            if (p) kept = p->GetProfileString(kSection, EntryName(kFields[i], units), kept);
        }
    m_fields = m_kept[m_units];
    m_shownUnits = m_units;
}

void CGcodeExportDlg::Save() {
    if (!m_pProfile) return;
    // The latest edits are only in m_fields until this copy; without it the old texts of the
    // current unit would be written.
    m_kept[m_units] = m_fields;
    m_pProfile->WriteProfileInt(kSection, "controller", m_controller);
    m_pProfile->WriteProfileInt(kSection, "units", m_units);
    m_pProfile->WriteProfileInt(kSection, "mirror", m_mirror);
    m_pProfile->WriteProfileInt(kSection, "shift", m_shift);
    for (int units = 0; units < 2; ++units)
        for (int i = 0; i < kGcodeFieldCount; ++i)
            m_pProfile->WriteProfileString(kSection, EntryName(kFields[i], units),
                                           m_kept[units][i]);
}

bool CGcodeExportDlg::OnInitDialog() {
    // While m_updating is set, OnCommand ignores the change notifications of fields being filled
    // by the program.
    m_updating = true;
    CDialog::OnInitDialog();
    m_updating = false;
    ShowUnits();
    ShowEstimate();
    return true;
}

void CGcodeExportDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Radio(pDX, IDC_GCODE_GRBL, m_controller);
    DDX_Radio(pDX, IDC_GCODE_MM, m_units);
    for (int i = 0; i < kGcodeFieldCount; ++i) DDX_Text(pDX, kFields[i].id, m_fields[i]);
    DDX_Check(pDX, IDC_GCODE_MIRROR, m_mirror);
    DDX_Check(pDX, IDC_GCODE_SHIFT, m_shift);
}

void CGcodeExportDlg::OnCommand(int id, int code) {
    // Both range tests rely on the resource ids being numbered consecutively, fields from safe Z
    // to rapid and radio buttons from GRBL to inch.
    const bool field = id >= IDC_GCODE_SAFE_Z && id <= IDC_GCODE_RAPID && code == EN_CHANGE;
    const bool button = code == BN_CLICKED && ((id >= IDC_GCODE_GRBL && id <= IDC_GCODE_INCH) ||
                                               id == IDC_GCODE_MIRROR || id == IDC_GCODE_SHIFT);
    if (!field && !button) {
        CDialog::OnCommand(id, code);
        return;
    }
    if (m_updating) return;
    UpdateData(true);
    // UpdateData has already overwritten m_units, so m_shownUnits is what still tells the unit the
    // texts are written in.
    if (m_units != m_shownUnits) SwitchUnits();
    ShowEstimate();
}

// Converts the texts from the shown unit to the chosen one, keeping the old unit's values so that
// switching back and forth does not let them drift.
void CGcodeExportDlg::SwitchUnits() {
    const int from = m_shownUnits, to = m_units;
    const double factor = to == 1 ? 1.0 / kMmPerInch : kMmPerInch;
    for (int i = 0; i < kGcodeFieldCount; ++i) {
        double value = 0;
        if (!ParseGcodeNumber(m_fields[i], value)) continue;  // left as typed, to be corrected
        m_kept[from][i] = GcodeNumberText(value);
        if (!kFields[i].length) {
            m_kept[to][i] = m_fields[i];
            continue;
        }
        const std::string converted = GcodeNumberText(value * factor);
        double kept = 0;
        // The kept value of the new unit where it is this value, rounded in either unit.
        const bool same = ParseGcodeNumber(m_kept[to][i], kept) &&
                          (GcodeNumberText(kept) == converted ||
                           GcodeNumberText(kept / factor) == m_kept[from][i]);
        // At four decimals 2 mm becomes 0.0787 in, which converts back to 1.999 mm. The kept 2
        // also rounds to 0.0787, so 2 returns; after an edit in inches neither test matches and
        // the converted value is used.
        m_fields[i] = same ? m_kept[to][i] : converted;
    }
    m_shownUnits = to;
    m_updating = true;
    UpdateData(false);
    m_updating = false;
    ShowUnits();
}

void CGcodeExportDlg::ShowUnits() {
    const char* length = m_units == 1 ? "in" : "mm";
    const char* speed = m_units == 1 ? "in/min" : "mm/min";
    for (int id : {IDC_GCODE_SAFE_Z_UNIT, IDC_GCODE_DEPTH_Z_UNIT, IDC_GCODE_CHANGE_Z_UNIT,
                   IDC_GCODE_PECK_UNIT})
        SetDlgItemText(id, length);
    for (int id : {IDC_GCODE_FEED_UNIT, IDC_GCODE_RAPID_UNIT}) SetDlgItemText(id, speed);
}

// Returns 0 or the message id of the first refusal, with control naming the field to correct.
// Options are left untouched unless all the field rules pass.
int CGcodeExportDlg::Check(CGcodeOptions& options, int& control) const {
    double v[kGcodeFieldCount];
    for (int i = 0; i < kGcodeFieldCount; ++i) {
        control = kFields[i].id;
        if (!ParseGcodeNumber(m_fields[i], v[i])) return IDS_GCODE_NOT_NUMBER;
        // The rules judge the value in ten-thousandths: a feed of 0.00004 becomes 0 and is refused
        // as not positive.
        v[i] = static_cast<double>(GcodeTenThousandths(v[i])) / 10000.0;
        // Four integer digits allow 9999.9999 but refuse 10000, with either sign.
        if (std::fabs(v[i]) >= std::pow(10.0, kFields[i].integerDigits)) return IDS_GCODE_TOO_LARGE;
    }
    struct Rule {
        bool fails;
        int message;
        int field;
    };
    // The order matters, since the first failing rule is reported: depth is known to be negative
    // before peck is compared with it. A peck of 0 passes, its test against 0 also guarding the
    // division, and 1e-9 absorbs rounding in the quotient.
    const Rule rules[] = {
        {!(v[kSafe] > 0), IDS_GCODE_SAFE_Z, kSafe},
        {!(v[kDepth] < 0), IDS_GCODE_DEPTH, kDepth},
        {v[kChange] < v[kSafe], IDS_GCODE_CHANGE_Z, kChange},
        {!(v[kFeed] > 0), IDS_GCODE_FEED, kFeed},
        {!(v[kSpindle] > 0), IDS_GCODE_SPINDLE, kSpindle},
        {!(v[kRapid] > 0), IDS_GCODE_RAPID, kRapid},
        {v[kPeck] < 0 || v[kPeck] >= -v[kDepth], IDS_GCODE_PECK, kPeck},
        {v[kPeck] > 0 && -v[kDepth] / v[kPeck] > kGcodeMaxPecks + 1e-9, IDS_GCODE_PECK_FINE, kPeck},
        {v[kDwell] < 0, IDS_GCODE_DWELL, kDwell},
    };
    for (const Rule& r : rules)
        if (r.fails) {
            control = kFields[r.field].id;
            return r.message;
        }
    // No single field is to blame for coordinates that do not fit, so the last refusal names none.
    control = 0;
    options.controller = static_cast<GcodeController>(m_controller);
    options.inches = m_units == 1;
    options.safeZ = v[kSafe];
    options.depthZ = v[kDepth];
    options.changeZ = v[kChange];
    options.feed = v[kFeed];
    options.spindle = v[kSpindle];
    options.peck = v[kPeck];
    options.dwell = v[kDwell];
    options.rapid = v[kRapid];
    options.mirror = m_mirror != 0;
    options.shiftToOrigin = m_shift != 0;
    if (!GcodeCoordinatesFit(m_pcb, options)) return IDS_GCODE_COORDINATES;
    return 0;
}

void CGcodeExportDlg::ShowEstimate() {
    CGcodeOptions options;
    int control = 0;
    const int refused = Check(options, control);
    // A coordinate refusal comes after the options are filled in, so the time can still be
    // estimated; other refusals leave only defaults.
    SetDlgItemText(IDC_GCODE_ESTIMATE, refused == 0 || refused == IDS_GCODE_COORDINATES
                                           ? GcodeEstimateText(EstimateGcode(m_pcb, options))
                                           : std::string(LoadString(IDS_GCODE_NO_ESTIMATE)));
}

void CGcodeExportDlg::OnOK() {
    if (!UpdateData(true)) return;
    CGcodeOptions options;
    int control = 0;
    if (const int refused = Check(options, control); refused != 0) {
        std::string text(LoadString(refused));
        // This message has a place for the number of digits allowed, which differs by field.
        if (refused == IDS_GCODE_TOO_LARGE)
            for (const CField& f : kFields)
                if (f.id == control) text = FormatString1(text, std::to_string(f.integerDigits));
        if (refused == IDS_GCODE_PECK_FINE)
            text = FormatString1(text, std::to_string(kGcodeMaxPecks));
        AfxMessageBox(text, MB_ICONEXCLAMATION | MB_OK);
        if (control != 0) GotoEditCtrl(control);
        return;
    }
    // Options and profile change only after every check has passed, so a refused OK leaves the
    // dialog open and both as they were.
    m_options = options;
    Save();
    EndDialog(IDOK);
}

}  // namespace tebo
