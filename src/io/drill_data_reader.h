// The reader of drill data files: tool lines (T and a tool number) start a hole set, and
// coordinate lines (X and/or Y with numbers) add a hole to the current set.
#pragma once
#include <string_view>

#include "model/hole_set.h"
#include "model/pcb.h"
#include "platform/line_source.h"

namespace tebo {

// What stopped a read. The caller empties what was being read.
enum class ReadError { None, Data, DrillTable };

// True when value lies less than 0.01 from reference.
bool IsNearInteger(double value, double reference);

// Reads the lines (of a file, or of bytes) into pcb, multiplying every coordinate by coefficient.
// Hole sets are appended to pcb; currentSet is the set coordinate lines go into: set to none at the
// start, it is left at the last set started. The first rejected line is reported in a
// message box and ends the read with ReadError::Data; the board is left as it stands.
// Coordinates an axis does not give are carried over from the previous line of this read,
// starting at 0.
ReadError ReadDrillData(ILineSource& lines, CPcb& pcb, double coefficient, CHoleSet*& currentSet);
ReadError ReadDrillData(std::string_view bytes, CPcb& pcb, double coefficient,
                        CHoleSet*& currentSet);

}  // namespace tebo
