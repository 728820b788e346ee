// The folder where the program keeps, for this user alone, what outlives a run, and the
// locks by which one run tells another that it is still alive.
#pragma once
#include <string>
#include <vector>

namespace tebo {

// $XDG_STATE_HOME/name, else $HOME/.local/state/name; empty when neither gives an absolute
// path.
std::string StateFolderOf(const std::string& name);

// Makes the folder (missing parents with mode 0700) and sees that it is a folder of this user
// that nobody else may enter, never a link: a folder of this user with wider permissions is
// narrowed to 0700. False when it cannot be made so.
bool MakePrivateFolder(const std::string& folder);

// The names of the regular files in folder that end with ending, sorted; links and anything
// else are left out, as is everything when folder is not a private folder of this user.
std::vector<std::string> PrivateFilesEndingWith(const std::string& folder,
                                                const std::string& ending);

// An exclusive lock on a file, held while the object lives (or until Release): a run holds
// one on its own lock file, and another run that can take the same lock knows the first has
// ended. The lock goes with the process, however it ends.
class CFileLock {
  public:
    enum class Result { Locked, Busy, Missing, Failed };

    CFileLock() = default;
    ~CFileLock();
    CFileLock(const CFileLock&) = delete;
    CFileLock& operator=(const CFileLock&) = delete;

    // Creates the file at path (mode 0600, exclusively, never through a link) and locks it.
    Result Create(const std::string& path);
    // Opens the file at path (never through a link) and locks it unless another holds it.
    Result Open(const std::string& path);
    bool IsLocked() const { return m_fd >= 0; }
    // Whether path still names the locked file (nobody removed or replaced it meanwhile).
    bool StillAt(const std::string& path) const;
    // Unlocks and closes the file.
    void Release();

  private:
    Result Lock(int fd);
    int m_fd = -1;
};

}  // namespace tebo
