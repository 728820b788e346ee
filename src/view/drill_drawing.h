// The drill drawing: one page with a title line, the board's bounds as a frame with its
// sizes, every hole of the shown sets drawn with its set's symbol, and a table of the
// drills. It is composed once against the page canvas, for the printer, the preview and the
// PDF file alike.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/page_canvas.h"

namespace tebo {

class CDrillSet;
class CHoleSet;
class CPcb;
class CProfile;

// The operator's choices for the drawing, kept in the profile.
struct CDrawingOptions {
    bool trueScale = false;  // 1 mm of the board is 1 mm on paper; else the board fills the page
    bool table = true;       // the table of drills
    bool mirror = false;     // seen from the back: left and right swapped
    bool hidden = false;     // hidden sets drawn too

    void Load(CProfile& profile);
    void Store(CProfile& profile) const;
};

// Where the parts of the drawing lie on a page, in mm.
struct CDrawingLayout {
    bool fits = false;
    double scale = 1;               // page mm per board mm
    double frameX = 0, frameY = 0;  // the frame's top-left corner
    double frameWidth = 0, frameHeight = 0;
    bool tableBelow = false;  // else to the right of the board
    double tableX = 0, tableY = 0;
    int tableColumns = 0, rowsPerColumn = 0;
    double tableScale = 1;  // a long table is set smaller than its full size
};

class CDrillDrawing : public IPageSource {
  public:
    // undefinedDiameter (mils) sizes the symbol of a tool the drill table lacks; name and date
    // go into the title.
    CDrillDrawing(const CPcb& pcb, const CDrillSet& drills, const CDrawingOptions& options,
                  int undefinedDiameter, std::string name, std::string date);

    bool PrefersLandscape(double sheetWidth, double sheetHeight) const override;
    bool Fits(const CPageArea& page) override;
    void Draw(IPageCanvas& canvas, const CPageArea& page) override;
    // Kept in the profile: the PDF file is then written on the same paper.
    void SheetUsed(double width, double height) override;

    CDrawingLayout Layout(const CPageArea& page) const;
    // The board's size in mm.
    double BoardWidth() const;
    double BoardHeight() const;
    std::size_t HoleCount() const { return m_holes; }

    // One line of the table: a set drawn.
    struct CRow {
        const CHoleSet* set;
        int symbol;        // the set's symbol (by its place among the board's sets with holes)
        int diameter;      // tenths of a mil; -1 when the drill table lacks the tool
        int sizeDiameter;  // what the symbol is sized by
    };
    const std::vector<CRow>& Rows() const { return m_rows; }

  private:
    CDrawingLayout LayoutWith(const CPageArea& page, bool tableBelow) const;
    double SymbolSize(const CRow& row, double scale) const;
    void DrawTable(IPageCanvas& canvas, const CDrawingLayout& layout) const;

    const CPcb& m_pcb;
    CDrawingOptions m_options;
    std::string m_name, m_date;
    std::vector<CRow> m_rows;
    std::size_t m_holes = 0;
    int m_largestDiameter = 0;
};

// A sheet of A4 with margins of 10 mm, turned as the drawing prefers.
CPageArea A4PageFor(const IPageSource& source);
// The sheet last printed on, kept in the profile (A4 when none was), with margins of 10 mm,
// turned as the drawing prefers.
CPageArea PdfPageFor(const IPageSource& source, CProfile& profile);

}  // namespace tebo
