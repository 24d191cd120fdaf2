#include "platform/graphics/font_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dw {
namespace {

// FreeType reads a table's fields a few bytes at a time, and a glyph's look-up jumps between
// tables: the reads are served from a few aligned blocks of the file, the least recently used
// one read anew, so that looking up a glyph is not a dozen system calls.
constexpr unsigned long kBlock = 1024;
constexpr size_t kBlocks = 8;

struct Block {
    unsigned long index = ~0UL; // of the block in the file; none yet
    unsigned long size = 0;
    unsigned long used = 0; // when last read from
    std::array<unsigned char, kBlock> bytes;
};

struct FontFile {
    FT_StreamRec stream{};
    int fd = -1;
    std::array<Block, kBlocks> blocks;
    unsigned long clock = 0;
};

unsigned long ReadFile(int fd, unsigned long offset, unsigned char* buffer, unsigned long count) {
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

const Block& BlockAt(FontFile& file, unsigned long index) {
    Block* block = &file.blocks[0];
    for (Block& b : file.blocks) {
        if (b.index == index) {
            block = &b;
            break;
        }
        if (b.used < block->used)
            block = &b;
    }
    if (block->index != index) {
        block->index = index;
        block->size = ReadFile(file.fd, index * kBlock, block->bytes.data(), kBlock);
    }
    block->used = ++file.clock;
    return *block;
}

unsigned long Read(FT_Stream stream, unsigned long offset, unsigned char* buffer,
                   unsigned long count) {
    // A count of 0 is a seek, which fails only past the end.
    if (count == 0)
        return offset > stream->size ? 1 : 0;
    auto* file = static_cast<FontFile*>(stream->descriptor.pointer);
    // Whole tables go straight to FreeType's memory.
    if (count >= kBlock)
        return ReadFile(file->fd, offset, buffer, count);
    unsigned long done = 0;
    while (done < count) {
        const unsigned long at = offset + done;
        const Block& block = BlockAt(*file, at / kBlock);
        const unsigned long within = at % kBlock;
        if (within >= block.size)
            break;
        const unsigned long n = std::min(count - done, block.size - within);
        std::memcpy(buffer + done, block.bytes.data() + within, n);
        done += n;
    }
    return done;
}

void Close(FT_Stream stream) {
    auto* file = static_cast<FontFile*>(stream->descriptor.pointer);
    close(file->fd);
    delete file;
}

} // namespace

FT_Error OpenFontFile(const FreeTypeLibrary& freetype, const std::string& path, long index,
                      FT_Face* face) {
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
    return freetype.Open_Face(freetype.library, &args, index, face);
}

} // namespace dw
