// A page drawn in millimetres, the same way on paper, in a preview and in a file: the page's
// top-left corner is the origin, x grows to the right and y downwards. A symbol is defined
// once and placed many times, so that a device that can share it (a PDF file) holds it once.
#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

namespace tebo {

struct CPagePoint {
    double x = 0, y = 0;
};

// One stroke or area of a symbol, about the symbol's centre.
struct CPageShape {
    enum class Kind {
        Polyline,  // points joined in order
        Polygon,   // points joined in order and closed
        Area,      // a filled polygon
        Circle,    // centre points[0], radius
        Disc,      // a filled circle
    };
    Kind kind = Kind::Polyline;
    std::vector<CPagePoint> points;
    double radius = 0;
};

struct CPageSymbol {
    std::vector<CPageShape> shapes;
    double lineWidth = 0.15;  // of every stroke, mm
};

// The sheet and the part of it a printer can print on, in mm.
struct CPageArea {
    double width = 210, height = 297;
    double left = 10, top = 10, right = 200, bottom = 287;
};

class IPageCanvas {
  public:
    virtual ~IPageCanvas() = default;
    virtual void Line(double x1, double y1, double x2, double y2, double width) = 0;
    virtual void Frame(double x, double y, double w, double h, double width) = 0;
    // Text in the sans-serif font of the device, UTF-8; size is the font's size (its em) in
    // mm, (x, y) the start of its baseline. Vertical text runs upwards.
    virtual double TextWidth(std::string_view text, double size) = 0;
    virtual void Text(double x, double y, std::string_view text, double size,
                      bool vertical = false) = 0;
    // Returns the symbol's number for PlaceSymbol.
    virtual int DefineSymbol(const CPageSymbol& symbol) = 0;
    virtual void PlaceSymbol(int symbol, double x, double y) = 0;
    // Told now and then while many symbols are placed: done of total. A device that takes
    // long shows it, and may be stopped: false ends the drawing.
    virtual bool Progress(std::size_t done, std::size_t total) {
        (void)done;
        (void)total;
        return true;
    }
};

// What a print job draws: a drawing of one page, asked first which way up it suits a sheet.
class IPageSource {
  public:
    virtual ~IPageSource() = default;
    // Whether the drawing suits a sheet of that size better turned landscape.
    virtual bool PrefersLandscape(double sheetWidth, double sheetHeight) const = 0;
    // Whether the drawing can be drawn on that page; the operator is told when not.
    virtual bool Fits(const CPageArea& page) = 0;
    virtual void Draw(IPageCanvas& canvas, const CPageArea& page) = 0;
    // The sheet the operator printed on or previewed, in mm, as the print dialog left it.
    virtual void SheetUsed(double width, double height) {
        (void)width;
        (void)height;
    }
};

}  // namespace tebo
