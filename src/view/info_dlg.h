// The information dialog: the board's tools and holes, its drilling path, its extents and
// those of one chosen tool, a list of the tools and a histogram of the holes by diameter, in
// imperial units (mils, inches) or metric ones (millimetres, centimetres). It only reads.
#pragma once
#include <array>
#include <string>

#include "platform/dialog.h"

namespace tebo {

class CPcb;
class CDrillSet;
class CHoleSet;

// The histogram's classes by drill diameter (tenths of a mil): no diameter, below 0.6 mm,
// below 0.7 mm, up to 6.4 mm, above.
enum InfoClass : int {
    INFO_CLASS_UNKNOWN,
    INFO_CLASS_BELOW_06,
    INFO_CLASS_BELOW_07,
    INFO_CLASS_UP_TO_64,
    INFO_CLASS_ABOVE_64,
    INFO_CLASS_COUNT,
};
InfoClass InfoClassOf(int diameter);  // diameter -1: the tool has none

// A list line: the tool, its diameter (-1 for none) and its number of holes.
std::string InfoSetLine(int tool, int diameter, long long holes, bool imperial);
// A coordinate in mils as the dialog writes it: mils, or whole millimetres.
std::string InfoCoordText(int mils, bool imperial);

class CInfoDlg : public CDialog {
  public:
    CInfoDlg(const CPcb* pcb, const CDrillSet* drills, const std::string& title);

    int m_imperial = 1;  // 1 imperial, 0 metric

    bool OnInitDialog() override;
    void OnCommand(int id, int code) override;
    void DoDataExchange(CDataExchange* pDX) override;

  private:
    void FillList();
    void ShowPath();
    void ShowBoardExtents();
    void ShowToolExtents(int index);
    void SwitchUnits(int imperial);
    bool Imperial() const { return m_imperial != 0; }

    const CPcb* m_pPcb;
    const CDrillSet* m_pDrills;
    std::string m_title;
    std::string m_toolCount, m_holeCount, m_path;
    std::array<std::string, 4> m_board;  // min X, max X, min Y, max Y
    std::array<std::string, 4> m_tool;
    std::string m_toolGroup;
    std::array<std::string, INFO_CLASS_COUNT> m_classes;
};

}  // namespace tebo
