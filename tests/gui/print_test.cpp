// The drill drawing on Qt's printing: the page painted onto a printer at true scale whatever
// its resolution (read back with pdftoppm from the printer's PDF output), the print commands
// enabled with a board, and the print preview showing the one page.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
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
    QImage image(200, 200, QImage::Format_RGB32);
    QPainter painter(&image);
    CQtPageCanvas canvas(painter);
    const auto window = [] {
        return qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
    };
    EXPECT_TRUE(canvas.Progress(1, 10));  // a quick drawing shows nothing
    EXPECT_EQ(nullptr, window());
    QTest::qWait(450);
    EXPECT_TRUE(canvas.Progress(5, 10));
    QProgressDialog* progress = window();
    ASSERT_NE(nullptr, progress);
    EXPECT_EQ(QStringLiteral("drawingProgress"), progress->objectName());
    EXPECT_EQ(500, progress->value());
    progress->cancel();
    EXPECT_FALSE(canvas.Progress(6, 10));
    EXPECT_TRUE(canvas.Stopped());
    painter.end();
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
