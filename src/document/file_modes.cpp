/*
 * Swaps the document's file mode in on construction and puts the earlier one back on destruction,
 * so scopes nest.
 */
#include "document/file_modes.h"

#include "document/tebo_doc.h"

namespace tebo {

CFileModeScope::CFileModeScope(CTeboDoc* doc, FileMode mode)
    : m_doc(doc), m_previous(doc ? doc->m_fileMode : FileMode::FILE_MODE_NONE) {
    if (m_doc) m_doc->m_fileMode = mode;
}

CFileModeScope::~CFileModeScope() {
    if (m_doc) m_doc->m_fileMode = m_previous;
}

}  // namespace tebo
