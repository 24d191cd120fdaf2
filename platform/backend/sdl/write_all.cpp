/*
 * Writes a whole buffer to a descriptor, resuming after short or interrupted writes and returning
 * silently on any other failure.
 */
#include "platform/backend/sdl/write_all.h"

#include <unistd.h>

#include <cerrno>

namespace dw {

void WriteAll(int fd, const char* text, size_t length) {
    while (length > 0) {
        const ssize_t n = write(fd, text, length);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        text += n;
        length -= static_cast<size_t>(n);
    }
}

} // namespace dw
