#include "document/excellon_import_dlg.h"

#include <new>
#include <utility>

#include "platform/available_memory.h"
#include "platform/format.h"
#include "platform/framework_ids.h"
#include "platform/message_box.h"
#include "platform/string_table.h"
#include "resources/resource_ids.h"

namespace tebo {

const char kExcellonBadDigits[] =
    "Počet číslic před i za desetinnou tečkou musí být 0 až 9, celkem 1 až 9.";

namespace {

// A digit count typed into one of the two edits: one digit.
bool DigitCount(const std::string& text, int& value) {
    // Refuses an empty edit as well as two or more characters before anything is parsed.
    if (text.size() != 1) return false;
    value = ParseAtoi(text);
    return value >= 0 && value <= kExcellonMaxDigits;
}

}  // namespace

// The caller must have read the first board with the detected format, the dialog's initial shift
// choice and the same undefined diameter: it is recorded as the last read without a check. Because
// m_lastShift is initialised from m_shift, m_shift has to be declared before it in the class.
CExcellonImportDlg::CExcellonImportDlg(std::string_view bytes, const CExcellonDetection& detected,
                                       int undefinedDiameter, CExcellonBoard first)
    : CDialog(IDD_EXCELLON_IMPORT),
      m_bytes(bytes),
      m_detected(detected),
      m_undefinedDiameter(undefinedDiameter),
      m_last(std::move(first)),
      m_lastFormat(detected.format),
      m_lastShift(m_shift != 0),
      m_haveLast(true) {
    // Index 0 is the first button of each radio group: metric for the units, leading zeros omitted
    // for the zeros. Choice turns the indices back the same way.
    m_units = detected.format.metric ? 0 : 1;
    m_zeros = detected.format.leadingOmitted ? 0 : 1;
    m_integerDigits = std::to_string(detected.format.integerDigits);
    m_decimalDigits = std::to_string(detected.format.decimalDigits);
}

const CExcellonBoard& CExcellonImportDlg::Read(const CExcellonFormat& format,
                                               const CExcellonOptions& options) {
    if (!m_haveLast || !(format == m_lastFormat) || options.shiftToOrigin != m_lastShift) {
        // The last read makes room for this one; a read that memory cannot hold is told as the
        // file's error would be, and the board of the document is untouched either way.
        const std::uint64_t freed = ExcellonBoardBytes(m_last);
        m_last = CExcellonBoard{};
        m_lastFormat = format;
        m_lastShift = options.shiftToOrigin;
        m_haveLast = true;
        ++m_reads;
        bool read = false;
        if (MemoryHolds(ExcellonReadNeed(m_bytes), freed)) {
            try {
                m_last = ReadExcellon(m_bytes, format, options);
                read = true;
            } catch (const std::bad_alloc&) {
                m_last = CExcellonBoard{};
            }
        }
        if (!read) m_last.error = std::string(LoadString(AFX_IDP_NO_MEMORY));
    }
    return m_last;
}

bool CExcellonImportDlg::Choice(CExcellonFormat& format, CExcellonOptions& options) const {
    int integer = 0, decimal = 0;
    // Both counts must be valid alone and in sum: 2 and 4 pass, while 0 and 0 or 5 and 5 are
    // refused. The outputs are written only after this test, so a refusal leaves them untouched.
    if (!DigitCount(m_integerDigits, integer) || !DigitCount(m_decimalDigits, decimal) ||
        integer + decimal < 1 || integer + decimal > kExcellonMaxDigits)
        return false;
    format.metric = m_units == 0;
    format.leadingOmitted = m_zeros == 0;
    format.integerDigits = integer;
    format.decimalDigits = decimal;
    options.shiftToOrigin = m_shift != 0;
    options.undefinedDiameter = m_undefinedDiameter;
    return true;
}

bool CExcellonImportDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Window()->LimitText(IDC_EXC_INTEGER, 1);
    Window()->LimitText(IDC_EXC_DECIMAL, 1);
    SetDlgItemText(IDC_EXC_NOTE, m_detected.Guessed()
                                     ? "Soubor formát čísel neuvádí celý, zbytek byl odhadnut."
                                     : "Formát čísel je uveden v souboru.");
    // The first summary normally costs no parsing, since the constructor stored the board for
    // these very choices.
    ShowSummary();
    return true;
}

void CExcellonImportDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Radio(pDX, IDC_EXC_METRIC, m_units);
    DDX_Radio(pDX, IDC_EXC_LEADING, m_zeros);
    DDX_Text(pDX, IDC_EXC_INTEGER, m_integerDigits);
    DDX_Text(pDX, IDC_EXC_DECIMAL, m_decimalDigits);
    DDX_Check(pDX, IDC_EXC_SHIFT, m_shift);
}

void CExcellonImportDlg::OnCommand(int id, int code) {
    switch (id) {
        case IDC_EXC_METRIC:
        case IDC_EXC_INCH:
        case IDC_EXC_LEADING:
        case IDC_EXC_TRAILING:
        case IDC_EXC_SHIFT:
        case IDC_EXC_INTEGER:
        case IDC_EXC_DECIMAL:
            // The notification code is not looked at, so a notification that changed nothing also
            // lands here; Read then answers from its stored result. A digit count still being
            // typed is reported in the summary, not in a message box as on OK.
            UpdateData(true);
            ShowSummary();
            return;
        default:
            CDialog::OnCommand(id, code);
    }
}

void CExcellonImportDlg::ShowSummary() {
    CExcellonFormat format;
    CExcellonOptions options;
    if (!Choice(format, options)) {
        SetDlgItemText(IDC_EXC_COUNTS, kExcellonBadDigits);
        // Emptied so that the size from an earlier valid choice does not stay beside the error.
        SetDlgItemText(IDC_EXC_SIZE, "");
        return;
    }
    const CExcellonBoard& board = Read(format, options);
    if (!board.Ok()) {
        SetDlgItemText(IDC_EXC_COUNTS, board.error);
        SetDlgItemText(IDC_EXC_SIZE, "");
        return;
    }
    std::string counts = ExcellonCountsText(board);
    if (const std::string unread = ExcellonUnreadText(board); !unread.empty()) {
        counts += '\n';
        counts += unread;
    }
    SetDlgItemText(IDC_EXC_COUNTS, counts);
    SetDlgItemText(IDC_EXC_SIZE, ExcellonSizeText(board));
}

void CExcellonImportDlg::OnOK() {
    if (!UpdateData(true)) return;
    CExcellonFormat format;
    CExcellonOptions options;
    if (!Choice(format, options)) {
        AfxMessageBox(kExcellonBadDigits, MB_ICONEXCLAMATION | MB_OK);
        return;
    }
    // When the summary already shows this choice, the board comes from the stored result and OK
    // does not parse the file again.
    const CExcellonBoard& board = Read(format, options);
    if (!board.Ok()) {
        AfxMessageBox(board.error, MB_ICONEXCLAMATION | MB_OK);
        return;  // the operator may correct the format or cancel
    }
    // Moving spares a copy of all holes, but it empties m_last, which the local reference also
    // names. The flag is therefore cleared, so that a later Read parses afresh instead of
    // returning the emptied board.
    m_board = std::move(m_last);
    m_haveLast = false;
    EndDialog(IDOK);
}

std::string ExcellonCountsText(const CExcellonBoard& board) {
    return ExcellonCountsText(board.holes, static_cast<std::int64_t>(board.sets.size()),
                              board.slotCount);
}

std::string ExcellonCountsText(std::int64_t holes, std::int64_t tools, std::int64_t slotCount) {
    // The casts match %lld on platforms where std::int64_t is long and not long long.
    return Format("Děr %lld, nástrojů %lld, drážek %lld", static_cast<long long>(holes),
                  static_cast<long long>(tools), static_cast<long long>(slotCount));
}

std::string ExcellonSizeText(const CExcellonBoard& board) {
    // Coordinates are thousandths of an inch: a width of 4000 is shown as 101.60 mm and 4.000 in.
    const double width = static_cast<double>(board.maxX - board.minX);
    const double height = static_cast<double>(board.maxY - board.minY);
    return Format("Deska %.2f x %.2f mm (%.3f x %.3f in)", width * 0.0254, height * 0.0254,
                  width / 1000.0, height / 1000.0);
}

std::string ExcellonUnreadText(const CExcellonBoard& board) {
    return ExcellonUnreadText(board.unreadLines, board.firstUnreadLine);
}

std::string ExcellonUnreadText(int lines, int first) {
    // The empty text tells ShowSummary to add no second line; the first line number is not used
    // then.
    if (lines == 0) return "";
    if (lines == 1) return Format("Řádek %d nebyl přečten.", first);
    return Format("Nepřečtené řádky: %d (první na řádku %d)", lines, first);
}

}  // namespace tebo
