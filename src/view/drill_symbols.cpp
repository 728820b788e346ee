/*
 * Turns an index and a size in mm into a drawable symbol built of simple page shapes. DrillSymbol
 * has the index decoded into an outline, a mark and two flags, then appends the shapes for these
 * to one CPageSymbol, outline first and mark last. Shapes are centred on the origin and scaled by
 * half the size. Nothing is kept between calls, so equal arguments give equal symbols.
 */
#include "view/drill_symbols.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tebo {

namespace {

enum class Outline { None, Circle, Square, Triangle, Diamond, TriangleDown, Hexagon };
enum class Mark { None, Plus, Cross, Dot, Bar };

struct CSymbolKind {
    Outline outline;
    Mark mark;
    bool filled = false;   // the outline filled
    bool doubled = false;  // a second outline inside the first
};

// The order and the six entries are part of the numbering: KindOf divides an index to pick from
// here, and its group sizes 24, 6 and 18 (6 x 4, 6 x 1, 6 x 3) rest on them.
constexpr std::array kOutlines = {Outline::Circle,  Outline::Square,       Outline::Triangle,
                                  Outline::Diamond, Outline::TriangleDown, Outline::Hexagon};

// The index-th symbol's parts, in the order described in the header.
CSymbolKind KindOf(int index) {
    // The remainder of a negative index is negative in C++, so -1 stays -1 here and the next line
    // lifts it to 55, the last symbol.
    index %= kDrillSymbolCount;
    if (index < 0) index += kDrillSymbolCount;
    constexpr std::array<CSymbolKind, 8> kSingles = {{
        {Outline::Circle, Mark::None},
        {Outline::None, Mark::Plus},
        {Outline::Square, Mark::None},
        {Outline::Triangle, Mark::None},
        {Outline::Diamond, Mark::None},
        {Outline::None, Mark::Cross},
        {Outline::TriangleDown, Mark::None},
        {Outline::Hexagon, Mark::None},
    }};
    if (index < 8) return kSingles[static_cast<std::size_t>(index)];
    // Each group subtracts its length, so the next one counts from 0 again. Index 45 becomes 37,
    // then 13, then 7: 7 / 3 = 2 is the triangle and 7 % 3 = 1 the plus, drawn with a doubled
    // outline.
    index -= 8;
    constexpr std::array kMarks = {Mark::Plus, Mark::Cross, Mark::Dot, Mark::Bar};
    if (index < 24)  // an outline with a mark
        return {kOutlines[static_cast<std::size_t>(index / 4)],
                kMarks[static_cast<std::size_t>(index % 4)]};
    index -= 24;
    if (index < 6) return {kOutlines[static_cast<std::size_t>(index)], Mark::None, true};
    index -= 6;
    constexpr std::array kInnerMarks = {Mark::None, Mark::Plus, Mark::Cross};
    return {kOutlines[static_cast<std::size_t>(index / 3)],
            kInnerMarks[static_cast<std::size_t>(index % 3)], false, true};
}

// The points are given for a half-size of 1 and multiplied by scale; filled chooses an area
// instead of a closed line.
CPageShape Polygon(std::initializer_list<CPagePoint> points, double scale, bool filled) {
    CPageShape shape;
    shape.kind = filled ? CPageShape::Kind::Area : CPageShape::Kind::Polygon;
    for (const CPagePoint& p : points) shape.points.push_back({p.x * scale, p.y * scale});
    return shape;
}

void AddOutline(CPageSymbol& symbol, Outline outline, double r, bool filled) {
    using K = CPageShape::Kind;
    switch (outline) {
        case Outline::None:
            break;
        case Outline::Circle:
            symbol.shapes.push_back({filled ? K::Disc : K::Circle, {{0, 0}}, r});
            break;
        case Outline::Square:
            symbol.shapes.push_back(Polygon({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, r, filled));
            break;
        case Outline::Triangle:  // point up (y grows downwards)
            symbol.shapes.push_back(Polygon({{0, -1}, {1, 1}, {-1, 1}}, r, filled));
            break;
        case Outline::TriangleDown:
            symbol.shapes.push_back(Polygon({{0, 1}, {-1, -1}, {1, -1}}, r, filled));
            break;
        case Outline::Diamond:
            symbol.shapes.push_back(Polygon({{0, -1}, {1, 0}, {0, 1}, {-1, 0}}, r, filled));
            break;
        case Outline::Hexagon: {
            // The corners lie at distance r from the centre, so the hexagon is 2r wide but only
            // about 1.73r high.
            const double h = std::sqrt(3.0) / 2;
            symbol.shapes.push_back(
                Polygon({{1, 0}, {0.5, h}, {-0.5, h}, {-1, 0}, {-0.5, -h}, {0.5, -h}}, r, filled));
            break;
        }
    }
}

// Here r is the mark's own half-size, already reduced by MarkScale. The arms of a cross end at the
// corners of a square, 1.41r from the centre, farther out than those of a plus.
void AddMark(CPageSymbol& symbol, Mark mark, double r) {
    using K = CPageShape::Kind;
    switch (mark) {
        case Mark::None:
            break;
        case Mark::Plus:
            symbol.shapes.push_back({K::Polyline, {{-r, 0}, {r, 0}}, 0});
            symbol.shapes.push_back({K::Polyline, {{0, -r}, {0, r}}, 0});
            break;
        case Mark::Cross:
            symbol.shapes.push_back({K::Polyline, {{-r, -r}, {r, r}}, 0});
            symbol.shapes.push_back({K::Polyline, {{-r, r}, {r, -r}}, 0});
            break;
        case Mark::Dot:
            symbol.shapes.push_back({K::Disc, {{0, 0}}, r * 0.8});
            break;
        case Mark::Bar:
            symbol.shapes.push_back({K::Polyline, {{-r, 0}, {r, 0}}, 0});
            break;
    }
}

// The part of the symbol's half-size that a mark inside the outline spans.
double MarkScale(Outline outline) {
    // The cross sets the limit. In a circle its ends lie at 0.55 x 1.41 = 0.78 of the radius; in a
    // diamond 0.4 + 0.4 = 0.8 stays below the edge at 1.
    switch (outline) {
        case Outline::None:
            return 1;
        case Outline::Square:
            return 0.6;
        case Outline::Circle:
            return 0.55;
        case Outline::Hexagon:
            return 0.5;
        case Outline::Diamond:
            return 0.4;
        case Outline::Triangle:
        case Outline::TriangleDown:
            return 0.3;
    }
    return 1;
}

}  // namespace

CPageSymbol DrillSymbol(int index, double size) {
    const CSymbolKind kind = KindOf(index);
    const double r = size / 2;
    CPageSymbol symbol;
    // The line grows with the symbol between two limits: 2 mm gives 0.14 mm, 1 mm is held at 0.08
    // and 5 mm at 0.25.
    symbol.lineWidth = std::clamp(size * 0.07, 0.08, 0.25);
    AddOutline(symbol, kind.outline, r, kind.filled);
    if (kind.doubled) AddOutline(symbol, kind.outline, r * 0.5, false);
    // A mark inside an outline keeps clear of it; alone it spans the symbol.
    AddMark(symbol, kind.mark, r * MarkScale(kind.outline));
    return symbol;
}

}  // namespace tebo
