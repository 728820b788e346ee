// The drill drawing as a PDF file, read back by pdftotext and rendered by pdftoppm: the title
// and the table of drills, the board's frame and holes at true scale and mirrored, symbols
// that stay apart in black and white, a board too large for 1:1, a save that fails, and the
// size of a million-hole drawing.
#include "view/drill_drawing.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "io/pdf_writer.h"
#include "model/drill_set.h"
#include "operations/edit_test_util.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "resources/resource_ids.h"
#include "support/pdf_tools.h"
#include "support/program.h"
#include "view/drill_symbols.h"
#include "view/print_commands.h"

namespace tebo {
namespace {

using test::Program;

// 254 dots over 25.4 mm make ten to the millimetre, so a tolerance of 0.2 mm below is two pixels.
constexpr double kPixelsPerMm = 10;  // pdftoppm at 254 dpi

// 101.60 x 60.96 mm: T1 at three corners, T2 (hidden unless asked) at the fourth and in the
// middle, T3 (unknown to the drill table) at 25.4 mm from the left and bottom edges.
class DrillDrawingTest : public ::testing::Test {
  protected:
    // A skip here also skips the test's body, so without the Poppler tools nothing is started or
    // written.
    void SetUp() override {
        if (!test::HavePoppler()) GTEST_SKIP() << test::kNoPoppler;
        ASSERT_TRUE(p.Start());
        // Coordinates are thousandths of an inch: X4000 is 4000 * 0.0254 = 101.60 mm and Y2400 is
        // 60.96 mm.
        p.Write("deska.drl",
                "T1\r\nX0Y0\r\nX4000Y0\r\nX0Y2400\r\nT2\r\nX4000Y2400\r\nX2000Y1200\r\n"
                "T3\r\nX1000Y1000\r\n");
        p.OpenData("deska.drl");
        // Diameters are ten-thousandths of an inch: 315 is 31.5 mil or 0.80 mm, 394 is 39.4 mil or
        // 1.00 mm. T3 gets no entry on purpose.
        p.Doc().m_pDrills->AddTail(new CDrill(1, 315));
        p.Doc().m_pDrills->AddTail(new CDrill(2, 394));
        // The set after the head is T2; hiding it leaves four of the six holes to be drawn by
        // default.
        p.Doc().m_pPcb->GetNext(p.Doc().m_pPcb->GetHead())->m_visible = 0;
        p.Host().ClearTranscript();
    }

    // The PDF export through its command, with the dialog's choices.
    void Export(int scale, bool table, bool mirror, bool hidden) {
        // Dialog and message answers are queued first because the command runs through all of them
        // before it returns.
        p.Host().QueueDialog(IDD_PRINT, [=](CHeadlessDialog& d) {
            d.Radio(scale);
            d.Check(IDC_PRINT_TABLE, table);
            d.Check(IDC_PRINT_MIRROR, mirror);
            d.Check(IDC_PRINT_HIDDEN, hidden);
            d.Click(IDOK_ID);
        });
        if (p.Exists("deska.pdf")) p.Host().QueueMessageAnswer(IDYES);  // replace the last one
        // Queued after the answer about replacing, in the order the messages appear: this one
        // closes the final report.
        p.Host().QueueMessageAnswer(IDOK);
        ASSERT_TRUE(p.App().DoCommand(ID_EXPORT_PDF));
    }

    Program p;
};

// Searches anywhere in the text. Patterns use " +" between columns because the number of spaces
// pdftotext puts there is not fixed.
bool Has(const std::string& text, const std::string& pattern) {
    return std::regex_search(text, std::regex(pattern));
}

TEST_F(DrillDrawingTest, TextHoldsTheTitleAndEveryLineOfTheDrillTable) {
    Export(IDC_PRINT_FIT, true, false, false);
    EXPECT_EQ(p.Messages().back(),
              test::Message("information", "OK",
                            "Vrtací mapa je uložena v souboru " + p.Path("deska.pdf") + ".", "OK"));
    std::string text = test::PdfText(p.Path("deska.pdf"));
    EXPECT_NE(text.find("deska.drl"), std::string::npos) << text;
    EXPECT_NE(text.find(TodayText()), std::string::npos) << text;
    // Three holes of T1 and one of T3; the two of hidden T2 are left out of the count, as T2 is of
    // the drills.
    EXPECT_NE(text.find("děr: 4"), std::string::npos) << text;
    EXPECT_NE(text.find("vrtáků: 2"), std::string::npos) << text;
    EXPECT_NE(text.find("deska 101.60 × 60.96 mm"), std::string::npos) << text;
    EXPECT_TRUE(Has(text, "vrták +mm +mil +děr")) << text;
    // The word boundary keeps a count of 3 from matching 30 or more.
    EXPECT_TRUE(Has(text, "T1 +0\\.80 +31\\.5 +3\\b")) << text;
    // A tool missing from the drill table keeps its line and its count, with question marks for
    // both sizes.
    EXPECT_TRUE(Has(text, "T3 +\\? +\\? +1\\b")) << text;
    EXPECT_TRUE(Has(text, "celkem +4\\b")) << text;
    EXPECT_FALSE(Has(text, "T2 ")) << text;  // hidden

    Export(IDC_PRINT_FIT, true, false, true);
    text = test::PdfText(p.Path("deska.pdf"));
    EXPECT_NE(text.find("děr: 6"), std::string::npos) << text;
    EXPECT_TRUE(Has(text, "T2 +1\\.00 +39\\.4 +2\\b")) << text;
    EXPECT_TRUE(Has(text, "celkem +6\\b")) << text;

    Export(IDC_PRINT_FIT, false, false, false);
    text = test::PdfText(p.Path("deska.pdf"));
    EXPECT_NE(text.find("deska.drl"), std::string::npos) << text;
    // The total line stands for the whole table: with it gone, only the title may remain.
    EXPECT_FALSE(Has(text, "celkem")) << text;
}

TEST_F(DrillDrawingTest, AtTrueScaleTheFrameIsTheBoardAndAHoleLiesWhereItIs) {
    for (const bool mirror : {false, true}) {
        SCOPED_TRACE(mirror ? "mirrored" : "as seen from the top");
        Export(IDC_PRINT_TRUE_SCALE, false, mirror, false);
        const test::CGrayImage image =
            test::RenderPdf(p.Path("deska.pdf"), static_cast<int>(kPixelsPerMm * 25.4));
        ASSERT_GT(image.width, 0);
        // The frame is found in the rendered image, so the checks below do not depend on where the
        // board was put on the page.
        const test::CFrameEdges frame = test::FindFrame(image, 20 * kPixelsPerMm);
        EXPECT_NEAR((frame.right - frame.left) / kPixelsPerMm, 101.6, 0.2);
        EXPECT_NEAR((frame.bottom - frame.top) / kPixelsPerMm, 60.96, 0.2);
        // T3's symbol, 25.4 mm from the bottom edge and from the left (right when mirrored).
        const double expectedX =
            mirror ? frame.right - 25.4 * kPixelsPerMm : frame.left + 25.4 * kPixelsPerMm;
        // The same for both runs, as mirroring swaps left and right only. Image rows grow
        // downwards, so a height above the bottom edge is subtracted.
        const double expectedY = frame.bottom - 25.4 * kPixelsPerMm;
        double x = 0, y = 0;
        ASSERT_TRUE(test::DarkCentre(image, static_cast<int>(expectedX),
                                     static_cast<int>(expectedY), 25, x, y));
        // Measured against the frame found above, within two pixels each way.
        EXPECT_NEAR((x - expectedX) / kPixelsPerMm, 0, 0.2);
        EXPECT_NEAR((y - expectedY) / kPixelsPerMm, 0, 0.2);
    }
}

TEST_F(DrillDrawingTest, BoardLargerThanThePageAtTrueScaleIsRefusedNamingBothSizes) {
    // 12000 * 0.0254 = 304.80 mm is wider than the 277 mm that can be printed on, while the height
    // of 2.54 mm would fit easily.
    p.Write("velka.drl", "T1\r\nX0Y0\r\nX12000Y100\r\n");
    p.OpenData("velka.drl");
    p.Host().ClearTranscript();
    p.Host().QueueDialog(IDD_PRINT, [](CHeadlessDialog& d) {
        d.Radio(IDC_PRINT_TRUE_SCALE);
        d.Click(IDOK_ID);
    });
    p.Host().QueueMessageAnswer(IDOK);
    // The command counts as run even though the drawing is refused; the refusal shows in the
    // message and in the absence of a file.
    ASSERT_TRUE(p.App().DoCommand(ID_EXPORT_PDF));
    EXPECT_EQ(p.Messages(),
              std::vector<std::string>{test::Message(
                  "exclamation", "OK",
                  "Deska 304.80 × 2.54 mm se v měřítku 1:1 nevejde na tisknutelnou plochu "
                  "stránky 277.00 × 190.00 mm.",
                  "OK")});
    EXPECT_FALSE(p.Exists("velka.pdf"));
}

TEST_F(DrillDrawingTest, PdfIsOnTheSheetLastPrintedOnAndOnA4Before) {
    // This export must come before SheetUsed below, since it shows the paper used when nothing has
    // been printed. A4 on its side is 297 mm, or 297 / 25.4 * 72 = 841.89 points, wide.
    Export(IDC_PRINT_FIT, true, false, false);
    EXPECT_NE(test::CommandOutput("pdfinfo '" + p.Path("deska.pdf") + "'")
                  .find("841.89 x 595.276 pts (A4)"),
              std::string::npos);
    // Printed on letter paper: the drawing remembers the sheet, and the PDF follows it.
    CDrillDrawing(*p.Doc().m_pPcb, *p.Doc().m_pDrills, CDrawingOptions{}, 50, "deska.drl", "")
        .SheetUsed(215.9, 279.4);
    // The object told of the sheet was a temporary and is gone by now, so the size is remembered
    // outside it. 215.9 by 279.4 mm is 612 by 792 points, and the PDF has it lying on its side.
    Export(IDC_PRINT_FIT, true, false, false);
    EXPECT_NE(
        test::CommandOutput("pdfinfo '" + p.Path("deska.pdf") + "'").find("792 x 612 pts (letter)"),
        std::string::npos)
        << test::CommandOutput("pdfinfo '" + p.Path("deska.pdf") + "'");
}

TEST_F(DrillDrawingTest, FailedSaveKeepsTheOldFileAndSaysSo) {
    // Not a PDF at all, so that any write to the file would show in the comparison at the end.
    p.Write("deska.pdf", "old");
    ::chmod(p.Path("deska.pdf").c_str(), 0444);  // nobody may write it, root neither
    p.Host().QueueDialog(IDD_PRINT, [](CHeadlessDialog& d) { d.Click(IDOK_ID); });
    // Yes to replacing the file, then OK to the failure that follows from it.
    p.Host().QueueMessageAnswer(IDYES);
    p.Host().QueueMessageAnswer(IDOK);
    ASSERT_TRUE(p.App().DoCommand(ID_EXPORT_PDF));
    const std::string name = p.Path("deska.pdf");
    // The whole list is compared, so a report of success beside the failure would also be caught.
    EXPECT_EQ(
        p.Messages(),
        (std::vector<std::string>{
            test::Message("question", "YesNo", "Soubor " + name + " \nuž existuje. Přepsat ?",
                          "Yes"),
            test::Message("exclamation", "OK",
                          "Soubor " + name + " nelze zapsat.\nDosavadní soubor zůstal beze změny.",
                          "OK")}));
    EXPECT_EQ(p.Read("deska.pdf"), "old");
}

// Twenty sets, one tested hole each in a row across the middle of the board, 2 mm drills at
// 1:1: each symbol, cut out of the rendered page, differs from every other one.
TEST(DrillSymbols, TwentySetsStayApartInBlackAndWhite) {
    // Rendering needs Poppler; the test after this one compares the shapes without it.
    if (!test::HavePoppler()) GTEST_SKIP() << test::kNoPoppler;
    Program p;
    ASSERT_TRUE(p.Start());
    CPcb pcb;
    CDrillSet drills;
    std::vector<test::BoardSet> sets;
    // Holes are 400 * 0.0254 = 10.16 mm apart, and 787 is 78.7 mil, so each symbol of 2 mm stands
    // well clear of its neighbours.
    for (int i = 0; i < 20; ++i) {
        sets.push_back({i + 1, {{400 + i * 400, 2500}}});
        drills.AddTail(new CDrill(i + 1, 787));
    }
    // Two corner holes of the first set stretch the board to 9000 by 5000, or 228.6 by 127 mm,
    // which gives the frame known edges to measure from.
    sets[0].holes.push_back({0, 0});
    sets[0].holes.push_back({9000, 5000});
    test::AddBoard(pcb, sets);
    const CDrawingOptions options{true, false, false, false};
    ASSERT_TRUE(ExportPdf(pcb, drills, p.Path("sady.drl"), options, 50, "4. 1. 2027"));
    // Built from the same board, drills, options and texts as the export, so its layout tells
    // where the symbols lie in the exported page.
    const CDrillDrawing drawing(pcb, drills, options, 50, "sady.drl", "4. 1. 2027");
    const CDrawingLayout layout = drawing.Layout(A4PageFor(drawing));
    ASSERT_TRUE(layout.fits);

    constexpr double kPerMm = 20;  // 508 dpi: a symbol is 40 pixels across
    const test::CGrayImage image = test::RenderPdf(p.Path("sady.pdf"), 508);
    ASSERT_GT(image.width, 0);
    // A cut is 61 by 61 pixels around the centre: room for a symbol of 40, and far from the next
    // one 203.2 pixels away.
    constexpr int kHalf = 30;
    std::vector<std::vector<bool>> cut;
    for (int i = 0; i < 20; ++i) {
        // The first hole lies 400 * 0.0254 = 10.16 mm right of the frame's left edge.
        const int cx = static_cast<int>((layout.frameX + (400 + i * 400) * 0.0254) * kPerMm);
        // Board heights grow upwards and the page's downwards: 2500 is 63.5 mm above the frame's
        // bottom edge, which is at frameY + frameHeight.
        const int cy =
            static_cast<int>((layout.frameY + layout.frameHeight - 2500 * 0.0254) * kPerMm);
        std::vector<bool> pixels;
        int dark = 0;
        for (int y = cy - kHalf; y <= cy + kHalf; ++y)
            for (int x = cx - kHalf; x <= cx + kHalf; ++x) {
                pixels.push_back(image.Dark(x, y));
                dark += image.Dark(x, y);
            }
        // Checked separately, because a single missing symbol would still differ from all the
        // drawn ones.
        EXPECT_GT(dark, 20) << "symbol " << i << " is not drawn";
        cut.push_back(std::move(pixels));
    }
    for (int a = 0; a < 20; ++a)
        for (int b = a + 1; b < 20; ++b) {
            int differing = 0;
            for (std::size_t k = 0; k < cut[a].size(); ++k) differing += cut[a][k] != cut[b][k];
            // Centres are cut to whole pixels, so edges may differ a little anyway; more than 40
            // of the 3721 pixels must differ.
            EXPECT_GT(differing, 40) << "symbols " << a << " and " << b << " look alike";
        }
}

TEST(DrillSymbols, EachOfTheFirstSymbolsIsMadeOfDifferentShapes) {
    // Beyond the rendering above: no two of the whole series are built alike.
    const auto describe = [](const CPageSymbol& s) {
        // Kind, radius and points of each shape in order, with separators so that neighbouring
        // numbers cannot run together into the same text.
        std::string out;
        for (const CPageShape& shape : s.shapes) {
            out += std::to_string(static_cast<int>(shape.kind)) + ":" +
                   std::to_string(shape.radius) + ":";
            for (const CPagePoint& pt : shape.points)
                out += std::to_string(pt.x) + "," + std::to_string(pt.y) + ";";
            out += "|";
        }
        return out;
    };
    std::vector<std::string> seen;
    for (int i = 0; i < kDrillSymbolCount; ++i) {
        // The size is the same for the whole series, so two descriptions cannot differ by scale
        // alone.
        const std::string d = describe(DrillSymbol(i, 2));
        EXPECT_FALSE(d.empty());
        for (std::size_t k = 0; k < seen.size(); ++k)
            EXPECT_NE(d, seen[k]) << "symbols " << k << " and " << i;
        seen.push_back(d);
    }
}

TEST(DrillDrawingSize, MillionHolesShareTheirSymbolsAndStayUnderFiftyMegabytes) {
    CPcb pcb;
    CDrillSet drills;
    std::vector<test::BoardSet> sets(10);
    for (int s = 0; s < 10; ++s) {
        sets[s].tool = s + 1;
        drills.AddTail(new CDrill(s + 1, 300 + 20 * s));
        // Positions spread over 8000 by 6000 and repeat after 24000 holes, the first count
        // divisible by both; what matters here is the number of holes.
        for (int i = 0; i < 100000; ++i)
            sets[s].holes.push_back({(i * 37) % 8000, (i * 91 + s) % 6000});
    }
    test::AddBoard(pcb, sets);
    CDrillDrawing drawing(pcb, drills, CDrawingOptions{}, 50, "milion.drl", "4. 1. 2027");
    const CPageArea page = A4PageFor(drawing);
    // The writer and Draw get the same page, so that the drawing is laid out for the sheet it is
    // written on.
    CPdfWriter writer(page.width, page.height);
    drawing.Draw(writer, page);
    const std::string pdf = writer.Finish();
    // This leaves 50 bytes a hole on average, which is why a symbol's shapes cannot be written out
    // again for every hole.
    EXPECT_LT(pdf.size(), 50u * 1000 * 1000);
    // Each set's symbol is defined once: ten in the board and ten in the table.
    std::size_t forms = 0;
    // Counts the definitions in the raw bytes of the file, going on one byte past each match.
    for (std::size_t at = pdf.find("/Subtype /Form"); at != std::string::npos;
         at = pdf.find("/Subtype /Form", at + 1))
        ++forms;
    EXPECT_EQ(forms, 20u);
}

TEST(PdfText, CzechLettersAreEncodedAndTheRestBecomesAQuestionMark) {
    EXPECT_EQ(PdfEncodeText("děr"), "d\x85r");
    // Letters found in Latin-1 keep their code, such as í at ED; the others get codes of their
    // own, such as ř at 89. The literal is split where a letter like b or d follows, as it would
    // be read as part of the hex escape.
    EXPECT_EQ(PdfEncodeText("Příliš žluťoučký kůň úpěl ďábelské ódy ×"),
              "P\x89\xEDli\x8B \x91lu\x8Dou\x81k\xFD k\x8F\x87 \xFAp\x85l \x83\xE1"
              "belsk\xE9 \xF3"
              "dy \xD7");
    // One question mark for each character, not for each of its three UTF-8 bytes; the space
    // stays.
    EXPECT_EQ(PdfEncodeText("€ ∑"), "? ?");
    // The widths of H and i in Helvetica, as fractions of the type size.
    EXPECT_DOUBLE_EQ(HelveticaWidth("Hi"), 0.722 + 0.222);
}

}  // namespace
}  // namespace tebo

namespace tebo {
namespace {

// Counts what is drawn, and stops the drawing at its first report of progress when asked to.
class CCountingCanvas : public IPageCanvas {
  public:
    explicit CCountingCanvas(bool stop) : m_stop(stop) {}
    void Line(double, double, double, double, double) override {}
    void Frame(double, double, double, double, double) override {}
    // A made-up measure that needs no font: half the type size for each byte, so ten bytes at size
    // 4 are 20 wide.
    double TextWidth(std::string_view text, double size) override {
        return static_cast<double>(text.size()) * size / 2;
    }
    void Text(double, double, std::string_view, double, bool) override { ++texts; }
    // Hands out 0, 1, 2 and so on as symbol numbers, while the member ends up as the count.
    int DefineSymbol(const CPageSymbol&) override { return symbols++; }
    void PlaceSymbol(int, double, double) override { ++placed; }
    // Every report is kept, also the one answered with false, so a stopped drawing shows exactly
    // one.
    bool Progress(std::size_t done, std::size_t total) override {
        reports.emplace_back(done, total);
        return !m_stop;
    }
    int symbols = 0, texts = 0;
    std::size_t placed = 0;
    std::vector<std::pair<std::size_t, std::size_t>> reports;

  private:
    bool m_stop;
};

TEST(DrillDrawingProgress, ReportsWhileItPlacesTheHolesAndStopsWhenTold) {
    CPcb pcb;
    CDrillSet drills;
    std::vector<test::BoardSet> sets(2);
    for (int s = 0; s < 2; ++s) {
        sets[s].tool = s + 1;
        // Each set fills 25 rows of 1000; the second starts at row 40, so no two holes share a
        // place.
        for (int i = 0; i < 25000; ++i) sets[s].holes.push_back({i % 1000, i / 1000 + 40 * s});
    }
    test::AddBoard(pcb, sets);
    CDrillDrawing drawing(pcb, drills, CDrawingOptions{}, 50, "deska.drl", "4. 1. 2027");
    const CPageArea page = A4PageFor(drawing);

    CCountingCanvas whole(false);
    drawing.Draw(whole, page);
    // Neither tool has a drill, yet both sets get a line in the table.
    EXPECT_EQ(whole.placed, 50000u + 2);  // the holes, and a symbol a line of the table
    ASSERT_FALSE(whole.reports.empty());
    // Progress counts the holes alone: the two symbols of the table are not in the total.
    EXPECT_EQ(whole.reports.back(), (std::pair<std::size_t, std::size_t>{50000, 50000}));
    EXPECT_GE(whole.reports.size(), 3u);

    CCountingCanvas stopped(true);
    drawing.Draw(stopped, page);
    // No second report may come after the refusal, and the holes still to be placed are dropped.
    EXPECT_EQ(stopped.reports.size(), 1u);
    EXPECT_LT(stopped.placed, 50000u);
}

TEST(DrillDrawingTable, LongTableIsSetSmallerAndKeepsEveryLine) {
    if (!test::HavePoppler()) GTEST_SKIP() << test::kNoPoppler;
    Program p;
    ASSERT_TRUE(p.Start());
    const auto board = [](int tools, CPcb& pcb, CDrillSet& drills) {
        std::vector<test::BoardSet> sets;
        for (int t = 1; t <= tools; ++t) {
            // Two holes for each tool, so every line of the table ends in 2 and a hundred tools
            // give a total of 200.
            sets.push_back({t, {{t * 50, t * 30}, {t * 50 + 10, 0}}});
            drills.AddTail(new CDrill(t, 100 + 10 * t));
        }
        test::AddBoard(pcb, sets);
    };
    CPcb few, many;
    CDrillSet fewDrills, manyDrills;
    board(3, few, fewDrills);
    board(100, many, manyDrills);
    const CDrawingOptions options;
    const CDrillDrawing small(few, fewDrills, options, 50, "a.drl", "4. 1. 2027");
    // Three lines fit at full size; the hundred below have to shrink.
    EXPECT_EQ(small.Layout(A4PageFor(small)).tableScale, 1);
    const CDrillDrawing large(many, manyDrills, options, 50, "b.drl", "4. 1. 2027");
    EXPECT_LT(large.Layout(A4PageFor(large)).tableScale, 1);

    ASSERT_TRUE(ExportPdf(many, manyDrills, p.Path("b.drl"), options, 50, "4. 1. 2027"));
    const std::string text = test::PdfText(p.Path("b.pdf"));
    for (int t = 1; t <= 100; ++t) {
        // The first drill is 110 ten-thousandths of an inch: 0.28 mm and 11.0 mil; the last is
        // 1100, or 2.79 mm and 110.0 mil.
        const double mm = (100 + 10 * t) * 0.00254;
        // The space required after the tool number keeps T1 from being found in the line of T10 or
        // T100.
        EXPECT_TRUE(Has(text, Format("T%d +%.2f +%.1f +2\\b", t, mm, (100 + 10 * t) / 10.0)))
            << "T" << t << "\n"
            << text;
    }
    EXPECT_TRUE(Has(text, "celkem +200\\b"));
}

}  // namespace
}  // namespace tebo
