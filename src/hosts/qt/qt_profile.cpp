/*
 * Keeps the program's profile in QSettings, under keys joined from section and entry. Reads fall
 * back to the caller's default, writes go to the settings object, and destruction syncs it to the
 * store.
 */
#include "hosts/qt/qt_profile.h"

#include "hosts/qt/qt_text.h"
#include "platform/program_identity.h"

namespace tebo {

namespace {

QString Key(const std::string& section, const std::string& entry) {
    return ToQString(section) + QLatin1Char('/') + ToQString(entry);
}

}  // namespace

CQtProfile::CQtProfile()
    : m_settings(QString::fromLatin1(kSettingsOrganisation),
                 QString::fromLatin1(kSettingsApplication)) {}

CQtProfile::~CQtProfile() {
    m_settings.sync();
}

int CQtProfile::GetProfileInt(const std::string& section, const std::string& entry, int def) {
    const QVariant v = m_settings.value(Key(section, entry));
    if (!v.isValid()) return def;
    // A stored value that does not convert to an int counts as missing: the text "12" gives 12,
    // "abc" gives def.
    bool ok = false;
    const int value = v.toInt(&ok);
    return ok ? value : def;
}

std::string CQtProfile::GetProfileString(const std::string& section, const std::string& entry,
                                         const std::string& def) {
    const QVariant v = m_settings.value(Key(section, entry));
    // Only a missing key gives def; a stored empty text is returned as empty.
    return v.isValid() ? ToStdString(v.toString()) : def;
}

void CQtProfile::WriteProfileInt(const std::string& section, const std::string& entry, int value) {
    m_settings.setValue(Key(section, entry), value);
}

void CQtProfile::WriteProfileString(const std::string& section, const std::string& entry,
                                    const std::string& value) {
    m_settings.setValue(Key(section, entry), ToQString(value));
}

}  // namespace tebo
