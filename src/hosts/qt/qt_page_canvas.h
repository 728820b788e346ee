// The page canvas on a QPainter: the drill drawing on a printer and in the print preview. The
// painter is set up in mm (the page's top-left corner the origin) by the caller.
#pragma once
#include <QFont>
#include <QPainterPath>
#include <vector>

#include "platform/page_canvas.h"

class QPainter;
class QPrinter;

namespace tebo {

class CQtPageCanvas : public IPageCanvas {
  public:
    explicit CQtPageCanvas(QPainter& painter);

    void Line(double x1, double y1, double x2, double y2, double width) override;
    void Frame(double x, double y, double w, double h, double width) override;
    double TextWidth(std::string_view text, double size) override;
    void Text(double x, double y, std::string_view text, double size, bool vertical) override;
    int DefineSymbol(const CPageSymbol& symbol) override;
    void PlaceSymbol(int symbol, double x, double y) override;

  private:
    struct CSymbol {
        QPainterPath strokes, areas;
        double lineWidth;
    };
    QPainter& m_painter;
    QFont m_font;  // at kFontPixels; text is scaled to its size
    std::vector<CSymbol> m_symbols;
};

// The printer's page in mm, the printable part inside it.
CPageArea PrinterPage(const QPrinter& printer);
// Sets the painter on the printer up in mm from the sheet's corner, and draws the source.
void PaintPage(IPageSource& source, QPrinter& printer);

}  // namespace tebo
