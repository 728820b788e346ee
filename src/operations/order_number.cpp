/*
 * Turns a text into holes by way of a table of dot glyphs and appends them to one drill set.
 * OrderGlyph picks the table row for a character, LayOutOrderNumber scales, places and turns the
 * row's points in 64-bit numbers, and AddOrderNumberHoles checks the whole result against the
 * 32-bit range before it creates the first hole. Because of that order a refused text leaves no
 * partial marking behind.
 */
#include "operations/order_number.h"

#include "model/pcb.h"
#include "operations/transforms.h"
#include "platform/arith.h"

namespace tebo {

namespace {

// The end mark's x lies outside the grid of 0 to 30, so it cannot be mistaken for a point.
constexpr CFontPoint E{kFontEnd, 0};

// The font's scale and pitch: ten grid units are 36 data units; a character takes 60.
constexpr int kScaleNum = 36;
constexpr int kScaleDen = 10;
constexpr int kPitch = 60;

// A letter's index here plus 10 is its row in kOrderFont, so the two must keep the same order: H
// has index 2 and is row 12.
constexpr char kLetters[] = "PMHFELOVZ";

}  // namespace

// clang-format off
const CFontPoint kOrderFont[kFontGlyphs][kFontSlots] = {
    /* 0 */ {{10,0},{20,0},{30,10},{30,20},{30,30},{20,40},{10,40},{0,30},{0,20},{15,15},{15,25},{0,10},E},
    /* 1 */ {{0,20},{10,30},{20,40},{20,30},{20,20},{20,10},{20,0},E},
    /* 2 */ {{0,30},{10,40},{20,40},{30,30},{20,20},{10,10},{0,0},{10,0},{20,0},{30,0},E},
    /* 3 */ {{0,40},{10,40},{20,40},{30,40},{20,30},{10,20},{20,20},{30,10},{20,0},{10,0},{0,0},E},
    /* 4 */ {{0,40},{0,30},{0,20},{0,10},{10,10},{20,10},{20,20},{30,10},{20,0},E},
    /* 5 */ {{0,0},{10,0},{20,0},{30,10},{20,20},{10,20},{0,20},{0,30},{0,40},{10,40},{20,40},{30,40},E},
    /* 6 */ {{10,20},{20,20},{30,10},{20,0},{10,0},{0,10},{0,20},{0,30},{10,40},{20,40},E},
    /* 7 */ {{0,40},{10,40},{20,40},{30,40},{30,30},{30,20},{20,10},{20,0},E},
    /* 8 */ {{0,30},{10,40},{20,40},{30,30},{20,20},{10,20},{0,10},{10,0},{20,0},{30,10},E},
    /* 9 */ {{10,0},{20,0},{30,10},{30,20},{30,30},{20,40},{10,40},{0,30},{10,20},{20,20},E},
    /* P */ {{0,0},{0,10},{0,20},{0,30},{0,40},{12,40},{24,40},{30,30},{24,20},{12,20},E},
    /* M */ {{0,0},{0,10},{0,20},{0,30},{0,40},{10,33},{15,25},{20,33},{30,40},{30,30},{30,20},{30,10},{30,0}},
    /* H */ {{0,0},{0,10},{0,20},{0,30},{0,40},{10,20},{20,20},{30,40},{30,30},{30,20},{30,10},{30,0},E},
    /* F */ {{0,0},{0,10},{0,20},{0,30},{0,40},{10,40},{20,40},{30,40},{10,20},{20,20},E},
    /* E */ {{0,0},{0,10},{0,20},{0,30},{0,40},{10,40},{20,40},{30,40},{10,20},{20,20},{10,0},{20,0},{30,0}},
    /* L */ {{0,0},{0,10},{0,20},{0,30},{0,40},{10,0},{20,0},{30,0},E},
    /* O */ {{10,0},{20,0},{30,10},{30,20},{30,30},{20,40},{10,40},{0,30},{0,20},{0,10},E},
    /* V */ {{0,40},{3,30},{7,20},{10,10},{15,0},{20,10},{23,20},{27,30},{30,40},E},
    /* Z */ {{0,40},{10,40},{20,40},{30,40},{23,30},{15,20},{7,10},{0,0},{10,0},{20,0},{30,0},E},
};
// clang-format on

int OrderGlyph(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // The loop stops at the terminating zero without comparing it, so a zero character gets -1,
    // and so does a lower-case letter.
    for (int i = 0; kLetters[i]; ++i)
        if (kLetters[i] == c) return 10 + i;
    return -1;
}

bool IsOrderCharacter(char c) {
    return c == ' ' || OrderGlyph(c) >= 0;
}

CHolePositions LayOutOrderNumber(const std::string& text, std::int32_t x, std::int32_t y,
                                 int orientation) {
    CHolePositions holes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int glyph = OrderGlyph(text[i]);
        if (glyph < 0) continue;  // a space (the dialog lets nothing else through)
        for (const CFontPoint& p : kOrderFont[glyph]) {
            // M and E fill all 13 slots and have no end mark; for them the bound of the row ends
            // the loop.
            if (p.x == kFontEnd) break;
            // Non-negative operands: the division truncates as the font's metrics expect.
            const std::int64_t dx =
                (kPitch * static_cast<std::int64_t>(i) + p.x) * kScaleNum / kScaleDen;
            // Multiplying before dividing loses less than one unit. For the point (3, 30) of a V
            // as second character, dx is (60 + 3) * 36 / 10 = 226 and dy is 30 * 36 / 10 = 108.
            const std::int64_t dy = static_cast<std::int64_t>(p.y) * kScaleNum / kScaleDen;
            // The offsets are turned after scaling, so truncation gives the same pattern in every
            // orientation. With the corner at (1000, 1000), dx 36 and dy 108, orientation 1 puts
            // the hole at (892, 1036).
            switch (orientation) {
                case 1:
                    holes.emplace_back(x - dy, y + dx);
                    break;
                case 2:
                    holes.emplace_back(x - dx, y - dy);
                    break;
                case 3:
                    holes.emplace_back(x + dy, y - dx);
                    break;
                default:
                    holes.emplace_back(x + dx, y + dy);
                    break;
            }
        }
    }
    return holes;
}

bool AddOrderNumberHoles(CPcb& pcb, int tool, const std::string& text, std::int32_t x,
                         std::int32_t y, int orientation) {
    CHoleSet* target = nullptr;
    for (CHoleSet* s : pcb)
        if (s->m_tool == tool) {
            target = s;
            break;
        }
    // A missing set is not reported as a failure: false is kept for a text that was refused with a
    // message.
    if (!target) return true;
    const CHolePositions holes = LayOutOrderNumber(text, x, y, orientation);
    // The return at the first position out of range also means that one message appears, however
    // many holes lie outside.
    for (auto [hx, hy] : holes)
        if (!FitsInt32(hx) || !FitsInt32(hy)) {
            ReportCoordinatesOutOfRange();
            return false;
        }
    // The check above makes both casts exact. A text of spaces alone has no positions, adds
    // nothing and still returns true.
    for (auto [hx, hy] : holes)
        target->AddTail(new CHole(static_cast<std::int32_t>(hx), static_cast<std::int32_t>(hy)));
    return true;
}

}  // namespace tebo
