/*
 * Checks how a TColor turns into plain RGB, how it turns into a raster pixel and back, and how
 * names and form values turn into colours. Most tests walk a table and label each failure with the
 * name of its row. Int and Ident build the form values that the converter tests read. The
 * rejection test then looks in the exception message for the line those values carry.
 */
#include "platform/graphics/color.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

// The channels are held apart so that one row can give the expected value in both byte orders, as
// a TColor and as a pixel.
struct SystemCase {
    const char* name;
    TColor color;
    int r, g, b;
};

TEST(ColorToRGB, ResolvesSystemColoursFromTheClassicScheme) {
    const std::vector<SystemCase> cases = {
        {"clScrollBar", clScrollBar, 192, 192, 192},
        {"clBackground", clBackground, 0, 128, 128},
        {"clActiveCaption", clActiveCaption, 0, 0, 128},
        {"clInactiveCaption", clInactiveCaption, 128, 128, 128},
        {"clMenu", clMenu, 192, 192, 192},
        {"clWindow", clWindow, 255, 255, 255},
        {"clWindowFrame", clWindowFrame, 0, 0, 0},
        {"clMenuText", clMenuText, 0, 0, 0},
        {"clWindowText", clWindowText, 0, 0, 0},
        {"clCaptionText", clCaptionText, 255, 255, 255},
        {"clActiveBorder", clActiveBorder, 192, 192, 192},
        {"clInactiveBorder", clInactiveBorder, 192, 192, 192},
        {"clAppWorkSpace", clAppWorkSpace, 128, 128, 128},
        {"clHighlight", clHighlight, 0, 0, 128},
        {"clHighlightText", clHighlightText, 255, 255, 255},
        {"clBtnFace", clBtnFace, 192, 192, 192},
        {"clBtnShadow", clBtnShadow, 128, 128, 128},
        {"clGrayText", clGrayText, 128, 128, 128},
        {"clBtnText", clBtnText, 0, 0, 0},
        {"clInactiveCaptionText", clInactiveCaptionText, 192, 192, 192},
        {"clBtnHighlight", clBtnHighlight, 255, 255, 255},
        {"cl3DDkShadow", cl3DDkShadow, 0, 0, 0},
        {"cl3DLight", cl3DLight, 192, 192, 192},
        {"clInfoText", clInfoText, 0, 0, 0},
        {"clInfoBk", clInfoBk, 255, 255, 225},
        {"clGradientActiveCaption", clGradientActiveCaption, 16, 132, 208},
        {"clGradientInactiveCaption", clGradientInactiveCaption, 181, 181, 181},
    };
    for (const auto& c : cases) {
        // A TColor has red in its low byte and a pixel has blue there. For clInfoBk, 255, 255, 225
        // gives 0xE1FFFF here and 0xFFFFE1 as the pixel below.
        const TColor expected = c.r | c.g << 8 | c.b << 16;
        EXPECT_EQ(ColorToRGB(c.color), expected) << c.name;
        EXPECT_EQ(dw::ToPixel(c.color), static_cast<uint32_t>(c.r << 16 | c.g << 8 | c.b))
            << c.name;
    }
}

TEST(ColorToRGB, LeavesPlainColoursAndUnknownIndicesSafe) {
    EXPECT_EQ(ColorToRGB(0xFF8080), 0xFF8080) << "a plain colour is its own value";
    EXPECT_EQ(ColorToRGB(clPurple), 0x800080) << "clPurple";
    EXPECT_EQ(ColorToRGB(SystemColor(200)), clBlack) << "an index beyond the table";
}

TEST(ToPixel, SwapsRedAndBlueForTheRaster) {
    EXPECT_EQ(dw::ToPixel(clRed), 0xFF0000u) << "clRed";
    EXPECT_EQ(dw::ToPixel(clBlue), 0x0000FFu) << "clBlue";
    // Three different bytes show that green keeps its place while the outer two change over, which
    // clRed and clBlue alone cannot show.
    EXPECT_EQ(dw::ToPixel(0x123456), 0x563412u) << "mixed";
    EXPECT_EQ(dw::FromPixel(dw::ToPixel(0xFF8080)), 0xFF8080) << "round trip";
    EXPECT_EQ(dw::ToPixel(clNone), 0xFFFFFFu) << "clNone keeps only its colour bytes";
}

TEST(IdentToColor, KnowsEveryNameWithoutRegardToCase) {
    const std::vector<std::pair<const char*, TColor>> cases = {
        {"clBlack", clBlack},     {"CLRED", clRed},
        {"clbtnface", clBtnFace}, {"cl3DDkShadow", cl3DDkShadow},
        {"clNone", clNone},       {"clDefault", clDefault},
        {"clSilver", 0xC0C0C0},   {"clGradientInactiveCaption", clGradientInactiveCaption},
        {"clInfoBk", clInfoBk},   {"clFuchsia", clFuchsia},
    };
    for (const auto& [name, expected] : cases) {
        // Starts at a value that is none of the expected colours, so a lookup that returns true
        // without writing its result still fails.
        TColor c = 1;
        EXPECT_TRUE(IdentToColor(name, c)) << name;
        EXPECT_EQ(c, expected) << name;
    }
    // Both failing lookups share this variable, so the single check after them covers the unknown
    // and the empty name.
    TColor untouched = 7;
    EXPECT_FALSE(IdentToColor("clNope", untouched)) << "unknown name";
    EXPECT_FALSE(IdentToColor("", untouched)) << "empty name";
    EXPECT_EQ(untouched, 7) << "a failed lookup leaves the colour alone";
}

dw::FormValue Int(int64_t v) {
    dw::FormValue f;
    f.kind = dw::FormValue::Kind::Integer;
    f.integer = v;
    f.line = 12;
    return f;
}

dw::FormValue Ident(const char* text) {
    dw::FormValue f;
    f.kind = dw::FormValue::Kind::Ident;
    f.text = text;
    f.line = 12;
    return f;
}

TEST(ColorConverter, ReadsNumbersAndNames) {
    const dw::ColorConverter conv;
    EXPECT_EQ(conv.FromForm(Int(16744576)), 0xFF8080) << "decimal colour";
    // -2147483633 is -2^31 + 15, which has the same 32 bits as 0x8000000F. The signed and the
    // unsigned spelling must therefore give the same colour.
    EXPECT_EQ(conv.FromForm(Int(-2147483633)), clBtnFace) << "system colour as a signed number";
    EXPECT_EQ(conv.FromForm(Int(0x8000000F)), clBtnFace) << "system colour as an unsigned number";
    EXPECT_EQ(conv.FromForm(Ident("clHighlight")), clHighlight) << "a name";
}

TEST(ColorConverter, RejectsWhatIsNoColour) {
    const dw::ColorConverter conv;
    // The text is a valid colour name, so the kind alone can be the reason for refusing it.
    dw::FormValue text;
    text.kind = dw::FormValue::Kind::String;
    text.text = "clRed";
    text.line = 12;
    const std::vector<std::pair<const char*, dw::FormValue>> cases = {
        {"unknown name", Ident("clNope")},
        {"a string", text},
        {"beyond 32 bits", Int(0x100000000LL)},
    };
    for (const auto& [name, value] : cases) {
        try {
            conv.FromForm(value);
            // Reached when FromForm returns normally. It records a failure without leaving the
            // test, so the remaining cases still run.
            ADD_FAILURE() << name << ": no exception";
        } catch (const Exception& e) {
            EXPECT_NE(e.Message.find("line 12"), std::string::npos) << name << ": " << e.Message;
        }
    }
}

} // namespace
