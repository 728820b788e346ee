// Locale-independent formatting and parsing of numbers and texts.
#pragma once
#include <ctime>
#include <string>
#include <string_view>

namespace tebo {

// printf-style formatting in the C locale, whatever the user's locale is.
std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Replaces "%1" (and "%2") in a string-table text, as the framework's formatted messages do.
std::string FormatString1(std::string_view text, std::string_view arg1);
std::string FormatString2(std::string_view text, std::string_view arg1, std::string_view arg2);

// A day as the Czech write it, in local time: "4. 1. 2027"; and with its time: "4. 1. 2027 20:15".
std::string CzechDate(std::time_t when);
std::string CzechDateTime(std::time_t when);

// Reads a number at the start of text as the C library's strtod does in the C locale
// (leading white space, optional sign, digits with an optional point and fraction, an
// optional exponent; also "inf", "nan" and hexadecimal forms). Returns the number of
// characters used, 0 when no number could be read.
std::size_t ParseDouble(std::string_view text, double& value);

// Reads a decimal integer at the start of text as atoi does (leading white space, optional
// sign, digits). No digits give 0; values beyond int are limited to INT_MIN and INT_MAX.
int ParseAtoi(std::string_view text);
// The same reading, except that a value beyond int is refused (false, value unchanged)
// rather than limited.
bool ParseAtoiInRange(std::string_view text, int& value);

// atof: the leading decimal number of text, 0 when there is none.
double ParseAtof(std::string_view text);

}  // namespace tebo
