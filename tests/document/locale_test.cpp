// Under a Czech desktop session the C library expects a decimal comma; the program's numbers
// must read and print the same as anywhere else.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>

#include "support/program.h"

namespace tebo {
namespace {

class CzechLocale : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Build the locale into a scratch folder, so the test needs no installed locales.
        s_dir = std::filesystem::temp_directory_path() / ("tebo-locale-" + std::to_string(::getpid()));
        std::filesystem::create_directories(s_dir);
        std::string cmd = "localedef -i cs_CZ -f UTF-8 '" + (s_dir / "cs_CZ.UTF-8").string() +
                          "' >/dev/null 2>&1";
        if (std::system(cmd.c_str()) != 0 && !std::filesystem::exists(s_dir / "cs_CZ.UTF-8"))
            return;
        setenv("LOCPATH", s_dir.c_str(), 1);
    }
    static void TearDownTestSuite() {
        std::setlocale(LC_ALL, "C");
        unsetenv("LOCPATH");
        std::error_code ec;
        std::filesystem::remove_all(s_dir, ec);
    }
    void SetUp() override {
        if (!std::setlocale(LC_ALL, "cs_CZ.UTF-8"))
            GTEST_SKIP() << "no Czech locale could be built (localedef missing)";
        char buf[16];
        std::snprintf(buf, sizeof buf, "%.1f", 2.5);
        ASSERT_STREQ(buf, "2,5");  // the C library now writes a decimal comma
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }

    static std::filesystem::path s_dir;
};

std::filesystem::path CzechLocale::s_dir;

TEST_F(CzechLocale, ReadsWritesAndReportsNumbersWithAPoint) {
    test::Program p;
    p.Write("a.drl", "T1\r\nX10.9Y20.9\r\n");
    p.Write("b.drl", "T1\r\nX40001Y10\r\n");
    p.Write("a.dri", "T1C0.8\r\n");
    ASSERT_TRUE(p.Start());
    p.OpenData("a.drl");
    ASSERT_EQ(p.Doc().m_pPcb->GetCount(), 1u);
    EXPECT_EQ(p.Doc().m_pPcb->GetHead()->GetHead()->m_x, 10);
    EXPECT_EQ(p.Doc().m_pPcb->GetHead()->GetHead()->m_y, 20);
    p.Host().QueueFileAnswer(p.Path("a.dri"));
    p.App().DoCommand(32771);
    EXPECT_EQ(p.Doc().m_pDrills->FindDiameter(1), 315);
    p.Host().QueueFileAnswer(p.Path("out.drl"));
    p.App().DoCommand(57604);
    EXPECT_EQ(p.Read("out.drl"), "T1\r\nX00010Y00020\r\n");

    p.OpenData("b.drl", "2,5");
    ASSERT_FALSE(p.Messages().empty());
    EXPECT_EQ(p.Messages().back(),
              "message exclamation OK \"Hodnota mimo rozsah na řádku 2 :\\n\\nX40001Y10\\n\\nx "
              "koeficient 2.500000\" -> OK");
}

}  // namespace
}  // namespace tebo
