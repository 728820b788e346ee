#include "platform/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>
#include <stdexcept>

namespace tebo {

CInputFile::~CInputFile() {
    Close();
}

bool CInputFile::Open(const std::string& path) {
    Close();
    // Looking first keeps devices and pipes from being opened at all; the descriptor is
    // looked at again, since the name may have been replaced in between. O_NONBLOCK keeps
    // a pipe put there meanwhile from blocking the open.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_size = static_cast<std::uint64_t>(st.st_size);
    return true;
}

void CInputFile::Close() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    m_size = 0;
}

std::ptrdiff_t CInputFile::Read(char* buffer, std::size_t size) {
    if (m_fd < 0) return -1;
    for (;;) {
        ssize_t n = ::read(m_fd, buffer, size);
        if (n >= 0) return n;
        if (errno != EINTR) return -1;
    }
}

bool CInputFile::Rewind() {
    return m_fd >= 0 && ::lseek(m_fd, 0, SEEK_SET) == 0;
}

bool CInputFile::ReadAll(std::string& bytes) {
    bytes.clear();
    try {
        // The size is a hint: the file may have grown or shrunk since it was opened. The room
        // for the last read beyond it is taken at once, so that a file read to its end is
        // held once, not twice while its buffer grows.
        constexpr std::size_t kChunk = std::size_t{1} << 16;
        constexpr std::uint64_t kMostReserved = std::uint64_t{1} << 30;
        bytes.reserve(static_cast<std::size_t>(m_size < kMostReserved ? m_size : kMostReserved) +
                      kChunk);
        std::size_t used = 0;
        for (;;) {
            if (bytes.size() < used + kChunk) bytes.resize(used + kChunk);
            std::ptrdiff_t n = Read(bytes.data() + used, kChunk);
            if (n < 0) {
                bytes.clear();
                return false;
            }
            if (n == 0) break;
            used += static_cast<std::size_t>(n);
        }
        bytes.resize(used);
    } catch (const std::bad_alloc&) {
        bytes.clear();
        bytes.shrink_to_fit();
        return false;
    } catch (const std::length_error&) {
        bytes.clear();
        bytes.shrink_to_fit();
        return false;
    }
    return true;
}

}  // namespace tebo
