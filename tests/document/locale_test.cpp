// Under a Czech desktop session the C library expects a decimal comma; the program's numbers
// must read and print the same as anywhere else.
#include <gtest/gtest.h>

#include <cstdio>

#include "support/czech_locale.h"
#include "support/program.h"

namespace tebo {
namespace {

class CzechLocale : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!test::UseCzechLocale()) GTEST_SKIP() << "no Czech locale could be built";
        char buf[16];
        std::snprintf(buf, sizeof buf, "%.1f", 2.5);
        ASSERT_STREQ(buf, "2,5");  // the C library now writes a decimal comma
    }
    void TearDown() override { test::RestoreCLocale(); }
};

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
    p.OpenDrills("a.dri");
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
