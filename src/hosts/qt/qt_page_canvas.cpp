#include "hosts/qt/qt_page_canvas.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include "hosts/qt/qt_text.h"

namespace tebo {

namespace {

// Text is laid out at this size and scaled down, so that its widths do not step with pixels.
constexpr double kFontPixels = 100;
// A drawing shows its progress once it has taken this long.
constexpr qint64 kQuietMs = 400;

QPen Pen(double width) {
    QPen pen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    return pen;
}

}  // namespace

CQtPageCanvas::CQtPageCanvas(QPainter& painter)
    : m_painter(painter), m_font(QStringLiteral("Helvetica")) {
    m_clock.start();
    m_font.setStyleHint(QFont::SansSerif);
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
    const QFontMetricsF metrics(m_font, m_painter.device());
    return metrics.horizontalAdvance(ToQString(text)) * size / kFontPixels;
}

void CQtPageCanvas::Text(double x, double y, std::string_view text, double size, bool vertical) {
    m_painter.save();
    m_painter.translate(x, y);
    if (vertical) m_painter.rotate(-90);
    m_painter.scale(size / kFontPixels, size / kFontPixels);
    m_painter.setFont(m_font);
    m_painter.setPen(Qt::black);
    m_painter.drawText(QPointF(0, 0), ToQString(text));
    m_painter.restore();
}

int CQtPageCanvas::DefineSymbol(const CPageSymbol& symbol) {
    CSymbol made{{}, {}, symbol.lineWidth};
    for (const CPageShape& shape : symbol.shapes) {
        using K = CPageShape::Kind;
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
        if (shape.kind == K::Disc || shape.kind == K::Area)
            made.areas.addPath(path);
        else
            made.strokes.addPath(path);
    }
    m_symbols.push_back(std::move(made));
    return static_cast<int>(m_symbols.size()) - 1;
}

void CQtPageCanvas::PlaceSymbol(int symbol, double x, double y) {
    const CSymbol& s = m_symbols[static_cast<std::size_t>(symbol)];
    m_painter.translate(x, y);
    if (!s.areas.isEmpty()) m_painter.fillPath(s.areas, Qt::black);
    if (!s.strokes.isEmpty()) m_painter.strokePath(s.strokes, Pen(s.lineWidth));
    m_painter.translate(-x, -y);
}

bool CQtPageCanvas::Progress(std::size_t done, std::size_t total) {
    if (m_stopped) return false;
    if (!m_progress && m_clock.elapsed() < kQuietMs) return true;
    constexpr int kSteps = 1000;
    const int value =
        total ? static_cast<int>(static_cast<double>(done) / static_cast<double>(total) * kSteps)
              : kSteps;
    if (!m_progress) {
        m_progress = std::make_unique<QProgressDialog>(QStringLiteral("Kreslení vrtací mapy..."),
                                                       QStringLiteral("Zastavit"), 0, kSteps,
                                                       QApplication::activeWindow());
        m_progress->setObjectName(QStringLiteral("drawingProgress"));
        m_progress->setWindowTitle(QStringLiteral("Vrtací mapa"));
        m_progress->setWindowModality(Qt::ApplicationModal);
        m_progress->setMinimumDuration(0);
        m_progress->setAutoClose(false);
        m_progress->setAutoReset(false);
    }
    m_progress->setValue(value);
    QApplication::processEvents();
    m_stopped = m_progress->wasCanceled();
    return !m_stopped;
}

CPageArea PrinterPage(const QPrinter& printer) {
    const QPageLayout layout = printer.pageLayout();
    const QRectF full = layout.fullRect(QPageLayout::Millimeter);
    const QRectF paint = layout.paintRect(QPageLayout::Millimeter);
    return CPageArea{full.width(), full.height(), paint.left(),
                     paint.top(),  paint.right(), paint.bottom()};
}

bool PaintPage(IPageSource& source, QPrinter& printer) {
    const CPageArea page = PrinterPage(printer);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // The painter starts at the printable area's corner in device pixels: 1 mm is the
    // printer's resolution over 25.4 whatever that resolution is.
    const double perMm = printer.resolution() / 25.4;
    painter.scale(perMm, perMm);
    painter.translate(-page.left, -page.top);
    CQtPageCanvas canvas(painter);
    source.Draw(canvas, page);
    if (canvas.Stopped()) {
        printer.abort();
        painter.end();
        return false;
    }
    painter.end();
    return true;
}

}  // namespace tebo
