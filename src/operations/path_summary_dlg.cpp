#include "operations/path_summary_dlg.h"

#include <utility>

#include "operations/path_length_text.h"
#include "operations/width_rule.h"
#include "platform/format.h"
#include "resources/resource_ids.h"

namespace tebo {

namespace {

// A length in the dialog's units, right-aligned by the width rule.
std::string LengthField(std::int64_t mils, bool imperial) {
    return ListField(PathLengthText(mils, imperial),
                     FieldWidth(8, PathLengthValue(mils, imperial)));
}

double ShorterPercent(std::int64_t before, std::int64_t after) {
    if (before <= 0) return 0;
    return 100.0 * static_cast<double>(before - after) / static_cast<double>(before);
}

// The per cent with its decimal and sign: the rule's width for its whole part, and the four
// characters of ".d %" after it.
std::string ShorterField(std::int64_t before, std::int64_t after) {
    const double percent = ShorterPercent(before, after);
    return ListField(ShorterText(before, after),
                     FieldWidth(5, static_cast<long long>(percent)) + 4);
}

}  // namespace

std::int64_t PathSummary::Before() const {
    std::int64_t total = 0;
    for (const SetPathChange& s : sets) total += s.before;
    return total;
}

std::int64_t PathSummary::After() const {
    std::int64_t total = 0;
    for (const SetPathChange& s : sets) total += s.after;
    return total;
}

std::string ShorterText(std::int64_t before, std::int64_t after) {
    return Format("%.1f %%", ShorterPercent(before, after));
}

std::string PathSummaryLine(const SetPathChange& set, bool imperial) {
    return Format(" T%d\t", set.tool) + LengthField(set.before, imperial) + "\t" +
           LengthField(set.after, imperial) + "\t" + ShorterField(set.before, set.after);
}

CPathSummaryDlg::CPathSummaryDlg(PathSummary summary)
    : CDialog(IDD_PATH_SUMMARY), m_summary(std::move(summary)) {}

bool CPathSummaryDlg::OnInitDialog() {
    m_note = m_summary.stopped ? "Optimalizace byla zastavena." : "Optimalizace je dokončena.";
    Show();
    return true;
}

void CPathSummaryDlg::Show() {
    const bool imperial = m_imperial != 0;
    m_units = imperial ? "Délka dráhy v palcích" : "Délka dráhy v centimetrech";
    m_before = PathLengthText(m_summary.Before(), imperial);
    m_after = PathLengthText(m_summary.After(), imperial);
    m_shorter = ShorterText(m_summary.Before(), m_summary.After());
    if (IDialogWindow* w = Window()) {
        int line = w->GetCurSel(IDC_PATH_SUM_LIST);
        w->ResetContent(IDC_PATH_SUM_LIST);
        for (const SetPathChange& s : m_summary.sets)
            w->AddString(IDC_PATH_SUM_LIST, PathSummaryLine(s, imperial));
        if (!m_summary.sets.empty()) w->SetCurSel(IDC_PATH_SUM_LIST, line < 0 ? 0 : line);
    }
    UpdateData(false);
}

void CPathSummaryDlg::OnCommand(int id, int code) {
    if ((id == IDC_PATH_SUM_METRIC || id == IDC_PATH_SUM_IMPERIAL) && code == BN_CLICKED) {
        const int imperial = id == IDC_PATH_SUM_IMPERIAL ? 1 : 0;
        if (imperial == m_imperial) return;
        m_imperial = imperial;
        return Show();
    }
    CDialog::OnCommand(id, code);
}

void CPathSummaryDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_PATH_SUM_NOTE, m_note);
    DDX_Text(pDX, IDC_PATH_SUM_UNITS, m_units);
    DDX_Text(pDX, IDC_PATH_SUM_BEFORE, m_before);
    DDX_Text(pDX, IDC_PATH_SUM_AFTER, m_after);
    DDX_Text(pDX, IDC_PATH_SUM_SHORTER, m_shorter);
    DDX_Radio(pDX, IDC_PATH_SUM_METRIC, m_imperial);
}

}  // namespace tebo
