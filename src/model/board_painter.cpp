/*
 * Forwards painting to the painter of the newest live install; installs are chained through
 * m_previous, so the chain stays whole in whatever order they end.
 */
#include "model/board_painter.h"

namespace tebo {

namespace {
CBoardPainterInstall* g_latest = nullptr;
IBoardPainter* g_painter = nullptr;
}  // namespace

void DrawHole(const CHole& hole, int radius, COLORREF color) {
    if (g_painter) g_painter->PaintHole(hole, radius, color);
}

void DrawBoard(const CPcb& pcb) {
    if (g_painter) g_painter->PaintBoard(pcb);
}

CBoardPainterInstall::CBoardPainterInstall(IBoardPainter& painter)
    : m_painter(&painter), m_previous(g_latest) {
    g_latest = this;
    g_painter = m_painter;
}

CBoardPainterInstall::~CBoardPainterInstall() {
    if (g_latest == this) {
        g_latest = m_previous;
        g_painter = g_latest ? g_latest->m_painter : nullptr;
        return;
    }
    // An older install ends while newer ones live: its direct successor skips over it, and the
    // current painter stays.
    for (CBoardPainterInstall* p = g_latest; p; p = p->m_previous)
        if (p->m_previous == this) {
            p->m_previous = m_previous;
            return;
        }
}

}  // namespace tebo
