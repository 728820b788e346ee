// Opening, reading and saving through the document, as the operator does it.
#include <gtest/gtest.h>

#include <filesystem>

#include "document/file_modes.h"
#include "hosts/script/quote.h"
#include "io/line_excerpt.h"
#include "platform/message_box.h"
#include "support/program.h"

namespace tebo {
namespace {

using test::Program;

// Two sets: T1 with two holes and T2 with one. The coordinates mix plain and zero-padded digits on
// purpose: a save pads them all to five, so a file that still equals this text has not been
// rewritten.
const char* const kBoard = "T1\r\nX100Y200\r\nX300Y400\r\nT2\r\nX00050Y00060\r\n";

TEST(FileCommands, OpenReadsDataWithCoefficientAndKeepsDrillTable) {
    Program p;
    p.Write("a.dri", "T1C32\r\n");
    p.Write("a.drl", kBoard);
    ASSERT_TRUE(p.Start());
    p.OpenDrills("a.dri");
    ASSERT_EQ(p.Doc().m_pDrills->GetCount(), 1u);

    // The coefficient is typed with a decimal comma and must read as 2.5. It multiplies each
    // coordinate: X100Y200 becomes (250, 500), and the largest X, 300, becomes 750.
    p.OpenData("a.drl", "2,5");
    CTeboDoc& d = p.Doc();
    EXPECT_DOUBLE_EQ(d.m_coefficient, 2.5);
    ASSERT_EQ(d.m_pPcb->GetCount(), 2u);
    CHole* h = d.m_pPcb->GetHead()->GetHead();
    EXPECT_EQ(h->m_x, 250);
    EXPECT_EQ(h->m_y, 500);
    EXPECT_EQ(d.m_pPcb->m_maxX, 750);               // bounds computed after the read
    EXPECT_EQ(d.m_pDrills->GetCount(), 1u);         // reading data keeps the drill table
    // Sizes are held in tenths of a mil, so C32 is a diameter of 320 and a radius of 160. T2 has
    // no entry in the table, so its 250 comes from the size assumed for unknown tools.
    EXPECT_EQ(d.m_pPcb->GetHead()->m_radius, 160);  // and its diameters apply at once
    EXPECT_EQ(d.m_pPcb->GetTail()->m_radius, 250);
    EXPECT_EQ(d.m_dataPath, p.Path("a.drl"));
    EXPECT_EQ(p.Caption(), "a.drl - Revuvera");
    EXPECT_EQ(d.m_dataModified, 0);
    EXPECT_EQ(d.GetFileMode(), FileMode::FILE_MODE_NONE);
}

TEST(FileCommands, CancelledCoefficientDialogReadsWithOne) {
    Program p;
    p.Write("a.drl", kBoard);
    ASSERT_TRUE(p.Start());
    p.Host().QueueFileAnswer(p.Path("a.drl"));
    p.Host().QueueDialog(171, [](CHeadlessDialog& d) {
        // The 3 is typed before the dialog is cancelled to show that the typed text is dropped: X
        // stays 100 instead of becoming 300.
        d.Set(1149, "3");
        d.Click(2);
    });
    p.App().DoCommand(57601);
    EXPECT_DOUBLE_EQ(p.Doc().m_coefficient, 1.0);
    EXPECT_EQ(p.Doc().m_pPcb->GetHead()->GetHead()->m_x, 100);
}

TEST(FileCommands, CoefficientDialogRefusesWhatIsNotAPositiveNumber) {
    // Zero, a sign, a second point, an exponent, a blank on either side, no text and a lone point
    // are all refused. Each case runs in its own Program, so exactly one message is expected per
    // text.
    for (const char* bad : {"0", "-1", "1.2.3", "1e3", " 1", "", ".", "1 "}) {
        Program p;
        p.Write("a.drl", kBoard);
        ASSERT_TRUE(p.Start());
        p.Host().QueueFileAnswer(p.Path("a.drl"));
        std::vector<std::string> described;
        p.Host().QueueDialog(171, [&](CHeadlessDialog& d) {
            d.Set(1149, bad);
            d.Click(1);
            // Taken between the refusal and the correction, because the last line of the
            // description must show the focus back in the edit field with the whole refused text
            // selected.
            described = d.Describe();
            EXPECT_TRUE(d.IsOpen()) << bad;
            // The same dialog then accepts a valid number, and the read goes on with it, so a
            // refusal does not end the command.
            d.Set(1149, "2");
            d.Click(1);
        });
        p.App().DoCommand(57601);
        ASSERT_EQ(p.Messages().size(), 1u) << bad;
        EXPECT_EQ(p.Messages()[0], "message exclamation OK \"Chybný koeficient\" -> OK") << bad;
        EXPECT_EQ(described.back(), std::string("  focus 1149 selected \"") + bad + "\"") << bad;
        EXPECT_DOUBLE_EQ(p.Doc().m_coefficient, 2.0);
    }
}

TEST(FileCommands, FailedReadStoresNoPathAndKeepsFlagsAndDrills) {
    Program p;
    p.Write("good.drl", kBoard);
    // The third line is the bad one. X1Y1 before it is well formed, yet the board ends up empty,
    // so a failed read keeps no partial data.
    p.Write("bad.drl", "T1\r\nX1Y1\r\nTEST\r\nX2Y2\r\n");
    p.Write("t.dri", "T1C10\r\n");
    ASSERT_TRUE(p.Start());
    p.OpenDrills("t.dri");
    p.OpenData("good.drl");
    CTeboDoc& d = p.Doc();
    d.m_drillsModified = 1;  // the prompt on opening data only asks about data
    p.OpenData("bad.drl");
    EXPECT_EQ(d.m_pPcb->GetCount(), 0u);
    // The path of good.drl is dropped too. If it stayed, a later save could write the emptied
    // board over that file.
    EXPECT_EQ(d.m_dataPath, "");
    EXPECT_EQ(d.m_drillsModified, 1);
    EXPECT_EQ(d.m_pDrills->GetCount(), 1u);
    EXPECT_EQ(d.m_zoom, 100);
    // The framework still names the document after the file.
    EXPECT_EQ(p.Caption(), "bad.drl - Revuvera");
    ASSERT_EQ(p.Messages().size(), 1u);
    EXPECT_EQ(p.Messages()[0],
              "message exclamation OK \"Chybný formát dat na řádku 3 :\\n\\nTEST\" -> OK");
}

// A file of many chunks: a line longer than a chunk is read whole, and a rejected line far
// into it is reported with its number and its beginning as read, NUL bytes and all.
TEST(FileCommands, LargeFileReportsTheLineWhereItFailsAndReadsLongLinesWhole) {
    // The good file has 150001 lines before its long one: the T1 line and 150000 holes. The long
    // line adds one more hole, giving 150001 holes, while in the bad file the rejected line is
    // number 150002.
    Program p;
    std::string good = "T1\r\n";
    for (int i = 0; i < 150000; ++i) good += "X00100Y00200\r\n";
    // Built before the long good line is appended below, so both files share only the short lines.
    // The explicit length 2 keeps the NUL byte, which a plain literal would cut off.
    const std::string bad =
        good + std::string("Q\0", 2) + std::string(3 << 20, 'Z') + "X\r\nX2Y2\r\n";
    p.Write("bad.drl", bad);
    // Over three million leading zeros before the 7 must neither overflow the number nor split the
    // line; the hole reads as (7, 8).
    good += "X" + std::string(3 << 20, '0') + "7Y8\r\n";
    p.Write("good.drl", good);
    ASSERT_TRUE(p.Start());
    p.OpenData("good.drl");
    ASSERT_EQ(p.Doc().m_pPcb->GetCount(), 1u);
    EXPECT_EQ(p.Doc().m_pPcb->GetHead()->GetCount(), 150001u);
    EXPECT_EQ(p.Doc().m_pPcb->GetHead()->GetTail()->m_x, 7);
    EXPECT_EQ(p.Doc().m_pPcb->GetHead()->GetTail()->m_y, 8);
    EXPECT_TRUE(p.Messages().empty());
    // Opened after the good file, so the count of 0 shows that the earlier board has been replaced
    // by nothing, and the single message belongs to this read.
    p.OpenData("bad.drl");
    EXPECT_EQ(p.Doc().m_pPcb->GetCount(), 0u);
    ASSERT_EQ(p.Messages().size(), 1u);
    // The line was taken whole: only its X at the end, after a chunk's worth of Z, is wrong,
    // and the message quotes the line's beginning, its NUL byte as an escape.
    const std::string line = std::string("Q\0", 2) + std::string(3 << 20, 'Z') + "X";
    EXPECT_EQ(p.Messages()[0],
              "message exclamation OK " +
                  QuoteText("Chybný formát dat na řádku 150002 :\n\n" + QuotedLine(line)) +
                  " -> OK");
}

TEST(FileCommands, FileThatCannotBeOpenedLeavesTheDocumentAsItWas) {
    Program p;
    p.Write("a.drl", kBoard);
    ASSERT_TRUE(p.Start());
    p.OpenData("a.drl");
    // The two flags are separate: m_dataModified brings up the save question, while the document's
    // own flag is what IsModified reports below. Both are set, as after an edit.
    p.Doc().m_dataModified = 1;
    p.Doc().SetModifiedFlag(true);
    // Answering No gives up the changes only if the open succeeds. Here it fails, so the board,
    // the modified flag and the caption all have to survive.
    p.Host().QueueMessageAnswer(IDNO);  // do not save the data
    p.Host().QueueFileAnswer(p.Path("missing.drl"));
    p.App().DoCommand(57601);
    EXPECT_EQ(p.Doc().m_pPcb->GetCount(), 2u);
    EXPECT_TRUE(p.Doc().IsModified());
    EXPECT_EQ(p.Caption(), "a.drl - Revuvera");
    // The first message is the save question, the second the failure to open.
    ASSERT_EQ(p.Messages().size(), 2u);
    EXPECT_EQ(p.Messages()[1], "message exclamation OK \"Soubor " + p.Path("missing.drl") +
                                   " nelze otevřít.\" -> OK");
}

TEST(FileCommands, EmptyFileIsNotReadAtAll) {
    Program p;
    p.Write("empty.drl", "");
    ASSERT_TRUE(p.Start());
    p.Host().QueueFileAnswer(p.Path("empty.drl"));
    p.App().DoCommand(57601);  // no coefficient dialog is queued: none may be shown
    EXPECT_FALSE(p.Host().HadError());
    // The caption takes the name of the empty file but the data path stays empty, so the two must
    // not be assumed to agree.
    EXPECT_EQ(p.Doc().m_dataPath, "");
    EXPECT_EQ(p.Caption(), "empty.drl - Revuvera");
}

TEST(FileCommands, CommandLineFileIsReadWithoutCoefficientDialog) {
    Program p;
    p.Write("c.drl", "T3\r\nX7Y9\r\n");
    // The file is read during start-up, before Start returns. The relative name given here ends up
    // as a full path in m_dataPath.
    ASSERT_TRUE(p.Start("c.drl"));
    EXPECT_FALSE(p.Host().HadError());
    EXPECT_EQ(p.Doc().m_pPcb->GetCount(), 1u);
    EXPECT_EQ(p.Doc().m_dataPath, p.Path("c.drl"));
    EXPECT_EQ(p.Caption(), "c.drl - Revuvera");
}

TEST(FileCommands, CommandLineFileThatCannotBeOpenedFailsStartUp) {
    Program p;
    EXPECT_FALSE(p.Start("nothing-here.drl"));
}

TEST(FileCommands, DrillTableReadKeepsBoardAndUndoAndRecolours) {
    Program p;
    p.Write("a.drl", kBoard);
    p.Write("a.dri", "T2C0.8\r\n");
    ASSERT_TRUE(p.Start());
    p.OpenData("a.drl");
    CTeboDoc& d = p.Doc();
    // Filled by hand, since no edit has run. Without it the undo copy would be empty and its
    // survival could not be seen.
    d.m_pUndoPcb->CopyFrom(*d.m_pPcb);
    p.OpenDrills("a.dri");
    EXPECT_EQ(d.m_pPcb->GetCount(), 2u);
    EXPECT_EQ(d.m_pUndoPcb->GetCount(), 2u);
    // 0.8 mm is about 31.5 mil, held as 315 tenths; half of that in whole numbers is 157.
    EXPECT_EQ(d.m_pPcb->GetTail()->m_radius, 157);
    // T2 is in the table and gets the normal hole colour. T1 is not, and is shown in the selection
    // colour instead.
    EXPECT_EQ(d.m_pPcb->GetTail()->m_color, AppSettings().m_holeColor);
    EXPECT_EQ(d.m_pPcb->GetHead()->m_color, AppSettings().m_selColor);
    EXPECT_EQ(d.m_drillPath, p.Path("a.dri"));
    // The caption read before the command is written back.
    EXPECT_EQ(p.Caption(), "a.drl - Revuvera");
    // Reading drill data empties the undo copy.
    p.OpenData("a.drl");
    EXPECT_EQ(d.m_pUndoPcb->GetCount(), 0u);
}

TEST(FileCommands, AutomaticDrillTableLoadFollowsTheDataFile) {
    Program p;
    std::filesystem::create_directories(p.Path("sub"));
    // The data file has two points in its name, so the table looked for is a.dri and not a.b.dri,
    // in the folder of the data file.
    p.Write("sub/a.b.drl", kBoard);
    p.Write("sub/a.dri", "T1C20\r\n");
    ASSERT_TRUE(p.Start());
    AppSettings().m_autoDriLoad = 1;
    // Cancelled before anything was read: no drill table is looked for.
    p.Host().QueueFileAnswer("");
    p.App().DoCommand(57601);
    EXPECT_EQ(p.Host().Transcript().size(), 2u);  // the first caption and the dialog

    p.OpenData("sub/a.b.drl");
    EXPECT_EQ(p.Doc().m_pDrills->GetCount(), 1u);
    EXPECT_EQ(p.Doc().m_drillPath, p.Path("sub/a.dri"));
    // Loading the table must not leave its own name in the caption, because the name of the drill
    // table is worked out from the caption.
    EXPECT_EQ(p.Caption(), "a.b.drl - Revuvera");
    // The framework's path name is the drill table's now.
    EXPECT_EQ(p.Doc().GetPathName(), p.Path("sub/a.dri"));
}

TEST(FileCommands, MissingDrillTableIsReportedAndTheDataStays) {
    Program p;
    p.Write("a.drl", kBoard);
    ASSERT_TRUE(p.Start());
    AppSettings().m_autoDriLoad = 1;
    // The data is read first and the table afterwards, so failing to find a.dri costs one message
    // and leaves the board and caption alone.
    p.OpenData("a.drl");
    EXPECT_EQ(p.Doc().m_pPcb->GetCount(), 2u);
    ASSERT_EQ(p.Messages().size(), 1u);
    EXPECT_NE(p.Messages()[0].find("a.dri nelze otevřít."), std::string::npos);
    EXPECT_EQ(p.Caption(), "a.drl - Revuvera");
}

TEST(FileCommands, MakeDrillTableNameCutsAtTheFirstPointOrBlank) {
    Program p;
    ASSERT_TRUE(p.Start());
    struct Case {
        const char* caption;
        const char* name;
    } cases[] = {
        {"deska.drl - Revuvera", "deska.dri"},
        {"moje deska.drl - Revuvera", "moje.dri"},
        {"a.b.drl - Revuvera", "a.dri"},
        {"Untitled - Revuvera", ""},
        {" x - Revuvera", ""},
    };
    for (const Case& c : cases) {
        // The name comes from the window caption, not from a path. "moje deska.drl" is cut at the
        // blank and gives moje.dri. An untitled document gives an empty name, and so does a
        // caption starting with a blank, as nothing stands before the cut.
        p.App().GetMainWnd()->SetWindowText(c.caption);
        EXPECT_EQ(p.App().MakeDrillTableName(), c.name) << c.caption;
    }
}

TEST(FileCommands, SaveAsNamesTheDataPathAndSaveWritesThere) {
    Program p;
    p.Write("a.drl", kBoard);
    ASSERT_TRUE(p.Start());
    p.OpenData("a.drl");
    p.Doc().m_dataModified = 1;
    p.Host().QueueFileAnswer(p.Path("b.drl"));
    ASSERT_TRUE(p.App().DoCommand(57604));
    EXPECT_EQ(p.Read("b.drl"), "T1\r\nX00100Y00200\r\nX00300Y00400\r\nT2\r\nX00050Y00060\r\n");
    EXPECT_EQ(p.Doc().m_dataPath, p.Path("b.drl"));
    EXPECT_EQ(p.Doc().m_dataModified, 0);
    EXPECT_EQ(p.Caption(), "b.drl - Revuvera");

    // Changed directly on the board so that the second write differs from the first. The 16
    // characters compared below are the T1 line with its line end, 4, and the first hole, 12.
    p.Doc().m_pPcb->GetHead()->GetHead()->m_x = 7;
    p.App().DoCommand(57603);  // no file dialog: the file exists
    EXPECT_EQ(p.Read("b.drl").substr(0, 16), "T1\r\nX00007Y00200");
    // After Save As, a plain save goes to the new path; the file first opened keeps its original,
    // unpadded text.
    EXPECT_EQ(p.Read("a.drl"), kBoard);
    EXPECT_FALSE(p.Host().HadError());
}

TEST(FileCommands, SaveOfDeletedFileAsksForAName) {
    Program p;
    p.Write("a.drl", kBoard);
    ASSERT_TRUE(p.Start());
    p.OpenData("a.drl");
    // Save goes straight to the data path only while that file exists. Once it is gone the command
    // asks for a name, as Save As does, and the chosen name becomes the data path.
    std::filesystem::remove(p.Path("a.drl"));
    p.Host().QueueFileAnswer(p.Path("c.drl"));
    p.App().DoCommand(57603);
    EXPECT_TRUE(p.Exists("c.drl"));
    EXPECT_EQ(p.Doc().m_dataPath, p.Path("c.drl"));
}

TEST(FileCommands, SaveDrillsWritesWholeMilsAndKeepsCaption) {
    Program p;
    p.Write("a.drl", kBoard);
    // The file is written in whole mils, so a metric size loses precision: 0.8 mm, about 31.5 mil,
    // is saved as C32. The 31 is already whole and stays.
    p.Write("a.dri", "T1C0.8\r\nT7C31\r\n");
    ASSERT_TRUE(p.Start());
    p.OpenData("a.drl");
    p.OpenDrills("a.dri");
    p.Doc().m_drillsModified = 1;
    p.Host().QueueFileAnswer(p.Path("b.dri"));
    p.App().DoCommand(32773);
    EXPECT_EQ(p.Read("b.dri"), "T1C32\r\nT7C31\r\n");
    EXPECT_EQ(p.Doc().m_drillPath, p.Path("b.dri"));
    EXPECT_EQ(p.Doc().m_drillsModified, 0);
    EXPECT_EQ(p.Caption(), "a.drl - Revuvera");
    // No file answer is queued here, so a file dialog would count as an error. The path set by the
    // previous command is enough.
    p.App().DoCommand(32772);
    EXPECT_FALSE(p.Host().HadError());  // saved to b.dri without asking
}

TEST(FileCommands, SaveCommandsAreEnabledByTheirRules) {
    Program p;
    p.Write("empty-set.drl", "T5\r\n");
    ASSERT_TRUE(p.Start());
    // With no sets and no drills there is nothing to save, so the four save commands are off,
    // while the new and open commands stay available.
    for (int id : {57603, 57604, 32772, 32773}) EXPECT_FALSE(p.App().IsCommandEnabled(id)) << id;
    for (int id : {57600, 57601, 32771, 32774}) EXPECT_TRUE(p.App().IsCommandEnabled(id)) << id;
    p.OpenData("empty-set.drl");  // one set without holes still counts
    EXPECT_TRUE(p.App().IsCommandEnabled(57603));
    EXPECT_TRUE(p.App().IsCommandEnabled(57604));
    // Each pair follows its own content: reading a board does not enable saving the still empty
    // drill table.
    EXPECT_FALSE(p.App().IsCommandEnabled(32772));
}

TEST(FileCommands, FailedSaveLeavesTheOldFileAndTheFlags) {
    Program p;
    p.Write("a.drl", kBoard);
    ASSERT_TRUE(p.Start());
    p.OpenData("a.drl");
    p.Doc().m_dataModified = 1;
    p.Doc().SetModifiedFlag(true);
    // A folder of that name cannot be replaced by the file.
    std::filesystem::create_directories(p.Path("taken.drl/inside"));
    p.Host().QueueFileAnswer(p.Path("taken.drl"));
    // Called directly instead of through DoCommand to check its own result. Callers that save
    // before dropping data depend on false meaning that nothing was saved.
    EXPECT_FALSE(p.Doc().OnFileSaveAs());
    EXPECT_EQ(p.Doc().m_dataModified, 1);
    EXPECT_TRUE(p.Doc().IsModified());
    EXPECT_EQ(p.Doc().m_dataPath, p.Path("a.drl"));
    EXPECT_TRUE(std::filesystem::is_directory(p.Path("taken.drl/inside")));
    // A failed save must also leave no temporary file beside the target.
    EXPECT_FALSE(p.Exists("taken.drl.tebo-save"));
    EXPECT_EQ(p.Messages().back(),
              "message exclamation OK \"Soubor " + p.Path("taken.drl") + " nelze uložit.\" -> OK");
}

// Both parts are marked modified each time, so the file named in the first question tells which
// part the command would drop. Cancel at that question stops the command, hence exactly one
// message.
TEST(SavePrompt, AsksOnlyAboutWhatTheCommandWouldDrop) {
    struct Case {
        int command;
        const char* file;  // chosen in the command's file dialog
        bool asksData;     // the first question is about the data
    } cases[] = {{57601, "a.drl", true}, {32771, "a.dri", false}, {57600, "", true}};
    for (const Case& c : cases) {
        Program p;
        p.Write("a.drl", kBoard);
        p.Write("a.dri", "T1C10\r\n");
        ASSERT_TRUE(p.Start());
        p.OpenData("a.drl");
        p.Doc().m_dataModified = 1;
        p.Doc().m_drillsModified = 1;
        p.Host().ClearTranscript();
        // The new command has no file dialog, so an answer is queued only for the two that open a
        // file.
        if (*c.file) p.Host().QueueFileAnswer(p.Path(c.file));
        p.Host().QueueMessageAnswer(IDCANCEL);
        p.App().DoCommand(c.command);
        auto m = p.Messages();
        ASSERT_EQ(m.size(), 1u) << c.command;
        // No drill table was ever read here, so its path is empty and the question about it names
        // no file.
        std::string expected = "message question YesNoCancel \"Uložit změněný soubor " +
                               (c.asksData ? p.Path("a.drl") : std::string()) + " ?\" -> Cancel";
        EXPECT_EQ(m[0], expected) << c.command;
        EXPECT_EQ(p.Doc().m_pPcb->GetCount(), 2u) << c.command;  // Cancel stops the command
    }
}

TEST(SavePrompt, YesWithCancelledSaveDialogDropsNothing) {
    Program p;
    p.Write("a.drl", kBoard);
    ASSERT_TRUE(p.Start());
    p.OpenData("a.drl");
    p.Doc().m_dataModified = 1;
    p.Host().QueueMessageAnswer(IDYES);
    // Yes followed by a cancelled save dialog must act like Cancel. If the command went on, the
    // changes would be lost although the operator asked to keep them.
    p.Host().QueueFileAnswer("");  // the save dialog is cancelled
    p.App().DoCommand(57600);
    EXPECT_EQ(p.Doc().m_pPcb->GetCount(), 2u);
    EXPECT_EQ(p.Doc().m_dataModified, 1);
    EXPECT_EQ(p.Caption(), "a.drl - Revuvera");
    // Exiting is stopped the same way.
    p.Host().QueueMessageAnswer(IDYES);
    p.Host().QueueFileAnswer("");
    // Leaving the program asks the same question, and a save that did not happen keeps it running.
    EXPECT_FALSE(p.App().OnAppExit());
    EXPECT_FALSE(p.App().HasExited());
}

TEST(SavePrompt, YesSavesAndGoesOnKeepingTheDrillTableWhenOpeningData) {
    Program p;
    p.Write("a.drl", kBoard);
    p.Write("a.dri", "T1C10\r\n");
    ASSERT_TRUE(p.Start());
    p.OpenData("a.drl");
    p.OpenDrills("a.dri");
    p.Doc().m_dataModified = 1;
    // Makes the board in memory differ from a.drl: the saved copy must hold 1, and the board read
    // afterwards must hold 100 again.
    p.Doc().m_pPcb->GetHead()->GetHead()->m_x = 1;
    // File answers are used in the order they are queued. The Open dialog comes first, then the
    // save question, then its save dialog, and the coefficient dialog last, just before the read.
    // Swapping the two file answers would save over a.drl.
    p.Host().QueueFileAnswer(p.Path("a.drl"));  // the Open dialog
    p.Host().QueueMessageAnswer(IDYES);
    p.Host().QueueFileAnswer(p.Path("saved.drl"));  // the save dialog of the prompt
    p.Host().QueueDialog(171, [](CHeadlessDialog& d) { d.Click(1); });
    p.App().DoCommand(57601);
    EXPECT_EQ(p.Read("saved.drl").substr(0, 16), "T1\r\nX00001Y00200");
    EXPECT_EQ(p.Doc().m_pDrills->GetCount(), 1u);  // the read still keeps the drill table
    EXPECT_EQ(p.Doc().m_pPcb->GetHead()->GetHead()->m_x, 100);
    EXPECT_FALSE(p.Host().HadError());
}

TEST(NewDocument, ClearsBoardAndDrillTable) {
    Program p;
    p.Write("a.drl", kBoard);
    p.Write("a.dri", "T1C10\r\n");
    ASSERT_TRUE(p.Start());
    p.OpenData("a.drl");
    p.OpenDrills("a.dri");
    // Nothing is marked modified, so no question comes up and no answer is queued. Unlike opening
    // data, this also drops the drill table and its path.
    p.App().DoCommand(57600);
    EXPECT_EQ(p.Doc().m_pPcb->GetCount(), 0u);
    EXPECT_EQ(p.Doc().m_pDrills->GetCount(), 0u);
    EXPECT_EQ(p.Doc().m_drillPath, "");
    EXPECT_EQ(p.Doc().GetPathName(), "");
    EXPECT_EQ(p.Caption(), "Untitled - Revuvera");
}

}  // namespace
}  // namespace tebo
