// A drilling path's length as the dialogs show it: whole inches, or whole centimetres.
#pragma once
#include <cstdint>
#include <string>

#include "platform/format.h"

namespace tebo {

inline long PathLengthValue(std::int64_t mils, bool imperial) {
    return static_cast<long>(static_cast<double>(mils) * (imperial ? 0.001 : 0.00254));
}

inline std::string PathLengthText(std::int64_t mils, bool imperial) {
    return Format("%ld", PathLengthValue(mils, imperial));
}

}  // namespace tebo
