/*
 * Finds and makes a folder closed to group and others, lists files in it and locks single files.
 * Folders and files to be locked are opened first and checked through the descriptor, so that the
 * checks hold for the object opened even if its name is replaced meanwhile. A CFileLock owns one
 * descriptor at most, and its lock lasts as long as that stays open.
 */
#include "platform/private_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace tebo {

namespace {

bool EndsWith(const std::string& text, const std::string& ending) {
    return text.size() >= ending.size() &&
           text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

// The folder opened without following a link, when it is a folder of this user; with
// narrow, its permissions are narrowed to 0700. -1 otherwise.
int OpenOwnFolder(const std::string& folder, bool narrow) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
    // Only the group and other bits count: 0755 leaves 055, so the folder is narrowed to 0700, or
    // refused without narrow.
    if (ok && (st.st_mode & 077) != 0) ok = narrow && ::fchmod(fd, S_IRWXU) == 0;
    if (!ok) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

// A relative value is passed over like an unset one. With neither variable usable the result is
// empty, which MakePrivateFolder refuses.
std::string StateFolderOf(const std::string& name) {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && state[0] == '/') return std::string(state) + "/" + name;
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.local/state/" + name;
    return std::string();
}

bool MakePrivateFolder(const std::string& folder) {
    if (folder.empty() || folder[0] != '/') return false;
    // The parents as the user has them (a home folder may well be a link); only the last
    // folder is the program's own.
    for (std::size_t cut = folder.find('/', 1); cut != std::string::npos;
         cut = folder.find('/', cut + 1)) {
        // For /a/b/c the cuts give /a and /a/b; the search starts at 1 to skip the root's slash.
        const std::string parent = folder.substr(0, cut);
        if (::mkdir(parent.c_str(), S_IRWXU) != 0 && errno != EEXIST) return false;
    }
    if (::mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) return false;
    // EEXIST does not tell what is there: a file, a link or another user's folder is turned down
    // here.
    const int fd = OpenOwnFolder(folder, true);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

std::vector<std::string> PrivateFilesEndingWith(const std::string& folder,
                                                const std::string& ending) {
    std::vector<std::string> names;
    const int fd = OpenOwnFolder(folder, false);
    if (fd < 0) return names;
    // From here the descriptor belongs to dir, and closedir closes it.
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return names;
    }
    while (const struct dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (!EndsWith(name, ending) || name.size() == ending.size()) continue;
        struct stat st {};
        if (::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            st.st_uid == ::geteuid())
            names.push_back(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

CFileLock::~CFileLock() {
    Release();
}

void CFileLock::Release() {
    if (m_fd >= 0) ::close(m_fd);  // closing the last descriptor drops the lock
    m_fd = -1;
}

// Takes over fd and closes it on every failure. It reads errno as open left it, so nothing may run
// between the two calls.
CFileLock::Result CFileLock::Lock(int fd) {
    if (fd < 0) return errno == ENOENT ? Result::Missing : Result::Failed;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Result::Failed;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const bool busy = errno == EWOULDBLOCK;
        ::close(fd);
        return busy ? Result::Busy : Result::Failed;
    }
    // The former lock is let go only once the new one is held, so a failed attempt keeps it.
    Release();
    m_fd = fd;
    return Result::Locked;
}

// O_EXCL makes a file that already exists give Failed, not a lock on it.
CFileLock::Result CFileLock::Create(const std::string& path) {
    return Lock(::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY,
                       S_IRUSR | S_IWUSR));
}

CFileLock::Result CFileLock::Open(const std::string& path) {
    return Lock(::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
}

// The lock is on the file, not on its name: another file put at path differs in device or inode.
bool CFileLock::StillAt(const std::string& path) const {
    struct stat held {
    }, named{};
    return m_fd >= 0 && ::fstat(m_fd, &held) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

}  // namespace tebo
