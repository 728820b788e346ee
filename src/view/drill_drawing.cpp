#include "view/drill_drawing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/drill_set.h"
#include "model/pcb.h"
#include "platform/format.h"
#include "platform/host.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "view/drill_symbols.h"

namespace tebo {

namespace {

constexpr double kMmPerMil = 0.0254;
constexpr double kMmPerTenthMil = 0.00254;
constexpr char kSection[] = "Print";

constexpr double kTitleSize = 3.5;   // font size of the title line
constexpr double kTitleBand = 8;     // height the title takes above the board
constexpr double kTextSize = 2.8;    // font size of the table and the frame's sizes
constexpr double kSizeBand = 6;      // room for the frame's sizes beside it
constexpr double kRowHeight = 4.6;   // a line of the table
constexpr double kGap = 4;           // between the board, the table and its columns
constexpr double kTableSymbol = 3;   // a symbol in the table
constexpr double kMinSymbol = 1.5;   // the smallest symbol of a fitted board
constexpr double kMaxFitScale = 20;  // a tiny board is not blown up beyond this
constexpr double kFrameLine = 0.2;
constexpr double kThinLine = 0.15;
// The table's columns: symbol, tool, diameter in mm, in mils, hole count (right edges).
constexpr double kColumnEdges[] = {7, 19, 35, 50, 66};
constexpr double kTableWidth = 66;
constexpr std::size_t kProgressStep = 16384;  // holes between two reports of the progress
// The sizes a table is set in, largest first, as parts of its full size.
constexpr double kTableScales[] = {1, 0.8, 0.65, 0.55};
constexpr double kTableShare = 0.4;  // of the page's width or height that a table may take
constexpr int kShortestColumn = 6;   // lines of a column of the table below the board

std::string Mm(double value) {
    return Format("%.2f", value);
}

}  // namespace

void CDrawingOptions::Load(CProfile& profile) {
    const CDrawingOptions defaults;
    trueScale = profile.GetProfileInt(kSection, "trueScale", defaults.trueScale) != 0;
    table = profile.GetProfileInt(kSection, "table", defaults.table) != 0;
    mirror = profile.GetProfileInt(kSection, "mirror", defaults.mirror) != 0;
    hidden = profile.GetProfileInt(kSection, "hidden", defaults.hidden) != 0;
}

void CDrawingOptions::Store(CProfile& profile) const {
    profile.WriteProfileInt(kSection, "trueScale", trueScale);
    profile.WriteProfileInt(kSection, "table", table);
    profile.WriteProfileInt(kSection, "mirror", mirror);
    profile.WriteProfileInt(kSection, "hidden", hidden);
}

CDrillDrawing::CDrillDrawing(const CPcb& pcb, const CDrillSet& drills,
                             const CDrawingOptions& options, int undefinedDiameter,
                             std::string name, std::string date)
    : m_pcb(pcb), m_options(options), m_name(std::move(name)), m_date(std::move(date)) {
    int symbol = 0;
    for (const CHoleSet* s : pcb) {
        if (s->IsEmpty()) continue;
        const int place = symbol++;
        if (!s->m_visible && !options.hidden) continue;
        const int diameter = drills.FindDiameter(s->m_tool);
        const int size = diameter >= 0 ? diameter : undefinedDiameter * 10;
        m_rows.push_back({s, place, diameter, size});
        m_holes += s->GetCount();
        m_largestDiameter = std::max(m_largestDiameter, size);
    }
}

double CDrillDrawing::BoardWidth() const {
    return (static_cast<double>(m_pcb.m_maxX) - m_pcb.m_minX) * kMmPerMil;
}
double CDrillDrawing::BoardHeight() const {
    return (static_cast<double>(m_pcb.m_maxY) - m_pcb.m_minY) * kMmPerMil;
}

double CDrillDrawing::SymbolSize(const CRow& row, double scale) const {
    const double size = row.sizeDiameter * kMmPerTenthMil * scale;
    return m_options.trueScale ? size : std::max(size, kMinSymbol);
}

CDrawingLayout CDrillDrawing::LayoutWith(const CPageArea& page, bool tableBelow) const {
    CDrawingLayout layout;
    layout.tableBelow = tableBelow;
    const double areaX = page.left, areaY = page.top + kTitleBand;
    const double areaWidth = page.right - page.left, areaHeight = page.bottom - areaY;
    double regionWidth = areaWidth, regionHeight = areaHeight;
    if (m_options.table) {
        // Every column of the table starts with the heading; the total ends the last. A long
        // table is set smaller, step by step, until it takes no more than kTableShare of the page.
        const int lines = static_cast<int>(m_rows.size()) + 1;
        for (const double scale : kTableScales) {
            const double rowHeight = kRowHeight * scale, columnWidth = kTableWidth * scale;
            layout.tableScale = scale;
            if (tableBelow) {
                // As many columns as the width holds, none shorter than kShortestColumn lines.
                const int room =
                    std::max(1, static_cast<int>((areaWidth + kGap) / (columnWidth + kGap)));
                const int columns = std::min(room, (lines + kShortestColumn - 1) / kShortestColumn);
                layout.rowsPerColumn = (lines + columns - 1) / columns;
                layout.tableColumns = (lines + layout.rowsPerColumn - 1) / layout.rowsPerColumn;
                const double height = (layout.rowsPerColumn + 1) * rowHeight;
                regionHeight = areaHeight - height - kGap;
                layout.tableX = areaX;
                layout.tableY = areaY + areaHeight - height;
                if (height <= areaHeight * kTableShare) break;
            } else {
                const int room = std::max(1, static_cast<int>(areaHeight / rowHeight) - 1);
                layout.tableColumns = (lines + room - 1) / room;
                layout.rowsPerColumn = (lines + layout.tableColumns - 1) / layout.tableColumns;
                const double width = layout.tableColumns * (columnWidth + kGap) - kGap;
                regionWidth = areaWidth - width - kGap;
                layout.tableX = areaX + areaWidth - width;
                layout.tableY = areaY;
                if (width <= areaWidth * kTableShare) break;
            }
        }
    }
    // The frame's sizes take a band to its left and one below it.
    const double x = areaX + kSizeBand, y = areaY;
    const double width = regionWidth - kSizeBand, height = regionHeight - kSizeBand;
    const double boardWidth = BoardWidth(), boardHeight = BoardHeight();
    const double largest = m_largestDiameter * kMmPerTenthMil;
    double scale = 1;
    if (!m_options.trueScale) {
        // The symbols at the edges must stay on the page: the scale is found for the
        // smallest symbols first, then again for the symbols that scale gives.
        double pad = kMinSymbol / 2;
        for (int pass = 0; pass < 2; ++pass) {
            scale = kMaxFitScale;
            if (boardWidth > 0) scale = std::min(scale, (width - 2 * pad) / boardWidth);
            if (boardHeight > 0) scale = std::min(scale, (height - 2 * pad) / boardHeight);
            pad = std::max(kMinSymbol, largest * scale) / 2;
        }
    }
    const double pad = m_options.trueScale ? largest / 2 : 0;
    layout.scale = scale;
    layout.frameWidth = boardWidth * scale;
    layout.frameHeight = boardHeight * scale;
    layout.fits = scale > 0 && width > 0 && height > 0 &&
                  layout.frameWidth + 2 * pad <= width + 1e-9 &&
                  layout.frameHeight + 2 * pad <= height + 1e-9;
    layout.frameX = x + (width - layout.frameWidth) / 2;
    layout.frameY = y + (height - layout.frameHeight) / 2;
    return layout;
}

CDrawingLayout CDrillDrawing::Layout(const CPageArea& page) const {
    const CDrawingLayout right = LayoutWith(page, false);
    if (!m_options.table) return right;
    const CDrawingLayout below = LayoutWith(page, true);
    if (right.fits != below.fits) return right.fits ? right : below;
    if (!m_options.trueScale) return below.scale > right.scale ? below : right;
    // At 1:1 the board goes where more room stays around it.
    const auto room = [](const CDrawingLayout& l, const CPageArea& p) {
        return std::min(p.right - l.frameX - l.frameWidth, p.bottom - l.frameY - l.frameHeight);
    };
    return room(below, page) > room(right, page) ? below : right;
}

bool CDrillDrawing::PrefersLandscape(double sheetWidth, double sheetHeight) const {
    const double shorter = std::min(sheetWidth, sheetHeight);
    const double longer = std::max(sheetWidth, sheetHeight);
    const CPageArea portrait{shorter, longer, 10, 10, shorter - 10, longer - 10};
    const CPageArea landscape{longer, shorter, 10, 10, longer - 10, shorter - 10};
    const CDrawingLayout p = Layout(portrait), l = Layout(landscape);
    if (p.fits != l.fits) return l.fits;
    if (m_options.trueScale) {
        // Both hold the board at 1:1: the one whose shape is nearer the board's.
        return BoardWidth() > BoardHeight();
    }
    return l.scale > p.scale * 1.0001;
}

bool CDrillDrawing::Fits(const CPageArea& page) {
    if (Layout(page).fits) return true;
    const double width = page.right - page.left, height = page.bottom - page.top;
    if (m_options.trueScale)
        AfxMessageBox(Format("Deska %s × %s mm se v měřítku 1:1 nevejde na tisknutelnou plochu "
                             "stránky %s × %s mm.",
                             Mm(BoardWidth()).c_str(), Mm(BoardHeight()).c_str(), Mm(width).c_str(),
                             Mm(height).c_str()),
                      MB_ICONEXCLAMATION | MB_OK);
    else
        AfxMessageBox(Format("Tisknutelná plocha stránky %s × %s mm je pro vrtací mapu příliš "
                             "malá.",
                             Mm(width).c_str(), Mm(height).c_str()),
                      MB_ICONEXCLAMATION | MB_OK);
    return false;
}

void CDrillDrawing::Draw(IPageCanvas& canvas, const CPageArea& page) {
    const CDrawingLayout layout = Layout(page);
    // The title line, made smaller when a long name would run off the page.
    std::string scale = "1:1";
    if (layout.scale < 1)
        scale = Format("1:%.2f", 1 / layout.scale);
    else if (layout.scale > 1)
        scale = Format("%.2f:1", layout.scale);
    const std::string title = Format(
        "%s   %s   děr: %zu   vrtáků: %zu   deska %s × %s mm   měřítko %s%s", m_name.c_str(),
        m_date.c_str(), m_holes, m_rows.size(), Mm(BoardWidth()).c_str(), Mm(BoardHeight()).c_str(),
        scale.c_str(), m_options.mirror ? "   zrcadleno (pohled ze spodní strany)" : "");
    const double titleWidth = canvas.TextWidth(title, kTitleSize);
    const double room = page.right - page.left;
    const double titleSize = titleWidth > room ? kTitleSize * room / titleWidth : kTitleSize;
    canvas.Text(page.left, page.top + kTitleSize, title, titleSize);

    // The frame and its sizes: the width centred below it, the height upwards on its left.
    canvas.Frame(layout.frameX, layout.frameY, layout.frameWidth, layout.frameHeight, kFrameLine);
    const std::string width = Mm(BoardWidth()) + " mm", height = Mm(BoardHeight()) + " mm";
    canvas.Text(layout.frameX + (layout.frameWidth - canvas.TextWidth(width, kTextSize)) / 2,
                layout.frameY + layout.frameHeight + kSizeBand - 1.5, width, kTextSize);
    canvas.Text(layout.frameX - kSizeBand + kTextSize + 0.5,
                layout.frameY + (layout.frameHeight + canvas.TextWidth(height, kTextSize)) / 2,
                height, kTextSize, true);

    // The holes: X to the right (to the left mirrored), Y up.
    const double perMil = kMmPerMil * layout.scale;
    const double right = layout.frameX + layout.frameWidth;
    const double bottom = layout.frameY + layout.frameHeight;
    std::size_t drawn = 0;
    for (const CRow& row : m_rows) {
        const int symbol =
            canvas.DefineSymbol(DrillSymbol(row.symbol, SymbolSize(row, layout.scale)));
        for (const CHole* h : *row.set) {
            const double dx = (static_cast<double>(h->m_x) - m_pcb.m_minX) * perMil;
            const double dy = (static_cast<double>(h->m_y) - m_pcb.m_minY) * perMil;
            canvas.PlaceSymbol(symbol, m_options.mirror ? right - dx : layout.frameX + dx,
                               bottom - dy);
            if ((++drawn & (kProgressStep - 1)) == 0 && !canvas.Progress(drawn, m_holes)) return;
        }
    }
    if (!canvas.Progress(drawn, m_holes)) return;
    if (m_options.table) DrawTable(canvas, layout);
}

void CDrillDrawing::DrawTable(IPageCanvas& canvas, const CDrawingLayout& layout) const {
    const double scale = layout.tableScale;
    const double rowHeight = kRowHeight * scale, columnWidth = kTableWidth * scale;
    const double textSize = kTextSize * scale, baseline = rowHeight - 1.3 * scale;
    std::vector<int> symbols;
    for (const CRow& row : m_rows)
        symbols.push_back(canvas.DefineSymbol(DrillSymbol(row.symbol, kTableSymbol * scale)));
    const auto columnX = [&](int column) { return layout.tableX + column * (columnWidth + kGap); };
    // A cell's text right-aligned in column c of the table column at x, on the line at top.
    const auto cell = [&](double x, double top, int c, const std::string& text) {
        canvas.Text(x + (kColumnEdges[c] - 1) * scale - canvas.TextWidth(text, textSize),
                    top + baseline, text, textSize);
    };
    for (int column = 0; column < layout.tableColumns; ++column) {
        const double x = columnX(column), top = layout.tableY;
        cell(x, top, 1, "vrták");
        cell(x, top, 2, "mm");
        cell(x, top, 3, "mil");
        cell(x, top, 4, "děr");
        canvas.Line(x, top + rowHeight, x + columnWidth, top + rowHeight, kThinLine);
    }
    for (std::size_t i = 0; i <= m_rows.size(); ++i) {
        const int index = static_cast<int>(i);
        const double x = columnX(index / layout.rowsPerColumn);
        const double top = layout.tableY + (index % layout.rowsPerColumn + 1) * rowHeight;
        if (i == m_rows.size()) {
            canvas.Line(x, top, x + columnWidth, top, kThinLine);
            canvas.Text(x + scale, top + baseline, "celkem", textSize);
            cell(x, top, 4, Format("%zu", m_holes));
            continue;
        }
        const CRow& row = m_rows[i];
        canvas.PlaceSymbol(symbols[i], x + kColumnEdges[0] * scale / 2, top + rowHeight / 2);
        cell(x, top, 1, Format("T%d", row.set->m_tool));
        cell(x, top, 2, row.diameter < 0 ? "?" : Mm(row.diameter * kMmPerTenthMil));
        cell(x, top, 3, row.diameter < 0 ? "?" : Format("%.1f", row.diameter / 10.0));
        cell(x, top, 4, Format("%zu", row.set->GetCount()));
    }
}

namespace {

constexpr double kPdfMargin = 10;

CPageArea SheetFor(const IPageSource& source, double width, double height) {
    const double shorter = std::min(width, height), longer = std::max(width, height);
    const double w = source.PrefersLandscape(shorter, longer) ? longer : shorter;
    const double h = w == longer ? shorter : longer;
    return CPageArea{w, h, kPdfMargin, kPdfMargin, w - kPdfMargin, h - kPdfMargin};
}

}  // namespace

void CDrillDrawing::SheetUsed(double width, double height) {
    if (IHost* host = AfxGetHost()) {
        // In hundredths of a millimetre.
        host->Profile().WriteProfileInt(kSection, "sheetWidth",
                                        static_cast<int>(std::lround(width * 100)));
        host->Profile().WriteProfileInt(kSection, "sheetHeight",
                                        static_cast<int>(std::lround(height * 100)));
    }
}

CPageArea A4PageFor(const IPageSource& source) {
    return SheetFor(source, 210, 297);
}

CPageArea PdfPageFor(const IPageSource& source, CProfile& profile) {
    const double width = profile.GetProfileInt(kSection, "sheetWidth", 0) / 100.0;
    const double height = profile.GetProfileInt(kSection, "sheetHeight", 0) / 100.0;
    // A sheet too small for the margins and a drawing is not one that was printed on.
    if (width < 50 || height < 50 || width > 5000 || height > 5000) return A4PageFor(source);
    return SheetFor(source, width, height);
}

}  // namespace tebo
