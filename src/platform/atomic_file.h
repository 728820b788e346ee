// Replacing a file whole or not at all, as every save and export of the program does.
#pragma once
#include <string>
#include <string_view>

namespace tebo {

// Writes bytes to path so that afterwards either the whole new content is there or the file
// is as it was. A symbolic link is written through: the file it names gets the content and
// the link stays. A folder, a device, a pipe or any other file that is not a regular file is
// never replaced, nor is a file whose permissions forbid writing to it (even to root). The
// content goes into a new temporary file in the target's folder, created exclusively under a
// unique name and never through a link, is flushed to the disk and renamed over the target;
// the temporary file is removed on every failure. The replaced file's permissions are kept.
// Returns false on any failure.
bool WriteFileAtomic(const std::string& path, std::string_view bytes);

// The same replacement for a file the program keeps for itself (in a folder of its own): the
// new file has mode 0600, and the name itself is replaced, never followed, so a symbolic link
// found there is replaced and what it names is left alone. A folder or a file of another user
// at the name stays. Returns false on any failure.
bool WritePrivateFileAtomic(const std::string& path, std::string_view bytes);

// Whether WriteFileAtomic may replace the file that path names now: it is there (after every
// symbolic link) as a regular file, its permissions allow writing to it (for root at least
// one write bit), and the system lets this process write to it. Save writes to a file only
// when this holds and otherwise asks for another name.
bool MayReplace(const std::string& path);

// The file a save of path writes: path with every symbolic link followed, also when the last
// link names a file that does not exist yet. Empty when the links go round in a loop.
std::string SaveTargetOf(const std::string& path);

}  // namespace tebo
