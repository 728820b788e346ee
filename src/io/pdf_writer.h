// A one-page PDF file drawn through the page canvas: lines, frames and text in the standard
// Helvetica font (with the Czech letters), and symbols held once each as a form that every
// placement refers to, so that a million placed symbols stay a few tens of bytes each.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/page_canvas.h"

namespace tebo {

class CPdfWriter : public IPageCanvas {
  public:
    // A page of that size in mm.
    CPdfWriter(double width, double height);

    void Line(double x1, double y1, double x2, double y2, double width) override;
    void Frame(double x, double y, double w, double h, double width) override;
    double TextWidth(std::string_view text, double size) override;
    void Text(double x, double y, std::string_view text, double size, bool vertical) override;
    int DefineSymbol(const CPageSymbol& symbol) override;
    void PlaceSymbol(int symbol, double x, double y) override;

    // The whole file.
    std::string Finish() const;

  private:
    void SetLineWidth(double width);

    double m_width, m_height;
    std::string m_content;
    std::vector<std::string> m_symbols;  // each form's content, with its half-size first
    std::vector<double> m_symbolRadius;
    double m_lineWidth = -1;
};

// The text as the bytes of the font's encoding (a character it lacks becomes '?').
std::string PdfEncodeText(std::string_view utf8);
// The width of the text in Helvetica, in ems.
double HelveticaWidth(std::string_view utf8);

}  // namespace tebo
