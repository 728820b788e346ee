// The Excellon export command: its dialog of the units, kept from one export to the next, the
// file name, its bytes in either units, the question before an existing file is replaced,
// and the messages on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "document/tebo_doc.h"
#include "model/drill_set.h"
#include "model/settings.h"
#include "operations/edit_test_util.h"
#include "platform/message_box.h"
#include "resources/resource_ids.h"
#include "support/program.h"

namespace tebo {
namespace {

using test::Message;
using test::Program;

class ExcellonExport : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(p.Start());
        p.Write("deska.drl", "T1\r\nX100Y200\r\nX3000Y4\r\nT2\r\nX0Y0\r\n");
        p.OpenData("deska.drl");
        p.Doc().m_pDrills->AddTail(new CDrill(1, 315));
        p.Doc().m_pDrills->AddTail(new CDrill(2, 394));
        p.Host().ClearTranscript();
    }
    // Runs the export, its dialog answered with OK after the units are chosen (millimetres
    // 0, inches 1; -1 chooses nothing).
    void Export(int units = -1) {
        p.Host().QueueDialog(IDD_EXCELLON_EXPORT, [units](CHeadlessDialog& d) {
            if (units >= 0) d.Radio(units == 0 ? IDC_EXC_METRIC : IDC_EXC_INCH);
            d.Click(IDOK_ID);
        });
        ASSERT_TRUE(p.App().DoCommand(ID_EXPORT_EXCELLON));
    }
    std::string Done() const {
        return Message("information", "OK",
                       "Export souboru Excellon hotov :\n\n" + p.Path("deska.xln"), "OK");
    }
    Program p;
};

const std::string kInch =
    "M48\r\nINCH,TZ\r\nT1C0.0315\r\nT2C0.0394\r\n%\r\nG90\r\nG05\r\nT1\r\nX0.100Y0.200\r\n"
    "X3.000Y0.004\r\nT2\r\nX0.000Y0.000\r\nM30\r\n";

const std::string kMetric =
    "M48\r\nMETRIC,TZ\r\nT1C0.80010\r\nT2C1.00076\r\n%\r\nG90\r\nG05\r\nT1\r\n"
    "X2.5400Y5.0800\r\nX76.2000Y0.1016\r\nT2\r\nX0.0000Y0.0000\r\nM30\r\n";

TEST_F(ExcellonExport, WritesOneFileNamedAfterTheDataInTheUnitsOfItsDialog) {
    // Inches before any choice, whatever units the cursor position is shown in.
    AppSettings().m_cUnits = 1;
    std::vector<std::string> shown;
    p.Host().QueueDialog(IDD_EXCELLON_EXPORT, [&](CHeadlessDialog& d) {
        shown = d.Describe();
        d.Click(IDOK_ID);
    });
    ASSERT_TRUE(p.App().DoCommand(ID_EXPORT_EXCELLON));
    EXPECT_NE(std::find(shown.begin(), shown.end(), "  control 1403 radio \"&palce\" checked"),
              shown.end());
    EXPECT_EQ(p.Messages(), std::vector<std::string>{Done()});
    EXPECT_EQ(p.Read("deska.xln"), kInch);

    // Millimetres chosen are kept in the profile, for the next export and the next start.
    p.Host().QueueMessageAnswer(IDYES);
    Export(0);
    EXPECT_EQ(p.Read("deska.xln"), kMetric);
    EXPECT_EQ(p.Host().MemoryProfile().m_values["Params/excellonUnits"], "0");
    AppSettings().m_cUnits = 0;
    p.Write("deska.xln", "");
    p.Host().QueueMessageAnswer(IDYES);
    Export();
    EXPECT_EQ(p.Read("deska.xln"), kMetric);
    // The board itself is not changed, nor marked modified.
    EXPECT_EQ(p.Doc().m_dataModified, 0);
}

TEST_F(ExcellonExport, CancelledDialogWritesNothingAndKeepsTheUnits) {
    Export(0);
    p.Host().ClearTranscript();
    std::filesystem::remove(p.Path("deska.xln"));
    p.Host().QueueDialog(IDD_EXCELLON_EXPORT, [](CHeadlessDialog& d) {
        d.Radio(IDC_EXC_INCH);
        d.Click(IDCANCEL_ID);
    });
    ASSERT_TRUE(p.App().DoCommand(ID_EXPORT_EXCELLON));
    EXPECT_EQ(p.Messages(), std::vector<std::string>{});
    EXPECT_FALSE(p.Exists("deska.xln"));
    EXPECT_EQ(p.Host().MemoryProfile().m_values["Params/excellonUnits"], "0");
}

TEST_F(ExcellonExport, ReplacesAnExistingFileOnlyOnYes) {
    p.Write("deska.xln", "old");
    p.Host().QueueMessageAnswer(IDNO);
    Export();
    const std::string question = Message(
        "question", "YesNo", "Soubor " + p.Path("deska.xln") + " \nuž existuje. Přepsat ?", "No");
    // Nothing written, nothing said to be done.
    EXPECT_EQ(p.Messages(), std::vector<std::string>{question});
    EXPECT_EQ(p.Read("deska.xln"), "old");
    p.Host().QueueMessageAnswer(IDYES);
    Export();
    EXPECT_EQ(p.Read("deska.xln"), kInch);
    EXPECT_EQ(p.Messages().back(), Done());
}

TEST_F(ExcellonExport, WarnsOfAToolWithoutASizeAndWritesTheAssumedOne) {
    p.Doc().m_pDrills->DeleteAll();
    p.Doc().m_pDrills->AddTail(new CDrill(2, 394));
    AppSettings().m_undefSize = 40;
    Export();
    EXPECT_EQ(p.Messages(),
              (std::vector<std::string>{
                  Message("exclamation", "OK", "Neznámý průměr vrtáku T1 !", "OK"), Done()}));
    EXPECT_EQ(p.Read("deska.xln"),
              "M48\r\nINCH,TZ\r\nT2C0.0394\r\nT1C0.0400\r\n%\r\nG90\r\nG05\r\nT1\r\n"
              "X0.100Y0.200\r\nX3.000Y0.004\r\nT2\r\nX0.000Y0.000\r\nM30\r\n");
}

TEST_F(ExcellonExport, IsEnabledOnlyWithHoleSets) {
    EXPECT_TRUE(p.App().IsCommandEnabled(ID_EXPORT_EXCELLON));
    p.Doc().m_pPcb->RemoveAllSets();
    EXPECT_FALSE(p.App().IsCommandEnabled(ID_EXPORT_EXCELLON));
}

}  // namespace
}  // namespace tebo
