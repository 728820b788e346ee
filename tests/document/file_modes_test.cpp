// The file mode: set for one framework call through a scope, which always puts back the
// mode it found.
#include "document/file_modes.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "document/tebo_doc.h"

namespace tebo {
namespace {

using enum FileMode;

TEST(FileModes, ADocumentStartsInNoMode) {
    CTeboDoc doc;
    EXPECT_EQ(doc.GetFileMode(), FILE_MODE_NONE);
}

// Tries all six pairs of an outer and an inner mode. The outer mode is never NONE, so an inner
// scope that merely reset the mode to NONE on leaving, instead of putting back what it found,
// would fail.
TEST(FileModes, NestedScopesRestoreTheModeTheyFound) {
    CTeboDoc doc;
    for (FileMode outer : {FILE_MODE_OPEN_DATA, FILE_MODE_DRILLS_LOAD}) {
        for (FileMode inner : {FILE_MODE_NONE, FILE_MODE_DATA_SAVE, FILE_MODE_DRILLS_SAVE}) {
            {
                CFileModeScope a(&doc, outer);
                EXPECT_EQ(doc.GetFileMode(), outer);
                {
                    CFileModeScope b(&doc, inner);
                    EXPECT_EQ(doc.GetFileMode(), inner);
                }
                EXPECT_EQ(doc.GetFileMode(), outer);
            }
            EXPECT_EQ(doc.GetFileMode(), FILE_MODE_NONE);
        }
    }
}

// Unwinding destroys the scope before the handler is entered, so its destructor alone has to bring
// the mode back to NONE.
TEST(FileModes, TheModeIsRestoredWhenTheCallThrows) {
    CTeboDoc doc;
    try {
        CFileModeScope scope(&doc, FILE_MODE_DRILLS_SAVE);
        throw std::runtime_error("stop");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(doc.GetFileMode(), FILE_MODE_NONE);
}

TEST(FileModes, WithoutADocumentTheScopeDoesNothing) {
    // The scope is made before the document and so outlives it; with a null pointer, neither its
    // constructor nor its destructor has a mode to change.
    CFileModeScope scope(nullptr, FILE_MODE_OPEN_DATA);
    CTeboDoc doc;
    EXPECT_EQ(doc.GetFileMode(), FILE_MODE_NONE);
}

}  // namespace
}  // namespace tebo
