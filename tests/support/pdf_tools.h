// Reading a PDF file back with the programs of poppler-utils: its text with pdftotext, its page
// rendered in grey with pdftoppm, and measures on that image.
#pragma once
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tebo::test {

// The standard output of a shell command.
inline std::string CommandOutput(const std::string& command) {
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
        ::pclose(pipe);
    }
    return out;
}

inline bool HavePoppler() {
    return std::system("pdftotext -v >/dev/null 2>&1 && pdftoppm -v >/dev/null 2>&1") == 0;
}
inline const char* kNoPoppler = "skipped: pdftotext and pdftoppm (poppler-utils) are missing";

// The text of the PDF file, laid out as on the page.
inline std::string PdfText(const std::string& pdf) {
    return CommandOutput("pdftotext -layout '" + pdf + "' -");
}

struct CGrayImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
    bool Dark(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height &&
               pixels[static_cast<std::size_t>(y) * width + x] < 128;
    }
};

// The page rendered at dpi pixels an inch, in grey, without smoothing.
inline CGrayImage RenderPdf(const std::string& pdf, int dpi) {
    const std::string base = pdf + ".render";
    std::system(("pdftoppm -r " + std::to_string(dpi) + " -gray -aa no -aaVector no -singlefile '" +
                 pdf + "' '" + base + "'")
                    .c_str());
    CGrayImage image;
    std::ifstream in(base + ".pgm", std::ios::binary);
    std::string magic;
    int max = 0;
    in >> magic >> image.width >> image.height >> max;
    in.get();
    if (magic != "P5" || image.width <= 0 || image.height <= 0) return CGrayImage{};
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    in.read(reinterpret_cast<char*>(image.pixels.data()),
            static_cast<std::streamsize>(image.pixels.size()));
    std::remove((base + ".pgm").c_str());
    return image;
}

// The centres of the frame's edges in pixels, looked for in the rows from fromRow on: the
// frame's edges are the columns and rows with the most dark pixels.
struct CFrameEdges {
    double left = 0, right = 0, top = 0, bottom = 0;
};
inline CFrameEdges FindFrame(const CGrayImage& image, int fromRow) {
    std::vector<int> columns(static_cast<std::size_t>(image.width)),
        rows(static_cast<std::size_t>(image.height));
    for (int y = fromRow; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.Dark(x, y)) {
                ++columns[static_cast<std::size_t>(x)];
                ++rows[static_cast<std::size_t>(y)];
            }
    // The frame's edges hold the most dark pixels of their columns and rows; each edge is a
    // band of a few lines, the first band and the last one the frame's two sides.
    const auto edges = [](const std::vector<int>& counts, double& first, double& last) {
        int most = 0;
        for (int c : counts) most = std::max(most, c);
        std::vector<int> strong;
        for (std::size_t i = 0; i < counts.size(); ++i)
            if (counts[i] >= most * 8 / 10) strong.push_back(static_cast<int>(i));
        if (strong.empty()) return;
        const auto band = [&](std::size_t from, int step) {
            double sum = 0;
            int n = 0;
            for (std::size_t k = from; k < strong.size(); k += static_cast<std::size_t>(step)) {
                if (std::abs(strong[k] - strong[from]) > 6) break;
                sum += strong[k];
                ++n;
            }
            return sum / n;
        };
        first = band(0, 1);
        last = band(strong.size() - 1, -1);
    };
    CFrameEdges frame;
    edges(columns, frame.left, frame.right);
    edges(rows, frame.top, frame.bottom);
    return frame;
}

// The middle of the bounding box of the dark pixels in a square around (cx, cy).
inline bool DarkCentre(const CGrayImage& image, int cx, int cy, int half, double& x, double& y) {
    int minX = INT32_MAX, minY = INT32_MAX, maxX = -1, maxY = -1;
    for (int py = cy - half; py <= cy + half; ++py)
        for (int px = cx - half; px <= cx + half; ++px)
            if (image.Dark(px, py)) {
                minX = std::min(minX, px);
                maxX = std::max(maxX, px);
                minY = std::min(minY, py);
                maxY = std::max(maxY, py);
            }
    if (maxX < 0) return false;
    x = (minX + maxX) / 2.0;
    y = (minY + maxY) / 2.0;
    return true;
}

}  // namespace tebo::test
