/*
 * Finds the guide's HTML page from the program's folder and has the host open it, trying the
 * installed place before the build folder's copy; a page not found or not opened ends in a message
 * box.
 */
#include "app/user_guide.h"

#include <filesystem>
#include <system_error>

#include "platform/format.h"
#include "platform/host.h"
#include "platform/message_box.h"
#include "platform/string_table.h"
#include "resources/resource_ids.h"

namespace tebo {

namespace {

bool IsFile(const std::filesystem::path& path) {
    // The error_code overload makes a path that cannot be examined count as no file instead of
    // throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

std::string InstalledUserGuide(const std::string& programFolder) {
    // /opt/tebo/bin gives /opt/tebo/share/doc/tebo/navod.html; with a trailing slash, parent_path
    // would drop only the slash and keep bin.
    return (std::filesystem::path(programFolder).parent_path() / "share" / "doc" / "tebo" /
            "navod.html")
        .lexically_normal()
        .string();
}

std::string FindUserGuide(const std::string& programFolder) {
    // An empty folder would make both candidates relative to the current directory.
    if (programFolder.empty()) return {};
    const std::filesystem::path installed = InstalledUserGuide(programFolder);
    if (IsFile(installed)) return installed.string();
    const std::filesystem::path built = std::filesystem::path(programFolder) / "doc" / "navod.html";
    if (IsFile(built)) return built.lexically_normal().string();
    return {};
}

void OpenUserGuide() {
    IHost* host = AfxGetHost();
    if (!host) return;
    const std::string folder = host->ProgramFolder();
    const std::string guide = FindUserGuide(folder);
    if (guide.empty()) {
        AfxMessageBox(FormatString1(LoadString(IDS_GUIDE_MISSING), InstalledUserGuide(folder)),
                      MB_ICONEXCLAMATION);
        return;
    }
    if (!host->OpenInViewer(guide))
        AfxMessageBox(FormatString1(LoadString(IDS_GUIDE_NOT_SHOWN), guide), MB_ICONEXCLAMATION);
}

}  // namespace tebo
