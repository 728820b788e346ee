#include "platform/host.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace tebo {

namespace {
IHost* g_host = nullptr;
}  // namespace

IHost* AfxGetHost() {
    return g_host;
}
void AfxSetHost(IHost* host) {
    g_host = host;
}

bool IHost::WriteFileAtomic(const std::string& path, std::string_view bytes) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path target(path);
    fs::path temp = target;
    temp += ".tebo-save";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace tebo
