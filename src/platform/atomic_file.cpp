#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <random>

namespace tebo {

namespace {

constexpr int kMostLinks = 40;  // as the kernel follows them
constexpr long kNameMax = 255;  // the longest file name, where the folder does not tell

std::string FolderPart(const std::string& path) {
    std::size_t cut = path.find_last_of('/');
    if (cut == std::string::npos) return std::string();
    return path.substr(0, cut + 1);  // with its slash; "/" for the root
}

// A name no other save picks: the process, a counter and random bits.
std::string UniqueSuffix() {
    static std::atomic<std::uint64_t> counter{0};
    static thread_local std::mt19937_64 random(
        std::random_device{}() ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    const char* const digits = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::uint64_t bits =
        random() ^ (counter.fetch_add(1) << 40) ^ static_cast<std::uint64_t>(::getpid());
    std::string out;
    for (int i = 0; i < 10; ++i, bits /= 36) out += digits[bits % 36];
    return out;
}

// The name of a temporary file beside target: the target's name, shortened at a character's
// start where it would make the name too long for the folder, and a unique ending.
std::string TemporaryName(const std::string& target) {
    const std::string folder = FolderPart(target);
    std::string name = target.substr(folder.size());
    const std::string ending = ".tebo-" + UniqueSuffix();
    long most = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    if (most <= 0) most = kNameMax;
    const std::size_t room = static_cast<std::size_t>(most) > ending.size()
                                 ? static_cast<std::size_t>(most) - ending.size()
                                 : 0;
    if (name.size() > room) {
        std::size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
        name.resize(cut);
    }
    return folder + name + ending;
}

// Whether the permission bits of an existing file allow writing to it: the bits of the
// class the process falls into, and for root at least one write bit, so that a file made
// read-only is not replaced even by the administrator.
bool PermitsWriting(const struct stat& st) {
    const uid_t uid = ::geteuid();
    if (uid == 0) return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
    if (st.st_uid == uid) return (st.st_mode & S_IWUSR) != 0;
    if (st.st_gid == ::getegid()) return (st.st_mode & S_IWGRP) != 0;
    gid_t groups[256];
    int n = ::getgroups(256, groups);
    for (int i = 0; i < n; ++i)
        if (groups[i] == st.st_gid) return (st.st_mode & S_IWGRP) != 0;
    return (st.st_mode & S_IWOTH) != 0;
}

// Whether the existing file at path, whose status is st, may be replaced.
bool Replaceable(const std::string& path, const struct stat& st) {
    if (!S_ISREG(st.st_mode) || !PermitsWriting(st)) return false;
    // The file system may still refuse (a read-only mount, an access list).
    return ::access(path.c_str(), W_OK) == 0;
}

bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return false;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::string SaveTargetOf(const std::string& path) {
    std::string current = path;
    for (int depth = 0; depth <= kMostLinks; ++depth) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
        std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        if (n < 0 || static_cast<std::size_t>(n) >= target.size()) return std::string();
        target.resize(static_cast<std::size_t>(n));
        if (target.empty()) return std::string();
        current = target.front() == '/' ? target : FolderPart(current) + target;
    }
    return std::string();
}

bool MayReplace(const std::string& path) {
    const std::string target = SaveTargetOf(path);
    struct stat st {};
    return !target.empty() && ::stat(target.c_str(), &st) == 0 && Replaceable(target, st);
}

namespace {

// Writes bytes into a new temporary file beside target and renames it over target. With
// privateMode the file gets mode 0600 whatever it replaces; otherwise a replaced file's
// permissions (old, when exists) are kept.
bool ReplaceThroughTemporary(const std::string& target, std::string_view bytes, bool exists,
                             const struct stat& old, bool privateMode) {
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = TemporaryName(target);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY,
                    privateMode ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST && errno != EINTR) return false;
    }
    if (fd < 0) return false;

    bool ok = true;
    if (privateMode) {
        ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    } else if (exists) {
        // The new file takes the place of the old one with its permissions (and, for root,
        // its owner), where the file system keeps them.
        if (::geteuid() == 0) (void)::fchown(fd, old.st_uid, old.st_gid);
        (void)::fchmod(fd, old.st_mode & 07777);
    }
    ok = ok && WriteAll(fd, bytes);
    ok = ok && ::fsync(fd) == 0;
    if (::close(fd) != 0) ok = false;
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

}  // namespace

bool WriteFileAtomic(const std::string& path, std::string_view bytes) {
    const std::string target = SaveTargetOf(path);
    if (target.empty() || target.back() == '/') return false;

    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) return false;
    if (exists && !Replaceable(target, old)) return false;
    return ReplaceThroughTemporary(target, bytes, exists, old, false);
}

bool WritePrivateFileAtomic(const std::string& path, std::string_view bytes) {
    if (path.empty() || path.back() == '/') return false;
    // Nothing at the name is followed: a link planted there is replaced by the new file, and
    // anything else that is not a regular file of this user stays.
    struct stat old {};
    if (::lstat(path.c_str(), &old) == 0) {
        if (!S_ISLNK(old.st_mode) && (!S_ISREG(old.st_mode) || old.st_uid != ::geteuid()))
            return false;
    } else if (errno != ENOENT) {
        return false;
    }
    return ReplaceThroughTemporary(path, bytes, false, old, true);
}

}  // namespace tebo
