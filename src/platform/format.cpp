#include "platform/format.h"

#include <locale.h>
#include <stdlib.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <system_error>

namespace tebo {

namespace {

// The C locale as an object, so that formatting and the rare strtod fallback ignore
// whatever numeric locale the toolkit has set for the process.
locale_t CLocale() {
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

// isspace in the C locale.
constexpr bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool IsHexDigit(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// strtod in the C locale on the characters [first, last), which from_chars has already
// recognised as one number; only used when from_chars reports a value out of range, so
// that overflow gives HUGE_VAL and underflow the value strtod gives, as the C library does.
double StrtodC(const char* first, const char* last) {
    std::string copy(first, last);
    return strtod_l(copy.c_str(), nullptr, CLocale());
}

}  // namespace

std::string Format(const char* fmt, ...) {
    locale_t previous = uselocale(CLocale());
    char small[256];
    va_list args;
    va_start(args, fmt);
    int n = std::vsnprintf(small, sizeof small, fmt, args);
    va_end(args);
    std::string out;
    if (n < 0) {
        // An encoding error in the format: nothing sensible to show.
    } else if (static_cast<std::size_t>(n) < sizeof small) {
        out.assign(small, static_cast<std::size_t>(n));
    } else {
        out.resize(static_cast<std::size_t>(n) + 1);
        va_start(args, fmt);
        std::vsnprintf(out.data(), out.size(), fmt, args);
        va_end(args);
        out.resize(static_cast<std::size_t>(n));
    }
    uselocale(previous);
    return out;
}

namespace {

std::string ReplacePlaceholders(std::string_view text, std::string_view arg1,
                                const std::string_view* arg2) {
    std::string out;
    out.reserve(text.size() + arg1.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size()) {
            if (text[i + 1] == '1') {
                out += arg1;
                ++i;
                continue;
            }
            if (arg2 && text[i + 1] == '2') {
                out += *arg2;
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace

std::string FormatString1(std::string_view text, std::string_view arg1) {
    return ReplacePlaceholders(text, arg1, nullptr);
}

std::string FormatString2(std::string_view text, std::string_view arg1, std::string_view arg2) {
    return ReplacePlaceholders(text, arg1, &arg2);
}

std::size_t ParseDouble(std::string_view text, double& value) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* p = begin;
    while (p != end && IsSpace(*p)) ++p;
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    if (p == end) return 0;

    // Fast path for the common plain integer ("12345" followed by a letter or the line end):
    // up to 15 digits are exact in a double, so the result equals what strtod gives.
    if (IsDigit(*p)) {
        const char* q = p;
        std::uint64_t acc = 0;
        while (q != end && IsDigit(*q) && q - p < 15)
            acc = acc * 10 + static_cast<unsigned>(*q++ - '0');
        const bool continues = q != end && (IsDigit(*q) || *q == '.' || *q == 'e' || *q == 'E' ||
                                            (q - p == 1 && *p == '0' && (*q == 'x' || *q == 'X')));
        if (!continues) {
            const double v = static_cast<double>(acc);
            value = negative ? -v : v;
            return static_cast<std::size_t>(q - begin);
        }
    }

    if (*p == '+' || *p == '-') return 0;  // a second sign is no number

    const char* first = p;
    std::chars_format format = std::chars_format::general;
    if (end - p >= 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        const char* h = p + 2;
        const bool hexDigits =
            h != end && (IsHexDigit(*h) || (*h == '.' && h + 1 != end && IsHexDigit(h[1])));
        if (hexDigits) {
            first = h;
            format = std::chars_format::hex;
        }
        // Otherwise strtod reads the "0" alone and stops at the 'x'; general does the same.
    }

    double v = 0.0;
    const std::from_chars_result r = std::from_chars(first, end, v, format);
    if (r.ec == std::errc::invalid_argument) return 0;
    if (r.ec == std::errc::result_out_of_range) {
        v = format == std::chars_format::hex ? StrtodC(p, r.ptr) : StrtodC(first, r.ptr);
    }
    value = negative ? -v : v;
    return static_cast<std::size_t>(r.ptr - begin);
}

namespace {

// atoi's reading; in range is false when the digits went beyond int.
int ReadAtoi(std::string_view text, bool& inRange) {
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::int64_t acc = 0;
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(INT_MIN) : INT_MAX;
    inRange = true;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        acc = acc * 10 + (text[i] - '0');
        if (acc > limit) {
            acc = limit;  // saturate, and keep it there while the digits go on
            inRange = false;
        }
    }
    return static_cast<int>(negative ? -acc : acc);
}

}  // namespace

int ParseAtoi(std::string_view text) {
    bool inRange = true;
    return ReadAtoi(text, inRange);
}

bool ParseAtoiInRange(std::string_view text, int& value) {
    bool inRange = true;
    const int v = ReadAtoi(text, inRange);
    if (inRange) value = v;
    return inRange;
}

double ParseAtof(std::string_view text) {
    double v = 0.0;
    return ParseDouble(text, v) ? v : 0.0;
}

namespace {

std::tm LocalTime(std::time_t when) {
    std::tm local{};
    ::localtime_r(&when, &local);
    return local;
}

}  // namespace

std::string CzechDate(std::time_t when) {
    const std::tm t = LocalTime(when);
    return Format("%d. %d. %d", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900);
}

std::string CzechDateTime(std::time_t when) {
    const std::tm t = LocalTime(when);
    return CzechDate(when) + Format(" %d:%02d", t.tm_hour, t.tm_min);
}

}  // namespace tebo
