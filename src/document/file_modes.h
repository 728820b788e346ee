// What the next load or save of the document means.
#pragma once

namespace tebo {

constexpr int FILE_MODE_NONE = 0;         // an ordinary load (command line), or no file at all
constexpr int FILE_MODE_OPEN_DATA = 1;    // read a drill data file, asking for the coefficient
constexpr int FILE_MODE_DRILLS_LOAD = 2;  // read a drill table
constexpr int FILE_MODE_DATA_SAVE = 3;    // write the drill data file
constexpr int FILE_MODE_DRILLS_SAVE = 4;  // write the drill table

}  // namespace tebo
