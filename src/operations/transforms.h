// Helpers shared by the coordinate transforms and their dialogs.
#pragma once
#include <cstdint>

namespace tebo {

// Tells the operator that a transform was refused because its results would not fit a
// coordinate (exclamation icon, OK).
void ReportCoordinatesOutOfRange();

// A shift given in hundredths of a millimetre, in mils: v × 0.3937 + rounding, truncated
// toward zero (the shift dialog rounds with 0.49, panelisation with 0.5). False when the
// result would not fit a coordinate.
bool HundredthsMmToMils(std::int32_t hundredths, std::int32_t& mils, double rounding = 0.49);

}  // namespace tebo
