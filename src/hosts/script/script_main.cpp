// tebo-script: the program driven by a script, without a window.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "hosts/script/script_runner.h"

namespace {

int Usage() {
    std::cerr << "usage: tebo-script [--dpi N] [--view WxH] SCRIPT\n";
    return tebo::CScriptRunner::kBadScript;
}

}  // namespace

int main(int argc, char** argv) {
    int dpi = 96;
    tebo::CSize view{800, 600};
    std::string script;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--dpi" && i + 1 < argc) {
            // A word that is no number gives 0 from atoi and is refused by the same test as a
            // negative value.
            dpi = std::atoi(argv[++i]);
            if (dpi <= 0) return Usage();
        } else if (a == "--view" && i + 1 < argc) {
            int w = 0, h = 0;
            // Both numbers have to be read: "800x600" gives 2 conversions, while "800" gives 1 and
            // ends in the usage text.
            if (std::sscanf(argv[++i], "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0) return Usage();
            view = {w, h};
        } else if (script.empty() && (a.empty() || a[0] != '-')) {
            // The first word without a dash is the script. A second one, an unknown option, or an
            // option lacking its value falls through to the usage text.
            script = a;
        } else {
            return Usage();
        }
    }
    if (script.empty()) return Usage();
    tebo::CScriptRunner runner(std::cout, dpi, view);
    std::string error;
    if (!runner.Load(script, error)) {
        std::cerr << "tebo-script: " << error << '\n';
        return tebo::CScriptRunner::kBadScript;
    }
    return runner.Run();
}
