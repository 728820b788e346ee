// What the next load or save of the document means. Every file command sets the mode for
// the one framework call it makes, through a CFileModeScope, which puts the mode back when
// the call returns; nothing else changes it.
#pragma once

namespace tebo {

class CTeboDoc;

enum class FileMode {
    FILE_MODE_NONE = 0,         // an ordinary load (command line), or no file at all
    FILE_MODE_OPEN_DATA = 1,    // read a drill data file, asking for the coefficient
    FILE_MODE_DRILLS_LOAD = 2,  // read a drill table
    FILE_MODE_DATA_SAVE = 3,    // write the drill data file
    FILE_MODE_DRILLS_SAVE = 4,  // write the drill table
};

// Sets the document's file mode for its lifetime and restores the one before. Without a
// document it does nothing.
class CFileModeScope {
  public:
    CFileModeScope(CTeboDoc* doc, FileMode mode);
    ~CFileModeScope();
    CFileModeScope(const CFileModeScope&) = delete;
    CFileModeScope& operator=(const CFileModeScope&) = delete;

  private:
    CTeboDoc* m_doc;
    FileMode m_previous;
};

}  // namespace tebo
