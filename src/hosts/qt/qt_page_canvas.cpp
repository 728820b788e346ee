/*
 * Draws pages in millimetres through a QPainter and runs such a drawing on a printer with progress
 * and a way to stop. PaintPage calls DrawOn in its own thread or in a worker; DrawOn sets the
 * painter up in mm, wraps it in a canvas and hands that to the source. The source's reports go
 * through the canvas to the progress window, and a refusal comes back the same way and sticks.
 * With a worker, the two threads exchange counts and flags through atomics, and the progress
 * window stays with the calling thread.
 */
#include "hosts/qt/qt_page_canvas.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <atomic>
#include <chrono>
#include <exception>
#include <thread>

#include "hosts/qt/qt_text.h"

namespace tebo {

namespace {

// Text is laid out at this size and scaled down, so that its widths do not step with pixels.
constexpr double kFontPixels = 100;

// The width is in the painter's units, so it grows with the page's scale; a width of 0 would give
// Qt's cosmetic pen, one device pixel wide at any scale.
QPen Pen(double width) {
    QPen pen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    return pen;
}

}  // namespace

CQtPageCanvas::CQtPageCanvas(QPainter& painter,
                             std::function<bool(std::size_t, std::size_t)> progress)
    : m_painter(painter), m_font(QStringLiteral("Helvetica")), m_progress(std::move(progress)) {
    m_font.setStyleHint(QFont::SansSerif);
    // A pixel size does not depend on the device's resolution, so dividing by kFontPixels is right
    // on every printer.
    m_font.setPixelSize(static_cast<int>(kFontPixels));
    m_painter.setRenderHint(QPainter::Antialiasing, true);
}

void CQtPageCanvas::Line(double x1, double y1, double x2, double y2, double width) {
    m_painter.setPen(Pen(width));
    m_painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void CQtPageCanvas::Frame(double x, double y, double w, double h, double width) {
    m_painter.setPen(Pen(width));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(QRectF(x, y, w, h));
}

double CQtPageCanvas::TextWidth(std::string_view text, double size) {
    // Measured for the painter's own device, as the text will be drawn. An advance of 250 at 100
    // pixels, asked for at size 3, gives 250 * 3 / 100 = 7.5.
    const QFontMetricsF metrics(m_font, m_painter.device());
    return metrics.horizontalAdvance(ToQString(text)) * size / kFontPixels;
}

void CQtPageCanvas::Text(double x, double y, std::string_view text, double size, bool vertical) {
    m_painter.save();
    // The origin moves to the text's baseline start first, so that the turn and the scaling happen
    // about that point; vertical text then runs up the page. save and restore keep all this, with
    // the font and pen, from the next drawing call.
    m_painter.translate(x, y);
    if (vertical) m_painter.rotate(-90);
    m_painter.scale(size / kFontPixels, size / kFontPixels);
    m_painter.setFont(m_font);
    m_painter.setPen(Qt::black);
    m_painter.drawText(QPointF(0, 0), ToQString(text));
    m_painter.restore();
}

// Builds the symbol's paths once, around its own origin, so that placing it needs only a shift.
// The number returned is its index in m_symbols: 0 for the first.
int CQtPageCanvas::DefineSymbol(const CPageSymbol& symbol) {
    CSymbol made{{}, {}, symbol.lineWidth};
    for (const CPageShape& shape : symbol.shapes) {
        using K = CPageShape::Kind;
        // Only circles and discs use the centre; without points it is the symbol's origin.
        const QPointF centre =
            shape.points.empty() ? QPointF() : QPointF(shape.points[0].x, shape.points[0].y);
        QPainterPath path;
        if (shape.kind == K::Circle || shape.kind == K::Disc) {
            path.addEllipse(centre, shape.radius, shape.radius);
        } else {
            for (std::size_t i = 0; i < shape.points.size(); ++i) {
                const QPointF p(shape.points[i].x, shape.points[i].y);
                if (i == 0)
                    path.moveTo(p);
                else
                    path.lineTo(p);
            }
            if (shape.kind != K::Polyline) path.closeSubpath();
        }
        // Filled and outlined shapes are gathered apart, so a placement takes at most one fill and
        // one stroke however many shapes there are.
        if (shape.kind == K::Disc || shape.kind == K::Area)
            made.areas.addPath(path);
        else
            made.strokes.addPath(path);
    }
    m_symbols.push_back(std::move(made));
    return static_cast<int>(m_symbols.size()) - 1;
}

void CQtPageCanvas::PlaceSymbol(int symbol, double x, double y) {
    // The number must come from DefineSymbol of this same canvas; it is used as an index as it
    // stands.
    const CSymbol& s = m_symbols[static_cast<std::size_t>(symbol)];
    m_painter.translate(x, y);
    if (!s.areas.isEmpty()) m_painter.fillPath(s.areas, Qt::black);
    if (!s.strokes.isEmpty()) m_painter.strokePath(s.strokes, Pen(s.lineWidth));
    // Undoes the shift, so that the next placement again counts from the page's corner.
    m_painter.translate(-x, -y);
}

bool CQtPageCanvas::Progress(std::size_t done, std::size_t total) {
    // Once stopped, the callback is not asked again and the answer stays false; without a callback
    // the drawing always goes on.
    if (!m_stopped && m_progress) m_stopped = !m_progress(done, total);
    return !m_stopped;
}

CDrawingProgress::CDrawingProgress(int quietMs) : m_quietMs(quietMs) {
    m_clock.start();
}

bool CDrawingProgress::Show(std::size_t done, std::size_t total) {
    if (m_stopped) return false;
    // A quick drawing creates no window and runs no events here.
    if (!m_window && m_clock.elapsed() < m_quietMs) return true;
    constexpr int kSteps = 1000;
    // Progress in thousandths: 300000 of 1200000 gives 250. Dividing as double keeps large counts
    // within the dialog's int range.
    const int value =
        total ? static_cast<int>(static_cast<double>(done) / static_cast<double>(total) * kSteps)
              : kSteps;
    if (!m_window) {
        m_window = std::make_unique<QProgressDialog>(QStringLiteral("Kreslení vrtací mapy..."),
                                                     QStringLiteral("Zastavit"), 0, kSteps,
                                                     QApplication::activeWindow());
        m_window->setObjectName(QStringLiteral("drawingProgress"));
        m_window->setWindowTitle(QStringLiteral("Vrtací mapa"));
        m_window->setWindowModality(Qt::ApplicationModal);
        m_window->setMinimumDuration(0);
        // Left on, these two would reset and hide the window at the full count, while the job may
        // still be finishing.
        m_window->setAutoClose(false);
        m_window->setAutoReset(false);
    }
    m_window->setValue(value);
    // Delivers a click on the stop button before wasCanceled is read.
    QApplication::processEvents();
    m_stopped = m_window->wasCanceled();
    return !m_stopped;
}

void CDrawingProgress::SetText(const QString& text) {
    if (m_window) m_window->setLabelText(text);
}

// All values count from the sheet's top-left corner, so right and bottom are positions, not
// margins: A4 with 5 mm margins gives 210, 297, 5, 5, 205, 292.
CPageArea PrinterPage(const QPrinter& printer) {
    const QPageLayout layout = printer.pageLayout();
    const QRectF full = layout.fullRect(QPageLayout::Millimeter);
    const QRectF paint = layout.paintRect(QPageLayout::Millimeter);
    return CPageArea{full.width(), full.height(), paint.left(),
                     paint.top(),  paint.right(), paint.bottom()};
}

namespace {

// Draws the source on the printer; progress hears the drawing's reports.
bool DrawOn(IPageSource& source, QPrinter& printer,
            std::function<bool(std::size_t, std::size_t)> progress) {
    const CPageArea page = PrinterPage(printer);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // The painter starts at the printable area's corner in device pixels: 1 mm is the
    // printer's resolution over 25.4 whatever that resolution is.
    const double perMm = printer.resolution() / 25.4;
    // Scaling comes first so that the shift is in mm. At 600 dpi 1 mm is about 23.6 units, and
    // with 5 mm margins the sheet's point (5, 5) falls on the device's (0, 0).
    painter.scale(perMm, perMm);
    painter.translate(-page.left, -page.top);
    CQtPageCanvas canvas(painter, std::move(progress));
    source.Draw(canvas, page);
    // Must come before end, which would otherwise complete the job.
    if (canvas.Stopped()) printer.abort();
    painter.end();
    return !canvas.Stopped();
}

}  // namespace

bool PaintPage(IPageSource& source, QPrinter& printer, bool inThread, int quietMs) {
    CDrawingProgress progress(quietMs);
    if (!inThread)
        return DrawOn(source, printer, [&progress](std::size_t done, std::size_t total) {
            return progress.Show(done, total);
        });
    // The drawing thread reports what it has drawn and hears whether to stop; this thread
    // shows it until the job is finished. The board is not changed meanwhile: the progress
    // window keeps the operator's input from the main window, and nothing else changes it.
    std::atomic<std::size_t> done{0}, total{0};
    std::atomic<bool> stop{false}, finished{false};
    // Plain variables: the worker writes them and this thread reads them only after join.
    bool printed = false;
    std::exception_ptr failure;  // what the drawing threw (memory running out) goes on from here
    std::thread worker([&] {
        try {
            printed = DrawOn(source, printer, [&](std::size_t d, std::size_t t) {
                done = d;
                total = t;
                return !stop.load();
            });
        } catch (...) {
            // An exception leaving the thread's function would terminate the program, so it is
            // kept and thrown again in the calling thread.
            failure = std::current_exception();
            printer.abort();
        }
        // Set last, on success and failure alike, since the loop below waits for nothing else.
        finished = true;
    });
    bool ending = false;
    while (!finished) {
        // Total is read before done, the reverse of the worker's storing, so a non-zero total
        // comes with a count already reported.
        const std::size_t t = total, d = done;
        if (!ending && t != 0 && d == t) {
            ending = true;  // the holes are drawn: the job is being finished
            progress.SetText(QStringLiteral("Dokončování tiskové úlohy..."));
        }
        // Stopping is a request: the worker hears it at its next report, and the loop goes on
        // until it has finished.
        if (!progress.Show(d, t))
            stop = true;
        else if (!progress.Window())  // until the window shows, the operator waits
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    worker.join();
    if (failure) std::rethrow_exception(failure);
    return printed;
}

}  // namespace tebo
