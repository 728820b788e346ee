// The page canvas on a QPainter: the drill drawing on a printer and in the print preview. The
// painter is set up in mm (the page's top-left corner the origin) by the caller.
#pragma once
#include <QElapsedTimer>
#include <QFont>
#include <QPainterPath>
#include <QProgressDialog>
#include <memory>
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
    // A drawing that takes longer than a moment shows a progress window over the active
    // window, which the operator can stop it from; the window stays responsive meanwhile.
    bool Progress(std::size_t done, std::size_t total) override;
    bool Stopped() const { return m_stopped; }

  private:
    struct CSymbol {
        QPainterPath strokes, areas;
        double lineWidth;
    };
    QPainter& m_painter;
    QFont m_font;  // at kFontPixels; text is scaled to its size
    std::vector<CSymbol> m_symbols;
    QElapsedTimer m_clock;
    std::unique_ptr<QProgressDialog> m_progress;
    bool m_stopped = false;
};

// The printer's page in mm, the printable part inside it.
CPageArea PrinterPage(const QPrinter& printer);
// Sets the painter on the printer up in mm from the sheet's corner, and draws the source.
// False when the operator stopped it (the print job is then abandoned).
bool PaintPage(IPageSource& source, QPrinter& printer);

}  // namespace tebo
