#include "document/recovery.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <new>
#include <random>
#include <system_error>

#include "document/tebo_doc.h"
#include "platform/atomic_file.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/program_identity.h"
#include "resources/resource_ids.h"
#include "resources/strings.h"

namespace tebo {

namespace {

// A name for this run that no other run picks: the process and random bits.
std::string RunName() {
    std::mt19937_64 random(
        std::random_device{}() ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    const char* const digits = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::uint64_t bits = random();
    std::string out = "run-" + std::to_string(::getpid()) + "-";
    for (int i = 0; i < 10; ++i, bits /= 36) out += digits[bits % 36];
    return out;
}

// The whole file, read without following a link; false when it is not a regular file of
// this user or cannot be read. when receives its time of last change.
bool ReadOwnFile(const std::string& path, std::string& bytes, std::time_t& when) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
    bytes.clear();
    char buffer[1 << 16];
    while (ok) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    when = st.st_mtime;
    return ok;
}

std::string WithoutEnding(const std::string& name, const std::string& ending) {
    return name.substr(0, name.size() - ending.size());
}

}  // namespace

std::string RecoveryFolder() {
    return StateFolderOf(kSettingsApplication);
}

CRecoveryKeeper::CRecoveryKeeper() = default;

CRecoveryKeeper::~CRecoveryKeeper() {
    if (!m_writer.joinable()) return;
    Remove();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_changed.notify_all();
    m_writer.join();
    // The recovery file goes first: a recovery file without its lock file is a dead run's.
    ::unlink(m_lockPath.c_str());
    m_lock.Release();
}

bool CRecoveryKeeper::Ready() {
    if (m_writer.joinable()) return true;
    if (m_failed) return false;
    const std::string folder = RecoveryFolder();
    if (folder.empty() || !MakePrivateFolder(folder)) return m_failed = true, false;
    const std::string base = folder + "/" + RunName();
    // The lock comes before any recovery file of this run.
    if (m_lock.Create(base + kRecoveryLockEnding) != CFileLock::Result::Locked)
        return m_failed = true, false;
    m_lockPath = base + kRecoveryLockEnding;
    m_path = base + kRecoveryEnding;
    try {
        m_writer = std::thread([this] { WriterLoop(); });
    } catch (const std::system_error&) {
        // No thread to be had (the system's limits): this run keeps no recovery file.
        ::unlink(m_lockPath.c_str());
        m_lock.Release();
        return m_failed = true, false;
    }
    return true;
}

bool CRecoveryKeeper::Keep(CRecoverySnapshot snapshot) {
    if (!Ready()) return false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pending = std::make_unique<CRecoverySnapshot>(std::move(snapshot));
    }
    m_changed.notify_all();
    return true;
}

void CRecoveryKeeper::WriterLoop() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stop || m_pending; });
        if (!m_pending) return;  // stopped, with nothing left to write
        std::unique_ptr<CRecoverySnapshot> snapshot = std::move(m_pending);
        m_writing = true;
        lock.unlock();
        // A write that fails, also for want of memory, leaves the previous file: the next
        // edit tries again.
        try {
            (void)WritePrivateFileAtomic(m_path, WriteRecovery(*snapshot));
        } catch (const std::bad_alloc&) {
        }
        snapshot.reset();
        lock.lock();
        m_writing = false;
        m_changed.notify_all();
    }
}

void CRecoveryKeeper::Remove() {
    if (!m_writer.joinable()) return;
    std::unique_lock<std::mutex> lock(m_mutex);
    m_pending.reset();
    m_changed.wait(lock, [this] { return !m_writing; });
    ::unlink(m_path.c_str());
}

void CRecoveryKeeper::Flush() {
    if (!m_writer.joinable()) return;
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_pending && !m_writing; });
}

bool CRecoveryKeeper::Adopt(const std::string& path) {
    if (!Ready()) return false;
    std::unique_lock<std::mutex> lock(m_mutex);
    m_pending.reset();
    m_changed.wait(lock, [this] { return !m_writing; });
    return ::rename(path.c_str(), m_path.c_str()) == 0;
}

void OfferRecoveryFiles(CTeboDoc& doc) {
    const std::string folder = RecoveryFolder();
    if (folder.empty()) return;
    for (const std::string& name : PrivateFilesEndingWith(folder, kRecoveryEnding)) {
        const std::string path = folder + "/" + name;
        if (path == doc.RecoveryPath()) continue;
        const std::string lockPath =
            folder + "/" + WithoutEnding(name, kRecoveryEnding) + kRecoveryLockEnding;
        // The lock of the run that wrote it: held by a live run, or by another run that is
        // offering it now. A run that has ended holds nothing; one that ended between its
        // lock's removal and the recovery file's left no lock, which is claimed here.
        CFileLock lock;
        CFileLock::Result taken = lock.Open(lockPath);
        const bool claimed = taken == CFileLock::Result::Missing;
        if (claimed) taken = lock.Create(lockPath);
        if (taken != CFileLock::Result::Locked || !lock.StillAt(lockPath)) continue;
        std::string bytes;
        std::time_t when = 0;
        CRecoverySnapshot snapshot;
        bool read = false;
        try {
            read = ReadOwnFile(path, bytes, when) && ReadRecovery(bytes, snapshot);
        } catch (const std::bad_alloc&) {
            // Too large for the memory there is now: left for a later start.
        }
        if (!read) {
            // Gone meanwhile (another run took it) or not a recovery file: left as it is.
            if (claimed) ::unlink(lockPath.c_str());
            continue;
        }
        bytes = std::string();
        const std::string file = snapshot.dataPath.empty() ? kUntitled : snapshot.dataPath;
        const int answer =
            AfxMessageBox(FormatString2(LoadString(IDS_RECOVERY_OFFER), file, CzechDateTime(when)),
                          MB_YESNO | MB_ICONQUESTION);
        if (answer == IDYES) {
            doc.RestoreFromRecovery(std::move(snapshot), path);
            ::unlink(lockPath.c_str());
            return;
        }
        ::unlink(path.c_str());
        ::unlink(lockPath.c_str());
    }
}

}  // namespace tebo
