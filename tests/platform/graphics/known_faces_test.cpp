/*
 * Compares FindKnownFace with fontconfig's own matching, under the same rules the program hands to
 * its font engine. One helper wraps those rules into a complete configuration document, another
 * runs a full fontconfig match, and the first test compares the two answers for three families in
 * four styles. A combination that the lookup does not know is passed over, so the result depends
 * on the fonts installed. The second test needs no fontconfig setup: it covers requests the lookup
 * must decline, and its indifference to the case of family names.
 */
#include "platform/graphics/known_faces.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <string>

namespace dw {
namespace {

// The program's own font setup, as the font engine loads it.
std::string OwnSetup() {
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
           "<fontconfig>\n" +
           OwnFontconfigRules() + "</fontconfig>\n";
}

struct Picked {
    std::string file;
    int weight = 0;
    int slant = 0;
};

// The reference answer. Both substitution calls must precede FcFontMatch: the first applies the
// configuration's rules, the second fills in the properties still unset. An unmatched request
// returns an empty file name with weight and slant 0.
Picked Fontconfig(FcConfig* config, const char* family, bool bold, bool italic) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddDouble(pattern, FC_PIXEL_SIZE, 13);
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* font = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    Picked p;
    FcChar8* file = nullptr;
    // The string belongs to the matched pattern, so it is copied before that pattern is destroyed.
    if (font != nullptr && FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch)
        p.file = reinterpret_cast<const char*>(file);
    if (font != nullptr) {
        FcPatternGetInteger(font, FC_WEIGHT, 0, &p.weight);
        FcPatternGetInteger(font, FC_SLANT, 0, &p.slant);
        FcPatternDestroy(font);
    }
    return p;
}

TEST(KnownFaces, AgreeWithFontconfigUnderTheProgramsOwnSetup) {
    FcConfig* config = FcConfigCreate();
    const std::string setup = OwnSetup();
    ASSERT_TRUE(FcConfigParseAndLoadFromMemory(
        config, reinterpret_cast<const FcChar8*>(setup.c_str()), FcTrue));
    // Parsing only records the font directories and rules; this step scans them into the set that
    // matching searches.
    FcConfigBuildFonts(config);
    int compared = 0;
    for (const char* family : {"MS Sans Serif", "Arial", "sans-serif"}) {
        for (const bool bold : {false, true}) {
            for (const bool italic : {false, true}) {
                const std::string what =
                    std::string(family) + (bold ? " bold" : "") + (italic ? " italic" : "");
                const auto known = FindKnownFace(family, bold, italic, false);
                if (!known)
                    continue; // not installed here: fontconfig answers instead
                const Picked p = Fontconfig(config, family, bold, italic);
                EXPECT_EQ(known->file, p.file) << what;
                EXPECT_EQ(known->weight, p.weight) << what;
                EXPECT_EQ(known->slant, p.slant) << what;
                ++compared;
            }
        }
    }
    FcConfigDestroy(config);
    // With nothing compared, passing would prove nothing, so the test reports itself as skipped.
    if (compared == 0)
        GTEST_SKIP() << "none of fonts-wine, fonts-liberation2 and fonts-dejavu-core is installed";
}

TEST(KnownFaces, OtherFamiliesAndOnlyScalableStrikesAreLeftToFontconfig) {
    EXPECT_FALSE(FindKnownFace("Liberation Sans", false, false, false));
    EXPECT_FALSE(FindKnownFace("Courier New", true, false, false));
    EXPECT_FALSE(FindKnownFace("", false, false, false));
    EXPECT_FALSE(FindKnownFace("MS Sans Serif", false, false, true)) << "bitmap strikes only";
    // The result is optional because the face may not be installed; the mixed-case spelling must
    // find bold Arial when it is.
    if (const auto arial = FindKnownFace("aRiAl", true, true, true)) {
        EXPECT_EQ(arial->weight, FC_WEIGHT_BOLD) << "family without case, scalable";
    }
}

} // namespace
} // namespace dw
