// The coordinate transforms of the edit menu. Every pass first checks, in wider arithmetic,
// that each hole's new coordinates fit 32 bits, and only then moves the holes, so a refused
// transform leaves the board exactly as it was and no computation ever overflows.
#include "operations/transforms.h"

#include <climits>
#include <cstdint>
#include <utility>

#include "model/pcb.h"
#include "operations/correct_dlg.h"
#include "operations/shift_dlg.h"
#include "platform/arith.h"
#include "platform/message_box.h"

namespace tebo {

void ReportCoordinatesOutOfRange() {
    AfxMessageBox("Výsledné souřadnice by byly mimo rozsah, data nebyla změněna.",
                  MB_ICONEXCLAMATION | MB_OK);
}

bool HundredthsMmToMils(std::int32_t hundredths, std::int32_t& mils, double rounding) {
    const double v = static_cast<double>(hundredths) * 0.3937 + rounding;
    if (!FitsInt32(v)) return false;
    mils = TruncToInt32(v);
    return true;
}

namespace {

// Each map gives a coordinate's new value before truncation, as an int64 or a double that
// holds it exactly; the value is stored truncated toward zero.
std::int64_t Same(std::int32_t v) {
    return v;
}

// Moves every hole by the maps, or none when a result would not fit a coordinate.
template <class MapX, class MapY>
bool MapHoles(CPcb& pcb, MapX mapX, MapY mapY) {
    for (const CHoleSet* s : pcb)
        for (const CHole* h : *s)
            if (!FitsInt32(mapX(h->m_x)) || !FitsInt32(mapY(h->m_y))) return false;
    pcb.ForEachHole([&](CHole* h) {
        h->m_x = static_cast<std::int32_t>(mapX(h->m_x));
        h->m_y = static_cast<std::int32_t>(mapY(h->m_y));
    });
    return true;
}

// A transform's result as the commands give it: a refusal is reported.
bool Reported(bool done) {
    if (!done) ReportCoordinatesOutOfRange();
    return done;
}

// The dialog's starting value: the one given, or the shift that brings the minimum to 0
// (for a minimum of INT_MIN, whose negation does not fit, the largest shift there is).
std::int32_t InitialShift(int given, int minimum) {
    if (given != CPcb::SHIFT_TO_ORIGIN) return given;
    return minimum == INT_MIN ? INT_MAX : -minimum;
}

}  // namespace

bool ShiftHoles(CPcb& pcb, std::int64_t dx, std::int64_t dy) {
    return MapHoles(
        pcb, [dx](std::int32_t x) { return x + dx; }, [dy](std::int32_t y) { return y + dy; });
}

bool MirrorHolesAboutX(CPcb& pcb) {
    const std::int64_t sum = static_cast<std::int64_t>(pcb.m_minY) + pcb.m_maxY;
    return MapHoles(pcb, Same, [sum](std::int32_t y) { return sum - y; });
}

bool MirrorHolesAboutY(CPcb& pcb) {
    const std::int64_t sum = static_cast<std::int64_t>(pcb.m_minX) + pcb.m_maxX;
    return MapHoles(
        pcb, [sum](std::int32_t x) { return sum - x; }, Same);
}

bool ScaleHoles(CPcb& pcb, float fx, float fy) {
    // The factors are single precision; the product and the rounding sum are double.
    return MapHoles(
        pcb, [fx](std::int32_t x) { return static_cast<double>(x) * fx + 0.5; },
        [fy](std::int32_t y) { return static_cast<double>(y) * fy + 0.5; });
}

void CPcb::SwapXY() {
    ForEachHole([](CHole* h) { std::swap(h->m_x, h->m_y); });
}

bool CPcb::Shift(int initialX, int initialY) {
    CShiftDlg dlg(InitialShift(initialX, m_minX), InitialShift(initialY, m_minY));
    if (dlg.DoModal() != IDOK) return true;
    return Reported(ShiftHoles(*this, dlg.m_shiftX, dlg.m_shiftY));
}

bool CPcb::MirrorAboutX() {
    return Reported(MirrorHolesAboutX(*this));
}

bool CPcb::MirrorAboutY() {
    return Reported(MirrorHolesAboutY(*this));
}

bool CPcb::CorrectDimensions() {
    CCorrectDlg dlg;
    if (dlg.DoModal() != IDOK) return true;
    return Reported(ScaleHoles(*this, dlg.m_xPercent / 100, dlg.m_yPercent / 100));
}

bool CPcb::TransformForExport() {
    if (!MirrorAboutY()) return false;  // about the bounds as they were copied
    UpdateBounds();
    SwapXY();
    UpdateBounds();
    if (!Shift(0, 0)) return false;
    UpdateBounds();
    return true;
}

}  // namespace tebo
