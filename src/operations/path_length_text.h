// A drilling path's length as the dialogs show it: whole inches, or whole centimetres.
#pragma once
#include <cstdint>
#include <string>

#include "platform/format.h"

namespace tebo {

inline std::string PathLengthText(std::int64_t mils, bool imperial) {
    const double length = static_cast<double>(mils) * (imperial ? 0.001 : 0.00254);
    return Format("%ld", static_cast<long>(length));
}

}  // namespace tebo
