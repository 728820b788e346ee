// The drill drawing of a board of 1e5 and 1e6 holes over a hundred tools: composed and written
// as a PDF file by the program's own writer (its size as the counter "bytes"), and painted onto
// Qt's printer into a PDF file, as the print command paints a real printer's page.
// Argument: holes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <map>
#include <memory>

#include "hosts/qt/qt_page_canvas.h"
#include "io/pdf_writer.h"
#include "model/drill_set.h"
#include "model/pcb.h"
#include "view/drill_drawing.h"

namespace {

using namespace tebo;

struct CBoard {
    CPcb pcb;
    CDrillSet drills;
};

// Holes spread over a 250 x 180 mm board, a hundred tools from 0.3 mm up.
CBoard& BoardOf(int holes) {
    static std::map<int, std::unique_ptr<CBoard>> boards;
    auto& board = boards[holes];
    if (board) return *board;
    board = std::make_unique<CBoard>();
    constexpr int kTools = 100;
    unsigned seed = 12345;
    const auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    for (int t = 0; t < kTools; ++t) {
        auto* set = new CHoleSet(t + 1);
        for (int i = 0; i < holes / kTools; ++i)
            set->AddTail(
                new CHole(static_cast<int>(next() % 9800), static_cast<int>(next() % 7000)));
        board->pcb.AddTail(set);
        board->drills.AddTail(new CDrill(t + 1, 118 + 20 * t));
    }
    board->pcb.UpdateBounds();
    return *board;
}

void BM_PdfDrawing(benchmark::State& state) {
    CBoard& board = BoardOf(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        CDrillDrawing drawing(board.pcb, board.drills, CDrawingOptions{}, 50, "deska.drl",
                              "4. 1. 2027");
        const CPageArea page = A4PageFor(drawing);
        CPdfWriter writer(page.width, page.height);
        drawing.Draw(writer, page);
        const std::string pdf = writer.Finish();
        bytes = pdf.size();
        benchmark::DoNotOptimize(pdf.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_QtPrinterPage(benchmark::State& state) {
    CBoard& board = BoardOf(static_cast<int>(state.range(0)));
    QTemporaryDir dir;
    for (auto _ : state) {
        CDrillDrawing drawing(board.pcb, board.drills, CDrawingOptions{}, 50, "deska.drl",
                              "4. 1. 2027");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("tisk.pdf")));
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Landscape);
        PaintPage(drawing, printer);
    }
}

BENCHMARK(BM_PdfDrawing)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtPrinterPage)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
