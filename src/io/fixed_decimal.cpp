/*
 * Prints scaled integers as decimal text without floating point.
 */
#include "io/fixed_decimal.h"

#include <charconv>

namespace tebo {

void PutFixed(std::string& out, std::int64_t value, int decimals) {
    char buffer[32];
    // Negated as unsigned, so the smallest 64-bit value has a magnitude too.
    std::uint64_t u =
        value < 0 ? 0ull - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::uint64_t scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    if (value < 0) out += '-';
    char* end = std::to_chars(buffer, buffer + sizeof buffer, u / scale).ptr;
    out.append(buffer, end);
    out += '.';
    std::uint64_t fraction = u % scale;
    char digits[24];
    // Filled from the last digit, which keeps leading zeros: 254 with 4 decimals gives "0.0254".
    for (int i = decimals - 1; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + fraction % 10);
        fraction /= 10;
    }
    out.append(digits, static_cast<std::size_t>(decimals));
}

}  // namespace tebo
