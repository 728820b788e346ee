/*
 * Connects the core's view to a Qt scroll area through a backing image. Invalidations gather in
 * m_dirty; the next paint lets the view redraw that box into the image and then copies the image
 * to the viewport. Immediate drawing goes into the same image between a Begin and an End call and
 * is shown by a repaint that skips the view's own painting. Left button events and moves go to the
 * view in client pixels, and scrolling redraws the whole viewport.
 */
#include "hosts/qt/qt_view_window.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "platform/view.h"
#include "platform/win_app.h"

namespace tebo {

namespace {

CPoint ToCPoint(const QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    return {p.x(), p.y()};
}

// Qt's buttons() holds the state after the event, so a left press carries MK_LBUTTON and the
// release of that button does not.
unsigned MouseFlags(const QMouseEvent* e) {
    return (e->buttons() & Qt::LeftButton) ? MK_LBUTTON : 0u;
}

}  // namespace

CQtViewWindow::CQtViewWindow(CView& view, QWidget* parent)
    : QAbstractScrollArea(parent), m_view(view) {
    setObjectName(QStringLiteral("boardView"));
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Without tracking, Qt sends moves only while a button is held.
    viewport()->setMouseTracking(true);
    // paintEvent covers each exposed pixel from the image, so Qt need not clear the background
    // first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAttribute(Qt::WA_NoSystemBackground);
    viewport()->setAutoFillBackground(false);
    // The thumb shows the window's share of the drawing; a click in the trough moves by the
    // page step the program gave, as on the system the program was designed for.
    connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this,
            [this](int action) { PageScroll(Qt::Horizontal, action); });
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this,
            [this](int action) { PageScroll(Qt::Vertical, action); });
    m_repeatMove.setInterval(kRepeatMoveMs);
    connect(&m_repeatMove, &QTimer::timeout, this, [this] { RepeatMove(); });
}

CQtViewWindow::~CQtViewWindow() {
    if (m_grabbed) viewport()->releaseMouse();
}

CSize CQtViewWindow::GetClientSize() const {
    return {viewport()->width(), viewport()->height()};
}

// Falls back from the window's screen to the primary one and then to 96; a screen's value is
// rounded and kept at 1 or more.
int CQtViewWindow::LogPixelsX() const {
    const QScreen* s = screen();
    if (!s) s = QGuiApplication::primaryScreen();
    if (!s) return 96;
    return std::max(1, static_cast<int>(std::lround(s->logicalDotsPerInchX())));
}

void CQtViewWindow::SetScrollSizes(CSize total, CSize page, CSize line) {
    m_total = {std::max(0, total.cx), std::max(0, total.cy)};
    m_page = page;
    m_line = line;
    UpdateScrollRanges();
}

// Must follow each change of the drawing's or the viewport's size. A drawing 1000 wide in a 400
// wide viewport scrolls from 0 to 600; one that fits gets the range 0 to 0.
void CQtViewWindow::UpdateScrollRanges() {
    const QSize client = viewport()->size();
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    h->setRange(0, std::max(0, m_total.cx - client.width()));
    v->setRange(0, std::max(0, m_total.cy - client.height()));
    h->setPageStep(std::max(1, client.width()));
    v->setPageStep(std::max(1, client.height()));
    h->setSingleStep(std::max(1, m_line.cx));
    v->setSingleStep(std::max(1, m_line.cy));
}

void CQtViewWindow::PageScroll(Qt::Orientation orientation, int action) {
    if (action != QAbstractSlider::SliderPageStepAdd &&
        action != QAbstractSlider::SliderPageStepSub)
        return;
    QScrollBar* bar = orientation == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
    const int step = orientation == Qt::Horizontal ? m_page.cx : m_page.cy;
    if (step <= 0) return;
    // Qt emits actionTriggered after moving the slider position but before the value changes, so
    // value() is still the old position and setting the slider position replaces Qt's own step.
    // From 100 with a page of 150, a step forward gives 250 and a step back is clamped to 0.
    const int from = bar->value();
    const int to = action == QAbstractSlider::SliderPageStepAdd ? from + step : from - step;
    bar->setSliderPosition(std::clamp(to, bar->minimum(), bar->maximum()));
}

CPoint CQtViewWindow::GetScrollPosition() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void CQtViewWindow::ScrollToPosition(CPoint pos) {
    // The scroll bars keep the position within their range.
    horizontalScrollBar()->setValue(pos.x);
    verticalScrollBar()->setValue(pos.y);
}

void CQtViewWindow::InvalidateRect(const CRect& rect, bool) {
    CRect r = rect;
    r.NormalizeRect();
    // CRect's right and bottom lie just outside the rectangle while QRect's corner points lie
    // inside it, hence the 1 taken off: 10 to 20 becomes the pixels 10 to 19.
    const QRect q = QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)) &
                    QRect(QPoint(0, 0), viewport()->size());
    if (q.isEmpty()) return;
    const bool grows = !m_dirty.contains(q);
    m_dirty |= q;
    // The union is requested, not just q, because Render repaints the whole box, including what
    // lies between the two rectangles.
    if (grows) viewport()->update(m_dirty);
}

void CQtViewWindow::Invalidate() {
    m_dirty = QRect(QPoint(0, 0), viewport()->size());
    viewport()->update();
}

// m_captured is the capture as the view sees it; m_grabbed tells whether grabMouse was really
// called and so has to be undone.
void CQtViewWindow::SetCapture() {
    m_captured = true;
    // While a button is held the window system already keeps the pointer with us.
    if (QGuiApplication::mouseButtons() == Qt::NoButton && viewport()->isVisible() && !m_grabbed) {
        viewport()->grabMouse();
        m_grabbed = true;
    }
}

void CQtViewWindow::ReleaseCapture() {
    m_captured = false;
    m_repeatMove.stop();
    if (m_grabbed) {
        viewport()->releaseMouse();
        m_grabbed = false;
    }
}

// Fits the image to the viewport and returns false when there is nothing to show. A new image
// starts in the window colour and is wholly dirty, since the old pixels are gone. Sizes round up:
// 101 client pixels at a ratio of 1.25 need 127 image pixels.
bool CQtViewWindow::EnsureImage() {
    const QSize size = viewport()->size();
    if (size.isEmpty()) {
        m_image = QImage();
        return false;
    }
    // The image has the screen's pixels: at a device pixel ratio of 2 it has twice as many
    // each way as the viewport has client pixels, and the core still draws in client pixels.
    const qreal ratio = viewport()->devicePixelRatioF();
    const QSize pixels(static_cast<int>(std::ceil(size.width() * ratio)),
                       static_cast<int>(std::ceil(size.height() * ratio)));
    if (m_image.size() != pixels || m_image.devicePixelRatio() != ratio) {
        m_image = QImage(pixels, QImage::Format_RGB32);
        m_image.setDevicePixelRatio(ratio);
        m_image.fill(palette().color(QPalette::Window));
        m_dirty = QRect(QPoint(0, 0), size);
    }
    return true;
}

// Rounds outwards so that partly covered image pixels are included: at a ratio of 1.5, client
// pixels 1 to 3 map to image pixels 1 to 5.
QRect CQtViewWindow::ImageRect(const QRect& client) const {
    const qreal ratio = m_image.devicePixelRatio();
    const int l = static_cast<int>(std::floor(client.left() * ratio));
    const int t = static_cast<int>(std::floor(client.top() * ratio));
    const int r = static_cast<int>(std::ceil((client.right() + 1) * ratio));
    const int b = static_cast<int>(std::ceil((client.bottom() + 1) * ratio));
    return QRect(l, t, r - l, b - t) & m_image.rect();
}

void CQtViewWindow::Render() {
    // EnsureImage comes first because a new image marks everything dirty.
    if (!EnsureImage() || m_dirty.isEmpty()) return;
    const QRect box = m_dirty & QRect(QPoint(0, 0), viewport()->size());
    m_dirty = QRect();  // invalidations made while painting are kept for the next paint
    if (box.isEmpty()) return;
    const CRect clip{box.left(), box.top(), box.right() + 1, box.bottom() + 1};
    CQtImageSurface surface(m_image, clip);
    // Tells EndImmediateDraw not to start a repaint from inside the view's painting.
    m_inPaint = true;
    m_view.OnPaint(surface, clip);
    m_inPaint = false;
}

QImage CQtViewWindow::Snapshot() {
    Render();
    // A deep copy, so later painting into the backing image does not change the snapshot.
    return m_image.copy();
}

void CQtViewWindow::paintEvent(QPaintEvent* event) {
    if (!EnsureImage()) return;
    // During a repaint from EndImmediateDraw the image is shown as it stands and m_dirty stays for
    // a later paint.
    if (!m_blitOnly) Render();
    QPainter painter(viewport());
    const qreal ratio = m_image.devicePixelRatio();
    for (const QRect& r : event->region()) {
        // Whole image pixels, one to one onto the screen's (the paint is clipped to r).
        const QRect source = ImageRect(r);
        painter.drawImage(QRectF(source.x() / ratio, source.y() / ratio, source.width() / ratio,
                                 source.height() / ratio),
                          m_image, source);
    }
}

// Calls may nest: the outermost one makes the surface, inner ones get the same one, and each needs
// its own EndImmediateDraw.
ISurface* CQtViewWindow::BeginImmediateDraw() {
    if (m_immediateDepth++ == 0) {
        EnsureImage();
        const QSize client = viewport()->size();
        m_immediate = std::make_unique<CQtImageSurface>(
            m_image, CRect{0, 0, client.width(), client.height()});
    }
    return m_immediate.get();
}

void CQtViewWindow::EndImmediateDraw(ISurface*) {
    // An End without a Begin is ignored, and only the outermost End goes on to show the drawing.
    if (m_immediateDepth == 0 || --m_immediateDepth > 0) return;
    // Read before the surface is destroyed, as the surface holds the record of what was drawn.
    const QRect drawn = m_immediate->DrawnRect();
    m_immediate.reset();
    if (drawn.isEmpty() || m_inPaint) return;
    m_unshown |= drawn;
    if (m_lastShown.isValid() && m_lastShown.elapsed() < kFrameMs) {
        // m_unshown is kept here, so the next direct repaint covers this drawing as well. A draw 5
        // ms after the last show waits; one after 20 ms is shown at once.
        viewport()->update(m_unshown);  // the next frame shows it
        return;
    }
    // Show what was drawn now, without letting the pending paint redraw it first.
    const QRect show = m_unshown;
    m_unshown = QRect();
    m_blitOnly = true;
    // repaint calls paintEvent before it returns, so the flag is set for just that one paint.
    viewport()->repaint(show);
    m_blitOnly = false;
    m_lastShown.start();
    // The repaint did not render the dirty box, so a normal paint is asked for again.
    if (!m_dirty.isEmpty()) viewport()->update(m_dirty);
}

void CQtViewWindow::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    EnsureImage();
    UpdateScrollRanges();
    // The view is told last, when the image and the scroll ranges already match the new size.
    m_view.OnSize(viewport()->width(), viewport()->height());
}

void CQtViewWindow::scrollContentsBy(int, int) {
    Invalidate();
}

void CQtViewWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_view.OnLButtonDown(MouseFlags(event), ToCPoint(event));
    else
        QAbstractScrollArea::mousePressEvent(event);
}

void CQtViewWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_view.OnLButtonUp(MouseFlags(event), ToCPoint(event));
    else
        QAbstractScrollArea::mouseReleaseEvent(event);
    // A release may have selected holes: the commands that need a selection ask again.
    if (CWinApp* app = AfxGetApp()) app->CommandStateChanged();
}

void CQtViewWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_view.OnLButtonDblClk(MouseFlags(event), ToCPoint(event));
    else
        QAbstractScrollArea::mouseDoubleClickEvent(event);
}

void CQtViewWindow::keyPressEvent(QKeyEvent* event) {
    // An ignored key goes on to the parent widget; the base class would use the arrow and page
    // keys to scroll.
    event->ignore();
}

void CQtViewWindow::mouseMoveEvent(QMouseEvent* event) {
    const CPoint point = ToCPoint(event);
    // The view handles the move first, so a capture it takes or gives up here already counts in
    // the test below.
    m_view.OnMouseMove(MouseFlags(event), point);
    // Held past the edge, the move is repeated so that the view keeps scrolling.
    const bool out = !viewport()->rect().contains(point.x, point.y);
    if (m_captured && (event->buttons() & Qt::LeftButton) && out) {
        m_outside = point;
        // A running timer is not restarted, or steady movement outside would keep putting off the
        // next repeat.
        if (!m_repeatMove.isActive()) m_repeatMove.start();
    } else {
        m_repeatMove.stop();
    }
}

void CQtViewWindow::RepeatMove() {
    if (!m_captured) {  // the button came up
        m_repeatMove.stop();
        return;
    }
    m_view.OnMouseMove(MK_LBUTTON, m_outside);
}

}  // namespace tebo
