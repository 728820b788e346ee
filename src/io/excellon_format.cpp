/*
 * Works out the number format of a drill file from its own text and converts numbers in such a
 * format to mils. CFormatDetector passes over the lines once, collecting what keywords and
 * comments state along with the lengths, zeros and ranges of the coordinates. Result then lists
 * candidate formats in order of preference and takes the first that holds the numbers and gives a
 * board of plausible size. It has to be called after the last line, since it judges the totals. Of
 * several statements of one kind the first counts, and keywords go before comments. ToMils serves
 * both the size test and CExcellonFormat::Mils, so the two agree.
 */
#include "io/excellon_format.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace tebo {

namespace {

// The table ends at 1e22 because that is the last power of ten a double holds exactly; exponents
// are capped at 22 to stay inside it.
constexpr std::array<double, 23> kPow10 = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                           1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                           1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// mantissa × 10^-exponent of the unit, in mils. One division of exact integers, so that a
// value lying exactly half-way between two mils is seen as such.
double ToMils(double mantissa, int exponent, bool metric) {
    // A millimetre is 10000/254 mils and an inch 1000. For 2540 with exponent 3 in millimetres,
    // 25400000 / (1000 * 254) gives 100 mils.
    const double numerator = mantissa * (metric ? 10000.0 : 1000.0);
    const double unit = metric ? 254.0 : 1.0;
    if (exponent >= 0) return numerator / (kPow10[std::min(exponent, 22)] * unit);
    // A negative exponent comes from a number shorter than the integer digits when trailing zeros
    // are left out: 12 with three integer digits has exponent -1 and means 120 units.
    return numerator * kPow10[std::min(-exponent, 22)] / unit;
}

// Changes ASCII letters only, whatever the locale; other bytes pass through and positions stay the
// same.
std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// "2:4", "2.4" or "3:3" at pos: integer and decimal digits.
bool ParseDigitPair(std::string_view s, std::size_t pos, char separator, int& integer,
                    int& decimal) {
    if (pos + 2 >= s.size() || !IsExcellonDigit(s[pos]) || s[pos + 1] != separator ||
        !IsExcellonDigit(s[pos + 2]))
        return false;
    integer = s[pos] - '0';
    decimal = s[pos + 2] - '0';
    // The outputs are already overwritten when the total is refused, so callers must go by the
    // result. A pair such as 0:0 is refused here, and -:- fails the digit test above.
    return integer + decimal > 0 && integer + decimal <= kExcellonMaxDigits;
}

// "000.000" and the like: the digit counts of a header's format word.
bool ParseZeroPattern(std::string_view word, int& integer, int& decimal) {
    const std::size_t dot = word.find('.');
    if (dot == std::string_view::npos || word.empty()) return false;
    // Refuses a second point as well, since it is neither at dot nor a zero. In 000.000 the point
    // is at 3 and the size is 7, which gives 3 integer and 7 - 3 - 1 = 3 decimal digits.
    for (std::size_t i = 0; i < word.size(); ++i)
        if (i != dot && word[i] != '0') return false;
    integer = static_cast<int>(dot);
    decimal = static_cast<int>(word.size() - dot - 1);
    return integer + decimal > 0 && integer + decimal <= kExcellonMaxDigits;
}

// A two-way statement, with has telling "not stated" apart from false. For units, value true means
// metric; for zeros, it means that leading zeros are left out.
struct CStatement {
    bool has = false;
    bool value = false;
};

// The counts mean something only while has is true, which is set after a successful parse.
struct CDigits {
    bool has = false;
    int integer = 0, decimal = 0;
};

// The smallest and largest mantissa of the numbers of one length on one axis.
struct CRange {
    double min = 0.0, max = 0.0;
    int count = 0;
    void Add(double v) {
        // The first value sets both ends, so that the initial 0.0 does not count as a coordinate.
        if (count++ == 0) {
            min = max = v;
        } else {
            min = std::min(min, v);
            max = std::max(max, v);
        }
    }
};

// Size of the tables indexed by digit count. Longer numbers are counted under the last index, 23.
constexpr int kMaxLength = 24;

class CFormatDetector {
  public:
    void Line(std::string_view raw) {
        const CExcellonLine split = SplitExcellonLine(raw, m_upper);
        // Taken before the readability test, so a comment counts even when the code beside it
        // cannot be read.
        if (!split.comment.empty()) Comment(split.comment);
        // What the reader cannot read says nothing about the format of what it reads.
        if (split.code.empty() || !split.readable) return;
        const std::string_view line = split.code;
        // These words have to be caught before Words, which would take their letters for command
        // letters.
        if (line.starts_with("METRIC") || line.starts_with("INCH")) {
            Keyword(line);
            return;
        }
        Words(line);
    }

    CExcellonDetection Result() const;

  private:
    // Also records the zero statements, with metric then standing for leading zeros left out. A
    // later statement, even a contradicting one, changes nothing.
    void Units(CStatement& which, bool metric) {
        if (!which.has) which = {true, metric};
    }

    void Comment(std::string_view line) {
        const std::string up = Upper(line);
        int tool = 0;
        double mils = 0.0;
        std::size_t p = 0;
        // The branches go from the narrow marks to the wide one: plain FORMAT is part of
        // FILE_FORMAT= and FORMAT={ and would catch those too. Of a hole size comment only the
        // unit is used here; the tool and the size are dropped.
        if (ParseHolesizeComment(line, tool, mils)) {
            if (up.find("MIL") != std::string::npos || up.find("INCH") != std::string::npos)
                Units(m_commentToolUnits, false);
            else if (up.find("MM") != std::string::npos)
                Units(m_commentToolUnits, true);
        } else if ((p = up.find("FILE_FORMAT=")) != std::string::npos) {
            CDigits d;
            if (ParseDigitPair(up, p + 12, ':', d.integer, d.decimal)) d.has = true;
            if (d.has && !m_commentDigits.has) m_commentDigits = d;
        } else if ((p = up.find("FORMAT={")) != std::string::npos) {
            // {2:4/ absolute / inch / suppress trailing zeros}, or -:- and decimal.
            CDigits d;
            if (ParseDigitPair(up, p + 8, ':', d.integer, d.decimal)) d.has = true;
            if (d.has && !m_commentDigits.has) m_commentDigits = d;
            CommentUnitsAndZeros(up.substr(p), "SUPPRESS LEADING", "SUPPRESS TRAILING");
            // Kept zeros name no side to leave out, so this stays apart from m_commentZeros;
            // Result uses it to count the zeros as stated.
            if (up.find("KEEP ZEROS") != std::string::npos) m_commentKeepZeros = true;
        } else if ((p = up.find("FORMAT")) != std::string::npos) {
            // Format  : 2.4 / Absolute / Inch / Trailing (the zeros left out).
            std::size_t q = up.find(':', p);
            if (q == std::string::npos) return;
            ++q;
            while (q < up.size() && up[q] == ' ') ++q;
            CDigits d;
            if (ParseDigitPair(up, q, '.', d.integer, d.decimal)) d.has = true;
            // A comment that merely contains the word FORMAT stops here, before its other words
            // can be taken for units or zeros.
            if (!d.has) return;
            if (!m_commentDigits.has) m_commentDigits = d;
            // For "2.4 / Absolute / Inch / Trailing" this records inches and trailing zeros left
            // out, next to the digits 2 and 4.
            CommentUnitsAndZeros(up.substr(q), "/ LEADING", "/ TRAILING");
        }
    }

    void CommentUnitsAndZeros(std::string_view up, std::string_view leading,
                              std::string_view trailing) {
        if (up.find("METRIC") != std::string_view::npos ||
            up.find("/ MM") != std::string_view::npos)
            Units(m_commentUnits, true);
        else if (up.find("INCH") != std::string_view::npos)
            Units(m_commentUnits, false);
        if (up.find(leading) != std::string_view::npos)
            Units(m_commentZeros, true);
        else if (up.find(trailing) != std::string_view::npos)
            Units(m_commentZeros, false);
    }

    // METRIC,TZ,000.000 / INCH,LZ / M71,TZ
    void Keyword(std::string_view line) {
        std::size_t start = 0;
        bool first = true;
        // The end is included so that the last word is handled like the others. In INCH,LZ the
        // words start at 0 and 5, and the next start, 8, is past the size of 7.
        while (start <= line.size()) {
            std::size_t comma = line.find(',', start);
            if (comma == std::string_view::npos) comma = line.size();
            const std::string_view word = TrimBlanks(line.substr(start, comma - start));
            if (first) {
                if (word == "METRIC" || word == "M71") Units(m_units, true);
                if (word == "INCH" || word == "M72") Units(m_units, false);
                first = false;
            } else if (word == "TZ") {
                // TZ names the zeros that are written, the trailing ones, whereas the stored value
                // tells whether the leading ones are left out.
                Units(m_zeros, true);
            } else if (word == "LZ") {
                Units(m_zeros, false);
            } else {
                CDigits d;
                // Words that are no zero pattern are ignored, and after a valid pattern later ones
                // are too.
                if (ParseZeroPattern(word, d.integer, d.decimal)) d.has = true;
                if (d.has && !m_digits.has) m_digits = d;
            }
            start = comma + 1;
        }
    }

    void Words(std::string_view line) {
        std::size_t i = 0;
        char tool = 0;         // 'T' while the words belong to a tool word
        bool zeroSet = false;  // G93 sets the origin: its coordinates are no holes
        while (i < line.size()) {
            const char letter = line[i];
            if (!IsExcellonLetter(letter)) {
                ++i;
                continue;
            }
            ++i;
            CExcellonNumber n;
            // The index has already moved past the letter, so a letter without a number cannot
            // stall the loop.
            if (!ReadExcellonNumber(line, i, n)) continue;
            if (letter == 'T') tool = 'T';
            if (letter == 'G' && !n.point && n.mantissa == 93) zeroSet = true;
            // The digit count tells M71 from spellings such as M071. With a comma after it the
            // word heads a list, and Keyword then reads the line from its start.
            if (letter == 'M' && !n.point && n.mantissa == 71 && n.digits == 2) {
                if (i < line.size() && line[i] == ',')
                    Keyword(line);
                else
                    Units(m_units, true);
            }
            if (letter == 'M' && !n.point && n.mantissa == 72 && n.digits == 2) {
                if (i < line.size() && line[i] == ',')
                    Keyword(line);
                else
                    Units(m_units, false);
            }
            if (letter == 'C' && tool == 'T' && n.point) {
                const double size =
                    static_cast<double>(n.mantissa) / kPow10[std::min(n.fraction, 22)];
                // Below 0.25 a size looks like inches, from there on like millimetres: C0.0320
                // counts as small, C0.8 as large. Sizes of zero say nothing.
                if (size > 0.0) ++(size < 0.25 ? m_smallTools : m_largeTools);
            }
            if ((letter == 'X' || letter == 'Y') && !zeroSet) Coordinate(letter == 'X' ? 0 : 1, n);
        }
    }

    void Coordinate(int axis, const CExcellonNumber& n) {
        ++m_coordinates;
        // A written decimal point fixes the value whatever the digit counts are, so such a number
        // gives no evidence about them.
        if (n.point) {
            ++m_pointNumbers;
            return;
        }
        const int length = std::min(n.digits, kMaxLength - 1);
        ++m_plainNumbers;
        m_minLength = std::min(m_minLength, length);
        m_maxLength = std::max(m_maxLength, length);
        const double v = static_cast<double>(n.mantissa) * (n.negative ? -1.0 : 1.0);
        // Kept per length because, with trailing zeros left out, the length decides the exponent.
        // Within one length the conversion keeps the order, so the two ends stand for the numbers
        // between them.
        m_ranges[axis][length].Add(v);
        // Single digits are left out, since a lone 0 would count for both sides.
        if (length > 1 && n.first == '0') ++m_leadingZero[length];
        if (length > 1 && n.last == '0') ++m_trailingZero[length];
    }

    // True when the board this format gives lies within a plausible size.
    bool Plausible(const CExcellonFormat& f) const {
        // Takes the larger extent of the two axes and the greatest distance from zero. One hole,
        // or no plain number at all, gives a spread of 0, which is accepted.
        double spread = 0.0, far = 0.0;
        for (int axis = 0; axis < 2; ++axis) {
            bool any = false;
            double lo = 0.0, hi = 0.0;
            for (int length = 1; length < kMaxLength; ++length) {
                const CRange& r = m_ranges[axis][length];
                if (!r.count) continue;
                // Read as inches, 015 with two integer digits and trailing zeros left out has
                // exponent 3 - 2 = 1 and gives 1500 mils; with leading zeros left out and four
                // decimals it gives 1.5.
                const int exponent = f.leadingOmitted ? f.decimalDigits : length - f.integerDigits;
                const double a = ToMils(r.min, exponent, f.metric);
                const double b = ToMils(r.max, exponent, f.metric);
                lo = any ? std::min(lo, a) : a;
                hi = any ? std::max(hi, b) : b;
                any = true;
            }
            if (!any) continue;
            spread = std::max(spread, hi - lo);
            far = std::max({far, std::fabs(lo), std::fabs(hi)});
        }
        // Between a tenth of an inch and 40 inches across, within 100 inches of the origin.
        return far <= 100000.0 && spread <= 40000.0 && (spread == 0.0 || spread >= 80.0);
    }

    // Every number fits the digits of the format.
    bool Consistent(const CExcellonFormat& f) const {
        // Shorter numbers need no test, because they can have had zeros left out.
        return m_maxLength <= f.integerDigits + f.decimalDigits;
    }

    std::string m_upper;  // the code of a line written in lower case, in capitals
    // Hole size comments are held apart from m_commentUnits, since their unit is only a hint about
    // the coordinates.
    CStatement m_units, m_zeros, m_commentUnits, m_commentZeros, m_commentToolUnits;
    CDigits m_digits, m_commentDigits;
    bool m_commentKeepZeros = false;
    int m_smallTools = 0, m_largeTools = 0;
    int m_coordinates = 0, m_pointNumbers = 0, m_plainNumbers = 0;
    // Start at opposite ends so that the first plain number sets both.
    int m_minLength = kMaxLength, m_maxLength = 0;
    std::array<std::array<CRange, kMaxLength>, 2> m_ranges{};
    std::array<int, kMaxLength> m_leadingZero{}, m_trailingZero{};
};

// Units, zeros and digits each become a list with the likeliest value first, and the nested loops
// combine them, so the order of the candidates is the order of preference.
CExcellonDetection CFormatDetector::Result() const {
    CExcellonDetection r;
    r.coordinates = m_coordinates;
    r.decimal = m_plainNumbers == 0 && m_pointNumbers > 0;
    r.fixedWidth = m_plainNumbers > 0 && m_minLength == m_maxLength;

    // Units: a keyword or M71/M72, then the comments, then the sizes of the tools.
    std::vector<bool> units;
    CStatement stated = m_units.has ? m_units : m_commentUnits;
    r.unitsStated = stated.has;
    if (stated.has) {
        // Stated units get no alternative, while the weaker evidence below keeps the other unit as
        // a second choice.
        units = {stated.value};
    } else if (m_commentToolUnits.has) {
        units = {m_commentToolUnits.value, !m_commentToolUnits.value};
    } else if (m_smallTools != m_largeTools) {
        const bool metric = m_largeTools > m_smallTools;
        units = {metric, !metric};
    } else {
        units = {false, true};
    }

    // Zeros: stated, else the side no shorter number shows a zero on.
    CStatement zeros = m_zeros.has ? m_zeros : m_commentZeros;
    r.zerosStated = zeros.has;
    std::vector<bool> leading;
    if (zeros.has) {
        // The opposite side stays in the list, so the numbers can overrule the statement.
        leading = {zeros.value, !zeros.value};
    } else {
        int againstLeadingOmitted = 0, againstTrailingOmitted = 0;
        // The longest numbers are skipped, since they may be written in full. A shorter one such
        // as 0125 speaks against leading zeros being left out, 1250 against trailing ones; a tie
        // goes to leading zeros left out.
        for (int length = 1; length < m_maxLength; ++length) {
            againstLeadingOmitted += m_leadingZero[length];
            againstTrailingOmitted += m_trailingZero[length];
        }
        const bool first = againstLeadingOmitted <= againstTrailingOmitted;
        leading = {first, !first};
    }

    CDigits digits = m_digits.has ? m_digits : m_commentDigits;
    r.digitsStated = digits.has;
    if (!zeros.has && m_commentKeepZeros) r.zerosStated = true;

    std::vector<CExcellonFormat> candidates;
    for (bool metric : units) {
        for (bool lead : leading) {
            auto add = [&](int integer, int decimal) {
                // Drops splits that cannot exist, such as width 1 with two integer digits, which
                // would leave -1 decimals.
                if (integer < 0 || decimal < 0 || integer + decimal > kExcellonMaxDigits) return;
                candidates.push_back({metric, lead, integer, decimal});
            };
            // Below, the side that does not matter is widened to hold the longest number: inches
            // with leading zeros left out and at most 7 digits give 3.4, 4.3 and 2.5, in that
            // order.
            const int defaultInteger = metric ? 3 : 2;
            const int defaultDecimal = metric ? 3 : 4;
            if (digits.has) {
                add(digits.integer, digits.decimal);
            } else if (m_plainNumbers == 0) {
                // Without plain numbers the digit counts change no value, so the usual ones stand
                // in.
                add(defaultInteger, defaultDecimal);
            } else if (r.fixedWidth) {
                // All digits written: the split of that width a writer of these units uses.
                // Narrower numbers than the usual digits may be zero-suppressed ones that
                // happen to be all of one width: the usual digits first.
                const int width = m_maxLength;
                if (width < defaultInteger + defaultDecimal) add(defaultInteger, defaultDecimal);
                // Six digits in inches give 2.4, 3.3 and 1.5; eight in millimetres give 4.4, 5.3
                // and 3.5.
                const int integer = metric ? (width <= 7 ? 3 : 4) : (width <= 7 ? 2 : 3);
                for (int i : {integer, integer + 1, integer - 1}) add(i, width - i);
            } else if (lead) {
                // Right-aligned: only the decimal digits matter.
                for (int d : {defaultDecimal, defaultDecimal - 1, defaultDecimal + 1})
                    add(std::max(defaultInteger, m_maxLength - d), d);
            } else {
                // Left-aligned: only the integer digits matter.
                for (int i : {defaultInteger, defaultInteger + 1, defaultInteger - 1})
                    add(i, std::max(defaultDecimal, m_maxLength - i));
            }
        }
    }
    // The list is empty when no split stays within kExcellonMaxDigits; the default format is then
    // the result.
    r.format = candidates.empty() ? CExcellonFormat{} : candidates.front();
    const auto plausible = std::find_if(candidates.begin(), candidates.end(), [&](const auto& f) {
        return Consistent(f) && Plausible(f);
    });
    if (plausible != candidates.end()) {
        r.format = *plausible;
    } else {
        // With no plausible size, the digits still have to hold the longest number; failing that
        // too, the first candidate stays.
        const auto consistent = std::find_if(candidates.begin(), candidates.end(),
                                             [&](const auto& f) { return Consistent(f); });
        if (consistent != candidates.end()) r.format = *consistent;
    }
    // A statement the numbers overruled was a guess after all.
    if (stated.has && r.format.metric != stated.value) r.unitsStated = false;
    // At fixed width a split that fills the width gives the same values from either side, so a
    // different side there does not contradict the statement.
    if (zeros.has && r.format.leadingOmitted != zeros.value && !r.fixedWidth) r.zerosStated = false;
    return r;
}

}  // namespace

// The unit comes from inMetric and not from the metric member; the format supplies just the digits
// and the zero side. A written point overrides both, with the exponent taken from the fraction
// digits.
double CExcellonFormat::Mils(const CExcellonNumber& n, bool inMetric) const {
    int exponent = n.fraction;
    if (!n.point) exponent = leadingOmitted ? decimalDigits : n.digits - integerDigits;
    const double v = ToMils(static_cast<double>(n.mantissa), exponent, inMetric);
    return n.negative ? -v : v;
}

// Needs HOLESIZE, a whole number, an equals sign, a size and a unit, in that order. On false, tool
// may already have been changed, while mils is written on success only.
bool ParseHolesizeComment(std::string_view comment, int& tool, double& mils) {
    const std::string up = Upper(comment);
    const std::size_t at = up.find("HOLESIZE");
    if (at == std::string::npos) return false;
    std::size_t p = at + 8;
    while (p < up.size() && up[p] == ' ') ++p;
    CExcellonNumber number;
    if (!ReadExcellonNumber(up, p, number) || number.negative) return false;
    // The cap keeps the 64-bit mantissa within an int.
    tool = static_cast<int>(std::min<std::uint64_t>(number.mantissa, 1000000));
    // Lets "1." through but refuses "1.5", which can be no tool number.
    if (number.point && number.fraction > 0) return false;
    // A tool word before the size names the tool ("T01 Holesize 1.").
    const std::size_t t = up.rfind('T', at);
    // Goes by the nearest T before the word, and only with a digit right after it; otherwise the
    // number after HOLESIZE stands. "T05 Holesize 1." gives tool 5.
    if (t != std::string::npos && t + 1 < at && IsExcellonDigit(up[t + 1])) {
        std::size_t q = t + 1;
        CExcellonNumber named;
        if (ReadExcellonNumber(up, q, named) && !named.point)
            tool = static_cast<int>(std::min<std::uint64_t>(named.mantissa, 1000000));
    }
    const std::size_t eq = up.find('=', p);
    if (eq == std::string::npos) return false;
    p = eq + 1;
    while (p < up.size() && up[p] == ' ') ++p;
    CExcellonNumber size;
    if (!ReadExcellonNumber(up, p, size) || size.negative || size.tooLong) return false;
    const double value = static_cast<double>(size.mantissa) / kPow10[std::min(size.fraction, 22)];
    // Only the text after the size is searched for the unit, and a size without one is refused, as
    // it could not be converted. A size of 0.8 MM becomes 0.8 / 0.0254, about 31.5 mils.
    const std::string_view rest = std::string_view(up).substr(p);
    if (rest.find("MIL") != std::string_view::npos)
        mils = value;
    else if (rest.find("MM") != std::string_view::npos)
        mils = value / 0.0254;
    else if (rest.find("INCH") != std::string_view::npos)
        mils = value * 1000.0;
    else
        return false;
    return true;
}

// Bytes without a usable line give the plain defaults: inches, leading zeros left out, 2.4, with
// nothing marked as stated.
CExcellonDetection DetectExcellonFormat(std::string_view bytes) {
    CFormatDetector detector;
    CExcellonLines lines(bytes);
    std::string_view line;
    while (lines.Next(line)) detector.Line(line);
    return detector.Result();
}

}  // namespace tebo
