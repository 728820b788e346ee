// The per-user settings store: sections of named integer and text values.
#pragma once
#include <map>
#include <string>

namespace tebo {

class CProfile {
  public:
    virtual ~CProfile() = default;
    virtual int GetProfileInt(const std::string& section, const std::string& entry, int def) = 0;
    virtual std::string GetProfileString(const std::string& section, const std::string& entry,
                                         const std::string& def) = 0;
    virtual void WriteProfileInt(const std::string& section, const std::string& entry,
                                 int value) = 0;
    virtual void WriteProfileString(const std::string& section, const std::string& entry,
                                    const std::string& value) = 0;
    // Puts what was written on the disk now rather than when the store is closed.
    virtual void Flush() {}
};

// A profile held in memory, for the scripted host and the tests.
class CMemoryProfile : public CProfile {
  public:
    int GetProfileInt(const std::string& section, const std::string& entry, int def) override;
    std::string GetProfileString(const std::string& section, const std::string& entry,
                                 const std::string& def) override;
    void WriteProfileInt(const std::string& section, const std::string& entry, int value) override;
    void WriteProfileString(const std::string& section, const std::string& entry,
                            const std::string& value) override;

    // Every value as stored, keyed "section/entry"; integers as decimal text.
    std::map<std::string, std::string> m_values;
};

}  // namespace tebo
