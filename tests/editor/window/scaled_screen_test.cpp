#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "editor/custom.h"
#include "platform/controls/application.h"
#include "tests/support/robot.h"

namespace {

using dw::InputEvent;

// The main window shown on a headless screen of N times the density, driven in the screen's
// own pixels.
class ScaledWindow {
public:
    explicit ScaledWindow(int n) : n_(n) {
        robot.backend().SetScale(n);
        Application->CreateForm(custom);
        form = custom;
        form->Show();
        robot.Pump();
    }
    ~ScaledWindow() { custom = nullptr; }

    // The middle of the screen pixels that show a window pixel.
    TPoint Physical(TPoint logical) const {
        return {logical.x * n_ + n_ / 2, logical.y * n_ + n_ / 2};
    }
    TPoint CellCentre(const TShape& cell) const { return Physical(robot.Centre(cell)); }

    void Pointer(InputEvent::Type type, TPoint physical) {
        InputEvent e;
        e.type = type;
        e.x = physical.x;
        e.y = physical.y;
        const TRect window = robot.backend().Scale().ToPhysical(robot.backend().WindowBounds());
        e.screen_x = window.Left + physical.x;
        e.screen_y = window.Top + physical.y;
        robot.backend().Push(e);
        robot.Pump();
    }
    void Click(TPoint physical) {
        Pointer(InputEvent::Type::MouseMove, physical);
        Pointer(InputEvent::Type::MouseDown, physical);
        Pointer(InputEvent::Type::MouseUp, physical);
        // Far apart in time, so that two clicks are never a double click.
        robot.Advance(1000);
    }

    mutable dw::Robot robot;
    dw::ApplicationScope application;
    Tcustom* form = nullptr;

private:
    int n_;
};

// Where the scaled picture differs from the unscaled one with each pixel made N x N.
std::optional<std::string> FirstDifference(const dw::Raster& plain, const dw::Raster& scaled,
                                           int n) {
    if (scaled.Width() != plain.Width() * n || scaled.Height() != plain.Height() * n)
        return "size " + std::to_string(scaled.Width()) + " x " + std::to_string(scaled.Height());
    for (int y = 0; y < scaled.Height(); ++y)
        for (int x = 0; x < scaled.Width(); ++x)
            if (scaled.Pixel(x, y) != plain.Pixel(x / n, y / n))
                return "pixel " + std::to_string(x) + ", " + std::to_string(y);
    return std::nullopt;
}

TEST(ScaledScreen, ShowsTheUnscaledPictureWithEveryPixelNByN) {
    dw::Raster plain, plain_after_press;
    {
        ScaledWindow w(1);
        plain = w.robot.backend().Screen();
        w.Click(w.CellCentre(*w.form->Shape11));
        plain_after_press = w.robot.backend().Screen();
    }
    ASSERT_EQ(plain.Width(), 326);
    for (const int n : {2, 3, 8}) {
        ScaledWindow w(n);
        EXPECT_EQ(w.robot.backend().WindowBounds(), Bounds(192, 122, 326, 290))
            << "N = " << n << ": the platform sees the unscaled window";
        EXPECT_EQ(FirstDifference(plain, w.robot.backend().Screen(), n), std::nullopt)
            << "N = " << n << ": the first frame";
        // A press repaints only a part: the dirty rectangles are scaled as well.
        w.Click(w.CellCentre(*w.form->Shape11));
        EXPECT_EQ(FirstDifference(plain_after_press, w.robot.backend().Screen(), n), std::nullopt)
            << "N = " << n << ": after a cell press";
    }
}

TEST(ScaledScreen, APressOnTheScreenPixelsOfACellTogglesThatCell) {
    for (const int n : {1, 2, 3}) {
        ScaledWindow w(n);
        TShape& cell = *w.form->Shape11;
        const TPoint top_left = w.robot.At(cell, 0, 0);
        const TPoint bottom_right = w.robot.At(cell, cell.Width() - 1, cell.Height() - 1);
        const struct {
            const char* name;
            TPoint physical;
            const char* dec3;
        } cases[] = {
            {"the scaled centre", w.CellCentre(cell), "16"},
            {"the first screen pixel of the cell", {top_left.x * n, top_left.y * n}, "0"},
            {"the last screen pixel of the cell",
             {bottom_right.x * n + n - 1, bottom_right.y * n + n - 1},
             "16"},
            {"the first screen pixel right of it",
             {(bottom_right.x + 1) * n, top_left.y * n},
             "16"},
            {"the last screen pixel above it", {top_left.x * n, top_left.y * n - 1}, "16"},
        };
        for (const auto& c : cases) {
            w.Click(c.physical);
            EXPECT_EQ(w.form->dec3->Text(), c.dec3) << "N = " << n << ", " << c.name;
        }
    }
}

TEST(ScaledScreen, ACaptionDragMovesTheWindowByTheScreenDistanceOverN) {
    for (const int n : {1, 2, 3}) {
        ScaledWindow w(n);
        // On the caption, left of the title-bar button.
        const TPoint grip = w.Physical({100, 10});
        w.Pointer(InputEvent::Type::MouseMove, grip);
        w.Pointer(InputEvent::Type::MouseDown, grip);
        // The window follows the pointer, which stays where it was in the window.
        w.Pointer(InputEvent::Type::MouseMove, {grip.x + 30 * n, grip.y + 12 * n});
        w.Pointer(InputEvent::Type::MouseUp, {grip.x, grip.y});
        EXPECT_EQ(w.robot.backend().WindowBounds(), Bounds(222, 134, 326, 290)) << "N = " << n;
    }
}

} // namespace
