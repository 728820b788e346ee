// A file's lines read in chunks are the lines of its bytes read whole, wherever the chunks
// end: inside a CR LF, at a NUL byte, in a line many chunks long.
#include "platform/file_lines.h"

#include <gtest/gtest.h>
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

}  // namespace
}  // namespace tebo
