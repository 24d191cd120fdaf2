/*
 * Checks the canvas's drawing calls by painting onto a small in-memory surface and reading the
 * pixels back. A surface starts out filled with a marker colour, so a test can tell what was
 * painted from what was left alone, inside a shape or beyond its bounds. The tests go from the
 * missing context through fills, lines, pen modes and shapes to clipped pixels, bitmaps and
 * overlapping copies. The last one follows the font of a device context as a canvas takes it and
 * lets it go.
 */
#include "platform/graphics/canvas.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/font_engine.h"
#include "platform/system/exception.h"
#include "surface.h"

namespace {

// Raster values keep red in the high byte, so clRed reads back as 0xFF0000.
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;

TEST(Canvas, DrawingWithoutAContextThrows) {
    TCanvas c;
    // Caught by hand because the message is checked as well as the type; ADD_FAILURE is reached
    // only if nothing was thrown.
    try {
        c.FillRect({0, 0, 1, 1});
        ADD_FAILURE() << "FillRect drew with no context";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, "Canvas does not allow drawing");
    }
    EXPECT_THROW(c.TextWidth("x"), Exception) << "measuring needs a context too";
    EXPECT_THROW(c.Handle(), Exception) << "asking for the handle";
    EXPECT_FALSE(c.HandleAllocated());
}

TEST(Canvas, FillRectUsesTheBrushAndKeepsToTheClip) {
    // The origin is (2, 3) and the clip is given in surface coordinates, so the canvas sees it
    // shifted: 4 - 2 = 2, 4 - 3 = 1, 20 - 2 = 18, 15 - 3 = 12.
    Surface s(30, 20, {2, 3}, {4, 4, 20, 15});
    s.canvas.Brush()->SetColor(clBtnFace);
    s.canvas.FillRect({0, 0, 100, 100});
    const TRect clip = s.canvas.ClipRect();
    EXPECT_EQ(clip, (TRect{2, 1, 18, 12})) << "clip in context coordinates";
    EXPECT_EQ(s.ChangedOutside(clip), 0) << "outside the clip";
    EXPECT_EQ(s.At(2, 1), 0xC0C0C0u) << "the system colour resolved";

    Surface clear;
    clear.canvas.Brush()->SetStyle(bsClear);
    clear.canvas.FillRect({0, 0, 10, 10});
    // With an empty rectangle nothing is exempt, so this counts changes over the whole surface.
    EXPECT_EQ(clear.ChangedOutside({}), 0) << "bsClear fills nothing";
}

TEST(Canvas, FrameRectIsOnePixelInTheBrushColour) {
    Surface s;
    s.canvas.Brush()->SetColor(clRed);
    s.canvas.FrameRect({2, 3, 8, 7});
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            // Right and bottom are exclusive: {2, 3, 8, 7} has its edges on columns 2 and 7 and
            // rows 3 and 6. Everything else, the inside included, must keep the marker.
            const bool edge =
                (x >= 2 && x < 8 && (y == 3 || y == 6)) || (y >= 3 && y < 7 && (x == 2 || x == 7));
            ASSERT_EQ(s.At(x, y), edge ? 0xFF0000u : Surface::kMarker)
                << "at " << x << "," << y << " row: " << s.Row(y, 0, 10, 0xFF0000);
        }
}

TEST(Canvas, LineToLeavesOutTheEndPoint) {
    struct Case {
        const char* name;
        TPoint from, to;
        std::vector<TPoint> drawn;
    };
    const std::vector<Case> cases = {
        {"horizontal", {1, 1}, {5, 1}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
        {"leftwards", {5, 2}, {2, 2}, {{5, 2}, {4, 2}, {3, 2}}},
        {"vertical", {3, 0}, {3, 3}, {{3, 0}, {3, 1}, {3, 2}}},
        {"diagonal", {0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
        {"a point", {4, 4}, {4, 4}, {}},
    };
    for (const auto& c : cases) {
        Surface s(10, 10);
        s.canvas.MoveTo(c.from.x, c.from.y);
        s.canvas.LineTo(c.to.x, c.to.y);
        EXPECT_EQ(s.canvas.PenPos(), c.to) << c.name << ": the pen moves to the end";
        // Comparing the count of black pixels as well as each listed point makes the match exact:
        // a stray pixel, such as the end point, would raise the count.
        int black = 0;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                black += s.At(x, y) == kBlack;
        EXPECT_EQ(black, static_cast<int>(c.drawn.size())) << c.name;
        for (TPoint p : c.drawn)
            EXPECT_EQ(s.At(p.x, p.y), kBlack) << c.name << " at " << p.x << "," << p.y;
    }
}

TEST(Canvas, XorPenUndoesItself) {
    Surface s(20, 20);
    s.canvas.Pen()->SetMode(pmXor);
    s.canvas.Pen()->SetColor(clWhite);
    // Leaves just the outlines to be drawn by the pen.
    s.canvas.Brush()->SetStyle(bsClear);
    // Combining a pixel twice with the same value by xor gives back the first value, so the second
    // pass must erase the first, even where the shapes cross. The check after pass 0 keeps the
    // test from passing when nothing was drawn at all.
    for (int pass = 0; pass < 2; ++pass) {
        s.canvas.Rectangle(2, 2, 12, 9);
        s.canvas.Ellipse(1, 1, 15, 15);
        s.canvas.MoveTo(0, 19);
        s.canvas.LineTo(19, 0);
        const TPoint pts[] = {{0, 0}, {10, 5}, {5, 18}};
        s.canvas.Polyline(pts);
        if (pass == 0) {
            EXPECT_GT(s.ChangedOutside({}), 0) << "the first pass draws";
        }
    }
    EXPECT_EQ(s.ChangedOutside({}), 0) << "the second pass restores every pixel";
}

TEST(Canvas, RectangleOutlinesWithThePenAndFillsWithTheBrush) {
    struct Case {
        const char* name;
        TPenStyle pen;
        TBrushStyle brush;
        // Expected rows 1..6 over columns 1..9 of Rectangle(2, 2, 8, 6): '.' untouched,
        // '#' pen, 'o' brush.
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases = {
        {"pen and brush",
         psSolid,
         bsSolid,
         {"........", ".######.", ".#oooo#.", ".#oooo#.", ".######.", "........"}},
        {"hollow brush",
         psSolid,
         bsClear,
         {"........", ".######.", ".#....#.", ".#....#.", ".######.", "........"}},
        {"no pen: one pixel smaller",
         psClear,
         bsSolid,
         {"........", ".ooooo..", ".ooooo..", ".ooooo..", "........", "........"}},
        {"inside frame, width 1",
         psInsideFrame,
         bsSolid,
         {"........", ".######.", ".#oooo#.", ".#oooo#.", ".######.", "........"}},
    };
    for (const auto& c : cases) {
        Surface s(12, 10);
        s.canvas.Pen()->SetStyle(c.pen);
        s.canvas.Brush()->SetStyle(c.brush);
        s.canvas.Brush()->SetColor(clWhite);
        // The outline lies on columns 2 and 7 and rows 2 and 5, as right and bottom are exclusive.
        // Without a pen the fill also loses its last column and row, ending at column 6 and row 4.
        s.canvas.Rectangle(2, 2, 8, 6);
        for (int r = 0; r < 6; ++r) {
            std::string row;
            for (int x = 1; x < 9; ++x) {
                // The picture starts one pixel up and left of the shape: its first character is
                // column 1 and its first row is y = 1.
                const uint32_t p = s.At(x, r + 1);
                row += p == kBlack ? '#' : p == kWhite ? 'o' : '.';
            }
            EXPECT_EQ(row, c.rows[static_cast<size_t>(r)]) << c.name << ", row " << r + 1;
        }
    }
}

TEST(Canvas, WidePenIsCentredOnTheEdgeAsAShapeLaysItOut) {
    // A shape of size 10 with pen width w draws Rectangle(w/2, w/2, w/2 + 11 - w, ...);
    // the pen must then cover exactly the outer w pixels.
    for (int w = 1; w <= 4; ++w) {
        Surface s(14, 14);
        s.canvas.Pen()->SetWidth(w);
        s.canvas.Brush()->SetColor(clWhite);
        const int o = w / 2;
        const int size = 10 - w + 1;
        // For w = 3 this is Rectangle(1, 1, 9, 9), with edges centred on 1 and 8. The pen covers
        // columns 0 to 2 and 7 to 9, the brush 3 to 6, and columns 10 and 11 stay untouched.
        s.canvas.Rectangle(o, o, o + size, o + size);
        for (int x = 0; x < 12; ++x) {
            const uint32_t expected = x >= 10                  ? Surface::kMarker
                                      : (x < w || x >= 10 - w) ? kBlack
                                                               : kWhite;
            EXPECT_EQ(s.At(x, 5), expected)
                << "width " << w << " column " << x << ": " << s.Row(5, 0, 12, kBlack);
        }
    }
}

TEST(Canvas, EllipseIsSymmetricAndInsideItsBox) {
    // Even and odd sizes, a tiny box and one a single pixel high, where the halves of an ellipse
    // are easiest to get out of step.
    const std::vector<TRect> boxes = {{0, 0, 10, 10}, {0, 0, 15, 8}, {0, 0, 3, 3}, {0, 0, 20, 1}};
    for (const TRect& b : boxes) {
        const std::string name = std::to_string(b.Width()) + "x" + std::to_string(b.Height());
        Surface s(24, 14);
        s.canvas.Brush()->SetColor(clWhite);
        s.canvas.Ellipse(b);
        EXPECT_EQ(s.ChangedOutside(b), 0) << name << ": outside its box";
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x) {
                ASSERT_EQ(s.At(x, y), s.At(b.Width() - 1 - x, y))
                    << name << " mirrored at " << x << "," << y;
                ASSERT_EQ(s.At(x, y), s.At(x, b.Height() - 1 - y))
                    << name << " flipped at " << x << "," << y;
            }
        EXPECT_EQ(s.At(b.Width() / 2, 0), kBlack) << name << ": touches the top";
        EXPECT_EQ(s.At(0, b.Height() / 2), kBlack) << name << ": touches the left";
    }
    Surface s(12, 12);
    s.canvas.Ellipse(0, 0, 10, 10);
    EXPECT_EQ(s.At(0, 0), Surface::kMarker) << "the corner stays outside";
    EXPECT_EQ(s.At(5, 5), kWhite) << "the middle is the brush";
}

TEST(Canvas, RoundRectRoundsOnlyTheCorners) {
    Surface s(20, 20);
    // The corner ellipse is 8 by 8, so each corner takes 4 pixels: the top runs straight over
    // columns 4 to 11 and the sides over rows 4 to 7. The points checked below lie on those
    // stretches.
    s.canvas.RoundRect(0, 0, 16, 12, 8, 8);
    EXPECT_EQ(s.At(0, 0), Surface::kMarker) << "corner cut";
    EXPECT_EQ(s.At(8, 0), kBlack) << "straight top edge";
    EXPECT_EQ(s.At(0, 6), kBlack) << "straight left edge";
    EXPECT_EQ(s.At(15, 6), kBlack) << "straight right edge";
    EXPECT_EQ(s.ChangedOutside({0, 0, 16, 12}), 0) << "inside its box";
}

TEST(Canvas, DashedPenLeavesGaps) {
    Surface s(40, 3);
    s.canvas.Pen()->SetStyle(psDot);
    s.canvas.MoveTo(0, 1);
    s.canvas.LineTo(12, 1);
    // The line ends before column 12, so the thirteenth character shows the end point left out.
    EXPECT_EQ(s.Row(1, 0, 13, kBlack), "###...###....") << "three on, three off";
}

TEST(Canvas, PixelsReadAndWriteInsideTheClipOnly) {
    // In canvas coordinates the clip is {0, 0, 5, 5}. The point (7, 7) lies at (8, 8) on the 10 by
    // 10 surface, so it is the clip that stops it and not the surface's edge.
    Surface s(10, 10, {1, 1}, {1, 1, 6, 6});
    s.canvas.SetPixels(2, 2, clRed);
    s.canvas.SetPixels(7, 7, clRed);
    EXPECT_EQ(s.canvas.Pixels(2, 2), clRed) << "inside";
    EXPECT_EQ(s.At(7, 7), Surface::kMarker) << "writing outside the clip";
    EXPECT_EQ(s.canvas.Pixels(7, 7), -1) << "reading outside the clip";
}

TEST(Canvas, DrawsAndStretchesABitmap) {
    TBitmap bmp;
    dw::Raster image(2, 2);
    image.SetPixel(0, 0, 0xFF0000);
    image.SetPixel(1, 0, 0x00FF00);
    image.SetPixel(0, 1, 0x0000FF); // bottom-left: the transparent colour
    image.SetPixel(1, 1, 0xFFFFFF);
    bmp.SetImage(image);

    Surface s(10, 10);
    s.canvas.Draw(3, 4, &bmp);
    EXPECT_EQ(s.At(3, 4), 0xFF0000u) << "top-left";
    EXPECT_EQ(s.At(4, 5), 0xFFFFFFu) << "bottom-right";
    EXPECT_EQ(s.ChangedOutside({3, 4, 5, 6}), 0) << "at its own size";

    Surface t(10, 10);
    bmp.SetTransparent(true);
    // Each source pixel becomes a 2 by 2 block: (3, 0) comes from the green pixel at (1, 0), and
    // (0, 3) from the blue one at (0, 1), which is transparent.
    t.canvas.StretchDraw({0, 0, 4, 4}, &bmp);
    EXPECT_EQ(t.At(3, 0), 0x00FF00u) << "stretched";
    EXPECT_EQ(t.At(0, 3), Surface::kMarker) << "the transparent colour is left out";
    EXPECT_EQ(t.ChangedOutside({0, 0, 4, 4}), 0) << "inside the target";
    // A null graphic must be accepted; reaching the end of the test is the check.
    s.canvas.Draw(0, 0, nullptr);
}

TEST(Canvas, CopyRectCopiesOntoItselfWithoutSmearing) {
    Surface s(10, 3);
    for (int x = 0; x < 6; ++x)
        s.raster.SetPixel(x, 0, static_cast<uint32_t>(x + 1));
    // Source columns 0 to 5 overlap target columns 2 to 7. A plain left-to-right copy would read
    // column 2 after overwriting it and put 1 in column 4, where 3 is expected.
    s.canvas.CopyRect({2, 0, 8, 1}, &s.canvas, {0, 0, 6, 1});
    for (int x = 2; x < 8; ++x)
        EXPECT_EQ(s.At(x, 0), static_cast<uint32_t>(x - 1)) << "column " << x;
}

TEST(Canvas, GivesTheContextItsFontBackWhenLetGo) {
    dw::Raster raster(4, 4);
    dw::DeviceContext dc;
    dc.raster = &raster;
    dc.clip = raster.Bounds();
    const dw::FontHandle* before = dw::FontEngine::Instance().Realise({"Arial", -20});
    dc.font = before;
    {
        TCanvas c;
        c.SetHandle(&dc);
        // Measuring is what makes the canvas select its font into the context, so each attachment
        // needs this call before there is anything to restore.
        c.TextWidth("x");
        EXPECT_EQ(dc.font, c.Font()->Handle()) << "text selects the canvas font";
        c.SetHandle(nullptr);
        EXPECT_EQ(dc.font, before) << "letting go restores it";
        // Attached again and left so, which leaves the restoring to the destructor at the end of
        // the block. The context and raster are declared outside it and outlive the canvas.
        c.SetHandle(&dc);
        c.TextWidth("x");
    }
    EXPECT_EQ(dc.font, before) << "the destructor lets go too";
}

} // namespace
