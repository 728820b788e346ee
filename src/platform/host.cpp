/*
 * Holds the installed host without owning it.
 */
#include "platform/host.h"

#include "platform/atomic_file.h"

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
    // The tebo:: prefix keeps this from calling itself.
    return tebo::WriteFileAtomic(path, bytes);
}

}  // namespace tebo
