// The twelve settings of the program, with their stored names and defaults: data that the
// model is given and that the document and the view read.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/types.h"

namespace tebo {

class CProfile;

struct CSettings {
    COLORREF m_backColor = RGB(192, 192, 192);  // background of the board view
    COLORREF m_holeColor = RGB(0, 0, 255);      // sets whose tool has a diameter
    COLORREF m_selColor = RGB(255, 255, 0);     // selected holes; sets of undefined tools
    std::int32_t m_autoDriLoad = 0;             // read the matching drill table after Open
    std::int32_t m_autoDriSave = 0;             // a data save also saves the drill table
    std::int32_t m_autoBackup = 0;              // backup, and recovery file of every edit
    std::int32_t m_multiColor = 0;              // each tool with a diameter its own colour
    std::int32_t m_undefSize = 50;              // diameter in mils of a tool without one
    std::int32_t m_cUnits = 0;                  // status-bar position: 0 mils, 1 millimetres
    std::int32_t m_runCount = 0;                // runs so far
    std::int32_t m_vicinity = 3;                // pick tolerance in pixels
    std::int32_t m_unifRound = 0;               // unification step: 0 is 0.05 mm, else 0.10 mm

    // Reads the settings from the profile section "Params" (missing values give defaults).
    void LoadSettings(CProfile& profile);
    // Writes the settings; "runCount" is stored one higher than the member.
    void SaveSettings(CProfile& profile) const;
};

// The stored names of the twelve settings, in the order above.
inline constexpr std::array<const char*, 12> kSettingNames = {
    "backColor",  "holeColor", "selColor", "autoDriLoad", "autoDriSave", "autoBackup",
    "multiColor", "undefSize", "cUnits",   "runCount",    "vicinity",    "unifround"};

// The settings of the running program (defaults until start-up loads them). The model never
// reads them: what it needs is passed to it.
CSettings& AppSettings();

// "%d,%d,%d" into a colour; each part limited to 0..255.
COLORREF ParseColor(const std::string& text);
// A colour as "%d,%d,%d".
std::string FormatColor(COLORREF color);

}  // namespace tebo
