/*
 * Builds a one-page PDF in memory: the drawing calls append operators as text to one content
 * string, and Finish wraps that string in numbered objects with a cross-reference table. The
 * constructor writes the first operator, which turns the page into millimetres from the top-left
 * corner, so the other calls pass their coordinates on unchanged. Text goes from UTF-8 to one-byte
 * codes, and the same letter table feeds the codes, the widths and the font object. A symbol is
 * defined before it is placed, since its index gives both its name and its object number.
 */
#include "io/pdf_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace tebo {

namespace {

// A PDF unit is 1/72 inch, so a page 210 mm wide becomes 595.276 units.
constexpr double kPointsPerMm = 72.0 / 25.4;

// The letters the encoding adds to the standard one, from code 128 on; the rest of the
// encoding is WinAnsi, which holds Latin-1 from 160 on.
constexpr struct {
    // The place in the table is the code: entry 10, Scaron, is byte 138. Changing the order
    // changes the bytes and the font's /Differences together.
    char32_t code;
    // The glyph name for the font object; ByteWidth also takes its first letter as the base
    // letter.
    const char* name;
} kAddedLetters[] = {
    {U'\u010C', "Ccaron"}, {U'\u010D', "ccaron"}, {U'\u010E', "Dcaron"}, {U'\u010F', "dcaron"},
    {U'\u011A', "Ecaron"}, {U'\u011B', "ecaron"}, {U'\u0147', "Ncaron"}, {U'\u0148', "ncaron"},
    {U'\u0158', "Rcaron"}, {U'\u0159', "rcaron"}, {U'\u0160', "Scaron"}, {U'\u0161', "scaron"},
    {U'\u0164', "Tcaron"}, {U'\u0165', "tcaron"}, {U'\u016E', "Uring"},  {U'\u016F', "uring"},
    {U'\u017D', "Zcaron"}, {U'\u017E', "zcaron"},
};

// Helvetica's widths of the printable ASCII characters, in thousandths of an em.
constexpr std::uint16_t kAsciiWidths[95] = {
    278,  278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,  // ' '../
    556,  556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,  // 0..?
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,  // @..O
    667,  778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,  // P.._
    333,  556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,  // `..o
    556,  556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584,       // p..~
};

// Decodes one UTF-8 character at text[i], moving i past it; a broken sequence gives U+FFFD.
char32_t NextChar(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = byte(i++);
    if (c < 0x80) return c;
    // The lead byte tells how many bytes follow; -1 marks a continuation byte (0x80 to 0xBF)
    // standing where a character should begin.
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (extra < 0) return U'\uFFFD';
    // The shift leaves the lead byte's payload bits: 0x1F, 0x0F or 0x07 for one, two or three more
    // bytes. C4 8D gives 4, then 4 * 64 + 13 = 0x10D, the small c with caron.
    char32_t code = c & (0x3F >> extra);
    for (; extra > 0; --extra) {
        // The byte that breaks the sequence is not consumed, so the next call starts with it and
        // no valid character after a cut one is lost.
        if (i >= text.size() || (byte(i) & 0xC0) != 0x80) return U'\uFFFD';
        code = (code << 6) | (byte(i++) & 0x3F);
    }
    return code;
}

// The byte of a character in the font's encoding, 0 for none.
unsigned char EncodeChar(char32_t c) {
    if (c >= 32 && c < 127) return static_cast<unsigned char>(c);
    if (c >= 0xA0 && c <= 0xFF) return static_cast<unsigned char>(c);
    for (std::size_t k = 0; k < std::size(kAddedLetters); ++k)
        if (kAddedLetters[k].code == c) return static_cast<unsigned char>(128 + k);
    // 0 is free to mean "none" because the codes given out start at 32.
    return 0;
}

// The width of an encoded byte: an accented letter is as wide as its base letter.
double ByteWidth(unsigned char b) {
    if (b >= 32 && b < 127) return kAsciiWidths[b - 32] / 1000.0;
    if (b >= 128 && b < 128 + std::size(kAddedLetters)) {
        const char base = kAddedLetters[b - 128].name[0];
        // These are the small t and d with a caron, wider than the bare letters (0.278 and 0.556);
        // the capitals take their base width below.
        if (base == 't') return 0.316;
        if (base == 'd') return 0.643;
        return ByteWidth(static_cast<unsigned char>(base));
    }
    // Tested before the table of bases, which holds a mere 'x' at this place.
    if (b == 0xD7) return 0.584;  // multiplication sign
    if (b == 0xB0) return 0.4;    // degree sign
    // Latin-1 letters with accents: the widths of their base letters.
    static constexpr const char* kBases =
        "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYPsaaaaaaaceeeeiiiidnooooo/ouuuuypy";
    // The table has 64 entries, one for each byte from 0xC0 to 0xFF, so the index stays inside:
    // 0xE8 is entry 40, an 'e'.
    if (b >= 0xC0) {
        const char base = kBases[b - 0xC0];
        // An accented small i takes 0.278, not the 0.222 of the plain one.
        if (base == 'i') return 0.278;
        return ByteWidth(static_cast<unsigned char>(base));
    }
    return 0.556;
}

void PutNumber(std::string& out, double value) {
    char buffer[32];
    // A value that would round to zero is made zero first, or -0.0003 would come out as "-0".
    if (std::fabs(value) < 0.0005) value = 0;
    // to_chars ignores the locale, so the decimal sign is a point even where the locale has a
    // comma, which PDF would not read as a number.
    auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
    (void)ec;
    // Trailing zeros of the fraction, and a point left bare, say nothing.
    char* last = end;
    while (last > buffer && last[-1] == '0') --last;
    // 12.500 becomes 12.5; 3.000 loses its zeros and then its point and becomes 3.
    if (last > buffer && last[-1] == '.') --last;
    if (std::find(buffer, end, '.') == end) last = end;
    out.append(buffer, last);
}

// Each number is followed by a blank, so an operator or another number can be appended directly.
void PutNumbers(std::string& out, std::initializer_list<double> values) {
    for (double v : values) {
        PutNumber(out, v);
        out += ' ';
    }
}

// A circle as four Bezier curves, the path left open for the painting operator.
void PutCircle(std::string& out, double cx, double cy, double r) {
    // The distance of the control points, 4/3 * (sqrt(2) - 1) of the radius, with which a cubic
    // curve follows a quarter circle closely.
    const double k = 0.5522847498 * r;
    PutNumbers(out, {cx + r, cy});
    out += "m ";
    PutNumbers(out, {cx + r, cy + k, cx + k, cy + r, cx, cy + r});
    out += "c ";
    PutNumbers(out, {cx - k, cy + r, cx - r, cy + k, cx - r, cy});
    out += "c ";
    PutNumbers(out, {cx - r, cy - k, cx - k, cy - r, cx, cy - r});
    out += "c ";
    PutNumbers(out, {cx + k, cy - r, cx + r, cy - k, cx + r, cy});
    out += "c ";
}

}  // namespace

std::string PdfEncodeText(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char b = EncodeChar(NextChar(utf8, i));
        out += b ? static_cast<char>(b) : '?';
    }
    return out;
}

// Measures the encoded bytes, the same ones Text draws, so a character replaced by '?' counts with
// the width of '?'.
double HelveticaWidth(std::string_view utf8) {
    double width = 0;
    for (const char c : PdfEncodeText(utf8)) width += ByteWidth(static_cast<unsigned char>(c));
    return width;
}

// PDF counts y upwards from the bottom, so the matrix negates y and shifts it by the page height:
// on a 297 mm page y = 0 lands at 841.89 points.
CPdfWriter::CPdfWriter(double width, double height) : m_width(width), m_height(height) {
    // Everything after this is drawn in mm from the top-left corner, y downwards.
    PutNumbers(m_content, {kPointsPerMm, 0, 0, -kPointsPerMm, 0, height * kPointsPerMm});
    m_content += "cm\n";
}

void CPdfWriter::SetLineWidth(double width) {
    // The width is written only when it changes. m_lineWidth starts at -1, so the first line of
    // any real width writes it; symbols set their own inside q and Q and do not disturb it.
    if (width == m_lineWidth) return;
    m_lineWidth = width;
    PutNumber(m_content, width);
    m_content += " w\n";
}

void CPdfWriter::Line(double x1, double y1, double x2, double y2, double width) {
    SetLineWidth(width);
    PutNumbers(m_content, {x1, y1});
    m_content += "m ";
    PutNumbers(m_content, {x2, y2});
    m_content += "l S\n";
}

void CPdfWriter::Frame(double x, double y, double w, double h, double width) {
    SetLineWidth(width);
    PutNumbers(m_content, {x, y, w, h});
    m_content += "re S\n";
}

double CPdfWriter::TextWidth(std::string_view text, double size) {
    return HelveticaWidth(text) * size;
}

// The font is chosen at size 1 and the matrix carries the size. Vertical text advances towards
// smaller y, so it reads from the bottom up with its glyphs' tops to the left.
void CPdfWriter::Text(double x, double y, std::string_view text, double size, bool vertical) {
    // The text matrix turns the glyphs upright again in the downward page.
    m_content += "BT /F1 1 Tf ";
    if (vertical)
        PutNumbers(m_content, {0, -size, -size, 0, x, y});
    else
        PutNumbers(m_content, {size, 0, 0, -size, x, y});
    m_content += "Tm (";
    for (const char c : PdfEncodeText(text)) {
        // Parentheses delimit a PDF string and the backslash escapes, so each gets a backslash
        // before it.
        if (c == '(' || c == ')' || c == '\\') m_content += '\\';
        m_content += c;
    }
    m_content += ") Tj ET\n";
}

// Returns the index that PlaceSymbol expects. The content opens with its own line width and round
// caps and joins, so it does not depend on what the page had set before.
int CPdfWriter::DefineSymbol(const CPageSymbol& symbol) {
    std::string out;
    PutNumber(out, symbol.lineWidth);
    out += " w 1 J 1 j\n";
    // Half the side of a square box around the origin, grown by each shape; Finish makes it the
    // form's /BBox, which clips, so the line width is counted in.
    double radius = symbol.lineWidth;
    for (const CPageShape& shape : symbol.shapes) {
        using K = CPageShape::Kind;
        if (shape.kind == K::Circle || shape.kind == K::Disc) {
            const CPagePoint c = shape.points.empty() ? CPagePoint{} : shape.points[0];
            PutCircle(out, c.x, c.y, shape.radius);
            out += shape.kind == K::Disc ? "f\n" : "S\n";
            // A circle of radius 1 at (3, 4) with line width 0.2 needs 5 + 1 + 0.2 = 6.2.
            radius = std::max(radius, std::hypot(c.x, c.y) + shape.radius + symbol.lineWidth);
            continue;
        }
        for (std::size_t i = 0; i < shape.points.size(); ++i) {
            PutNumbers(out, {shape.points[i].x, shape.points[i].y});
            out += i == 0 ? "m " : "l ";
            radius = std::max(radius,
                              std::max(std::fabs(shape.points[i].x), std::fabs(shape.points[i].y)) +
                                  symbol.lineWidth);
        }
        // A polyline is stroked open, a polygon is closed and stroked (s), and what remains is
        // filled.
        out += shape.kind == K::Polyline ? "S\n" : shape.kind == K::Polygon ? "s\n" : "f\n";
    }
    m_symbols.push_back(std::move(out));
    m_symbolRadius.push_back(radius);
    return static_cast<int>(m_symbols.size()) - 1;
}

// The index is not checked and must come from DefineSymbol. q and Q keep the shift to this one
// placement.
void CPdfWriter::PlaceSymbol(int symbol, double x, double y) {
    m_content += "q 1 0 0 1 ";
    PutNumbers(m_content, {x, y});
    m_content += "cm /S";
    m_content += std::to_string(symbol);
    m_content += " Do Q\n";
}

std::string CPdfWriter::Finish() const {
    std::string out;
    out.reserve(m_content.size() + 4096 + m_symbols.size() * 512);
    std::vector<std::size_t> offsets;
    // Notes the object's offset before writing its header. The number is the count of objects so
    // far, so the order of the begin calls must match the references written as fixed numbers,
    // such as 4 0 R for the font.
    const auto begin = [&] {
        offsets.push_back(out.size());
        out += std::to_string(offsets.size()) + " 0 obj\n";
    };
    const auto stream = [&](const std::string& head, const std::string& body) {
        // The length covers the body alone, not the line break before endstream.
        out += "<< " + head + "/Length " + std::to_string(body.size()) + " >>\nstream\n";
        out += body;
        out += "\nendstream\nendobj\n";
    };
    // Objects: 1 catalogue, 2 page tree, 3 page, 4 font, 5 page content, 6... symbols.
    out += "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    begin();
    out += "<< /Type /Catalog /Pages 2 0 R >>\nendobj\n";
    begin();
    out += "<< /Type /Pages /Kids [3 0 R] /Count 1 >>\nendobj\n";
    begin();
    out += "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 ";
    PutNumbers(out, {m_width * kPointsPerMm});
    PutNumber(out, m_height * kPointsPerMm);
    out += "] /Resources << /Font << /F1 4 0 R >> /XObject <<";
    // Symbol i is object 6 + i, so /S2 refers to object 8.
    for (std::size_t i = 0; i < m_symbols.size(); ++i)
        out += " /S" + std::to_string(i) + ' ' + std::to_string(6 + i) + " 0 R";
    out += " >> >> /Contents 5 0 R >>\nendobj\n";
    begin();
    out +=
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding << /Type /Encoding "
        "/BaseEncoding /WinAnsiEncoding /Differences [128";
    // Written in table order from 128 on, which makes byte 128 + k the letter that EncodeChar
    // meant.
    for (const auto& letter : kAddedLetters) out += std::string(" /") + letter.name;
    out += "] >> >>\nendobj\n";
    begin();
    stream("", m_content);
    for (std::size_t i = 0; i < m_symbols.size(); ++i) {
        begin();
        const double r = m_symbolRadius[i];
        std::string head = "/Type /XObject /Subtype /Form /BBox [";
        PutNumbers(head, {-r, -r, r});
        PutNumber(head, r);
        head += "] /Resources << >> ";
        stream(head, m_symbols[i]);
    }
    const std::size_t xref = out.size();
    // The table has one entry more than there are objects, for the free entry 0: two symbols make
    // 7 objects and 8 entries.
    out += "xref\n0 " + std::to_string(offsets.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets) {
        char line[24];
        // The format requires entries of exactly 20 bytes, hence the zero padding and the blank
        // before the line break.
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
        out += line;
    }
    out += "trailer\n<< /Size " + std::to_string(offsets.size() + 1) +
           " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return out;
}

}  // namespace tebo
