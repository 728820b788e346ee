// Reading the transcript of the headless host in tests.
#pragma once
#include <string>
#include <vector>

namespace tebo::test {

// The lines of a transcript that are message boxes, in order.
inline std::vector<std::string> MessageLines(const std::vector<std::string>& transcript) {
    std::vector<std::string> out;
    for (const std::string& l : transcript)
        if (l.rfind("message ", 0) == 0) out.push_back(l);
    return out;
}

}  // namespace tebo::test
