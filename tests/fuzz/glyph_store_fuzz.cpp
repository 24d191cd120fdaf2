#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/graphics/glyph_store.h"

namespace {

// Every glyph of a store that was read lies within its bytes; the sanitizer watches the reads.
void ReadAll(const dw::GlyphStore& store) {
    volatile size_t sink = 0;
    for (const dw::StoredFont& f : store.Fonts()) {
        if (const auto set = store.FindSet(f.glyphs)) {
            for (int c = 0; c < 256; ++c) {
                const dw::Glyph g = store.SetGlyph(*set, static_cast<unsigned char>(c));
                if (g.coverage.size() != static_cast<size_t>(g.width) * g.rows &&
                    !g.coverage.empty()) {
                    std::fprintf(stderr, "a stored glyph's coverage is not its size\n");
                    std::abort();
                }
                sink = sink + g.coverage.size();
            }
        }
    }
}

} // namespace

// Reads arbitrary bytes as a glyph store, and as the body of a sealed one, which passes the
// checks of the whole and so reaches the reading of each part.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (const auto store = dw::GlyphStore::Read(bytes))
        ReadAll(*store);
    if (const auto store = dw::GlyphStore::Read(dw::GlyphStore::Sealed(bytes)))
        ReadAll(*store);
    return 0;
}
