// The coordinate transforms of the edit menu: the algorithms, which tests call without any
// dialog, and the helpers their commands and dialogs share. The commands themselves are the
// board's members (CPcb::Shift, MirrorAboutX, MirrorAboutY, CorrectDimensions).
#pragma once
#include <cstdint>

namespace tebo {

class CPcb;

// Each moves every hole of the board, hidden sets included, and returns true; when a
// result would not fit a coordinate it moves none and returns false. The mirrors are about
// the bounds as the board holds them; the scale factors are single precision, each product
// rounded half up (x × f + 0.5, truncated toward zero).
bool ShiftHoles(CPcb& pcb, std::int64_t dx, std::int64_t dy);
bool MirrorHolesAboutX(CPcb& pcb);
bool MirrorHolesAboutY(CPcb& pcb);
bool ScaleHoles(CPcb& pcb, float fx, float fy);

// Tells the operator that a transform was refused because its results would not fit a
// coordinate (exclamation icon, OK).
void ReportCoordinatesOutOfRange();

// A shift given in hundredths of a millimetre, in mils: v × 0.3937 + rounding, truncated
// toward zero (the shift dialog rounds with 0.49, panelisation with 0.5). False when the
// result would not fit a coordinate.
bool HundredthsMmToMils(std::int32_t hundredths, std::int32_t& mils, double rounding = 0.49);

}  // namespace tebo
