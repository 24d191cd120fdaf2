#include "platform/graphics/font_file.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dw {
namespace {

struct FontFile {
    FT_StreamRec stream{};
    int fd = -1;
};

unsigned long Read(FT_Stream stream, unsigned long offset, unsigned char* buffer,
                   unsigned long count) {
    // A count of 0 is a seek, which fails only past the end.
    if (count == 0)
        return offset > stream->size ? 1 : 0;
    const int fd = static_cast<FontFile*>(stream->descriptor.pointer)->fd;
    unsigned long done = 0;
    while (done < count) {
        const ssize_t n = pread(fd, buffer + done, count - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<unsigned long>(n);
    }
    return done;
}

void Close(FT_Stream stream) {
    auto* file = static_cast<FontFile*>(stream->descriptor.pointer);
    close(file->fd);
    delete file;
}

} // namespace

FT_Error OpenFontFile(FT_Library library, const std::string& path, long index, FT_Face* face) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return FT_Err_Cannot_Open_Resource;
    struct stat info {};
    if (fstat(fd, &info) != 0) {
        close(fd);
        return FT_Err_Cannot_Open_Resource;
    }
    auto* file = new FontFile;
    file->fd = fd;
    file->stream.size = static_cast<unsigned long>(info.st_size);
    file->stream.descriptor.pointer = file;
    file->stream.read = Read;
    file->stream.close = Close;
    FT_Open_Args args{};
    args.flags = FT_OPEN_STREAM;
    args.stream = &file->stream;
    // FreeType closes the stream itself when it fails, and when the face is done.
    return FT_Open_Face(library, &args, index, face);
}

} // namespace dw
