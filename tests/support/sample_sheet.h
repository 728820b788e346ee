// A property sheet of three small pages, for the tests of the sheet machinery: the first page
// holds a number from 0 to 50, and every page notes what the sheet asks of it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/property_sheet.h"
#include "resources/resource_ids.h"

namespace tebo::test {

// Page template ids and control ids share this enum. The page ids also select the behaviour in
// CSamplePage, which compares them with TemplateId().
enum SampleSheetId {
    kNumberPage = 9101,
    kChoicePage = 9102,
    kColourPage = 9103,
    kNumber = 201,
    kFlag = 202,
    kOption = 211,
    kPageSwatch = 221,
};

// Finds the page by its id in a table built once, so the reference stays valid. An unknown id
// gives the first page, the number page.
inline const CDialogTemplate& SamplePageTemplate(int id) {
    using K = CtrlKind;
    static const std::vector<CDialogTemplate> kPages = {
        {kNumberPage,
         "Čísla",
         200,
         80,
         {
             {K::Static, IDC_STATIC, "Tolerance", 10, 12, 60, 8},
             {K::Edit, kNumber, "", 80, 10, 40, 13, ES_NUMBER | ES_RIGHT},
             {K::CheckBox, kFlag, "Příznak", 10, 32, 80, 10},
         }},
        {kChoicePage,
         "Volby",
         200,
         80,
         {
             {K::CheckBox, kOption, "Volba", 10, 10, 80, 10},
         }},
        {kColourPage,
         "Barvy",
         160,
         60,
         {
             {K::Static, IDC_STATIC, "Barva", 10, 12, 60, 8},
             {K::Custom, kPageSwatch, "", 80, 10, 20, 12},
         }},
    };
    for (const CDialogTemplate& t : kPages)
        if (t.id == id) return t;
    return kPages.front();
}

// One class serves all three pages, and the template id decides what each does. The pages write to
// a common log, which shows the order of calls across them.
class CSamplePage : public CPropertyPage {
  public:
    // The log is kept by reference and must outlive the page.
    CSamplePage(int id, std::vector<std::string>& log)
        : CPropertyPage(SamplePageTemplate(id)), m_log(log) {}
    std::uint32_t m_number = 7;
    int m_flag = 0;
    bool OnInitDialog() override {
        Note("init");
        // Only the colour page has this swatch.
        if (TemplateId() == kColourPage) Window()->SetItemColor(kPageSwatch, RGB(1, 2, 3));
        return CPropertyPage::OnInitDialog();
    }
    void DoDataExchange(CDataExchange* pDX) override {
        if (TemplateId() != kNumberPage) return;
        DDX_Text(pDX, kNumber, m_number);
        // Follows the exchange of the same field directly, as MFC validation expects, so that a
        // failure refers to that control. On saving, 50 passes and 51 is refused.
        DDV_MinMaxUInt(pDX, m_number, 0, 50);
        DDX_Check(pDX, kFlag, m_flag);
    }
    bool OnSetActive() override {
        Note("set active");
        return CPropertyPage::OnSetActive();
    }
    bool OnKillActive() override {
        // The base class goes first because its result decides which line is logged; returning
        // false keeps the page active.
        const bool left = CPropertyPage::OnKillActive();
        Note(left ? "kill active" : "kill active refused");
        return left;
    }
    // Only logs the call; the base class version is not run.
    void OnOK() override { Note("ok"); }
    void OnCancel() override { Note("cancel"); }

  private:
    // Prefixes the page id, giving for example "9101 init".
    void Note(const std::string& what) {
        m_log.push_back(std::to_string(TemplateId()) + " " + what);
    }
    std::vector<std::string>& m_log;
};

// The sheet, named by the caption "Parametry", with its pages in order.
struct CSampleSheet {
    // Pages are added in the order number, choice, colour, so a startPage of 1 opens the choice
    // page.
    explicit CSampleSheet(int startPage = 0) : sheet(IDS_PARAMETERS, nullptr, startPage) {
        for (CSamplePage* p : {&number, &choice, &colour}) sheet.AddPage(p);
    }
    // Declared before the pages, which hold references to it: members are built in this order and
    // destroyed in reverse. The sheet comes last, so it goes before the pages it was given.
    std::vector<std::string> log;
    CSamplePage number{kNumberPage, log};
    CSamplePage choice{kChoicePage, log};
    CSamplePage colour{kColourPage, log};
    CPropertySheet sheet;
};

}  // namespace tebo::test
