#pragma once

#include <cstddef>

namespace dw {

// Writes the whole text to a file descriptor, again after an interruption; gives up on an
// error, and says whether all of it was written. Safe where only a signal handler's calls are
// (it calls write() alone).
bool WriteAll(int fd, const char* text, size_t length);

} // namespace dw
