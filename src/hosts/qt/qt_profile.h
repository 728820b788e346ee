// The settings store of the desktop program: QSettings of "Belvan"/"tebo", one group per
// profile section (so "Params/backColor").
#pragma once
#include <QSettings>

#include "platform/profile.h"

namespace tebo {

class CQtProfile : public CProfile {
  public:
    CQtProfile();
    ~CQtProfile() override;

    int GetProfileInt(const std::string& section, const std::string& entry, int def) override;
    std::string GetProfileString(const std::string& section, const std::string& entry,
                                 const std::string& def) override;
    void WriteProfileInt(const std::string& section, const std::string& entry, int value) override;
    void WriteProfileString(const std::string& section, const std::string& entry,
                            const std::string& value) override;
    void Flush() override { m_settings.sync(); }

    QSettings& Settings() { return m_settings; }

  private:
    QSettings m_settings;
};

}  // namespace tebo
