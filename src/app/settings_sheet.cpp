/*
 * Copies the settings into page members and controls, and back again on OK. Each page's
 * OnInitDialog loads its members, DoDataExchange moves them to and from the controls, and OnOK
 * writes them into the CSettings that the pages share by reference. The colour page has no
 * exchange: its swatches hold the chosen colours until OnOK asks for them.
 */
#include "app/settings_sheet.h"

#include "platform/dialog_window.h"
#include "resources/resource_ids.h"
#include "view/color_picker.h"

namespace tebo {

// "Data".

CDataPage::CDataPage(CSettings& settings) : CPropertyPage(IDD_DATA_PAGE), m_settings(settings) {}

bool CDataPage::OnInitDialog() {
    // The members are filled before the base call, so that the first exchange puts the stored
    // flags into the check boxes.
    m_multiColor = m_settings.m_multiColor;
    m_autoDriLoad = m_settings.m_autoDriLoad;
    m_autoDriSave = m_settings.m_autoDriSave;
    m_autoBackup = m_settings.m_autoBackup;
    return CPropertyPage::OnInitDialog();
}

void CDataPage::DoDataExchange(CDataExchange* pDX) {
    DDX_Check(pDX, IDC_DATA_MULTI_COLOR, m_multiColor);
    DDX_Check(pDX, IDC_DATA_AUTO_DRI_LOAD, m_autoDriLoad);
    DDX_Check(pDX, IDC_DATA_AUTO_DRI_SAVE, m_autoDriSave);
    DDX_Check(pDX, IDC_DATA_AUTO_BACKUP, m_autoBackup);
}

void CDataPage::OnOK() {
    // The controls were read when the page was last left (or when OK was pressed on it).
    m_settings.m_multiColor = m_multiColor;
    m_settings.m_autoDriLoad = m_autoDriLoad;
    m_settings.m_autoDriSave = m_autoDriSave;
    m_settings.m_autoBackup = m_autoBackup;
}

// "Možnosti".

CSetupPage::CSetupPage(CSettings& settings) : CPropertyPage(IDD_SETUP_PAGE), m_settings(settings) {}

bool CSetupPage::OnInitDialog() {
    if (IDialogWindow* w = Window()) {
        // The list is sorted: "0.05 mm" comes first, as step 0 means.
        w->ResetContent(IDC_SETUP_UNIF_ROUND);
        w->AddString(IDC_SETUP_UNIF_ROUND, "0.10 mm");
        w->AddString(IDC_SETUP_UNIF_ROUND, "0.05 mm");
    }
    m_unitIndex = m_settings.m_cUnits;
    m_vicinity = static_cast<std::uint32_t>(m_settings.m_vicinity);
    m_undefSize = static_cast<std::uint32_t>(m_settings.m_undefSize);
    // A step the list does not have shows no selection.
    m_unifIndex = m_settings.m_unifRound;
    return CPropertyPage::OnInitDialog();
}

void CSetupPage::DoDataExchange(CDataExchange* pDX) {
    DDX_CBIndex(pDX, IDC_SETUP_UNIF_ROUND, m_unifIndex);
    // The group starts at the mils button: index 0 is mils and 1 is mm, the same values as
    // m_cUnits.
    DDX_Radio(pDX, IDC_SETUP_MILS, m_unitIndex);
    DDX_Text(pDX, IDC_SETUP_VICINITY, m_vicinity);
    // A range check has to follow the transfer of its own field directly, since a failed check
    // returns the focus to the control last exchanged.
    DDV_MinMaxUInt(pDX, m_vicinity, 0, 50);
    DDX_Text(pDX, IDC_SETUP_UNDEF_SIZE, m_undefSize);
    // The limit is 429496729: five times that is 2147483645, which still fits 32 signed bits,
    // while one more would give 2147483650.
    DDV_MinMaxUInt(pDX, m_undefSize, 0, UNDEF_SIZE_MAX);
}

void CSetupPage::OnOK() {
    m_settings.m_undefSize = static_cast<std::int32_t>(m_undefSize);
    m_settings.m_vicinity = static_cast<std::int32_t>(m_vicinity);
    // The "mm" button, or none, means millimetres.
    m_settings.m_cUnits = m_unitIndex != 0 ? 1 : 0;
    m_settings.m_unifRound = m_unifIndex;
}

// "Barvy".

CColorPage::CColorPage(CSettings& settings) : CPropertyPage(IDD_COLOR_PAGE), m_settings(settings) {}

// Defined here, where the swatch header is included, because the unique_ptr members need the
// complete CColorSwatch to delete it.
CColorPage::~CColorPage() = default;

bool CColorPage::OnInitDialog() {
    const COLORREF colors[kSwatches] = {m_settings.m_backColor, m_settings.m_holeColor,
                                        m_settings.m_selColor};
    for (int i = 0; i < kSwatches; ++i) {
        m_swatches[i] = std::make_unique<CColorSwatch>(colors[i]);
        // The control ids must be consecutive from IDC_COLOR_BACK, in the order background, holes,
        // selection.
        m_swatches[i]->Create(this, IDC_COLOR_BACK + i);
    }
    return CPropertyPage::OnInitDialog();
}

void CColorPage::OnOK() {
    // Only a page that has been shown takes OK, and then its fields exist.
    COLORREF* settings[kSwatches] = {&m_settings.m_backColor, &m_settings.m_holeColor,
                                     &m_settings.m_selColor};
    // Swatch i goes back to the setting it was loaded from only while this array and the one in
    // OnInitDialog keep the same order.
    for (int i = 0; i < kSwatches; ++i)
        if (m_swatches[i]) *settings[i] = m_swatches[i]->GetColor();
}

// The sheet.

CProperty::CProperty(CSettings& settings, CDialog* parent, int selectPage)
    : CPropertySheet(IDS_PARAMETERS, parent, selectPage),
      m_pDataPage(std::make_unique<CDataPage>(settings)),
      m_pSetupPage(std::make_unique<CSetupPage>(settings)),
      m_pColorPage(std::make_unique<CColorPage>(settings)) {
    // The sheet is given plain pointers, while the unique_ptr members stay the owners. The order
    // of these calls is the page order that selectPage counts from 0.
    AddPage(m_pDataPage.get());
    AddPage(m_pSetupPage.get());
    AddPage(m_pColorPage.get());
}

}  // namespace tebo
