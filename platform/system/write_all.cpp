/*
 * Hands a buffer to write() in as many calls as it takes, moving past what each one accepted.
 */
#include "platform/system/write_all.h"

#include <unistd.h>

#include <cerrno>

namespace dw {

bool WriteAll(int fd, const char* text, size_t length) {
    while (length > 0) {
        const ssize_t n = write(fd, text, length);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero also counts as failure, or the loop could spin without progress.
        if (n <= 0)
            return false;
        text += n;
        length -= static_cast<size_t>(n);
    }
    return true;
}

} // namespace dw
