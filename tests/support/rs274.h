// LinuxCNC's own G-code interpreter, rs274 (Debian package linuxcnc-uspace), run on a file,
// and the machine its canonical commands drive: where the tool goes, when the spindle turns,
// which holes it drills. A test compares the holes with the board and asserts that the
// machine made no forbidden move.
#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace tebo::test {

// The interpreter's path, or empty when it is not installed.
inline std::string Rs274Path() {
    for (const char* dir : {"/usr/bin", "/usr/local/bin"}) {
        const std::filesystem::path p = std::filesystem::path(dir) / "rs274";
        std::error_code ec;
        if (std::filesystem::exists(p, ec)) return p.string();
    }
    return "";
}

inline std::string MissingRs274() {
    return "skipped: rs274 of linuxcnc-uspace is not installed (scripts/deps.sh installs it)";
}

// One hole as the machine drilled it: where, how deep, with which tool (the last CHANGE_TOOL,
// 0 for none) after how many stops of the programme (M0) or tool changes.
struct CDrilledHole {
    double x = 0, y = 0, bottom = 0;
    int tool = 0;
    int changes = 0;
};

struct CMachineRun {
    int status = -1;     // the interpreter's exit status
    std::string output;  // everything it printed
    std::string units;   // "mm" or "in", from its last USE_LENGTH_UNITS
    std::vector<CDrilledHole> holes;
    std::vector<std::string> faults;    // moves the machine must never make
    std::vector<std::string> messages;  // the texts of MESSAGE
    bool ended = false;                 // PROGRAM_END was reached
    // The lengths of the rapid and the fed moves, and the seconds of the dwells.
    double rapidLength = 0, fedLength = 0, dwellSeconds = 0;
};

namespace detail {

// The numbers inside the parentheses of a canonical command.
inline std::vector<double> Arguments(const std::string& line) {
    std::vector<double> values;
    const std::size_t open = line.find('('), close = line.rfind(')');
    if (open == std::string::npos || close == std::string::npos) return values;
    std::stringstream ss(line.substr(open + 1, close - open - 1));
    std::string item;
    while (std::getline(ss, item, ',')) values.push_back(std::atof(item.c_str()));
    return values;
}

}  // namespace detail

// Runs the interpreter on the file and follows its canonical commands on a machine that starts
// at 0, 0, 0 with the spindle stopped. safeZ is the height above which the tool may move
// sideways. Faults: a sideways move below safeZ, a move below the board's surface (Z 0) with the
// spindle stopped, a rapid move below the depth already drilled at its place, and any arc.
inline CMachineRun RunRs274(const std::string& file, double safeZ) {
    CMachineRun run;
    // The interpreter keeps its tool table in a file it truncates in the home folder: each run
    // gets a home of its own, so that runs side by side do not pull it from under each other.
    char home[] = "/tmp/tebo-rs274-XXXXXX";
    if (!::mkdtemp(home)) return run;
    std::string command = "HOME='";
    command += home;
    command += "' '";
    command += Rs274Path();
    command += "' -g '";
    command += file;
    command += "' </dev/null 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
    const int raw = ::pclose(pipe);
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;

    constexpr double kEps = 1e-6;
    double x = 0, y = 0, z = 0;
    bool spindle = false;
    int tool = 0, changes = 0;
    bool inHole = false;
    CDrilledHole hole;
    std::map<std::pair<long long, long long>, double> drilled;  // deepest Z at a place
    auto key = [](double a, double b) {
        return std::make_pair(std::llround(a * 10000), std::llround(b * 10000));
    };
    std::stringstream lines(run.output);
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t at = line.find("N..... ");
        if (at == std::string::npos) continue;
        const std::string canon = line.substr(at + 7);
        auto is = [&](const char* name) { return canon.rfind(name, 0) == 0; };
        if (is("USE_LENGTH_UNITS")) {
            run.units = canon.find("INCHES") != std::string::npos ? "in" : "mm";
        } else if (is("START_SPINDLE")) {
            spindle = true;
        } else if (is("STOP_SPINDLE_TURNING")) {
            spindle = false;
        } else if ((is("CHANGE_TOOL(") || is("PROGRAM_STOP")) && inHole) {
            inHole = false;  // a tool change ends the hole it was in
            run.holes.push_back(hole);
        }
        if (is("CHANGE_TOOL(")) {
            tool = static_cast<int>(detail::Arguments(canon).at(0));
            ++changes;
        } else if (is("PROGRAM_STOP")) {
            ++changes;
        } else if (is("PROGRAM_END")) {
            run.ended = true;
        } else if (is("MESSAGE(")) {
            const std::size_t q = canon.find('"');
            run.messages.push_back(canon.substr(q + 1, canon.rfind('"') - q - 1));
        } else if (is("DWELL(")) {
            run.dwellSeconds += detail::Arguments(canon).at(0);
        } else if (is("ARC_FEED")) {
            run.faults.push_back("arc: " + canon);
        } else if (is("STRAIGHT_TRAVERSE(") || is("STRAIGHT_FEED(")) {
            const std::vector<double> a = detail::Arguments(canon);
            const double nx = a.at(0), ny = a.at(1), nz = a.at(2);
            const bool rapid = is("STRAIGHT_TRAVERSE(");
            (rapid ? run.rapidLength : run.fedLength) +=
                std::sqrt((nx - x) * (nx - x) + (ny - y) * (ny - y) + (nz - z) * (nz - z));
            const bool sideways = std::fabs(nx - x) > kEps || std::fabs(ny - y) > kEps;
            if (sideways && (z < safeZ - kEps || nz < safeZ - kEps))
                run.faults.push_back("sideways below the safe height: " + canon);
            if (nz < -kEps && !spindle)
                run.faults.push_back("into the board with the spindle stopped: " + canon);
            if (rapid && nz < -kEps) {
                const auto found = drilled.find(key(nx, ny));
                if (found == drilled.end() || nz < found->second - kEps)
                    run.faults.push_back("rapid below the depth drilled: " + canon);
            }
            // A hole ends when the tool leaves its place: the pecks of one hole are one hole.
            if (inHole && sideways) {
                inHole = false;
                run.holes.push_back(hole);
            }
            if (nz < -kEps && !inHole) {
                inHole = true;
                hole = CDrilledHole{nx, ny, nz, tool, changes};
            }
            if (inHole) {
                hole.bottom = std::min(hole.bottom, nz);
                double& deepest = drilled.try_emplace(key(nx, ny), 0.0).first->second;
                deepest = std::min(deepest, nz);
            }
            x = nx;
            y = ny;
            z = nz;
        }
    }
    if (inHole) run.holes.push_back(hole);
    return run;
}

}  // namespace tebo::test
