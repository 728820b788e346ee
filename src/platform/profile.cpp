/*
 * Integers and texts share one map, so the last write to a key wins whichever type it had, and a
 * text can be read back as a number.
 */
#include "platform/profile.h"

#include <charconv>

namespace tebo {

int CMemoryProfile::GetProfileInt(const std::string& section, const std::string& entry, int def) {
    auto it = m_values.find(section + "/" + entry);
    if (it == m_values.end()) return def;
    int v = def;
    const std::string& s = it->second;
    // Parsing stops at the first character that does not fit: "12ab" gives 12, while "ab", " 12",
    // an empty text or an overflowing number gives def.
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() ? v : def;
}

std::string CMemoryProfile::GetProfileString(const std::string& section, const std::string& entry,
                                             const std::string& def) {
    auto it = m_values.find(section + "/" + entry);
    return it == m_values.end() ? def : it->second;
}

void CMemoryProfile::WriteProfileInt(const std::string& section, const std::string& entry,
                                     int value) {
    m_values[section + "/" + entry] = std::to_string(value);
}

void CMemoryProfile::WriteProfileString(const std::string& section, const std::string& entry,
                                        const std::string& value) {
    m_values[section + "/" + entry] = value;
}

}  // namespace tebo
