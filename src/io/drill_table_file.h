// The drill table file (.dri): one drill per line, "T<tool>C<diameter>", the diameter in
// mils, or in millimetres when written with a decimal point (or comma) right after digits.
#pragma once
#include <string>
#include <string_view>

#include "io/drill_data_reader.h"
#include "model/drill_set.h"
#include "platform/line_source.h"

namespace tebo {

// Reads the lines (of a file, or of bytes) holding both a C and a T into drills (appending). The
// first rejected line is reported and ends the read with ReadError::DrillTable; the table is left
// as it stands.
ReadError ReadDrillTable(ILineSource& lines, CDrillSet& drills);
ReadError ReadDrillTable(std::string_view bytes, CDrillSet& drills);

// The table as "T%dC%ld" lines ended by CR LF, diameters rounded to whole mils.
std::string WriteDrillTable(const CDrillSet& drills);

}  // namespace tebo
