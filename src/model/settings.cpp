/*
 * Keeps the program's one settings object and moves settings to and from a profile section.
 * Colours travel as decimal text: FormatColor writes the form that ParseColor reads back, while
 * the other settings go as integers. Loading and saving spell each key separately, so a key
 * changed in one must be changed in the other or the stored value is no longer found.
 */
#include "model/settings.h"

#include <algorithm>

#include "platform/format.h"
#include "platform/profile.h"
#include "platform/program_identity.h"

namespace tebo {

namespace {
const char* const kSection = kSettingsGroup;

// Reads one "%d" part of a colour text, as sscanf would; false when there is none.
bool ReadPart(const std::string& text, std::size_t& i, int& value) {
    std::size_t start = i;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::size_t numStart = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    if (i == digits) {
        // Rewinds past any blanks and sign and leaves value untouched, so the caller's 0 stands
        // for the missing part.
        i = start;
        return false;
    }
    value = ParseAtoi(std::string_view(text).substr(numStart, i - numStart));
    return true;
}

int Clamp255(int v) {
    return std::clamp(v, 0, 255);
}

CSettings g_settings;

}  // namespace

CSettings& AppSettings() {
    return g_settings;
}

COLORREF ParseColor(const std::string& text) {
    // Texts this program did not write give what could be read; missing parts are 0.
    int rgb[3] = {0, 0, 0};
    std::size_t i = 0;
    for (int k = 0; k < 3; ++k) {
        if (k > 0) {
            // A blank before the comma ends the reading: "10 ,20,30" gives 10, 0, 0, whereas "10,
            // 20, 30" reads in full, since ReadPart skips blanks in front of a number.
            if (i >= text.size() || text[i] != ',') break;
            ++i;
        }
        if (!ReadPart(text, i, rgb[k])) break;
    }
    // Without the limit a part above 255 would lose its high bits in RGB; "300,-5,20" becomes 255,
    // 0, 20.
    return RGB(Clamp255(rgb[0]), Clamp255(rgb[1]), Clamp255(rgb[2]));
}

std::string FormatColor(COLORREF color) {
    return Format("%d,%d,%d", GetRValue(color), GetGValue(color), GetBValue(color));
}

void CSettings::LoadSettings(CProfile& profile) {
    // Fresh defaults, not the current members, stand in for missing keys, so loading again does
    // not keep an earlier value.
    const CSettings defaults;
    std::string back =
        profile.GetProfileString(kSection, "backColor", FormatColor(defaults.m_backColor));
    std::string hole =
        profile.GetProfileString(kSection, "holeColor", FormatColor(defaults.m_holeColor));
    std::string sel =
        profile.GetProfileString(kSection, "selColor", FormatColor(defaults.m_selColor));
    m_autoDriLoad = profile.GetProfileInt(kSection, "autoDriLoad", defaults.m_autoDriLoad);
    m_autoDriSave = profile.GetProfileInt(kSection, "autoDriSave", defaults.m_autoDriSave);
    m_autoBackup = profile.GetProfileInt(kSection, "autoBackup", defaults.m_autoBackup);
    m_multiColor = profile.GetProfileInt(kSection, "multiColor", defaults.m_multiColor);
    m_undefSize = profile.GetProfileInt(kSection, "undefSize", defaults.m_undefSize);
    m_cUnits = profile.GetProfileInt(kSection, "cUnits", defaults.m_cUnits);
    m_runCount = profile.GetProfileInt(kSection, "runCount", defaults.m_runCount);
    m_vicinity = profile.GetProfileInt(kSection, "vicinity", defaults.m_vicinity);
    m_unifRound = profile.GetProfileInt(kSection, "unifround", defaults.m_unifRound);
    m_backColor = ParseColor(back);
    m_holeColor = ParseColor(hole);
    m_selColor = ParseColor(sel);
}

// m_runCount itself is not raised, so saving twice in one run still stores the same number;
// 2147483647 is stored as -2147483648.
void CSettings::SaveSettings(CProfile& profile) const {
    profile.WriteProfileString(kSection, "backColor", FormatColor(m_backColor));
    profile.WriteProfileString(kSection, "holeColor", FormatColor(m_holeColor));
    profile.WriteProfileString(kSection, "selColor", FormatColor(m_selColor));
    profile.WriteProfileInt(kSection, "autoDriLoad", m_autoDriLoad);
    profile.WriteProfileInt(kSection, "autoDriSave", m_autoDriSave);
    profile.WriteProfileInt(kSection, "autoBackup", m_autoBackup);
    profile.WriteProfileInt(kSection, "multiColor", m_multiColor);
    profile.WriteProfileInt(kSection, "undefSize", m_undefSize);
    profile.WriteProfileInt(kSection, "cUnits", m_cUnits);
    // Wraps like the stored 32-bit value would rather than overflowing.
    profile.WriteProfileInt(kSection, "runCount",
                            static_cast<int>(static_cast<unsigned>(m_runCount) + 1u));
    profile.WriteProfileInt(kSection, "vicinity", m_vicinity);
    profile.WriteProfileInt(kSection, "unifround", m_unifRound);
}

}  // namespace tebo
