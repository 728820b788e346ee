/*
 * Checks the input file class against real files, links and special files made in a scratch
 * folder. The fixture gives each test an empty folder and helpers that build paths and write
 * bytes; the tests then open those paths and look at the results of Open, ReadAll and Read.
 * Regular files, also through a link, must come back byte for byte, and everything else must be
 * refused at Open.
 */
#include "platform/input_file.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace tebo {
namespace {

namespace fs = std::filesystem;

class InputFileTest : public ::testing::Test {
  protected:
    // The process id keeps parallel runs apart. An id can come round again, so a folder left by an
    // earlier run is removed first.
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("tebo-input-" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    // The error_code overload keeps a failed removal from throwing out of the teardown.
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    std::string Path(const std::string& name) const { return (m_dir / name).string(); }
    std::string Write(const std::string& name, const std::string& bytes) const {
        // The stream is a temporary that ends with this statement, so the bytes are flushed and
        // the file closed before the caller opens it.
        std::ofstream(Path(name), std::ios::binary) << bytes;
        return Path(name);
    }
    fs::path m_dir;
};

TEST_F(InputFileTest, ReadsARegularFileWhole) {
    std::string big(200000, 'x');
    // Every seventh byte becomes a digit, for instance '7' at index 7 and '4' at index 14, so a
    // lost or repeated block would show.
    for (std::size_t i = 0; i < big.size(); i += 7) big[i] = static_cast<char>('0' + i % 10);
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"one", "T1\r\n"},
        {"nul", std::string("a\0b", 3)},
        {"big", big},
    };
    for (const Case& c : cases) {
        CInputFile f;
        ASSERT_TRUE(f.Open(Write(c.name, c.bytes))) << c.name;
        EXPECT_EQ(f.Size(), c.bytes.size()) << c.name;
        // Text left in the string shows that ReadAll replaces it, even when the file is empty.
        std::string read = "old";
        ASSERT_TRUE(f.ReadAll(read)) << c.name;
        EXPECT_EQ(read, c.bytes) << c.name;
    }
}

TEST_F(InputFileTest, ReadsInPiecesToTheEnd) {
    CInputFile f;
    ASSERT_TRUE(f.Open(Write("a", "abcdefg")));
    char buf[3];
    EXPECT_EQ(f.Read(buf, 3), 3);
    EXPECT_EQ(std::string(buf, 3), "abc");
    EXPECT_EQ(f.Read(buf, 3), 3);
    // Seven bytes read by threes give 3, 3, 1 and then 0 at the end. After the short read only
    // buf[0] is new; the rest still holds older bytes.
    EXPECT_EQ(f.Read(buf, 3), 1);
    EXPECT_EQ(buf[0], 'g');
    EXPECT_EQ(f.Read(buf, 3), 0);
    f.Close();
    EXPECT_FALSE(f.IsOpen());
    // A closed file gives -1, which a caller can tell from the 0 at the end of a file.
    EXPECT_EQ(f.Read(buf, 3), -1);
}

TEST_F(InputFileTest, RefusesWhatIsNotARegularFile) {
    fs::create_directories(Path("folder"));
    // Nobody writes to this pipe, so a plain blocking open for reading would hang here instead of
    // failing.
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0644), 0);
    fs::create_symlink(Path("folder"), Path("folder-link"));
    fs::create_symlink(Path("missing"), Path("dangling-link"));
    int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const std::string sockPath = Path("socket");
    // Strictly less, because strcpy also needs room for the terminating zero.
    ASSERT_LT(sockPath.size(), sizeof(addr.sun_path));
    std::strcpy(addr.sun_path, sockPath.c_str());
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);

    for (const std::string& path :
         {Path("folder"), Path("pipe"), Path("folder-link"), Path("dangling-link"), Path("missing"),
          sockPath, std::string("/dev/null"), std::string("/dev/zero"), std::string(),
          m_dir.string() + "/"}) {
        CInputFile f;
        EXPECT_FALSE(f.Open(path)) << path;
        EXPECT_FALSE(f.IsOpen()) << path;
    }
    ::close(sock);
}

TEST_F(InputFileTest, FollowsALinkToARegularFile) {
    Write("real", "T5\r\n");
    fs::create_symlink(Path("real"), Path("link"));
    CInputFile f;
    ASSERT_TRUE(f.Open(Path("link")));
    std::string read;
    ASSERT_TRUE(f.ReadAll(read));
    EXPECT_EQ(read, "T5\r\n");
}

TEST_F(InputFileTest, FileWithoutReadPermissionIsRefusedUnlessRoot) {
    Write("secret", "T1\r\n");
    fs::permissions(Path("secret"), fs::perms::none);
    CInputFile f;
    if (::geteuid() == 0) {
        GTEST_SKIP() << "running as root, who reads a file whatever its permissions";
    }
    EXPECT_FALSE(f.Open(Path("secret")));
}

}  // namespace
}  // namespace tebo
