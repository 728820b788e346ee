#include "platform/program_identity.h"

#include <gtest/gtest.h>

#include <string>

namespace tebo {
namespace {

TEST(ProgramIdentity, TheBuildReadsTheSameVersion) {
    // CMakeLists.txt reads the version numbers from the header; both must agree.
    EXPECT_STREQ(kVersion, TEBO_PROJECT_VERSION);
    EXPECT_EQ(std::string(kVersion).rfind(TEBO_VERSION_SHORT ".", 0), 0u) << kVersion;
}

}  // namespace
}  // namespace tebo
