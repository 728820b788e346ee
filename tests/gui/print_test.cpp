// The drill drawing on Qt's printing: the page painted onto a printer at true scale whatever
// its resolution (read back with pdftoppm from the printer's PDF output), the print commands
// enabled with a board, and the print preview showing the one page.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <new>
#include <string>

#include "app/tebo_app.h"
#include "gui_test_util.h"
#include "hosts/qt/qt_host.h"
#include "hosts/qt/qt_main_window.h"
#include "hosts/qt/qt_page_canvas.h"
#include "modal_actions.h"
#include "model/drill_set.h"
#include "model/pcb.h"
#include "resources/resource_ids.h"
#include "support/pdf_tools.h"
#include "view/drill_drawing.h"

namespace tebo {
namespace {

// 101.60 x 60.96 mm, a hole 25.4 mm from the left and the bottom edge.
void MakeBoard(CPcb& pcb, CDrillSet& drills) {
    auto* corners = new CHoleSet(1);
    for (auto [x, y] : {std::pair{0, 0}, {4000, 0}, {0, 2400}, {4000, 2400}})
        corners->AddTail(new CHole(x, y));
    pcb.AddTail(corners);
    auto* inner = new CHoleSet(2);
    inner->AddTail(new CHole(1000, 1000));
    pcb.AddTail(inner);
    pcb.UpdateBounds();
    drills.AddTail(new CDrill(1, 315));
    drills.AddTail(new CDrill(2, 394));
}

TEST(QtPrint, PrinterPageHoldsTheBoardAtTrueScaleWhateverItsResolution) {
    test::GuiApp();
    if (!test::HavePoppler()) GTEST_SKIP() << test::kNoPoppler;
    CPcb pcb;
    CDrillSet drills;
    MakeBoard(pcb, drills);
    CDrillDrawing drawing(pcb, drills, CDrawingOptions{true, false, false, false}, 50, "deska.drl",
                          "4. 1. 2027");
    QTemporaryDir dir;
    for (const int dpi : {300, 1200}) {
        SCOPED_TRACE(dpi);
        QPrinter printer(QPrinter::HighResolution);
        printer.setResolution(dpi);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString file = dir.filePath(QStringLiteral("qt%1.pdf").arg(dpi));
        printer.setOutputFileName(file);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(drawing.PrefersLandscape(210, 297) ? QPageLayout::Landscape
                                                                      : QPageLayout::Portrait);
        ASSERT_TRUE(drawing.Fits(PrinterPage(printer)));
        PaintPage(drawing, printer);
        const std::string path = QFile::encodeName(file).toStdString();
        EXPECT_NE(test::PdfText(path).find("deska.drl"), std::string::npos);

        constexpr double kPerMm = 10;
        const test::CGrayImage image = test::RenderPdf(path, 254);
        ASSERT_GT(image.width, 0);
        const test::CFrameEdges frame = test::FindFrame(image, 25 * kPerMm);
        EXPECT_NEAR((frame.right - frame.left) / kPerMm, 101.6, 0.2);
        EXPECT_NEAR((frame.bottom - frame.top) / kPerMm, 60.96, 0.2);
        const double expectedX = frame.left + 25.4 * kPerMm;
        const double expectedY = frame.bottom - 25.4 * kPerMm;
        double x = 0, y = 0;
        ASSERT_TRUE(test::DarkCentre(image, static_cast<int>(expectedX),
                                     static_cast<int>(expectedY), 25, x, y));
        EXPECT_NEAR((x - expectedX) / kPerMm, 0, 0.2);
        EXPECT_NEAR((y - expectedY) / kPerMm, 0, 0.2);
    }
}

TEST(QtPrint, LongDrawingShowsItsProgressAndStopsWhenTheOperatorSaysSo) {
    test::GuiApp();
    CDrawingProgress progress;
    const auto window = [] {
        return qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
    };
    EXPECT_TRUE(progress.Show(1, 10));  // a quick drawing shows nothing
    EXPECT_EQ(nullptr, window());
    QTest::qWait(450);
    EXPECT_TRUE(progress.Show(5, 10));
    QProgressDialog* shown = window();
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ(QStringLiteral("drawingProgress"), shown->objectName());
    EXPECT_EQ(500, shown->value());
    shown->cancel();
    EXPECT_FALSE(progress.Show(6, 10));

    // The canvas passes the drawing's reports on, and stays stopped once told.
    QImage image(200, 200, QImage::Format_RGB32);
    QPainter painter(&image);
    int heard = 0;
    CQtPageCanvas canvas(painter, [&heard](std::size_t, std::size_t) { return ++heard < 2; });
    EXPECT_TRUE(canvas.Progress(1, 10));
    EXPECT_FALSE(canvas.Progress(2, 10));
    EXPECT_FALSE(canvas.Progress(3, 10));
    EXPECT_TRUE(canvas.Stopped());
    EXPECT_EQ(2, heard);
    painter.end();
}

// A drawing on a printer of a hundred thousand holes: drawn and finished in its thread while
// this one goes on handling events, and stopped when the operator stops it.
TEST(QtPrint, PrinterJobIsDrawnBesideTheWindowAndCanBeStopped) {
    test::GuiApp();
    CPcb pcb;
    CDrillSet drills;
    auto* set = new CHoleSet(1);
    for (int i = 0; i < 100000; ++i) set->AddTail(new CHole(i % 400 * 20, i / 400 * 20));
    pcb.AddTail(set);
    pcb.UpdateBounds();
    CDrillDrawing drawing(pcb, drills, CDrawingOptions{}, 50, "deska.drl", "4. 1. 2027");
    QTemporaryDir dir;
    const auto print = [&](const QString& name, int quietMs) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(name));
        return PaintPage(drawing, printer, true, quietMs);
    };
    // Events keep being handled while the job runs.
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
    tick.start(10);
    EXPECT_TRUE(print(QStringLiteral("cely.pdf"), kDrawingQuietMs));
    EXPECT_GT(QFileInfo(dir.filePath(QStringLiteral("cely.pdf"))).size(), 100000);
    EXPECT_GT(ticks, 0);

    // The operator stops it as soon as the progress window shows (here at once).
    QTimer stopper;
    QObject::connect(&stopper, &QTimer::timeout, [] {
        if (auto* w = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget()))
            w->cancel();
    });
    stopper.start(5);
    EXPECT_FALSE(print(QStringLiteral("zastaveny.pdf"), 0));
}

// A drawing that runs out of memory in its thread: the printer job is abandoned and the
// failure reaches the command that printed, as it would in the window's thread.
TEST(QtPrint, FailureOfTheDrawingThreadReachesThePrintCommand) {
    test::GuiApp();
    struct CFailingSource : IPageSource {
        bool PrefersLandscape(double, double) const override { return false; }
        bool Fits(const CPageArea&) override { return true; }
        void Draw(IPageCanvas&, const CPageArea&) override { throw std::bad_alloc(); }
    } source;
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("chyba.pdf")));
    EXPECT_THROW(PaintPage(source, printer), std::bad_alloc);
}

class QtPrintWindow : public ::testing::Test {
  protected:
    QApplication& m_qt = test::GuiApp();
    QTemporaryDir m_dir;
    CQtHost m_host;
    CTeboApp m_app;
};

TEST_F(QtPrintWindow, PrintCommandsFollowTheHolesAndThePreviewShowsOnePage) {
    const QString path = m_dir.filePath(QStringLiteral("deska.drl"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("T1\r\nX01000Y01000\r\nX03000Y02000\r\n");
    file.close();
    m_app.SetCommandLineFile(QFile::encodeName(path).toStdString());
    ASSERT_TRUE(m_app.InitInstance());
    QApplication::processEvents();
    CQtMainWindow* w = m_host.MainWindow();
    ASSERT_NE(nullptr, w);
    w->UpdateCommandUI();
    for (const int id : {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_EXPORT_PDF})
        EXPECT_TRUE(w->CommandAction(id)->isEnabled()) << id;

    // The drawing's dialog first, then the preview with its one page.
    int pages = -1;
    bool previewShown = false;
    test::OnNextModal(
        [&](CQtDialog& dialog) {
            auto* poll = new QTimer(&m_qt);
            QObject::connect(poll, &QTimer::timeout, [&, poll] {
                auto* preview =
                    qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
                if (!preview) return;
                poll->stop();
                poll->deleteLater();
                previewShown = true;
                if (auto* widget = preview->findChild<QPrintPreviewWidget*>())
                    pages = widget->pageCount();
                preview->reject();
            });
            poll->start(20);
            dialog.EndDialog(IDOK);
        },
        IDOK);
    w->CommandAction(ID_FILE_PRINT_PREVIEW)->trigger();
    EXPECT_TRUE(previewShown);
    EXPECT_EQ(pages, 1);
}

}  // namespace
}  // namespace tebo
