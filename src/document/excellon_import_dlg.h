// The import dialog of standard Excellon files (resource 180): the number format the file is
// read with, as detected and as the operator corrects it, the shift to the origin, and what
// the file gives under the current choice.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "io/excellon_format.h"
#include "io/excellon_reader.h"
#include "platform/dialog.h"

namespace tebo {

class CExcellonImportDlg : public CDialog {
  public:
    // first is the file as read with the detected format, shifted to the origin: the choice
    // the dialog opens with, so that the first summary needs no read of its own.
    CExcellonImportDlg(std::string_view bytes, const CExcellonDetection& detected,
                       int undefinedDiameter, CExcellonBoard first);

    int m_units = 0;  // 0 millimetres, 1 inches
    int m_zeros = 0;  // 0 leading zeros left out (TZ), 1 trailing zeros left out (LZ)
    std::string m_integerDigits;
    std::string m_decimalDigits;
    int m_shift = 1;
    // The holes read with the format OK accepted.
    CExcellonBoard m_board;

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCommand(int id, int code) override;
    void OnOK() override;

    // The format and options of the dialog's members; false when the digits are not valid.
    bool Choice(CExcellonFormat& format, CExcellonOptions& options) const;

    // How often the dialog has read the file: once for each choice that differs from the one
    // read last.
    int Reads() const { return m_reads; }

  private:
    void ShowSummary();
    // The file read with the choice; the last read is kept for as long as the choice stays.
    const CExcellonBoard& Read(const CExcellonFormat& format, const CExcellonOptions& options);

    std::string_view m_bytes;
    const CExcellonDetection m_detected;
    const int m_undefinedDiameter;
    CExcellonBoard m_last;
    CExcellonFormat m_lastFormat;
    bool m_lastShift = true;
    bool m_haveLast = false;
    int m_reads = 0;
};

// The texts of the summary: "Děr 287, nástrojů 6, drážek 0", "Deska 85.17 x 49.43 mm (3.353
// x 1.946 in)", and "Nepřečtené řádky: 2 (první na řádku 14)" (empty when every line was
// read); in place of them, the message on digit counts that cannot be read with.
std::string ExcellonCountsText(const CExcellonBoard& board);
std::string ExcellonCountsText(std::int64_t holes, std::int64_t tools, std::int64_t slotCount);
std::string ExcellonSizeText(const CExcellonBoard& board);
std::string ExcellonUnreadText(const CExcellonBoard& board);
std::string ExcellonUnreadText(int lines, int first);
extern const char kExcellonBadDigits[];

}  // namespace tebo
