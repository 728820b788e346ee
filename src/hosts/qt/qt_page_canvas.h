// The page canvas on a QPainter: the drill drawing on a printer and in the print preview. The
// painter is set up in mm (the page's top-left corner the origin) by the caller.
#pragma once
#include <QElapsedTimer>
#include <QFont>
#include <QPainterPath>
#include <QProgressDialog>
#include <QString>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/page_canvas.h"

class QPainter;
class QPrinter;

namespace tebo {

// A drawing shows its progress once it has taken this long.
inline constexpr int kDrawingQuietMs = 400;

// The progress window of a long drawing: shown once the drawing has taken longer than a
// moment, over the active window, which it keeps from the operator's input while it is on show;
// its button stops the drawing. Lives in the window's thread.
class CDrawingProgress {
  public:
    // The window shows once the drawing has taken quietMs.
    explicit CDrawingProgress(int quietMs = kDrawingQuietMs);
    // Shows done of total (the window appears once the drawing is no longer quick) and lets
    // the window system run; false once the operator has stopped the drawing.
    bool Show(std::size_t done, std::size_t total);
    // The text under which the rest of the work goes on, when the holes are drawn.
    void SetText(const QString& text);
    bool Stopped() const { return m_stopped; }
    QProgressDialog* Window() const { return m_window.get(); }

  private:
    QElapsedTimer m_clock;
    int m_quietMs;
    std::unique_ptr<QProgressDialog> m_window;
    bool m_stopped = false;
};

class CQtPageCanvas : public IPageCanvas {
  public:
    // progress hears the drawing's reports (none: a drawing that cannot be stopped).
    explicit CQtPageCanvas(QPainter& painter,
                           std::function<bool(std::size_t, std::size_t)> progress = {});

    void Line(double x1, double y1, double x2, double y2, double width) override;
    void Frame(double x, double y, double w, double h, double width) override;
    double TextWidth(std::string_view text, double size) override;
    void Text(double x, double y, std::string_view text, double size, bool vertical) override;
    int DefineSymbol(const CPageSymbol& symbol) override;
    void PlaceSymbol(int symbol, double x, double y) override;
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
    std::function<bool(std::size_t, std::size_t)> m_progress;
    bool m_stopped = false;
};

// The printer's page in mm, the printable part inside it.
CPageArea PrinterPage(const QPrinter& printer);
// Sets the painter on the printer up in mm from the sheet's corner, and draws the source,
// showing its progress when it takes long. A printer job is drawn and finished in a thread of
// its own (finishing a page of a million symbols takes seconds) while the window stays
// responsive; a preview's printer is drawn in the window's thread. False when the operator
// stopped it (the print job is then abandoned).
bool PaintPage(IPageSource& source, QPrinter& printer, bool inThread = true,
               int quietMs = kDrawingQuietMs);

}  // namespace tebo
