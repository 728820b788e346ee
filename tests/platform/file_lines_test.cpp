// A file's lines read in chunks are the lines of its bytes read whole, wherever the chunks
// end: inside a CR LF, at a NUL byte, in a line many chunks long. A line longer than the
// longest allowed, or one the memory cannot hold, ends the reading as a read error.
#include "platform/file_lines.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "io/line_reader.h"

namespace tebo {
namespace {

using namespace std::string_literals;

class FileLinesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_path = (std::filesystem::temp_directory_path() /
                  ("tebo-file-lines-" + std::to_string(::getpid()) + ".txt"))
                     .string();
    }
    void TearDown() override { std::filesystem::remove(m_path); }

    std::vector<std::string> Whole(const std::string& bytes) {
        std::vector<std::string> lines;
        ForEachLine(bytes, [&](std::string_view line, int) {
            lines.emplace_back(line);
            return true;
        });
        return lines;
    }

    std::vector<std::string> Chunked(const std::string& bytes, std::size_t chunk) {
        std::ofstream(m_path, std::ios::binary) << bytes;
        CInputFile file;
        EXPECT_TRUE(file.Open(m_path));
        CFileLines lines(file, chunk);
        EXPECT_TRUE(lines.Start());
        EXPECT_EQ(lines.Empty(), bytes.empty());
        std::vector<std::string> out;
        std::string_view line;
        while (lines.ReadLine(line)) out.emplace_back(line);
        EXPECT_FALSE(lines.Failed());
        EXPECT_FALSE(lines.ReadLine(line));
        return out;
    }

    struct Read {
        std::vector<std::string> lines;
        bool failed = false;
    };
    Read Bounded(const std::string& bytes, std::size_t chunk, std::size_t longest) {
        std::ofstream(m_path, std::ios::binary) << bytes;
        CInputFile file;
        EXPECT_TRUE(file.Open(m_path));
        CFileLines lines(file, chunk, longest);
        Read out;
        std::string_view line;
        if (lines.Start())
            while (lines.ReadLine(line)) out.lines.emplace_back(line);
        out.failed = lines.Failed();
        EXPECT_FALSE(lines.ReadLine(line));
        return out;
    }

    std::string m_path;
};

TEST_F(FileLinesTest, GivesTheLinesOfTheWholeBytesForEveryChunkSize) {
    const std::vector<std::string> cases = {
        "",
        "\n",
        "A\r\nB\r\n",
        "A\nB\n",
        "A\r\nB",
        "A\rB\r\r\nC\r",
        "\r\n\n\r\nX",
        "\0\xC5\xA1\n\xFF"s,
        "T1\r\n\0\0\0X1Y2\r\n\0"s,
        std::string(5000, 'a') + "\r\nb\r\n" + std::string(3000, 'c'),
        "T1\r\nX00010Y00020\r\nX00030Y00040\r\nT2\r\nX00050Y00060\r\n",
    };
    for (const std::string& bytes : cases)
        for (const std::size_t chunk : {2, 3, 4, 7, 64, 4096, 1 << 20})
            EXPECT_EQ(Chunked(bytes, chunk), Whole(bytes))
                << "chunk " << chunk << ", " << bytes.size() << " bytes";
}

TEST_F(FileLinesTest, RandomBytesFullOfLineEnds) {
    std::mt19937 random(3);
    const char alphabet[] = {'\r', '\n', '\0', 'X', 'Y', '1', '\xFF'};
    for (int round = 0; round < 40; ++round) {
        std::string bytes(static_cast<std::size_t>(random() % 3000), ' ');
        for (char& c : bytes) c = alphabet[random() % sizeof alphabet];
        const std::size_t chunk = 2 + random() % 50;
        EXPECT_EQ(Chunked(bytes, chunk), Whole(bytes)) << "round " << round;
    }
}

TEST_F(FileLinesTest, LineLongerThanTheLongestAllowedIsAReadError) {
    const std::string ten = "0123456789";
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;  // handed out before the reading stops
        bool failed;
    } cases[] = {
        {ten + "\r\n" + ten + "\n" + ten, {ten, ten, ten}, false},
        {ten + "\r\n\r\n", {ten, ""}, false},
        {ten + "A\r\nB\r\n", {}, true},
        {"A\n" + ten + "A", {"A"}, true},       // the last line, without a line end
        {"A\n" + ten + "\r", {"A"}, true},      // a lone CR is part of the line
        {"A\n" + ten + "\r\r\n", {"A"}, true},  // so is a CR before the CR LF
        {"A\r\n" + std::string(5000, 'x') + "\nB", {"A"}, true},
    };
    for (const Case& c : cases)
        for (const std::size_t chunk : {2, 3, 4, 7, 11, 12, 13, 64, 4096}) {
            const Read r = Bounded(c.bytes, chunk, 10);
            EXPECT_EQ(r.lines, c.lines) << "chunk " << chunk << ", " << c.bytes.size() << " bytes";
            EXPECT_EQ(r.failed, c.failed)
                << "chunk " << chunk << ", " << c.bytes.size() << " bytes";
        }
}

#if defined(__SANITIZE_ADDRESS__)
#define TEBO_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TEBO_ADDRESS_SANITIZER 1
#endif
#endif

#ifndef TEBO_ADDRESS_SANITIZER
// Reads the first line of path with an address space that can grow by 64 MiB only: 0 when
// the reading fails as a read error, 1 when a line is read, 3 when the limit cannot be set.
int ReadFirstLineWithLittleMemory(const std::string& path) {
    std::ifstream statm("/proc/self/statm");
    unsigned long pages = 0;
    if (!(statm >> pages)) return 3;
    struct rlimit limit {};
    limit.rlim_cur = limit.rlim_max =
        pages * static_cast<unsigned long>(::sysconf(_SC_PAGESIZE)) + (64ul << 20);
    if (::setrlimit(RLIMIT_AS, &limit) != 0) return 3;
    CInputFile file;
    if (!file.Open(path)) return 3;
    CFileLines lines(file, 4096, std::size_t{2} << 30);
    std::string_view line;
    const bool read = lines.Start() && lines.ReadLine(line);
    return !read && lines.Failed() ? 0 : 1;
}
#endif

TEST_F(FileLinesTest, LineTheMemoryCannotHoldIsAReadError) {
#ifdef TEBO_ADDRESS_SANITIZER
    GTEST_SKIP() << "the address sanitizer cannot run under a limit of the address space";
#else
    // A file of 1 GiB without a line end (a hole: it takes no room on the disk), read in a
    // child whose address space can grow by 64 MiB only.
    std::ofstream(m_path, std::ios::binary) << "T1";
    std::filesystem::resize_file(m_path, std::uintmax_t{1} << 30);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int code = 3;
        try {
            code = ReadFirstLineWithLittleMemory(m_path);
        } catch (...) {
            code = 2;
        }
        ::_exit(code);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the line was read, 2: an exception escaped, 3: "
                                         "the child could not limit its memory";
#endif
}

}  // namespace
}  // namespace tebo
