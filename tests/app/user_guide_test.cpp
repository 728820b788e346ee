// "&Návod": the guide found where the installed program or the build keeps it, shown in the
// desktop's viewer, and a clear message where it is missing.
#include "app/user_guide.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "resources/menu.h"
#include "resources/resource_ids.h"
#include "support/program.h"

namespace tebo {
namespace {

namespace fs = std::filesystem;

class UserGuide : public ::testing::Test {
  protected:
    void SetUp() override {
        m_root = fs::temp_directory_path() / ("tebo-guide-" + std::to_string(::getpid()));
        fs::remove_all(m_root);
        fs::create_directories(m_root / "bin");
    }
    void TearDown() override { fs::remove_all(m_root); }
    void Put(const fs::path& relative) {
        fs::create_directories((m_root / relative).parent_path());
        std::ofstream(m_root / relative) << "<html></html>";
    }
    std::string Bin() const { return (m_root / "bin").string(); }

    fs::path m_root;
};

TEST_F(UserGuide, IsFoundWhereTheProgramIsInstalledOrBuilt) {
    EXPECT_EQ(FindUserGuide(Bin()), "");
    EXPECT_EQ(FindUserGuide(""), "");
    // A folder of that name is not a guide.
    fs::create_directories(m_root / "share/doc/tebo/navod.html");
    EXPECT_EQ(FindUserGuide(Bin()), "");
    fs::remove_all(m_root / "share");
    // A build folder keeps its copy in doc/.
    Put("bin/doc/navod.html");
    EXPECT_EQ(FindUserGuide(Bin()), (m_root / "bin/doc/navod.html").string());
    // The installed guide comes first: <prefix>/share/doc/tebo beside <prefix>/bin.
    Put("share/doc/tebo/navod.html");
    EXPECT_EQ(FindUserGuide(Bin()), (m_root / "share/doc/tebo/navod.html").string());
    EXPECT_EQ(InstalledUserGuide(Bin()), (m_root / "share/doc/tebo/navod.html").string());
}

TEST_F(UserGuide, TheHelpMenuOpensItInTheViewerOrSaysWhereItWasLookedFor) {
    const CMenuItem& help = MainMenu().back();
    ASSERT_EQ(help.text, "&Nápověda");
    ASSERT_GE(help.submenu.size(), 2u);
    EXPECT_EQ(help.submenu[0].text, "&Návod");
    EXPECT_EQ(help.submenu[0].id, ID_HELP_GUIDE);

    test::Program p;
    ASSERT_TRUE(p.Start());
    p.Host().SetProgramFolder(Bin());
    p.Host().ClearTranscript();
    ASSERT_TRUE(p.App().DoCommand(ID_HELP_GUIDE));
    const std::string installed = (m_root / "share/doc/tebo/navod.html").string();
    EXPECT_EQ(p.Messages(),
              (std::vector<std::string>{
                  "message exclamation OK \"Návod k programu nebyl nalezen. Nainstalovaný program "
                  "ho hledá v souboru\\n" +
                  installed + "\" -> OK"}));

    Put("share/doc/tebo/navod.html");
    p.Host().ClearTranscript();
    ASSERT_TRUE(p.App().DoCommand(ID_HELP_GUIDE));
    EXPECT_EQ(p.Host().Transcript(), (std::vector<std::string>{"viewer \"" + installed + "\""}));
}

TEST(UserGuideOfTheBuild, IsBesideThePrograms) {
    // The build copies the guide next to the programs it builds, so that "&Návod" of a program
    // started from the build folder finds it.
    test::Program p;
    ASSERT_TRUE(p.Start());
    const std::string guide = FindUserGuide(p.Host().ProgramFolder());
    ASSERT_NE(guide, "");
    std::ifstream in(guide);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("<h1>Tebo"), std::string::npos);
}

}  // namespace
}  // namespace tebo
