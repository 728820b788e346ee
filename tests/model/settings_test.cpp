// The settings: defaults, stored forms, and what start-up and exit do with them.
#include "model/settings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/profile.h"
#include "support/program.h"

namespace tebo {
namespace {

// A value already in the object must give way to the default when its key is missing. The 9 put
// into m_vicinity can only become the expected 3 if LoadSettings writes the field, so one that
// skipped missing keys would fail here.
TEST(Settings, EmptyStoreGivesTheDefaults) {
    CMemoryProfile empty;
    CSettings s;
    s.m_vicinity = 9;
    s.LoadSettings(empty);
    EXPECT_EQ(s.m_backColor, RGB(192, 192, 192));
    EXPECT_EQ(s.m_holeColor, RGB(0, 0, 255));
    EXPECT_EQ(s.m_selColor, RGB(255, 255, 0));
    EXPECT_EQ(s.m_cUnits, 0);
    EXPECT_EQ(s.m_vicinity, 3);
    EXPECT_EQ(s.m_undefSize, 50);
    EXPECT_EQ(s.m_unifRound, 0);
    EXPECT_EQ(s.m_autoDriLoad, 0);
}

// Each part is limited to 0 to 255 by itself, so "300,-5,128" gives 255, 0 and 128, and a part
// left out counts as 0, as blue does in "1,2".
TEST(Settings, ColoursAreStoredAsTextAndLimited) {
    struct Case {
        const char* text;
        COLORREF color;
    } cases[] = {
        {"192,192,192", RGB(192, 192, 192)},
        {"300,-5,128", RGB(255, 0, 128)},
        {"255,255,255", RGB(255, 255, 255)},
        {"1,2", RGB(1, 2, 0)},
        {"", RGB(0, 0, 0)},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseColor(c.text), c.color) << c.text;
    EXPECT_EQ(FormatColor(RGB(10, 20, 30)), "10,20,30");
}

// The added run goes into the store only: the object keeps 41 while "42" is written, so saving the
// same object twice does not count two runs. A later load picks up the 42.
TEST(Settings, SaveWritesAllTwelveWithRunCountOneHigher) {
    CMemoryProfile store;
    CSettings s;
    s.m_runCount = 41;
    s.m_selColor = RGB(1, 2, 3);
    s.SaveSettings(store);
    EXPECT_EQ(store.m_values.size(), 12u);
    EXPECT_EQ(store.m_values["Params/runCount"], "42");
    EXPECT_EQ(store.m_values["Params/selColor"], "1,2,3");
    EXPECT_EQ(store.m_values["Params/unifround"], "0");
    EXPECT_EQ(s.m_runCount, 41);
    CSettings back;
    back.LoadSettings(store);
    EXPECT_EQ(back.m_selColor, RGB(1, 2, 3));
    EXPECT_EQ(back.m_runCount, 42);
}

// The list of names that tebo-script checks its settings against is the list the program
// stores and reads: each name written, and each read back into its own setting.
TEST(Settings, TheNamedSettingsAreTheOnesStoredAndRead) {
    CMemoryProfile defaults;
    CSettings().SaveSettings(defaults);
    std::set<std::string> written;
    // Keys have the form section/name, and kSettingNames holds bare names, so the section is cut
    // off before the two sets are compared.
    for (const auto& [key, value] : defaults.m_values)
        written.insert(key.substr(key.find('/') + 1));
    EXPECT_EQ(written, std::set<std::string>(kSettingNames.begin(), kSettingNames.end()));
    for (const char* name : kSettingNames) {
        const std::string key = std::string("Params/") + name;
        CMemoryProfile one;
        // A default with a comma is taken for a colour and gets a colour text, the others get a
        // number. With this single key in the store, a setting loaded under another name keeps its
        // default and fails below. The check asks for a difference, not for the 7 itself, because
        // runCount is saved one higher, as 8.
        one.m_values[key] = defaults.m_values[key].find(',') != std::string::npos ? "1,2,3" : "7";
        CSettings loaded;
        loaded.LoadSettings(one);
        CMemoryProfile again;
        loaded.SaveSettings(again);
        EXPECT_NE(again.m_values[key], defaults.m_values[key]) << name << " is not read";
    }
}

TEST(StartUpAndExit, EachNormalExitCountsOneMoreRun) {
    for (int run = 1; run <= 2; ++run) {
        test::Program p;
        // The second round starts from the count the first one left, put in by hand before Start,
        // which loads it.
        if (run == 2) p.Host().MemoryProfile().m_values["Params/runCount"] = "1";
        ASSERT_TRUE(p.Start());
        EXPECT_EQ(p.Caption(), "Untitled - Revuvera");
        EXPECT_EQ(AppSettings().m_runCount, run - 1);
        ASSERT_TRUE(p.App().OnAppExit());
        p.App().ExitInstance();
        EXPECT_EQ(p.Host().MemoryProfile().m_values["Params/runCount"], std::to_string(run));
        EXPECT_EQ(p.Host().MemoryProfile().m_values["Params/backColor"], "192,192,192");
    }
}

// The newest file stands first. After a to e the list is e, d, c, b, with a pushed out; opening b
// again makes it b, e, d, c.
TEST(StartUpAndExit, RecentFilesKeepTheLastFour) {
    test::Program p;
    for (const char* n : {"a", "b", "c", "d", "e"}) p.Write(std::string(n) + ".drl", "T1\r\n");
    ASSERT_TRUE(p.Start());
    for (const char* n : {"a", "b", "c", "d", "e", "b"}) p.OpenData(std::string(n) + ".drl");
    p.App().ExitInstance();
    auto& v = p.Host().MemoryProfile().m_values;
    EXPECT_EQ(v["Recent File List/File1"], p.Path("b.drl"));
    EXPECT_EQ(v["Recent File List/File2"], p.Path("e.drl"));
    EXPECT_EQ(v["Recent File List/File4"], p.Path("c.drl"));
}

TEST(StartUpAndExit, AboutBoxShowsItsTextsAndCloses) {
    test::Program p;
    ASSERT_TRUE(p.Start());
    std::vector<std::string> controls;
    // The handler has to be queued before the command, since it is what closes the box. It reads
    // the controls first and then clicks.
    p.Host().QueueDialog(100, [&](CHeadlessDialog& d) {
        controls = d.Describe();
        d.Click(1);
    });
    p.App().DoCommand(57664);
    EXPECT_FALSE(p.Host().HadError());
    std::string all;
    for (const std::string& c : controls) all += c + "\n";
    EXPECT_NE(all.find("\"TEBO- verze 1.5\""), std::string::npos);
    EXPECT_NE(all.find("\"Úpravy dat pro CNC vrtačku\""), std::string::npos);
    EXPECT_EQ(p.Host().Transcript().back(), "end dialog 100 OK");
}

}  // namespace
}  // namespace tebo
