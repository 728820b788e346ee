// Runs random operator sessions against tebo-script (meant for the sanitizer build) for a
// while, and fails on the first session that ends in a sanitizer report, a crash, a hang
// or an exit status other than 0 and 1. The seed of a failing session is printed; the same
// seed replays it:
//
//   random_session --runner build/asan/tebo-script [--seconds 60] [--seed S] [--count N]
//                  [--keep DIR] [--print 1] [--suppressions FILE] [--memory-limit MB]
//
// --seed S runs sessions S, S+1, ... (by default the first seed is drawn at random);
// --count N stops after N sessions; --keep DIR keeps the folder of a failing session there;
// --print 1 prints every session's script and transcript; --memory-limit MB runs each session
// with an address space of at most a figure between MB / 4 and MB, drawn by its seed, so that
// memory runs short in the middle of commands (for a build without the address sanitizer,
// which cannot run under such a limit).
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "random_session/session_generator.h"
#include "support/shared_data.h"

namespace fs = std::filesystem;
using tebo::random_session::Prompt;
using tebo::random_session::PromptsByCommand;
using tebo::random_session::SessionGenerator;

namespace {

// A session that has not ended after this long is taken to hang; sessions end in well under
// a second, even under the sanitizers.
constexpr int kHangSeconds = 120;

struct Options {
    std::string runner;
    std::string keep;
    std::string suppressions;
    double seconds = 60;
    long long count = -1;
    bool seedGiven = false;
    bool print = false;
    std::uint64_t seed = 0;
    std::uint64_t memoryLimitMb = 0;  // 0: no limit
};

// The limit of the address space of the session with that seed, in bytes (0: none).
std::uint64_t MemoryLimit(const Options& o, std::uint64_t seed) {
    if (o.memoryLimitMb == 0) return 0;
    const std::uint64_t least = o.memoryLimitMb / 4;
    return (least + seed * 0x9E3779B97F4A7C15ull % (o.memoryLimitMb - least + 1)) << 20;
}

struct Outcome {
    std::string fault;  // empty when the session ended well
    std::string out;
    std::string err;
};

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// A board of 300,000 holes in three tools, for sessions with little memory: large enough that
// its commands need more than those sessions have.
void WriteLargeBoard(const fs::path& path) {
    std::string text;
    for (int t = 1; t <= 3; ++t) {
        text += "T" + std::to_string(t) + "\r\n";
        for (int i = 0; i < 100000; ++i)
            text += "X" + std::to_string(1000 + i % 400 * 50 + t * 13) + "Y" +
                    std::to_string(1000 + i / 400 * 50) + "\r\n";
    }
    WriteFile(path, text);
}

// The files a session finds in its folder, and the names its file dialogs are answered with;
// a large board, linked to large (unless empty), among them.
std::vector<std::string> MakeFixtures(const fs::path& dir, std::uint64_t seed,
                                      const fs::path& large = {}) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    WriteFile(dir / "board.drl",
              "%\r\nT1\r\nX1000Y1000\r\nX2000Y1000\r\nX2000Y3000\r\nT2\r\nX500Y500\r\n"
              "X500Y4500\r\nX4500Y4500\r\nT3\r\nX3000Y3000\r\nX3100Y3000\r\nX3100Y3100\r\n"
              "M30\r\n");
    WriteFile(dir / "board.dri", "T1C32\r\nT2C0.8\r\nT3C125\r\n");
    WriteFile(dir / "bad.drl", "T1\r\nX1Y1\r\nTEST\r\n");
    WriteFile(dir / "huge.drl", "T1\r\nX1Y1\r\n" + std::string(100000, 'Q') + "\r\n");
    WriteFile(dir / "comma.dri", "T1C0,8\r\nT2C10\r\n");
    WriteFile(dir / "empty.drl", "");
    fs::create_directories(dir / "folder.drl");
    ::mkfifo((dir / "pipe.drl").c_str(), 0644);
    fs::create_symlink("board.drl", dir / "link.drl");
    fs::create_symlink("/dev/full", dir / "full.drl");
    // A real board too, where the shared boards are at hand.
    std::vector<fs::path> boards;
    if (const fs::path shared = tebo::test::SharedFolder("boards"); !shared.empty())
        for (const fs::directory_entry& e : fs::directory_iterator(shared))
            if (e.path().extension() == ".drl") boards.push_back(e.path());
    std::sort(boards.begin(), boards.end());
    if (!boards.empty()) {
        const fs::path board = boards[seed % boards.size()];
        for (const char* ext : {".drl", ".dri"}) {
            fs::path from = board;
            from.replace_extension(ext);
            if (!fs::exists(from)) continue;
            fs::copy_file(from, dir / (std::string("real") + ext));
            fs::permissions(dir / (std::string("real") + ext),
                            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::others_read);
        }
    }
    // A file nobody may write: a real board where there is one, the small board otherwise.
    fs::copy_file(boards.empty() ? dir / "board.drl" : boards[seed % boards.size()],
                  dir / "readonly.drl");
    fs::permissions(dir / "readonly.drl",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    if (!large.empty()) {
        std::error_code ec;
        fs::create_hard_link(large, dir / "large.drl", ec);
        if (ec) fs::copy_file(large, dir / "large.drl");
        return {"board.drl", "board.dri",  "bad.drl",      "huge.drl",    "comma.dri",
                "empty.drl", "folder.drl", "pipe.drl",     "link.drl",    "full.drl",
                "real.drl",  "real.dri",   "readonly.drl", "missing.drl", "out.drl",
                "out.dri",   "large.drl",  "large.drl",    "large.drl"};
    }
    return {"board.drl",    "board.dri",   "bad.drl",  "huge.drl", "comma.dri",      "empty.drl",
            "folder.drl",   "pipe.drl",    "link.drl", "full.drl", "real.drl",       "real.dri",
            "readonly.drl", "missing.drl", "out.drl",  "out.dri",  "nowhere/out.drl"};
}

// Copies the files and links of a session's folder to keep; the named pipe and the other
// special files are left out.
void KeepFolder(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::remove_all(to, ec);
    fs::create_directories(to, ec);
    for (auto it = fs::recursive_directory_iterator(from, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::path target = to / it->path().lexically_relative(from);
        if (it->is_symlink(ec))
            fs::copy_symlink(it->path(), target, ec);
        else if (it->is_directory(ec))
            fs::create_directories(target, ec);
        else if (it->is_regular_file(ec))
            fs::copy_file(it->path(), target, ec);
    }
}

// Runs script in its folder, with an address space of at most limit bytes unless 0; the
// sanitizers report with exit status 86.
Outcome Run(const Options& o, const fs::path& script, std::uint64_t limit = 0) {
    Outcome r;
    const fs::path dir = script.parent_path();
    const fs::path outPath = dir / "transcript.txt";
    const fs::path errPath = dir / "stderr.txt";
    pid_t child = ::fork();
    if (child == 0) {
        int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int in = ::open("/dev/null", O_RDONLY);
        if (out < 0 || err < 0 || in < 0) ::_exit(127);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(err, 2);
        ::setenv("ASAN_OPTIONS", "detect_leaks=1:exitcode=86", 1);
        ::setenv("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1:exitcode=86", 1);
        if (!o.suppressions.empty())
            ::setenv("LSAN_OPTIONS", ("suppressions=" + o.suppressions).c_str(), 1);
        // What the program keeps between runs stays in the session's folder.
        ::setenv("XDG_STATE_HOME", (dir / "state").c_str(), 1);
        if (limit != 0) {
            rlimit l{};
            l.rlim_cur = l.rlim_max = limit;
            if (::setrlimit(RLIMIT_AS, &l) != 0) ::_exit(127);
        }
        ::execl(o.runner.c_str(), o.runner.c_str(), script.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    if (child < 0) {
        r.fault = "cannot start " + o.runner;
        return r;
    }
    int status = 0;
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        pid_t done = ::waitpid(child, &status, WNOHANG);
        if (done == child) break;
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(kHangSeconds)) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            r.fault = "hang: no end after " + std::to_string(kHangSeconds) + " s";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    r.out = ReadAll(outPath);
    r.err = ReadAll(errPath);
    if (!r.fault.empty()) return r;
    if (WIFSIGNALED(status)) {
        r.fault = std::string("crash: ended by signal ") + ::strsignal(WTERMSIG(status));
    } else if (WIFEXITED(status) && WEXITSTATUS(status) == 86) {
        r.fault = "sanitizer report";
    } else if (WIFEXITED(status) && WEXITSTATUS(status) > 1) {
        r.fault = "unexpected exit status " + std::to_string(WEXITSTATUS(status));
    } else if (r.err.find("Sanitizer") != std::string::npos ||
               r.err.find("runtime error") != std::string::npos) {
        r.fault = "sanitizer report";
    }
    return r;
}

// What each command asks for when chosen with a board shown.
PromptsByCommand LearnPrompts(const Options& o, const fs::path& work) {
    PromptsByCommand prompts;
    const fs::path dir = work / "learn";
    for (int id : SessionGenerator::Commands()) {
        MakeFixtures(dir, 0);
        WriteFile(dir / "learn.tebo", "start board.drl\ncommand " + std::to_string(id) + "\n");
        Outcome r = Run(o, dir / "learn.tebo");
        if (!r.fault.empty()) {
            std::cerr << "random sessions: command " << id << " alone failed: " << r.fault << "\n"
                      << r.err;
            std::exit(1);
        }
        prompts[id] = tebo::random_session::TopLevelPrompts(Lines(r.out));
    }
    return prompts;
}

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (i + 1 >= argc) return false;
        const std::string v = argv[++i];
        if (a == "--runner")
            o.runner = v;
        else if (a == "--seconds")
            o.seconds = std::stod(v);
        else if (a == "--seed") {
            o.seed = std::stoull(v);
            o.seedGiven = true;
        } else if (a == "--count")
            o.count = std::stoll(v);
        else if (a == "--keep")
            o.keep = v;
        else if (a == "--print")
            o.print = v == "1";
        else if (a == "--suppressions")
            o.suppressions = v;
        else if (a == "--memory-limit")
            o.memoryLimitMb = std::stoull(v);
        else
            return false;
    }
    return !o.runner.empty();
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!ParseOptions(argc, argv, o)) {
        std::cerr << "usage: random_session --runner TEBO_SCRIPT [--seconds N] [--seed S] "
                     "[--count N] [--keep DIR] [--print 1] [--suppressions FILE] "
                     "[--memory-limit MB]\n";
        return 2;
    }
    o.runner = fs::absolute(o.runner).string();
    if (!o.seedGiven) o.seed = std::random_device{}() % 1000000000u;
    char tmpl[] = "/tmp/tebo-random-XXXXXX";
    if (!::mkdtemp(tmpl)) {
        std::perror("mkdtemp");
        return 2;
    }
    const fs::path work = tmpl;
    const auto start = std::chrono::steady_clock::now();
    const PromptsByCommand prompts = LearnPrompts(o, work);

    std::cout << "random sessions from seed " << o.seed << std::endl;
    long long sessions = 0, lines = 0, unanswered = 0;
    const fs::path dir = work / "session";
    fs::path large;
    if (o.memoryLimitMb != 0) {
        large = work / "large.drl";
        WriteLargeBoard(large);
    }
    for (std::uint64_t seed = o.seed;; ++seed) {
        if (o.count >= 0 && sessions >= o.count) break;
        if (o.count < 0 &&
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >=
                o.seconds)
            break;
        SessionGenerator generator(MakeFixtures(dir, seed, large), prompts);
        const std::string script = generator.Generate(seed);
        WriteFile(dir / "session.tebo", script);
        const std::uint64_t limit = MemoryLimit(o, seed);
        Outcome r = Run(o, dir / "session.tebo", limit);
        ++sessions;
        if (o.print)
            std::cout << "--- session " << seed << "\n" << script << "--- transcript\n" << r.out;
        for (const std::string& l : Lines(script))
            if (!l.empty() && l[0] != '#') ++lines;
        for (const std::string& l : Lines(r.out))
            if (l.rfind("error:", 0) == 0) ++unanswered;
        if (!r.fault.empty()) {
            const std::string memory =
                limit ? " --memory-limit " + std::to_string(o.memoryLimitMb) : "";
            std::cout << "random session with seed " << seed << " failed: " << r.fault
                      << (limit ? " (address space " + std::to_string(limit >> 20) + " MB)" : "")
                      << "\nreplay it with: random_session --runner " << o.runner << " --seed "
                      << seed << " --count 1" << memory << "\n--- script\n"
                      << script << "--- stderr\n"
                      << r.err.substr(0, 20000) << std::endl;
            if (!o.keep.empty()) {
                KeepFolder(dir, o.keep);
                std::cout << "the session's folder is kept in " << o.keep << std::endl;
            }
            fs::remove_all(work);
            return 1;
        }
    }
    const double took =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "random sessions: " << sessions << " sessions, " << lines << " script lines, "
              << unanswered << " error lines (answers that did not fit), no fault, " << took << " s"
              << std::endl;
    fs::remove_all(work);
    return 0;
}
