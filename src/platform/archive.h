// A line archive over a file: loading hands the file's lines (read in chunks) to the reader,
// storing collects the bytes that the framework then writes atomically.
#pragma once
#include <string>

#include "platform/line_source.h"

namespace tebo {

class CArchive {
  public:
    enum Mode { load, store };

    // Loading archive over the lines read from path.
    CArchive(std::string path, ILineSource& lines)
        : m_mode(load), m_path(std::move(path)), m_lines(&lines) {}
    // Storing archive for path.
    explicit CArchive(std::string path) : m_mode(store), m_path(std::move(path)) {}

    bool IsLoading() const { return m_mode == load; }
    bool IsStoring() const { return m_mode == store; }
    // The full path of the archive's file.
    const std::string& GetPath() const { return m_path; }

    // Loading: the content, line by line.
    ILineSource& Lines() const { return *m_lines; }
    // Storing: the content to be written; writing succeeds only when the writer reports
    // success with SetStored.
    std::string& Buffer() { return m_buffer; }
    void SetStored(bool ok) { m_stored = ok; }
    bool Stored() const { return m_stored; }

  private:
    Mode m_mode;
    std::string m_path;
    ILineSource* m_lines = nullptr;
    std::string m_buffer;
    bool m_stored = false;
};

}  // namespace tebo
