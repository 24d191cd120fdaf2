/*
 * Tests the glyph store at two levels: as bytes, and as a file that font engines share. The first
 * tests encode small hand-made contents, read them back, and then damage the bytes with and
 * without a valid seal. The fixture tests run whole engines on one path: UseStore comes before
 * drawing and SaveStore after it, and a later engine on that path shows what was kept. Pictures
 * are compared pixel by pixel, while RendererStarted tells whether they came from the file or were
 * rendered.
 */
#include "platform/graphics/glyph_store.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "font_support.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/font_engine.h"
#include "platform/graphics/raster.h"
#include "platform/system/user_files.h"

namespace {

// Coverage is a byte a pixel, row after row, so callers pass width times rows values. The negative
// left makes the round trip cover a signed offset.
dw::Glyph MakeGlyph(int width, int rows, std::vector<uint8_t> coverage, int advance = 7) {
    dw::Glyph g;
    g.left = -1;
    g.top = 9;
    g.width = width;
    g.rows = rows;
    g.advance = advance;
    g.coverage = std::move(coverage);
    return g;
}

// Width and rows are compared as well as coverage, because a 2 by 3 and a 3 by 2 glyph can hold
// the same six bytes.
bool SameGlyph(const dw::Glyph& a, const dw::Glyph& b) {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.rows == b.rows &&
           a.advance == b.advance && a.coverage == b.coverage;
}

// The numbers within each file mark all differ, so two fields swapped between writing and reading
// would show up as a mismatch.
dw::GlyphStoreContents SmallContents() {
    dw::GlyphStoreContents c;
    c.program = {"/proc/self/exe", 1000, 2000, 3, 4};
    c.renderer = {"/lib/libfreetype.so.6", 5, 6, 7, 8};
    c.library_path = "/opt/lib";
    c.files = {{"/fonts/a.ttf", 10, 11, 12, 13}, {"/fonts/b.ttf", 20, 21, 22, 23}};
    // One place for each value of an unsigned char; characters not set below stay default glyphs
    // and must come back as such.
    std::vector<dw::Glyph> glyphs(256);
    glyphs['A'] = MakeGlyph(3, 2, {0, 255, 0, 255, 255, 255});
    glyphs['g'] = MakeGlyph(2, 2, {0, 128, 64, 255}); // grey: stored a byte a pixel
    glyphs[' '] = MakeGlyph(0, 0, {}, 4);             // no ink, an advance
    // Nine pixels is one more than a byte has bits, so a row kept at a bit a pixel would run into
    // a second byte.
    glyphs['W'] = MakeGlyph(9, 1, std::vector<uint8_t>(9, 255));
    c.sets.emplace_back(dw::GlyphSetKey{"/fonts/a.ttf", 0, 2, 0, true, false}, glyphs);
    c.sets.emplace_back(dw::GlyphSetKey{"/fonts/b.ttf", 1, -1, 1216, false, true},
                        std::vector<dw::Glyph>(256));
    dw::StoredFont f;
    f.family = "ms sans serif";
    f.height = -11;
    f.bold = true;
    f.underline = true;
    f.depends = {"/fonts/a.ttf"};
    f.face_name = "MS Sans Serif";
    f.bitmap_strike = true;
    f.metrics.ascent = 11;
    f.metrics.descent = 2;
    f.metrics.max_char_width = 15;
    // A font names its glyphs by key and holds no copy, so this key must equal that of a set in
    // the same contents.
    f.glyphs = c.sets[0].first;
    c.fonts.push_back(f);
    return c;
}

TEST(GlyphStore, WhatIsWrittenIsReadBack) {
    const dw::GlyphStoreContents c = SmallContents();
    const std::optional<dw::GlyphStore> store = dw::GlyphStore::Read(dw::GlyphStore::Encode(c));
    ASSERT_TRUE(store);
    EXPECT_EQ(store->Program(), c.program);
    EXPECT_EQ(store->Renderer(), c.renderer);
    EXPECT_EQ(store->LibraryPath(), c.library_path);
    EXPECT_EQ(store->Files(), c.files);
    ASSERT_EQ(store->Fonts().size(), 1u);
    const dw::StoredFont& f = store->Fonts()[0];
    EXPECT_EQ(f.family, "ms sans serif");
    EXPECT_EQ(f.height, -11);
    EXPECT_TRUE(f.bold && f.underline && f.bitmap_strike);
    EXPECT_FALSE(f.italic || f.strike_out);
    EXPECT_EQ(f.depends, std::vector<std::string>{"/fonts/a.ttf"});
    EXPECT_EQ(f.face_name, "MS Sans Serif");
    EXPECT_EQ(f.metrics.ascent, 11);
    EXPECT_EQ(f.metrics.max_char_width, 15);
    EXPECT_EQ(f.glyphs, c.sets[0].first);
    for (size_t s = 0; s < c.sets.size(); ++s) {
        const std::optional<size_t> set = store->FindSet(c.sets[s].first);
        ASSERT_TRUE(set) << "set " << s;
        // The empty characters are read too, so a glyph that slipped to a neighbouring place would
        // be found.
        for (int ch = 0; ch < 256; ++ch)
            EXPECT_TRUE(SameGlyph(store->SetGlyph(*set, static_cast<unsigned char>(ch)),
                                  c.sets[s].second[ch]))
                << "set " << s << ", character " << ch;
    }
    // This key differs from the first set's in its path alone, so a lookup that ignored the path
    // would wrongly succeed.
    EXPECT_FALSE(store->FindSet({"/fonts/c.ttf", 0, 2, 0, true, false}));
}

// Nothing but a sound store is one: every shortened copy, every byte changed.
TEST(GlyphStore, ADamagedStoreIsNone) {
    const std::string sound = dw::GlyphStore::Encode(SmallContents());
    for (size_t length = 0; length < sound.size(); ++length)
        EXPECT_FALSE(dw::GlyphStore::Read(sound.substr(0, length))) << "cut to " << length;
    for (size_t at = 0; at < sound.size(); ++at) {
        std::string damaged = sound;
        // An exclusive or with a value other than zero changes the byte whatever it held; storing
        // a fixed value could leave it as it was.
        damaged[at] = static_cast<char>(damaged[at] ^ 0x41);
        EXPECT_FALSE(dw::GlyphStore::Read(damaged)) << "byte " << at << " changed";
    }
    EXPECT_FALSE(dw::GlyphStore::Read(sound + "x")) << "a byte more";
    EXPECT_FALSE(dw::GlyphStore::Read("")) << "empty";
}

// A body that passes the checksum is still read within its bounds: counts and sizes a damaged
// writer could have left are refused.
TEST(GlyphStore, ABodyOutOfItsBoundsIsNone) {
    const std::string sound = dw::GlyphStore::Encode(SmallContents());
    // Sealing an empty body yields just the seal, so its size is where the body starts. This needs
    // a seal of fixed length in front of the body, which the next assertion confirms by sealing
    // the body again and reading it.
    const std::string body = sound.substr(dw::GlyphStore::Sealed("").size());
    ASSERT_TRUE(dw::GlyphStore::Read(dw::GlyphStore::Sealed(body)));
    const dw::GlyphStoreContents contents = SmallContents();
    for (size_t at = 0; at < body.size(); ++at) {
        // The lowest byte, the highest one without its top bit, and all bits set push counts and
        // sizes towards both ends. A byte that already held the value does no harm, since a
        // readable result is allowed here.
        for (const unsigned char value : {0x00, 0x7F, 0xFF}) {
            std::string changed = body;
            changed[at] = static_cast<char>(value);
            // What a changed body still reads as is read within its bytes (ASan watches), and
            // every glyph of it is whole.
            const auto store = dw::GlyphStore::Read(dw::GlyphStore::Sealed(changed));
            if (!store)
                continue;
            for (const auto& [key, glyphs] : contents.sets) {
                // The changed byte may lie in the key itself. The set is then not found, and the
                // loop condition ends the loop before anything is dereferenced.
                const auto set = store->FindSet(key);
                for (int ch = 0; set && ch < 256; ++ch) {
                    const dw::Glyph g = store->SetGlyph(*set, static_cast<unsigned char>(ch));
                    ASSERT_TRUE(g.coverage.empty() ||
                                g.coverage.size() == static_cast<size_t>(g.width) * g.rows)
                        << "byte " << at << " set to " << int{value} << ", character " << ch;
                }
            }
        }
    }
    // Each shortened body gets a seal of its own that matches it, so the refusal has to come from
    // reading the body and not from the checksum.
    for (size_t length = 0; length < body.size(); ++length)
        EXPECT_FALSE(dw::GlyphStore::Read(dw::GlyphStore::Sealed(body.substr(0, length))))
            << "cut to " << length;
}

// The font engine with a store, in a folder of the test's own.
class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HaveWineSansSerif())
            GTEST_SKIP() << "fonts-wine is not installed";
        if (std::getenv("FONTCONFIG_FILE") != nullptr)
            GTEST_SKIP() << "the store serves the program's own font setup alone";
        // mkdtemp replaces the six X in place, so it needs a writable array and not a pointer to a
        // literal.
        char folder[] = "/tmp/dw-glyph-store-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        folder_ = folder;
        // The folders between are not created here; the tests rely on the first SaveStore to make
        // them.
        path_ = folder_ + "/cache/dotwright/glyphs";
    }
    void TearDown() override {
        // GoogleTest calls TearDown even when SetUp skipped or failed. folder_ is then still empty
        // and there is nothing to remove.
        if (!folder_.empty())
            std::filesystem::remove_all(folder_);
    }

    // Holds copies and no pointers into the engine, so results can be compared after the engine
    // that made them is gone.
    struct Drawn {
        std::string face_name;
        bool bitmap_strike = false;
        dw::FontMetrics metrics;
        std::vector<int> advances;
        std::vector<std::vector<uint32_t>> pictures; // each character drawn alone
    };

    // What an engine makes of the requests: measures, and every character measured and drawn.
    static std::vector<Drawn> Draw(dw::FontEngine& engine,
                                   const std::vector<dw::FontRequest>& requests) {
        std::vector<Drawn> out;
        for (const dw::FontRequest& r : requests) {
            const dw::FontHandle* f = engine.Realise(r);
            Drawn d{f->FaceName(), f->BitmapStrike(), f->Metrics(), {}, {}};
            for (int ch = 0; ch < 256; ++ch) {
                // Built from a count and a character, so character 0 gives a string of length one;
                // from a C string it would be empty.
                const std::string one(1, static_cast<char>(ch));
                d.advances.push_back(f->TextWidth(one));
                // A fresh white raster for each character keeps ink from the one before out of the
                // picture. Drawing at 8, 4 and not in the corner leaves some room for ink that
                // reaches left of the start.
                dw::Raster raster(48, 48, 0xFFFFFF);
                dw::DeviceContext dc;
                dc.raster = &raster;
                dc.clip = raster.Bounds();
                f->Draw(dc, 8, 4, one, 0x000000);
                std::vector<uint32_t> pixels;
                for (int y = 0; y < raster.Height(); ++y)
                    for (int x = 0; x < raster.Width(); ++x)
                        pixels.push_back(raster.Pixel(x, y));
                d.pictures.push_back(std::move(pixels));
            }
            out.push_back(std::move(d));
        }
        return out;
    }

    static void ExpectSame(const std::vector<Drawn>& a, const std::vector<Drawn>& b,
                           const std::string& what) {
        // A failed assertion leaves this function alone and the calling test goes on. It guards
        // the indexing of b below; the inner vectors need no such check, since Draw adds 256
        // entries to each.
        ASSERT_EQ(a.size(), b.size()) << what;
        for (size_t i = 0; i < a.size(); ++i) {
            const std::string name = what + ", request " + std::to_string(i);
            EXPECT_EQ(a[i].face_name, b[i].face_name) << name;
            EXPECT_EQ(a[i].bitmap_strike, b[i].bitmap_strike) << name;
            const dw::FontMetrics& x = a[i].metrics;
            const dw::FontMetrics& y = b[i].metrics;
            EXPECT_TRUE(
                x.ascent == y.ascent && x.descent == y.descent &&
                x.internal_leading == y.internal_leading &&
                x.external_leading == y.external_leading && x.ave_char_width == y.ave_char_width &&
                x.max_char_width == y.max_char_width && x.underline_offset == y.underline_offset &&
                x.underline_thickness == y.underline_thickness &&
                x.strike_offset == y.strike_offset && x.strike_thickness == y.strike_thickness)
                << name << ": the metrics";
            for (size_t ch = 0; ch < a[i].advances.size(); ++ch) {
                EXPECT_EQ(a[i].advances[ch], b[i].advances[ch]) << name << ", character " << ch;
                EXPECT_TRUE(a[i].pictures[ch] == b[i].pictures[ch])
                    << name << ", character " << ch << " drawn";
            }
        }
    }

    std::string folder_;
    std::string path_;
};

// Tests pick entries 0, 1 and 3 by index, so the order matters. Entries 0 and 3 must be ones the
// store keeps, and entry 0 is the one whose ink is counted.
const std::vector<dw::FontRequest> kRequests = {
    {"MS Sans Serif", -11},
    {"MS Sans Serif", -11, true},
    {"ms sans serif", 13, false, false, true, false},
    {"Arial", 19, true},
    {"Arial", -24, false, true},
    {"sans-serif", -13},
};

// The store's glyphs are the ones a run without a store draws.
TEST_F(StoreFixture, WhatTheStoreDrawsIsWhatTheRendererDraws) {
    {
        dw::FontEngine engine;
        engine.UseStore(path_);
        Draw(engine, kRequests);
        engine.SaveStore();
    }
    dw::FontEngine stored;
    stored.UseStore(path_);
    // Given no store, this engine has to render everything and so serves as the reference.
    dw::FontEngine plain;
    const std::vector<Drawn> drawn = Draw(stored, kRequests);
    ExpectSame(Draw(plain, kRequests), drawn, "against the renderer");
    // Without this check the test could pass by comparing the renderer with itself, had the store
    // been passed over.
    EXPECT_FALSE(stored.RendererStarted());
    // Ink was compared, not blank pictures alone.
    size_t inked = 0;
    // A picture counts once however many black pixels it has. Only pure 0, the text colour, counts
    // as ink, so a picture with nothing but grey would not.
    for (const std::vector<uint32_t>& p : drawn[0].pictures)
        inked += std::count(p.begin(), p.end(), 0u) > 0 ? 1 : 0;
    EXPECT_GT(inked, 150u) << "the printable characters of the system font have ink";
}

// A store that does not fit what is installed now is passed over, and the next save mends it.
TEST_F(StoreFixture, AStoreThatNoLongerFitsIsRenderedAnewAndRewritten) {
    std::vector<Drawn> first;
    {
        dw::FontEngine engine;
        engine.UseStore(path_);
        first = Draw(engine, kRequests);
        engine.SaveStore();
    }
    const std::string sound = *dw::ReadWholeFile(path_, 1 << 24);
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Unpacks the sound store, alters one fact and encodes it again. The result carries a valid
    // seal, so an engine must reject it for not fitting what is installed, not for being damaged.
    auto changed = [&sound](auto change) {
        dw::GlyphStoreContents c;
        const dw::GlyphStore store = *dw::GlyphStore::Read(sound);
        c.program = store.Program();
        c.renderer = store.Renderer();
        c.library_path = store.LibraryPath();
        c.files = store.Files();
        c.fonts = store.Fonts();
        for (const dw::StoredFont& f : store.Fonts()) {
            const size_t set = *store.FindSet(f.glyphs);
            // Fonts can share a set, so one already copied under this key is skipped and not added
            // twice.
            bool have = false;
            for (const auto& [key, glyphs] : c.sets)
                have = have || key == f.glyphs;
            if (have)
                continue;
            std::vector<dw::Glyph> glyphs(256);
            for (int ch = 0; ch < 256; ++ch)
                glyphs[ch] = store.SetGlyph(set, static_cast<unsigned char>(ch));
            c.sets.emplace_back(f.glyphs, std::move(glyphs));
        }
        change(c);
        return dw::GlyphStore::Encode(c);
    };
    const std::vector<Case> cases = {
        {"a font file changed", changed([](dw::GlyphStoreContents& c) {
             // A single nanosecond, so a comparison of times in whole seconds would usually miss
             // the change.
             for (dw::FileMark& f : c.files)
                 f.modified_ns += 1;
         })},
        {"another build of the program",
         changed([](dw::GlyphStoreContents& c) { c.program.size += 1; })},
        {"another renderer", changed([](dw::GlyphStoreContents& c) { c.renderer.inode += 1; })},
        {"another library path",
         changed([](dw::GlyphStoreContents& c) { c.library_path = "/elsewhere"; })},
        {"cut short", sound.substr(0, sound.size() / 2)},
        {"not a store at all", "Dotwright"},
    };
    for (const Case& c : cases) {
        {
            // The stream is a temporary, closed at the end of this statement, so the bytes are in
            // the file before the engine opens it. Truncating drops what the previous case's save
            // left.
            std::ofstream(path_, std::ios::binary | std::ios::trunc) << c.bytes;
            dw::FontEngine engine;
            engine.UseStore(path_);
            ExpectSame(first, Draw(engine, kRequests), c.what);
            // Equal pictures alone would not show that the store was rejected: with only a mark
            // changed, its glyphs are still the right ones.
            EXPECT_TRUE(engine.RendererStarted()) << c.what << ": rendered anew";
            engine.SaveStore();
        }
        // A new engine is needed, as the one above has already started its renderer and could not
        // show that the file now suffices.
        dw::FontEngine mended;
        mended.UseStore(path_);
        ExpectSame(first, Draw(mended, kRequests), std::string(c.what) + ", mended");
        EXPECT_FALSE(mended.RendererStarted()) << c.what << ": the store was written again";
    }
}

// A request the store does not hold is made as without one, and kept with the others; one
// that fontconfig answers is not kept, since the store cannot tell when its answer changes.
TEST_F(StoreFixture, NewRequestsJoinTheStoreUnlessFontconfigChoseTheirFace) {
    {
        dw::FontEngine engine;
        engine.UseStore(path_);
        Draw(engine, {kRequests[0]});
        engine.SaveStore();
    }
    {
        dw::FontEngine engine;
        engine.UseStore(path_);
        // One request the store holds, one that is new to it, and one whose family does not exist.
        Draw(engine, {kRequests[0], kRequests[3], {"No Such Family Here", -12}});
        EXPECT_TRUE(engine.RendererStarted());
        engine.SaveStore();
    }
    // The kept requests are drawn and checked first. Were the unknown family drawn before them,
    // the renderer would already have started and the first check could not tell whether both were
    // kept.
    dw::FontEngine later;
    later.UseStore(path_);
    Draw(later, {kRequests[0], kRequests[3]});
    EXPECT_FALSE(later.RendererStarted()) << "both kept";
    Draw(later, {{"No Such Family Here", -12}});
    EXPECT_TRUE(later.RendererStarted()) << "fontconfig's choice made anew";
}

// A run that drew only what the store holds leaves it as it was.
TEST_F(StoreFixture, ARunServedByTheStoreWritesNothing) {
    {
        dw::FontEngine engine;
        engine.UseStore(path_);
        Draw(engine, kRequests);
        engine.SaveStore();
    }
    const auto written = std::filesystem::last_write_time(path_);
    const std::string bytes = *dw::ReadWholeFile(path_, 1 << 24);
    dw::FontEngine engine;
    engine.UseStore(path_);
    // One request out of the six saved: a save that wrote just what this run drew would lose the
    // others.
    Draw(engine, {kRequests[1]});
    engine.SaveStore();
    // The time reveals a rewrite with identical bytes, and the bytes reveal one too quick for the
    // file system's clock to show.
    EXPECT_EQ(std::filesystem::last_write_time(path_), written);
    EXPECT_EQ(*dw::ReadWholeFile(path_, 1 << 24), bytes);
}

} // namespace
