/*
 * Exercises the GDI-style calls straight on a dw::DeviceContext, with no window or message loop.
 * The state tests rely on each setter handing back the value it replaces, so a fresh context also
 * reveals its defaults. The drawing tests use a Surface, whose pixels can be read back after the
 * call.
 */
#include "platform/winapi/gdi.h"

#include <gtest/gtest.h>

#include "platform/graphics/font_engine.h"
#include "tests/platform/graphics/surface.h"

namespace {

TEST(Gdi, SelectObjectSwapsFontsAndReturnsThePrevious) {
    dw::DeviceContext dc;
    const HFONT system = dw::FontEngine::Instance().SystemFont();
    const HFONT big = dw::FontEngine::Instance().Realise({"Arial", -24});
    const HGDIOBJ first = SelectObject(&dc, big);
    EXPECT_EQ(first, system) << "a fresh context has the system font";
    EXPECT_EQ(dc.font, big);
    EXPECT_EQ(SelectObject(&dc, first), big) << "selecting back returns the big font";
    EXPECT_EQ(dw::SelectedFont(dc).Height(), system->Height());
    EXPECT_EQ(SelectObject(nullptr, big), nullptr) << "no context";
    EXPECT_EQ(SelectObject(&dc, nullptr), nullptr) << "no object";
    EXPECT_EQ(GetStockObject(DEFAULT_GUI_FONT), system);
    EXPECT_EQ(GetStockObject(SYSTEM_FONT), system);
}

TEST(Gdi, TextMetricsDescribeTheSelectedFont) {
    dw::DeviceContext dc;
    TEXTMETRICA tm{};
    ASSERT_TRUE(GetTextMetricsA(&dc, &tm));
    const dw::FontHandle* f = dw::FontEngine::Instance().SystemFont();
    EXPECT_EQ(tm.tmHeight, f->Height());
    EXPECT_NEAR(tm.tmHeight, 13, 1) << "the 8-point system font";
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
    EXPECT_EQ(tm.tmInternalLeading, f->InternalLeading());
    // A positive height asks for the whole cell, so tmHeight must be exactly 20; the -24 used
    // above asks for character height without internal leading.
    SelectObject(&dc, dw::FontEngine::Instance().Realise({"Arial", 20, true}));
    ASSERT_TRUE(GetTextMetricsA(&dc, &tm));
    EXPECT_EQ(tm.tmHeight, 20) << "positive height is the cell";
    EXPECT_EQ(tm.tmWeight, 700) << "bold";
    EXPECT_FALSE(GetTextMetricsA(nullptr, &tm)) << "no context";
}

TEST(Gdi, ColoursAndBackgroundModeReturnThePrevious) {
    dw::DeviceContext dc;
    EXPECT_EQ(SetTextColor(&dc, RGB(1, 2, 3)), 0u);
    EXPECT_EQ(SetTextColor(&dc, 0), RGB(1, 2, 3));
    EXPECT_EQ(SetBkColor(&dc, RGB(9, 8, 7)), 0xFFFFFFu);
    EXPECT_EQ(GetBkColor(&dc), RGB(9, 8, 7));
    EXPECT_EQ(SetBkMode(&dc, TRANSPARENT), OPAQUE);
    EXPECT_EQ(SetBkMode(&dc, OPAQUE), TRANSPARENT);
    // A refused mode must also leave the current one alone, which the GetBkMode check below
    // confirms.
    EXPECT_EQ(SetBkMode(&dc, 5), 0) << "an unknown mode is refused";
    EXPECT_EQ(GetBkMode(&dc), OPAQUE);
}

TEST(Gdi, ExtTextOutOpaqueFillsTheRectangleAndClips) {
    Surface s(60, 30);
    SetBkColor(&s.dc, RGB(255, 255, 0));
    SetTextColor(&s.dc, RGB(0, 0, 0));
    const RECT r{5, 5, 25, 20};
    ASSERT_TRUE(ExtTextOutA(&s.dc, 8, 6, ETO_OPAQUE | ETO_CLIPPED, &r, "WWWWWWWW", 8, nullptr));
    EXPECT_EQ(s.ChangedOutside(r), 0) << "clipped";
    // At yields 0xRRGGBB while COLORREF is 0x00BBGGRR, so yellow is 0xFFFF00 here and 0x00FFFF
    // from RGB. Pixel (5,5) lies above and left of the text origin (8,6), so no glyph covers it.
    EXPECT_EQ(s.At(5, 5), 0xFFFF00u) << "the rectangle takes the background colour";
    EXPECT_EQ(GetPixel(&s.dc, 5, 5), RGB(255, 255, 0)) << "GetPixel reads COLORREF";
    EXPECT_EQ(GetPixel(&s.dc, 100, 5), CLR_INVALID) << "outside";
    SIZE size{};
    ASSERT_TRUE(GetTextExtentPoint32A(&s.dc, "WWWWWWWW", 8, &size));
    // Without this the clipping check could pass merely because the text fitted into 20 pixels.
    EXPECT_GT(size.cx, r.Width()) << "the text was wider than the rectangle";
}

TEST(Gdi, FillRectAndDrawEdgeAcceptSystemColours) {
    Surface s(10, 10);
    const RECT r{0, 0, 4, 4};
    ASSERT_TRUE(FillRect(&s.dc, &r, clHighlight));
    EXPECT_EQ(s.At(3, 3), 0x000080u) << "clHighlight";
    RECT e{0, 0, 10, 10};
    // BF_ADJUST shrinks the rectangle by the two-pixel edge on each side, from 0..10 to 2..8.
    ASSERT_TRUE(DrawEdge(&s.dc, &e, EDGE_SUNKEN, BF_RECT | BF_ADJUST));
    EXPECT_EQ(e, (RECT{2, 2, 8, 8}));
    EXPECT_FALSE(DrawEdge(nullptr, &e, EDGE_SUNKEN, BF_RECT));
}

} // namespace
