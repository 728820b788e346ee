// This run's recovery file: after every edit the board and the drill table are written to
// it in the background, so that the window waits only for the copy of the board; it goes
// when the document is saved or closed. A lock file held for the whole run tells other runs
// that the recovery file belongs to a live run.
#pragma once
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "io/recovery_file.h"
#include "platform/private_folder.h"

namespace tebo {

class CTeboDoc;

// The ending of a recovery file's name, and of its run's lock file.
inline constexpr const char kRecoveryEnding[] = ".recovery";
inline constexpr const char kRecoveryLockEnding[] = ".lock";

// The folder of the recovery files.
std::string RecoveryFolder();

class CRecoveryKeeper {
  public:
    CRecoveryKeeper();
    // Removes this run's recovery file and lock.
    ~CRecoveryKeeper();
    CRecoveryKeeper(const CRecoveryKeeper&) = delete;
    CRecoveryKeeper& operator=(const CRecoveryKeeper&) = delete;

    // Has the snapshot written, replacing one that waits; the folder, the lock and the writer
    // are made at the first call. False when the folder or the lock cannot be made.
    bool Keep(CRecoverySnapshot snapshot);
    // Drops a snapshot that waits and removes the file (after a write under way).
    void Remove();
    // Waits until every snapshot handed over is written.
    void Flush();
    // Makes another run's recovery file this run's own, by renaming it.
    bool Adopt(const std::string& path);
    // The path of this run's recovery file (empty before the first Keep or Adopt).
    const std::string& Path() const { return m_path; }

  private:
    bool Ready();
    void WriterLoop();

    std::string m_path;
    std::string m_lockPath;
    CFileLock m_lock;
    bool m_failed = false;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::unique_ptr<CRecoverySnapshot> m_pending;
    bool m_writing = false;
    bool m_stop = false;
    std::thread m_writer;
};

// At start-up: offers, one by one, the recovery files of runs that have ended without
// saving or closing ("Obnovit neuložená data souboru %1 z %2 ?"). Yes restores that board
// and drill table into doc as its unsaved changes, and no other is offered in this run; No
// deletes the file. A file of a live run, or one another starting run is offering, is left.
void OfferRecoveryFiles(CTeboDoc& doc);

}  // namespace tebo
