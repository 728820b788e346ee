// The board view's window: a scroll area whose viewport shows a backing image. The core
// paints into the image through CQtImageSurface only where the window was invalidated;
// drawing "at once" paints into the same image and shows it before returning. The image has
// the screen's device pixels; the core's geometry stays in client (logical) pixels.
#pragma once
#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QImage>
#include <QRegion>
#include <QTimer>
#include <memory>

#include "hosts/qt/qt_image_surface.h"
#include "platform/window.h"

namespace tebo {

class CView;

class CQtViewWindow : public QAbstractScrollArea, public IViewWindow {
    Q_OBJECT
  public:
    explicit CQtViewWindow(CView& view, QWidget* parent = nullptr);
    ~CQtViewWindow() override;

    // IViewWindow
    CSize GetClientSize() const override;
    int LogPixelsX() const override;
    void SetScrollSizes(CSize total, CSize page, CSize line) override;
    CSize GetTotalSize() const override { return m_total; }
    CPoint GetScrollPosition() const override;
    void ScrollToPosition(CPoint pos) override;
    void InvalidateRect(const CRect& rect, bool erase) override;
    void Invalidate() override;
    void SetCapture() override;
    void ReleaseCapture() override;
    ISurface* BeginImmediateDraw() override;
    void EndImmediateDraw(ISurface* surface) override;

    // What the window shows (the backing image, brought up to date first), in device pixels
    // with the screen's device pixel ratio.
    QImage Snapshot();
    // The backing image as it is, with what is still to be painted.
    const QImage& BackingImage() const { return m_image; }
    CSize PageSize() const { return m_page; }
    // Whether the last move, made past the edge with the button held, is being repeated.
    bool RepeatsMove() const { return m_repeatMove.isActive(); }
    CSize LineSize() const { return m_line; }
    bool HasCapture() const { return m_captured; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // The board view has no keyboard of its own: keys do not scroll it.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void UpdateScrollRanges();
    void PageScroll(Qt::Orientation orientation, int action);
    bool EnsureImage();
    // The image pixels that show a rectangle of client pixels.
    QRect ImageRect(const QRect& client) const;
    void Render();
    void RepeatMove();

    CView& m_view;
    QImage m_image;
    // Image pixels the core has yet to paint, as one rectangle: a paint renders their
    // bounding box anyway, and a million marked holes must not build a million-piece region.
    QRect m_dirty;
    // Immediate drawing reaches the screen at most once a frame; what was drawn since the
    // last time is shown by the next frame or paint.
    static constexpr int kFrameMs = 15;
    QElapsedTimer m_lastShown;
    QRect m_unshown;
    CSize m_total, m_page, m_line;
    std::unique_ptr<CQtImageSurface> m_immediate;
    int m_immediateDepth = 0;
    bool m_blitOnly = false;
    bool m_inPaint = false;
    bool m_captured = false;
    bool m_grabbed = false;
    // While the band is dragged past the edge, the last move comes again every so often.
    static constexpr int kRepeatMoveMs = 30;
    QTimer m_repeatMove;
    CPoint m_outside;
};

}  // namespace tebo
