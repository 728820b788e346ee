// The dialog of the G-code export (resource 181): the controller, the programme's units, its
// heights, feeds and times, mirror and shift of the board, and the estimated drilling time,
// brought up to date at every change. Its values are kept in the profile, each unit's apart.
// A switch of units converts the values shown, except that a value which is the kept value of
// the other unit, converted, shows as that kept value: 2 mm shows as 0.0787 in and again as
// 2 mm.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "io/gcode_writer.h"
#include "platform/dialog.h"

namespace tebo {

class CPcb;
class CProfile;

// The edit fields, in the order of their ids.
constexpr int kGcodeFieldCount = 8;

class CGcodeExportDlg : public CDialog {
  public:
    // The board is the one exported, for the estimate and the coordinate check; the values
    // are read from the profile (the defaults where it has none) and written back on OK.
    CGcodeExportDlg(const CPcb& pcb, CProfile* profile);

    int m_controller = 0;  // 0 grbl, 1 LinuxCNC, 2 Mach3 / Mach4
    int m_units = 0;       // 0 millimetres, 1 inches
    std::array<std::string, kGcodeFieldCount> m_fields;
    int m_mirror = 0;
    int m_shift = 0;
    // The programme's settings that OK accepted.
    CGcodeOptions m_options;

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCommand(int id, int code) override;
    void OnOK() override;

    // The settings of the dialog's members: 0 with options filled, or the string id of the
    // first rule they break with the control it concerns (0 for none).
    int Check(CGcodeOptions& options, int& control) const;

  private:
    void ShowEstimate();
    void ShowUnits();
    void SwitchUnits();
    void Load();
    void Save();

    const CPcb& m_pcb;
    CProfile* m_pProfile;
    int m_shownUnits = 0;
    // Each unit's values, as the profile holds them and as the fields held them when the
    // operator last switched away from that unit.
    std::array<std::array<std::string, kGcodeFieldCount>, 2> m_kept;
    bool m_updating = false;
};

// A number as the operator types it: optional sign, digits with a decimal point or comma.
bool ParseGcodeNumber(std::string_view text, double& value);
// "1:02:05" and "0:00:07": hours, minutes and seconds, rounded to the second.
std::string GcodeDurationText(double seconds);
// The estimate's text in the dialog and the completion message.
std::string GcodeEstimateText(const CGcodeEstimate& estimate);

}  // namespace tebo
