/*
 * Builds the path of a file in the user's cache folder, reads a file whole within a size limit,
 * and replaces one through a temporary file. An empty path from UserCacheFile means no usable
 * folder was found, and ReplaceFile refuses it before touching the disk. Failures come back as
 * values, an empty string, nullopt or false.
 */
#include "platform/system/user_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/system/write_all.h"

namespace dw {

namespace {

// A relative value counts as unset, since it would depend on the current directory.
std::string AbsoluteFolder(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] == '/' ? value : "";
}

// Makes the folders of `path` that are missing, each for its owner alone.
bool MakeFolders(const std::string& path) {
    // Starts after the root slash and stops before the last part, the file's own name: `/a/b/c`
    // makes `/a`, then `/a/b`.
    for (size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        const std::string folder = path.substr(0, slash);
        if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

} // namespace

std::string UserCacheFile(const std::string& program, const std::string& name) {
    std::string base = AbsoluteFolder("XDG_CACHE_HOME");
    if (base.empty()) {
        base = AbsoluteFolder("HOME");
        if (base.empty())
            return "";
        base += "/.cache";
    }
    return base + "/" + program + "/" + name;
}

std::optional<std::string> ReadWholeFile(const std::string& path, size_t most) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    std::optional<std::string> bytes;
    // The limit is checked before the buffer is allocated. An empty file passes and gives an empty
    // string, not nullopt.
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
        static_cast<size_t>(info.st_size) <= most) {
        std::string read_bytes(static_cast<size_t>(info.st_size), '\0');
        size_t done = 0;
        while (done < read_bytes.size()) {
            const ssize_t n = read(fd, read_bytes.data() + done, read_bytes.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            done += static_cast<size_t>(n);
        }
        // A file that changed size while read is read short, and so is no store.
        read_bytes.resize(done);
        bytes = std::move(read_bytes);
    }
    close(fd);
    return bytes;
}

bool ReplaceFile(const std::string& path, const std::string& bytes) {
    if (path.empty() || path[0] != '/' || !MakeFolders(path))
        return false;
    // Beside the target because rename() cannot cross file systems; mkostemp writes the name it
    // chose over the X's.
    std::string temporary = path + ".XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = WriteAll(fd, bytes.data(), bytes.size());
    // close() can report a late write error, so it has to succeed before the old file is replaced.
    const bool closed = close(fd) == 0;
    if (!written || !closed || rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace dw
