// The writer of drill data files, in the form the reader takes back: a "T%d" line per hole
// set and an "X%05ldY%05ld" line per hole, in board order, every line ended by CR LF.
#pragma once
#include <string>

#include "model/pcb.h"

namespace tebo {

std::string WriteDrillData(const CPcb& pcb);

}  // namespace tebo
