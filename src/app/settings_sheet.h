// The settings sheet: the twelve settings on the pages "Data", "Možnosti" and "Barvy". Each
// page takes the settings when it is first shown and gives them back when the sheet is closed
// with OK; a page never shown changes nothing, and Cancel changes nothing at all.
#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "model/settings.h"
#include "platform/property_sheet.h"

namespace tebo {

class CColorSwatch;

// The largest size of undefined holes the sheet takes: such a set is drawn with a radius of
// five times the size, which must stay a 32-bit number.
constexpr std::uint32_t UNDEF_SIZE_MAX = 0x7FFFFFFF / 5;

// The page "Data": the four flags.
class CDataPage : public CPropertyPage {
  public:
    explicit CDataPage(CSettings& settings);

    int m_multiColor = 0;
    int m_autoDriLoad = 0;
    int m_autoDriSave = 0;
    int m_autoBackup = 0;

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

  private:
    CSettings& m_settings;
};

// The page "Možnosti": the undefined-hole size, the pick tolerance, the unification step and
// the units of the cursor position.
class CSetupPage : public CPropertyPage {
  public:
    explicit CSetupPage(CSettings& settings);

    int m_unitIndex = -1;  // the checked unit button, -1 for none
    std::uint32_t m_vicinity = 0;
    std::uint32_t m_undefSize = 0;
    int m_unifIndex = -1;  // the selected line of the step list, -1 for none

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

  private:
    CSettings& m_settings;
};

// The page "Barvy": the background, hole and selection colours, each in a colour field that
// opens the colour picker on a double-click.
class CColorPage : public CPropertyPage {
  public:
    static constexpr int kSwatches = 3;

    explicit CColorPage(CSettings& settings);
    ~CColorPage() override;

    bool OnInitDialog() override;
    void OnOK() override;

  private:
    CSettings& m_settings;
    // Background, holes, selected holes; made when the page is first shown.
    std::array<std::unique_ptr<CColorSwatch>, kSwatches> m_swatches;
};

// The sheet, captioned "Parametry", with its three pages in this order; it owns them.
class CProperty : public CPropertySheet {
  public:
    explicit CProperty(CSettings& settings, CDialog* parent = nullptr, int selectPage = 0);

    CDataPage& DataPage() { return *m_pDataPage; }
    CSetupPage& SetupPage() { return *m_pSetupPage; }
    CColorPage& ColorPage() { return *m_pColorPage; }

  private:
    std::unique_ptr<CDataPage> m_pDataPage;
    std::unique_ptr<CSetupPage> m_pSetupPage;
    std::unique_ptr<CColorPage> m_pColorPage;
};

}  // namespace tebo
