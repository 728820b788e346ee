/*
 * Draws the status texts and shares the bar's width among six panes. A new planned width or a
 * resize leads to Arrange, which sets the geometry and visibility of the panes. A prompt is kept
 * beside the label's own text and chosen at paint time, so clearing it brings the text back.
 */
#include "hosts/qt/qt_status_bar.h"

#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace tebo {

namespace {

// Between two panes.
constexpr int kGap = 4;

}  // namespace

void CStatusPane::SetPrompt(const QString& prompt) {
    if (prompt == m_prompt) return;
    m_prompt = prompt;
    update();
}

void CStatusPane::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    QRect room = contentsRect();
    // As a framed label indents its text by half an x.
    int indent = this->indent();
    if (indent < 0 && frameWidth() > 0)
        indent = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0) room.setLeft(room.left() + indent);
    const QString shown = fontMetrics().elidedText(Shown(), Qt::ElideRight, room.width());
    style()->drawItemText(&painter, room, static_cast<int>(alignment()), palette(), isEnabled(),
                          shown, foregroundRole());
}

CStatusPanes::CStatusPanes(QWidget* parent) : QWidget(parent) {
    for (int i = 0; i < kPanes; ++i) m_panes[static_cast<std::size_t>(i)] = new CStatusPane(this);
}

void CStatusPanes::SetPlannedWidth(int index, int width) {
    m_planned[static_cast<std::size_t>(index)] = width;
    updateGeometry();
    // The layout may take the new size hint without resizing this widget, and then no resizeEvent
    // comes.
    Arrange();
}

QSize CStatusPanes::sizeHint() const {
    int width = 0;
    for (int w : m_planned) width += w + kGap;
    return {width - kGap, minimumSizeHint().height()};
}

// The zero width lets the window get narrower than the planned sum; Arrange then decides what
// gives way.
QSize CStatusPanes::minimumSizeHint() const {
    int height = 0;
    for (const CStatusPane* pane : m_panes) height = std::max(height, pane->sizeHint().height());
    return {0, height};
}

void CStatusPanes::resizeEvent(QResizeEvent*) {
    Arrange();
}

void CStatusPanes::Arrange() {
    const int room = width(), height = this->height();
    // The panes right of the message pane that stay, and the room they take with their gaps.
    int last = kPanes - 1;
    auto taken = [&](int upTo) {
        int sum = 0;
        for (int i = 1; i <= upTo; ++i) sum += m_planned[static_cast<std::size_t>(i)] + kGap;
        return sum;
    };
    while (last > 2 && room - taken(last) < m_planned[0]) --last;
    std::array<int, kPanes> widths{};
    for (int i = 1; i <= last; ++i)
        widths[static_cast<std::size_t>(i)] = m_planned[static_cast<std::size_t>(i)];
    // With planned widths 100, 60, 40, 30, 30, 30 and a room of 300, the five right panes take 210
    // and leave 90, under 100; without the last they take 176 and the message pane gets 124.
    widths[0] = std::max(0, room - taken(last));
    if (room < taken(last)) {
        // Not even the position and the zoom fit: the zoom keeps what it can, the position the
        // rest.
        const int left = std::max(0, room - 2 * kGap);
        // With the same plan, a room of 100 leaves 92 after two gaps: the zoom keeps 40 and the
        // position gets 52. A room of 80 gives them 36 each.
        widths[2] = std::min(m_planned[2], left / 2);
        widths[1] = left - widths[2];
    }
    int x = room;
    for (int i = kPanes - 1; i >= 1; --i) {
        CStatusPane* pane = m_panes[static_cast<std::size_t>(i)];
        const int w = widths[static_cast<std::size_t>(i)];
        pane->setVisible(w > 0);
        // A hidden pane takes neither width nor gap, so its neighbours close up.
        if (w == 0) continue;
        x -= w;
        pane->setGeometry(x, 0, w, height);
        x -= kGap;
    }
    CStatusPane* message = m_panes[0];
    message->setVisible(widths[0] > 0);
    message->setGeometry(0, 0, std::max(0, std::min(widths[0], x)), height);
}

}  // namespace tebo
