// A line archive over a file's bytes: loading hands the bytes (read whole) to the reader,
// storing collects the bytes that the framework then writes atomically.
#pragma once
#include <string>
#include <string_view>

namespace tebo {

class CArchive {
  public:
    enum Mode { load, store };

    // Loading archive over bytes read from path.
    CArchive(std::string path, std::string_view bytes)
        : m_mode(load), m_path(std::move(path)), m_bytes(bytes) {}
    // Storing archive for path.
    explicit CArchive(std::string path) : m_mode(store), m_path(std::move(path)) {}

    bool IsLoading() const { return m_mode == load; }
    bool IsStoring() const { return m_mode == store; }
    // The full path of the archive's file.
    const std::string& GetPath() const { return m_path; }

    // Loading: the whole content.
    std::string_view Bytes() const { return m_bytes; }
    // Storing: the content to be written; writing succeeds only when the writer reports
    // success with SetStored.
    std::string& Buffer() { return m_buffer; }
    void SetStored(bool ok) { m_stored = ok; }
    bool Stored() const { return m_stored; }

  private:
    Mode m_mode;
    std::string m_path;
    std::string_view m_bytes;
    std::string m_buffer;
    bool m_stored = false;
};

}  // namespace tebo
