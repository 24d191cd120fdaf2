/*
 * Asks the font engine for fonts by family, height and style, then checks which face serves the
 * request and what metrics it reports. Tests that need Wine's bitmap strikes skip themselves where
 * that font is not installed. Others check scalable faces, or hold with either kind. The handles
 * are compared by address too, because equal requests must share one handle.
 */
#include "platform/graphics/font_engine.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "font_support.h"
#include "platform/system/exception.h"

namespace {

// The handle remains the engine's and nothing here frees it. The result is dereferenced at once,
// so a request that cannot be served has to throw rather than return null.
const dw::FontHandle& Font(const char* family, int height, bool bold = false) {
    return *dw::FontEngine::Instance().Realise({family, height, bold});
}

TEST(FontEngine, MsSansSerifComesFromItsStrikes) {
    if (!HaveWineSansSerif())
        GTEST_SKIP() << "fonts-wine is not installed";
    // Three strikes, each asked for by character height and by cell. The two differ by the
    // internal leading: a cell of 13 less a leading of 2 gives the character height 11.
    struct Case {
        int height;
        int cell;
        int ascent;
        int internal_leading;
    };
    // A negative height names the character height, a positive one the cell.
    const std::vector<Case> cases = {
        {-11, 13, 11, 2}, {13, 13, 11, 2},  {-13, 16, 13, 3},
        {16, 16, 13, 3},  {-16, 20, 16, 4}, {20, 20, 16, 4},
    };
    for (const Case& c : cases) {
        const dw::FontHandle& f = Font("MS Sans Serif", c.height);
        const std::string name = "height " + std::to_string(c.height);
        EXPECT_EQ(f.FaceName(), "MS Sans Serif") << name;
        EXPECT_TRUE(f.BitmapStrike()) << name;
        EXPECT_EQ(f.Height(), c.cell) << name;
        EXPECT_EQ(f.Ascent(), c.ascent) << name;
        // Ascent and descent must fill the cell exactly, so the 13 pixel cell with ascent 11
        // leaves a descent of 2.
        EXPECT_EQ(f.Descent(), c.cell - c.ascent) << name;
        EXPECT_EQ(f.InternalLeading(), c.internal_leading) << name;
    }
}

TEST(FontEngine, BoldStrikeIsOnePixelWiderPerCharacter) {
    if (!HaveWineSansSerif())
        GTEST_SKIP() << "fonts-wine is not installed";
    // Widths in pixels of the bold text.
    const std::vector<std::pair<const char*, int>> measured = {
        {"Dec", 23}, {"Hex", 22}, {"Bin", 18}};
    const dw::FontHandle& regular = Font("MS Sans Serif", -11);
    const dw::FontHandle& bold = Font("MS Sans Serif", -11, true);
    EXPECT_TRUE(bold.BitmapStrike()) << "bold is the same strike, emboldened";
    EXPECT_EQ(bold.Height(), 13) << "bold keeps the cell";
    for (const auto& [text, width] : measured) {
        EXPECT_EQ(bold.TextWidth(text), width) << text;
        // Each text has three characters and bold moves each one a pixel further, so "Dec" is 20
        // wide in regular and 23 in bold. A text of another length would need another number than
        // 3.
        EXPECT_EQ(bold.TextWidth(text), regular.TextWidth(text) + 3) << text;
    }
}

TEST(FontEngine, AStrikesWidestCharacterIsTheWidestItDraws) {
    if (!HaveWineSansSerif())
        GTEST_SKIP() << "fonts-wine is not installed";
    for (int height : {-11, -13, -16}) {
        for (bool bold : {false, true}) {
            const dw::FontHandle& f = Font("MS Sans Serif", height, bold);
            int widest = 0;
            // Measures each single byte from 0x20 to 0xFF on its own. The reported maximum must
            // equal the widest of them, not merely be an upper bound.
            for (int c = 0x20; c < 0x100; ++c)
                widest = std::max(widest, f.TextWidth(std::string(1, static_cast<char>(c))));
            EXPECT_EQ(f.MaxCharWidth(), widest)
                << "height " << height << (bold ? " bold" : " regular");
        }
    }
}

TEST(FontEngine, HeightsWithoutAStrikeFallBackToAScalableFace) {
    // None of these fits a strike, which offer character heights 11, 13 and 16 and cells 13, 16
    // and 20. The expectations also hold without Wine's font, so there is no skip.
    for (int height : {-12, -24, 30}) {
        const dw::FontHandle& f = Font("MS Sans Serif", height);
        const std::string name = "height " + std::to_string(height);
        EXPECT_FALSE(f.BitmapStrike()) << name;
        EXPECT_NE(f.FaceName(), "MS Sans Serif") << name;
        if (height > 0)
            EXPECT_EQ(f.Height(), height) << name << ": the cell as asked";
        else
            EXPECT_EQ(f.Height() - f.InternalLeading(), -height)
                << name << ": the character height";
    }
}

TEST(FontEngine, ArialIsLiberationSans) {
    const dw::FontHandle& f = Font("Arial", -11);
    EXPECT_EQ(f.FaceName(), "Liberation Sans");
    EXPECT_FALSE(f.BitmapStrike());
    EXPECT_EQ(Font("arial", -11).FaceName(), "Liberation Sans") << "family without case";
}

TEST(FontEngine, UnknownFamilyFallsBackToASansSerif) {
    const dw::FontHandle& f = Font("No Such Family At All", -11);
    EXPECT_FALSE(f.FaceName().empty());
    EXPECT_NE(f.FaceName(), "No Such Family At All");
    EXPECT_EQ(f.Family(), "No Such Family At All") << "the handle remembers what was asked";
    // A positive width shows that the substitute really has glyphs to measure.
    EXPECT_GT(f.TextWidth("Dec"), 0);
    EXPECT_EQ(f.Height() - f.InternalLeading(), 11);
}

TEST(FontEngine, NegativeAndPositiveHeightsOfAScalableFace) {
    for (int size : {11, 16, 20, 32}) {
        const dw::FontHandle& em = Font("Arial", -size);
        const dw::FontHandle& cell = Font("Arial", size);
        const std::string name = "size " + std::to_string(size);
        EXPECT_EQ(em.Height() - em.InternalLeading(), size) << name << ": negative is the em";
        EXPECT_EQ(cell.Height(), size) << name << ": positive is the cell";
        // For 16, the em font has 16 pixels without its internal leading and the cell font 16 with
        // it, so the same number gives larger letters when negative.
        EXPECT_GT(em.Height(), cell.Height()) << name << ": the em font is the larger";
        EXPECT_EQ(cell.Ascent() + cell.Descent(), cell.Height()) << name;
        EXPECT_GT(em.AveCharWidth(), 0) << name;
        EXPECT_GE(em.MaxCharWidth(), em.AveCharWidth()) << name;
    }
}

TEST(FontEngine, TheSameRequestGivesTheSameHandle) {
    auto& engine = dw::FontEngine::Instance();
    // This pointer is compared and used after further requests, so the engine must keep a handle
    // alive while it makes others.
    const dw::FontHandle* a = engine.Realise({"Arial", -13, true});
    EXPECT_EQ(engine.Realise({"ARIAL", -13, true}), a) << "family case does not matter";
    EXPECT_NE(engine.Realise({"Arial", -13, false}), a) << "weight does";
    // The fifth value is the underline; the fourth is spelled out as false just to reach it.
    const dw::FontHandle* underlined = engine.Realise({"Arial", -13, true, false, true});
    EXPECT_NE(underlined, a) << "underline is part of the font";
    EXPECT_EQ(underlined->TextWidth("Dec"), a->TextWidth("Dec")) << "but not of its glyphs";
    // Comparing addresses shows that height 0 is turned into the default before the engine looks
    // for an existing handle.
    EXPECT_EQ(engine.Realise({"MS Sans Serif", 0}), engine.SystemFont()) << "height 0 is -11";
}

TEST(FontEngine, SystemFontIsMsSansSerifEightPoint) {
    const dw::FontHandle* f = dw::FontEngine::Instance().SystemFont();
    EXPECT_EQ(f->Family(), "MS Sans Serif");
    // Holds whichever face serves the request, because it is the height asked for and not the one
    // obtained.
    EXPECT_EQ(f->RequestedHeight(), -11);
    if (HaveWineSansSerif())
        EXPECT_EQ(f->Height(), 13);
    else
        EXPECT_NEAR(f->Height(), 13, 1);
}

// Run by the build with FONTCONFIG_FILE naming a setup without any font folder, as on a machine
// without the fonts: the user's setup is the one read, and Wine's strikes are still found.
TEST(FontEngineUserSetup, AUsersFontconfigFileWins) {
    const char* file = std::getenv("FONTCONFIG_FILE");
    // The null test has to come first, since a string_view must not be built from a null pointer.
    // The test does not set the variable itself; it has to be in the environment already.
    if (file == nullptr || !std::string_view(file).ends_with("no-font-folders.conf"))
        GTEST_SKIP() << "runs with FONTCONFIG_FILE naming no-font-folders.conf";
    // Two results are accepted: a face other than Liberation Sans, or an exception.
    try {
        EXPECT_NE(Font("Arial", -11).FaceName(), "Liberation Sans")
            << "the setup names no folder of Liberation Sans";
    } catch (const Exception&) {
        // Without any scalable face, nothing can serve it: also a sign the setup was read.
    }
    if (HaveWineSansSerif()) {
        EXPECT_TRUE(Font("MS Sans Serif", -11).BitmapStrike()) << "Wine's folder is always read";
    }
}

} // namespace
