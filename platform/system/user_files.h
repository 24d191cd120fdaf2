#pragma once

#include <optional>
#include <string>

namespace dw {

// Where a program keeps a file it can make again (XDG_CACHE_HOME, else ~/.cache): the
// program's own folder in it. Empty when neither is set to an absolute folder.
std::string UserCacheFile(const std::string& program, const std::string& name);

// The whole file, when it can be read and holds at most `most` bytes.
std::optional<std::string> ReadWholeFile(const std::string& path, size_t most);

// Puts `bytes` in the file at `path` at once, never a part of them: written beside it, then
// renamed over it. The file's folder is made, for its owner alone, if missing. False when it
// cannot be written; nothing is left behind then.
bool ReplaceFile(const std::string& path, const std::string& bytes);

} // namespace dw
