// Helpers shared by the coordinate transforms and their dialogs.
#pragma once
#include <cstdint>

namespace tebo {

// Tells the operator that a transform was refused because its results would not fit a
// coordinate (exclamation icon, OK).
void ReportCoordinatesOutOfRange();

// A shift given in hundredths of a millimetre, in mils: v × 0.3937 + 0.49, truncated toward
// zero (0.49, not 0.5). False when the result would not fit a coordinate.
bool HundredthsMmToMils(std::int32_t hundredths, std::int32_t& mils);

}  // namespace tebo
