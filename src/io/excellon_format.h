// The number format of an Excellon file, and its detection from what the file says and,
// where it says nothing, from its own numbers.
#pragma once
#include <string_view>

#include "io/excellon_lexer.h"

namespace tebo {

struct CExcellonFormat {
    bool metric = false;
    // Numbers without a decimal point have their leading zeros left out (right-aligned,
    // keyword TZ); otherwise their trailing zeros (left-aligned, keyword LZ).
    bool leadingOmitted = true;
    int integerDigits = 2;
    int decimalDigits = 4;

    bool operator==(const CExcellonFormat&) const = default;

    // The value of a number in mils under this format, in the given units.
    double Mils(const CExcellonNumber& n, bool inMetric) const;
};

// Digit counts the dialog and the reader accept.
constexpr int kExcellonMaxDigits = 9;

struct CExcellonDetection {
    CExcellonFormat format;
    bool unitsStated = false;
    bool zerosStated = false;
    bool digitsStated = false;
    bool decimal = false;  // every coordinate has a decimal point: zeros and digits do not matter
    bool fixedWidth = false;  // every coordinate without a point has all its digits written
    int coordinates = 0;      // coordinate numbers seen

    // True when a part of the format that matters was not stated by the file.
    bool Guessed() const {
        if (!unitsStated) return true;
        if (decimal) return false;
        return !digitsStated || (!zerosStated && !fixedWidth);
    }
};

CExcellonDetection DetectExcellonFormat(std::string_view bytes);

// Tool sizes written only in a comment by some writers: ";T01 Holesize 1. = 12.000000
// ... MILS" or ";Holesize 1 = 0.0120 inch". True when the comment gives one; the diameter
// is in mils.
bool ParseHolesizeComment(std::string_view comment, int& tool, double& mils);

}  // namespace tebo
