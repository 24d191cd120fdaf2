/*
 * Turns a set of rendered glyphs and font measures into one block of bytes and back. Encode lays
 * the contents out through Writer and Sealed puts a header with a checksum in front; Read checks
 * that header, then walks the body with GlyphStoreReader in exactly the order Encode wrote it.
 * Glyphs are not decoded then: Read checks each record and notes its offset, and SetGlyph unpacks
 * a single one on request from the bytes the store keeps. Writer and reader share one field order
 * and the same widths, so a change to either needs the same change in the other.
 */
#include "platform/graphics/glyph_store.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>

namespace dw {

namespace {

constexpr char kMagic[8] = {'D', 'W', 'G', 'L', 'Y', 'P', 'H', 'S'};
// Bumped when the layout below changes; a rebuilt program passes over old stores by itself.
constexpr uint32_t kVersion = 1;
// Magic, version, checksum and body length: 8 + 4 + 8 + 8 = 28 bytes, so the body starts at offset
// 28. Must match what Sealed puts before the body.
constexpr size_t kHeader = sizeof kMagic + 4 + 8 + 8;

// Far above what any font has; they bound what a damaged file can make the reader allocate.
constexpr uint32_t kMaxText = 4096;
constexpr uint32_t kMaxFiles = 256;
constexpr uint32_t kMaxSets = 256;
constexpr uint32_t kMaxFonts = 1024;
constexpr int kMaxSide = 1024;
// Tighter than the side limit alone: 1024 x 256 just fits its 262144 pixels, 1024 x 1024 does not.
constexpr size_t kMaxPixels = size_t{1} << 18;

// The numbers are written to the file, so renumbering them changes the layout.
enum class Coverage : uint8_t { None = 0, Bits = 1, Bytes = 2 };

// Eight bytes at a time: a damaged store is told from a sound one, at little cost to a start.
uint64_t Checksum(std::string_view bytes) {
    uint64_t sum = 0x9E3779B97F4A7C15ULL;
    size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        uint64_t word = 0;
        std::memcpy(&word, bytes.data() + i, 8);
        sum = (sum ^ word) * 0x100000001B3ULL;
        // Multiplying carries a changed bit only upwards; the shift brings high bits down again so
        // that they affect the whole of the next step.
        sum ^= sum >> 29;
    }
    // The last bytes, at most seven, go in singly: 20 bytes make two words and four single steps.
    for (; i < bytes.size(); ++i)
        sum = (sum ^ static_cast<unsigned char>(bytes[i])) * 0x100000001B3ULL;
    return sum ^ bytes.size();
}

class Writer {
public:
    // Copies the value's bytes as they lie in memory, so the caller's cast fixes the width in the
    // file and the byte order is the machine's own. Fields follow each other without padding.
    template <class T> void Put(T value) {
        char raw[sizeof(T)];
        std::memcpy(raw, &value, sizeof(T));
        out.append(raw, sizeof(T));
    }
    void Text(const std::string& text) {
        Put(static_cast<uint32_t>(text.size()));
        out += text;
    }
    void Mark(const FileMark& m) {
        Text(m.path);
        Put(m.size);
        Put(m.modified_ns);
        Put(m.inode);
        Put(m.device);
    }
    void Key(const GlyphSetKey& k) {
        Text(k.file);
        Put(static_cast<int32_t>(k.index));
        Put(static_cast<int32_t>(k.strike));
        // Widened to 64 bits because the size of long differs between platforms.
        Put(static_cast<int64_t>(k.size));
        Put(static_cast<uint8_t>((k.embolden ? 1 : 0) | (k.oblique ? 2 : 0)));
    }
    void GlyphRecord(const Glyph& g);
    void Font(const StoredFont& f);

    std::string out;
};

// Writes 11 fixed bytes (five 16-bit fields and the form), then the pixels. A 5 x 7 glyph of only
// 0 and 255 has 35 pixels, packed into 5 bytes, so its record takes 16.
void Writer::GlyphRecord(const Glyph& g) {
    // A bitmap that does not fill its size is none.
    const bool whole =
        g.width >= 0 && g.rows >= 0 &&
        g.coverage.size() == static_cast<size_t>(g.width) * static_cast<size_t>(g.rows);
    Put(static_cast<int16_t>(g.left));
    Put(static_cast<int16_t>(g.top));
    Put(static_cast<uint16_t>(whole ? g.width : 0));
    Put(static_cast<uint16_t>(whole ? g.rows : 0));
    Put(static_cast<int16_t>(g.advance));
    if (!whole || g.coverage.empty()) {
        Put(Coverage::None);
        return;
    }
    const bool binary = std::all_of(g.coverage.begin(), g.coverage.end(),
                                    [](uint8_t v) { return v == 0 || v == 255; });
    if (!binary) {
        Put(Coverage::Bytes);
        out.append(reinterpret_cast<const char*>(g.coverage.data()), g.coverage.size());
        return;
    }
    Put(Coverage::Bits);
    std::string bits((g.coverage.size() + 7) / 8, '\0');
    // Bits run on across row ends, highest bit first, with no padding per row. Pixel 10 goes to
    // byte 1 under the mask 0x80 >> 2 = 0x20.
    for (size_t i = 0; i < g.coverage.size(); ++i)
        if (g.coverage[i] != 0)
            bits[i / 8] = static_cast<char>(bits[i / 8] | (0x80 >> (i % 8)));
    out += bits;
}

void Writer::Font(const StoredFont& f) {
    Text(f.family);
    Put(static_cast<int32_t>(f.height));
    Put(static_cast<uint8_t>((f.bold ? 1 : 0) | (f.italic ? 2 : 0) | (f.underline ? 4 : 0) |
                             (f.strike_out ? 8 : 0) | (f.bitmap_strike ? 16 : 0)));
    Put(static_cast<uint32_t>(f.depends.size()));
    for (const std::string& d : f.depends)
        Text(d);
    Text(f.face_name);
    const FontMetrics& m = f.metrics;
    // The file carries no field names: this order must stay the same as in the reader's Font.
    for (const int v : {m.ascent, m.descent, m.internal_leading, m.external_leading,
                        m.ave_char_width, m.max_char_width, m.underline_offset,
                        m.underline_thickness, m.strike_offset, m.strike_thickness})
        Put(static_cast<int32_t>(v));
    Key(f.glyphs);
}

} // namespace

// Reads what Writer wrote; any read past the end, or a count or size out of bounds, fails
// the whole store.
class GlyphStoreReader {
public:
    GlyphStoreReader(std::string_view bytes, size_t at) : bytes_(bytes), at_(at) {}

    bool Ok() const { return ok_; }
    bool AtEnd() const { return at_ == bytes_.size(); }
    // An offset from the start of the whole buffer, header included, which is what Read keeps for
    // each glyph.
    size_t At() const { return at_; }

    template <class T> T Get() {
        T value{};
        if (!Need(sizeof(T)))
            return value;
        std::memcpy(&value, bytes_.data() + at_, sizeof(T));
        at_ += sizeof(T);
        return value;
    }
    // A count above the limit fails the reader and comes back as 0, so a loop over it does not
    // run.
    uint32_t Count(uint32_t most) {
        const auto n = Get<uint32_t>();
        if (n > most)
            ok_ = false;
        return ok_ ? n : 0;
    }
    std::string Text() {
        const uint32_t n = Count(kMaxText);
        // The length is checked against the bytes left before the string is made.
        if (!Need(n))
            return {};
        std::string text(bytes_.substr(at_, n));
        at_ += n;
        return text;
    }
    FileMark Mark() {
        FileMark m;
        m.path = Text();
        m.size = Get<uint64_t>();
        m.modified_ns = Get<int64_t>();
        m.inode = Get<uint64_t>();
        m.device = Get<uint64_t>();
        return m;
    }
    GlyphSetKey Key() {
        GlyphSetKey k;
        k.file = Text();
        k.index = Get<int32_t>();
        k.strike = Get<int32_t>();
        k.size = static_cast<long>(Get<int64_t>());
        const auto flags = Get<uint8_t>();
        k.embolden = (flags & 1) != 0;
        k.oblique = (flags & 2) != 0;
        return k;
    }
    // Checks one glyph record and steps over it.
    void SkipGlyph() {
        Get<int16_t>();
        Get<int16_t>();
        const int width = Get<uint16_t>();
        const int rows = Get<uint16_t>();
        Get<int16_t>();
        // The byte may hold a number that is no Coverage value; the last branch below refuses it.
        const auto form = static_cast<Coverage>(Get<uint8_t>());
        if (width > kMaxSide || rows > kMaxSide)
            ok_ = false;
        const size_t pixels = static_cast<size_t>(width) * rows;
        if (pixels > kMaxPixels)
            ok_ = false;
        size_t data = 0;
        if (form == Coverage::Bits)
            data = (pixels + 7) / 8;
        else if (form == Coverage::Bytes)
            data = pixels;
        else if (form != Coverage::None || pixels != 0)
            ok_ = false;
        if (Need(data))
            at_ += data;
    }
    StoredFont Font() {
        StoredFont f;
        f.family = Text();
        f.height = Get<int32_t>();
        const auto flags = Get<uint8_t>();
        f.bold = (flags & 1) != 0;
        f.italic = (flags & 2) != 0;
        f.underline = (flags & 4) != 0;
        f.strike_out = (flags & 8) != 0;
        f.bitmap_strike = (flags & 16) != 0;
        const uint32_t depends = Count(kMaxFiles);
        // Stops at the first failure; otherwise a bad entry would be followed by empty strings up
        // to the count.
        for (uint32_t i = 0; i < depends && ok_; ++i)
            f.depends.push_back(Text());
        f.face_name = Text();
        FontMetrics& m = f.metrics;
        for (int* v : {&m.ascent, &m.descent, &m.internal_leading, &m.external_leading,
                       &m.ave_char_width, &m.max_char_width, &m.underline_offset,
                       &m.underline_thickness, &m.strike_offset, &m.strike_thickness})
            *v = Get<int32_t>();
        f.glyphs = Key();
        return f;
    }

private:
    // Failure is sticky: once a read does not fit, each later one fails too and Get returns zeros,
    // so callers may read a whole structure and look at Ok afterwards. Comparing with the bytes
    // left, rather than adding n to at_, cannot overflow, as at_ does not pass the end.
    bool Need(size_t n) {
        if (ok_ && n <= bytes_.size() - at_)
            return true;
        ok_ = false;
        return false;
    }

    std::string_view bytes_;
    size_t at_;
    bool ok_ = true;
};

std::optional<FileMark> FileMark::Of(const std::string& path) {
    // stat follows symbolic links, so the mark describes the file a link leads to, under the path
    // that was asked for.
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        return std::nullopt;
    FileMark m;
    m.path = path;
    m.size = static_cast<uint64_t>(info.st_size);
    m.modified_ns =
        static_cast<int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    m.inode = static_cast<uint64_t>(info.st_ino);
    m.device = static_cast<uint64_t>(info.st_dev);
    return m;
}

std::string GlyphStore::Encode(const GlyphStoreContents& contents) {
    Writer body;
    body.Mark(contents.program);
    body.Mark(contents.renderer);
    body.Text(contents.library_path);
    body.Put(static_cast<uint32_t>(contents.files.size()));
    for (const FileMark& f : contents.files)
        body.Mark(f);
    body.Put(static_cast<uint32_t>(contents.sets.size()));
    for (const auto& [key, glyphs] : contents.sets) {
        body.Key(key);
        // Every set has 256 records, with empty glyphs standing in where the list is shorter,
        // since Read expects that many without a count.
        for (int c = 0; c < 256; ++c)
            body.GlyphRecord(static_cast<size_t>(c) < glyphs.size() ? glyphs[c] : Glyph{});
    }
    body.Put(static_cast<uint32_t>(contents.fonts.size()));
    for (const StoredFont& f : contents.fonts)
        body.Font(f);
    return Sealed(body.out);
}

// The checksum covers the body alone; Read compares the magic, version and length directly.
std::string GlyphStore::Sealed(std::string_view body) {
    Writer all;
    all.out.append(kMagic, sizeof kMagic);
    all.Put(kVersion);
    all.Put(Checksum(body));
    all.Put(static_cast<uint64_t>(body.size()));
    all.out += body;
    return all.out;
}

std::optional<GlyphStore> GlyphStore::Read(std::string bytes) {
    // The size test comes first: it lets memcmp and the three header reads below stay within the
    // bytes.
    if (bytes.size() < kHeader || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return std::nullopt;
    GlyphStoreReader header(bytes, sizeof kMagic);
    const auto version = header.Get<uint32_t>();
    const auto checksum = header.Get<uint64_t>();
    const auto length = header.Get<uint64_t>();
    const std::string_view body = std::string_view(bytes).substr(kHeader);
    if (version != kVersion || length != body.size() || Checksum(body) != checksum)
        return std::nullopt;

    GlyphStore store;
    // Reads the whole buffer from the header's end, not the body view, so that the offsets noted
    // for glyphs count from the start of bytes_.
    GlyphStoreReader in(bytes, kHeader);
    store.program_ = in.Mark();
    store.renderer_ = in.Mark();
    store.library_path_ = in.Text();
    const uint32_t files = in.Count(kMaxFiles);
    for (uint32_t i = 0; i < files && in.Ok(); ++i)
        store.files_.push_back(in.Mark());
    const uint32_t sets = in.Count(kMaxSets);
    for (uint32_t i = 0; i < sets && in.Ok(); ++i) {
        Set set;
        set.key = in.Key();
        for (int c = 0; c < 256 && in.Ok(); ++c) {
            set.at[c] = static_cast<uint32_t>(in.At());
            in.SkipGlyph();
        }
        store.sets_.push_back(std::move(set));
    }
    const uint32_t fonts = in.Count(kMaxFonts);
    for (uint32_t i = 0; i < fonts && in.Ok(); ++i)
        store.fonts_.push_back(in.Font());
    // Bytes left over after the last font also refuse the store.
    if (!in.Ok() || !in.AtEnd())
        return std::nullopt;
    // Moved only now, since the readers and the body view look into this string. The sets hold
    // offsets, not pointers, so they stay right when the store itself is moved.
    store.bytes_ = std::move(bytes);
    return store;
}

// The pointer leads into the store's own list and lasts no longer than the store.
const FileMark* GlyphStore::File(const std::string& path) const {
    for (const FileMark& f : files_)
        if (f.path == path)
            return &f;
    return nullptr;
}

// Compares the whole key, style flags included. The index found is what SetKey and SetGlyph take;
// neither checks it.
std::optional<size_t> GlyphStore::FindSet(const GlyphSetKey& key) const {
    for (size_t i = 0; i < sets_.size(); ++i)
        if (sets_[i].key == key)
            return i;
    return std::nullopt;
}

Glyph GlyphStore::SetGlyph(size_t set, unsigned char c) const {
    // Read checked every record: what is read here lies within the bytes.
    GlyphStoreReader in(bytes_, sets_[set].at[c]);
    Glyph g;
    g.left = in.Get<int16_t>();
    g.top = in.Get<int16_t>();
    g.width = in.Get<uint16_t>();
    g.rows = in.Get<uint16_t>();
    g.advance = in.Get<int16_t>();
    const auto form = static_cast<Coverage>(in.Get<uint8_t>());
    const size_t pixels = static_cast<size_t>(g.width) * g.rows;
    // The reader now stands just past the fixed fields, where the pixel data begins.
    const char* data = bytes_.data() + in.At();
    if (form == Coverage::Bytes) {
        g.coverage.assign(data, data + pixels);
    } else if (form == Coverage::Bits) {
        g.coverage.resize(pixels);
        // Undoes the packing of GlyphRecord: a set bit becomes 255, a clear one 0.
        for (size_t i = 0; i < pixels; ++i)
            g.coverage[i] = (static_cast<unsigned char>(data[i / 8]) & (0x80 >> (i % 8))) ? 255 : 0;
    }
    return g;
}

} // namespace dw
