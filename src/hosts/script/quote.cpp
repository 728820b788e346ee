/*
 * Writes bytes as one quoted line through a shared routine, whose flag decides whether bytes over
 * 127 are kept or escaped.
 */
#include "hosts/script/quote.h"

#include <cstdio>

namespace tebo {

namespace {

std::string Quote(std::string_view text, bool escapeHigh) {
    std::string out = "\"";
    for (char ch : text) {
        // Where char is signed, a byte such as 0xE9 would be negative and count as below 32; the
        // cast keeps it at 233.
        unsigned char c = static_cast<unsigned char>(ch);
        switch (c) {
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            default:
                if (c < 32 || c == 127 || (escapeHigh && c > 127)) {
                    // An escape takes four characters and the terminating null, so 8 bytes are
                    // enough.
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\x%02X", c);
                    out += buf;
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
    return out;
}

}  // namespace

std::string QuoteText(std::string_view text) {
    return Quote(text, false);
}
std::string QuoteBytes(std::string_view bytes) {
    return Quote(bytes, true);
}

}  // namespace tebo
