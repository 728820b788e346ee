// Order-number marking: a text of digits, spaces and the letters P M H F E L O V Z laid out
// as holes in a fixed hole font, so that the job's number can be read by eye on the board.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tebo {

class CPcb;

// The hole font: 19 glyphs (the digits 0 to 9, then P M H F E L O V Z) of up to 13 points
// each, on a grid 30 wide and 40 high with y up. A glyph of fewer points ends with x = 99.
constexpr int kFontGlyphs = 19;
constexpr int kFontSlots = 13;
constexpr int kFontEnd = 99;
struct CFontPoint {
    std::int8_t x, y;
};
extern const CFontPoint kOrderFont[kFontGlyphs][kFontSlots];

// The glyph of a character: a digit d is glyph d, the letters P M H F E L O V Z are 10 to 18;
// -1 for anything else (the space included).
int OrderGlyph(char c);
// True for the characters the text may hold: digits, the space and the letters above.
bool IsOrderCharacter(char c);

using CHolePositions = std::vector<std::pair<std::int64_t, std::int64_t>>;

// Every hole of the text, in character and glyph order, for the corner (x, y) and the
// orientation 0 to 3 (0°, 90°, 180°, 270°, each turning the pattern a quarter counter-
// clockwise about the corner; any other index is 0°). Character i starts 216 × i along the
// text; a space takes its place without holes. Positions are exact, before any range check.
CHolePositions LayOutOrderNumber(const std::string& text, std::int32_t x, std::int32_t y,
                                 int orientation);

// Appends the holes of the text, unselected, to the first set of that tool. Nothing happens
// when there is no such set. A text that would leave the coordinate range is refused with
// its message and nothing changed; returns false then.
bool AddOrderNumberHoles(CPcb& pcb, int tool, const std::string& text, std::int32_t x,
                         std::int32_t y, int orientation);

}  // namespace tebo
