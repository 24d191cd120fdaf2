/*
 * Compares a face opened through dw::OpenFontFile with one FreeType opens itself from the same
 * path, and checks that paths holding no font give an error and a null face. Both faces hang on
 * one FT_Library, so a difference comes from how the file is read. RenderAll turns a face into
 * plain values, since FreeType overwrites the glyph slot at the next load.
 */
#include "platform/graphics/font_file.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The program's calls, from the library it opens; the mapped faces to compare with are made
// by the same library, linked.
struct Library {
    std::unique_ptr<dw::FreeTypeLibrary> ft = dw::FreeTypeLibrary::Open();
    // Members are initialised in the order they are declared, so ft has to stay above library.
    FT_Library library = ft->library;
};

struct Rendered {
    long advance = 0;
    int left = 0, top = 0;
    unsigned width = 0, rows = 0;
    std::vector<unsigned char> pixels;
    bool operator==(const Rendered&) const = default;
};

// Every printable character of a face at one strike, or at 13 px where it has none.
std::vector<Rendered> RenderAll(FT_Face face, int strike) {
    if (strike >= 0)
        FT_Select_Size(face, strike);
    else
        FT_Set_Pixel_Sizes(face, 0, 13);
    std::vector<Rendered> out;
    for (FT_ULong c = 0x20; c < 0x7f; ++c) {
        Rendered r;
        // A character that fails to load keeps the default Rendered, so position still matches
        // character and both faces must fail on the same ones.
        if (FT_Load_Char(face, c, FT_LOAD_RENDER) == 0) {
            const FT_Bitmap& bm = face->glyph->bitmap;
            r = {face->glyph->advance.x,
                 face->glyph->bitmap_left,
                 face->glyph->bitmap_top,
                 bm.width,
                 bm.rows,
                 {}};
            for (unsigned y = 0; y < bm.rows; ++y) {
                // The pitch is the step in bytes between rows, not the width: a one-bit row of 9
                // pixels needs at least 2 bytes. Padding is compared too.
                const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
                r.pixels.insert(r.pixels.end(), row, row + std::abs(bm.pitch));
            }
        }
        out.push_back(std::move(r));
    }
    return out;
}

TEST(FontFile, AFaceReadAsNeededDrawsAsAMappedOne) {
    const std::vector<std::string> files = {"/usr/share/wine/fonts/ms_sans_serif.ttf",
                                            "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
    Library lib;
    int tried = 0;
    for (const std::string& file : files) {
        if (!std::filesystem::exists(file))
            continue;
        ++tried;
        FT_Face mapped = nullptr, read = nullptr;
        ASSERT_EQ(FT_New_Face(lib.library, file.c_str(), 0, &mapped), 0) << file;
        ASSERT_EQ(dw::OpenFontFile(*lib.ft, file, 0, &read), 0) << file;
        EXPECT_EQ(read->num_glyphs, mapped->num_glyphs) << file;
        ASSERT_EQ(read->num_fixed_sizes, mapped->num_fixed_sizes) << file;
        // A face with 3 strikes runs 0, 1, 2; a face with none runs once with -1, which RenderAll
        // takes as 13 px.
        for (int strike = mapped->num_fixed_sizes > 0 ? 0 : -1; strike < mapped->num_fixed_sizes;
             ++strike)
            EXPECT_TRUE(RenderAll(read, strike) == RenderAll(mapped, strike))
                << file << ", strike " << strike;
        FT_Done_Face(read);
        FT_Done_Face(mapped);
    }
    // One installed font is enough for the test to count.
    if (tried == 0)
        GTEST_SKIP() << "neither fonts-wine nor fonts-dejavu-core is installed";
}

TEST(FontFile, WhatIsNoFontFailsAndLeavesNothingOpen) {
    const std::string source =
        std::string(DW_SOURCE_DIR) + "/tests/platform/graphics/font_file_test.cpp";
    // A missing file, a readable file that is no font, and a directory.
    const std::vector<std::string> cases = {"/no/such/font.ttf", source,
                                            std::string(DW_SOURCE_DIR)};
    Library lib;
    for (const std::string& path : cases) {
        FT_Face face = nullptr;
        EXPECT_NE(dw::OpenFontFile(*lib.ft, path, 0, &face), 0) << path;
        EXPECT_EQ(face, nullptr) << path;
    }
}

} // namespace
