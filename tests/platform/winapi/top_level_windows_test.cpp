/*
 * Exercises owned windows, dialogs and popups around one main window, from their place on the
 * screen to modal input. A test makes its windows through the fixture, so their messages land in a
 * log under the window's name, then sends input through the robot and pumps the loop. Results are
 * read from two sides: the window calls say which window is active, enabled or alive, and the
 * headless backend says what is drawn, stacked and shown. The modal tests queue timed events on
 * the backend before they enter RunModal, since they get no turn of their own until it returns.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/winapi/virtual_keys.h"
#include "tests/platform/winapi/window_fixture.h"

namespace dw::test {
namespace {

constexpr DWORD kOwnedStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kPopupExStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW;

// Resolves a colour, system colours included, to the pixel form that the backend's pictures hold,
// so a test can compare it with Robot::Pixel directly.
uint32_t Rgb(TColor c) {
    return ColorRefToPixel(static_cast<uint32_t>(ColorToRGB(c)));
}

// The caption's gradient: blue where the window is active, grey where it is not.
bool ActiveCaption(uint32_t pixel) {
    // A pixel holds red in bits 16 to 23 and blue in the lowest eight.
    const uint32_t r = (pixel >> 16) & 0xFF, b = pixel & 0xFF;
    // Grey has red and blue about equal, so the margin of 40 rejects it: 128 against 128 fails, as
    // 128 is not above 168, while red 10 with blue 120 passes.
    return b > r + 40;
}

// Adds owned windows to the fixture's main one. They record through the same kind of procedure, so
// On, Fill and Of reach them by name; two windows of one name in a test would share handlers and
// mix their logs.
class TopLevelWindows : public WindowFixture {
protected:
    // A top-level window of the fixture's recording kind, owned by `owner`.
    HWND Owned(const std::string& name, HWND owner, TRect bounds, DWORD style = kOwnedStyle,
               DWORD ex_style = 0) {
        // The name is also the title, which lets a test find the backend's window with
        // WindowTitled. The styles used here leave out WS_VISIBLE, so the window stays hidden
        // until ShowWindow.
        const HWND h =
            CreateWindowExA(ex_style, "TestWindow", name.c_str(), style, bounds.Left, bounds.Top,
                            bounds.Width(), bounds.Height(), owner, Recorder(name));
        // The entry is made once creation returns, so a message sent during creation finds no name
        // for the handle here.
        names_[h] = name;
        return h;
    }
    HWND Popup(const std::string& name, HWND owner, TRect bounds) {
        return Owned(name, owner, bounds, WS_POPUP, kPopupExStyle);
    }
    // A caption pixel of a window's own picture, away from its title and buttons.
    uint32_t CaptionPixel(HWND hwnd) {
        // Row 10 lies inside the caption, as the main window's client area starts at row 23. The
        // width is in the platform's units while Pixel counts the backend's pixels, so the two
        // agree only at a scale of 1.
        RECT r;
        GetWindowRect(hwnd, &r);
        return robot.Pixel(robot.Window(hwnd), r.Width() / 2, 10);
    }
    // A press and release at a point of the screen, as a display server delivers it.
    InputEvent Pointer(InputEvent::Type type, TPoint screen) const {
        InputEvent e;
        e.type = type;
        e.screen_x = screen.x;
        e.screen_y = screen.y;
        // The event names no window and carries the point twice, on the screen and from the main
        // window's corner. With that corner at (100, 50), the screen point (460, 350) becomes
        // (360, 300), which is outside the main window.
        const TRect main = robot.backend().WindowBounds();
        e.x = screen.x - main.Left;
        e.y = screen.y - main.Top;
        return e;
    }
};

TEST_F(TopLevelWindows, EachWindowHasItsOwnPictureAndPlace) {
    const HWND main = Main();
    struct Case {
        const char* name;
        DWORD style;
        DWORD ex_style;
        TRect bounds;
        TColor colour;
        WindowKind kind;
        int show;
    };
    // The owned window and the dialog lie clear of the main window, which ends at (400, 250); the
    // popup starts at (380, 240) and covers its last corner. The three do not overlap one another,
    // so the colour of each can be looked up on the screen.
    const Case cases[] = {
        {"owned", kOwnedStyle, 0, Bounds(500, 60, 120, 90), clRed, WindowKind::Owned, SW_SHOW},
        {"dialog", kOwnedStyle, WS_EX_DLGMODALFRAME, Bounds(520, 300, 200, 100), clLime,
         WindowKind::Dialog, SW_SHOW},
        {"popup", WS_POPUP, kPopupExStyle, Bounds(380, 240, 60, 40), clBlue, WindowKind::Popup,
         SW_SHOWNA},
    };
    Fill("main", clYellow);
    // Main() has already painted the window, so the new fill shows only after an invalidation. The
    // other windows get their fill before they are created and need none.
    InvalidateRect(main, nullptr, TRUE);
    std::vector<HWND> made;
    for (const Case& c : cases) {
        Fill(c.name, c.colour);
        made.push_back(Owned(c.name, main, c.bounds, c.style, c.ex_style));
        ShowWindow(made.back(), c.show);
    }
    robot.Pump();
    EXPECT_EQ(robot.backend().Windows().size(), 4U) << "one backend window each";
    const WindowId main_id = robot.Window(main);
    EXPECT_EQ(robot.backend().Kind(main_id), WindowKind::Normal) << "main";
    EXPECT_EQ(robot.Pixel(main_id, kClientX + 10, kClientY + 10), Rgb(clYellow)) << "main";
    for (const Case& c : cases) {
        const WindowId id = robot.WindowTitled(c.name);
        ASSERT_NE(id, kNoWindow) << c.name;
        EXPECT_EQ(robot.backend().Kind(id), c.kind) << c.name;
        EXPECT_EQ(robot.backend().Owner(id), main_id) << c.name;
        EXPECT_EQ(robot.Place(id), c.bounds) << c.name;
        EXPECT_EQ(robot.Picture(id).Width(), c.bounds.Width()) << c.name;
        EXPECT_EQ(robot.Picture(id).Height(), c.bounds.Height()) << c.name;
        // Ten in from the far corner is past the caption and the frame: (110, 80) in the 120 by 90
        // window, which is (610, 140) on the screen.
        const TPoint inside{c.bounds.Width() - 10, c.bounds.Height() - 10};
        EXPECT_EQ(robot.Pixel(id, inside.x, inside.y), Rgb(c.colour)) << c.name;
        EXPECT_EQ(robot.backend().SeenAt({c.bounds.Left + inside.x, c.bounds.Top + inside.y}),
                  Rgb(c.colour))
            << c.name << " on the screen";
    }
    // A move of one window changes its place alone.
    const HWND owned = made[0];
    // SWP_NOSIZE makes the two zeros count for nothing, so the size stays 120 by 90.
    SetWindowPos(owned, nullptr, 600, 70, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    robot.Pump();
    EXPECT_EQ(robot.Place(robot.Window(owned)), Bounds(600, 70, 120, 90)) << "moved";
    EXPECT_EQ(robot.Place(main_id), Bounds(kMainX, kMainY, kMainW, kMainH)) << "main stays";
}

TEST_F(TopLevelWindows, OwnedWindowsStayAboveTheOwnerAndAPopupNeverTakesTheActivation) {
    const HWND main = Main();
    // It spans 300 to 450 across and the main window ends at 400, so the two overlap and their
    // stacking matters.
    const HWND owned = Owned("owned", main, Bounds(300, 60, 150, 100));
    ShowWindow(owned, SW_SHOW);
    robot.Pump();
    const WindowId main_id = robot.Window(main), owned_id = robot.Window(owned);
    EXPECT_EQ(GetActiveWindow(), owned) << "shown, the owned window is active";
    EXPECT_TRUE(robot.backend().Above(owned_id, main_id)) << "shown above its owner";
    EXPECT_TRUE(ActiveCaption(CaptionPixel(owned))) << "the active caption colours";
    EXPECT_FALSE(ActiveCaption(CaptionPixel(main))) << "the owner's caption is inactive";

    robot.Click({kClientX + 20, kClientY + 100}); // on the owner, beside the owned window
    EXPECT_EQ(GetActiveWindow(), main) << "a click activates the owner";
    EXPECT_TRUE(robot.backend().Above(owned_id, main_id)) << "the owned window stays above";
    EXPECT_TRUE(ActiveCaption(CaptionPixel(main))) << "now the owner's caption is active";
    EXPECT_FALSE(ActiveCaption(CaptionPixel(owned))) << "and the owned one's is not";
    EXPECT_FALSE(Of("main", WM_LBUTTONDOWN).empty()) << "the press goes on to the window";

    // The popup lies within the owned window, over the part that also covers the main one, so all
    // three are stacked at the point clicked below.
    const HWND popup = Popup("popup", main, Bounds(320, 80, 60, 60));
    ShowWindow(popup, SW_SHOWNA);
    robot.Pump();
    const WindowId popup_id = robot.Window(popup);
    EXPECT_EQ(robot.TopmostPopup(), popup_id);
    EXPECT_TRUE(robot.backend().Above(popup_id, owned_id)) << "above every other window";
    ClearLog();
    robot.ClickIn(popup_id, {30, 30});
    EXPECT_EQ(GetActiveWindow(), main) << "a click on the popup leaves the activation";
    EXPECT_FALSE(Of("popup", WM_LBUTTONDOWN).empty()) << "the popup gets the press";
    EXPECT_TRUE(ActiveCaption(CaptionPixel(main))) << "the owner keeps the active caption";
    // A desktop can activate a window without a click, so this event goes to the backend by
    // itself.
    InputEvent activate;
    activate.type = InputEvent::Type::Activate;
    activate.window = popup_id;
    robot.backend().Push(activate);
    robot.Pump();
    EXPECT_EQ(GetActiveWindow(), main) << "nor does the desktop's activation of it";

    robot.ClickIn(owned_id, {140, 90}); // beside the popup
    EXPECT_EQ(GetActiveWindow(), owned) << "a click on the owned window activates it";
    EXPECT_TRUE(robot.backend().Above(popup_id, owned_id)) << "the popup stays on top";
}

TEST_F(TopLevelWindows, OwnedWindowsGoAndComeBackWithTheOwnersMinimising) {
    const HWND main = Main();
    const HWND owned = Owned("owned", main, Bounds(300, 60, 150, 100));
    ShowWindow(owned, SW_SHOWNA);
    robot.Pump();
    ShowWindow(main, SW_MINIMIZE);
    robot.Pump();
    // Nothing was asked of the owned window itself: its visible state and its backend window must
    // both follow from the owner's.
    EXPECT_FALSE(IsWindowVisible(owned)) << "minimised with the owner";
    EXPECT_FALSE(robot.backend().Visible(robot.Window(owned))) << "and out of sight";
    ShowWindow(main, SW_RESTORE);
    robot.Pump();
    EXPECT_TRUE(IsWindowVisible(owned)) << "restored with the owner";
    EXPECT_TRUE(robot.backend().Visible(robot.Window(owned))) << "and back in sight";
}

TEST_F(TopLevelWindows, ClosingTheMainWindowClosesWhatItOwns) {
    const HWND main = Main();
    const HWND dialog =
        Owned("dialog", main, Bounds(300, 60, 150, 100), kOwnedStyle, WS_EX_DLGMODALFRAME);
    // The popup is owned by the dialog, not by the main window, so it goes only if destruction
    // passes down the whole chain.
    const HWND popup = Popup("popup", dialog, Bounds(320, 80, 60, 60));
    ShowWindow(dialog, SW_SHOW);
    ShowWindow(popup, SW_SHOWNA);
    robot.Pump();
    ASSERT_EQ(robot.backend().Windows().size(), 3U);
    // The test sets no handler for WM_CLOSE, so it reaches DefWindowProcA, which destroys the
    // window.
    SendMessageA(main, WM_CLOSE, 0, 0);
    robot.Pump();
    EXPECT_FALSE(IsWindow(main));
    EXPECT_FALSE(IsWindow(dialog)) << "the dialog went with its owner";
    EXPECT_FALSE(IsWindow(popup)) << "and the popup with it";
    EXPECT_TRUE(robot.backend().Windows().empty()) << "no backend window is left";
}

TEST_F(TopLevelWindows, EveryWindowIsShownAtTheDisplayScale) {
    robot.backend().SetScale(2);
    const HWND main = Main();
    const HWND popup = Popup("popup", main, Bounds(320, 80, 60, 40));
    Fill("popup", clBlue);
    ShowWindow(popup, SW_SHOWNA);
    robot.Pump();
    const WindowId id = robot.Window(popup);
    EXPECT_EQ(robot.Picture(id).Width(), 120) << "twice as wide";
    EXPECT_EQ(robot.Picture(id).Height(), 80) << "twice as high";
    // Pixels count from zero, so (119, 79) is the far corner of 120 by 80; the fill reaches it
    // because the popup has no frame.
    EXPECT_EQ(robot.Pixel(id, 119, 79), Rgb(clBlue)) << "its last pixel is its own";
    // A press on the screen's pixel lands on the popup's point at half of it.
    robot.ClickIn(id, {100, 60});
    const std::vector<Logged> down = Of("popup", WM_LBUTTONDOWN);
    ASSERT_EQ(down.size(), 1U);
    EXPECT_EQ(Client(down[0].lparam), (TPoint{50, 30})) << "in the popup's own units";
}

// The dialog's loop runs inside the one loop: the owner takes no input, but its timer fires and
// it paints; then the dialog is gone, and the owner active again.
TEST_F(TopLevelWindows, AModalDialogLeavesItsOwnerPaintingButDeaf) {
    const HWND main = Main();
    const HWND other = Owned("other", main, Bounds(450, 300, 100, 80));
    ShowWindow(other, SW_SHOWNA);
    const HWND dialog =
        Owned("dialog", main, Bounds(200, 100, 150, 100), kOwnedStyle, WS_EX_DLGMODALFRAME);
    int ticks = 0;
    // Each tick invalidates the owner, so a paint must follow if the modal loop still serves it.
    On("main", WM_TIMER, [&](HWND hwnd, WPARAM, LPARAM) -> LRESULT {
        ++ticks;
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    });
    HWND active_in_dialog = nullptr;
    On("dialog", WM_KEYDOWN, [&](HWND hwnd, WPARAM vk, LPARAM) -> LRESULT {
        // Taken inside the handler, as the dialog no longer exists when RunModal returns.
        active_in_dialog = GetActiveWindow();
        if (vk == VK_ESCAPE)
            DestroyWindow(hwnd);
        return 0;
    });
    SetTimer(main, 1, 25);
    ShowWindow(dialog, SW_SHOW);
    robot.Pump();
    // The paints from showing the windows are dropped, so a WM_PAINT found later comes from the
    // modal loop.
    ClearLog();

    HeadlessBackend& desktop = robot.backend();
    const uint64_t now = desktop.Now();
    // Both click points are clear of the dialog, which spans (200, 100) to (350, 200); this one is
    // (124, 223) on the screen. Only the modal state can keep the clicks from their windows.
    const TPoint on_main{kMainX + kClientX + 20, kMainY + kClientY + 150};
    desktop.PushAt(now + 100, Pointer(InputEvent::Type::MouseDown, on_main));
    desktop.PushAt(now + 110, Pointer(InputEvent::Type::MouseUp, on_main));
    const TPoint on_other{460, 350};
    desktop.PushAt(now + 120, Pointer(InputEvent::Type::MouseDown, on_other));
    desktop.PushAt(now + 130, Pointer(InputEvent::Type::MouseUp, on_other));
    InputEvent esc;
    esc.type = InputEvent::Type::KeyDown;
    esc.key = TestKey(VK_ESCAPE);
    // Esc comes last, so both clicks are handled while the dialog is still up.
    desktop.PushAt(now + 200, esc);
    // The clock is virtual and nobody calls Advance inside RunModal, so it has to follow the
    // loop's own waits for the timer and the queued events to fall due.
    desktop.SetClockFollowsWaits(true);
    const bool went_on = robot.system().RunModal(dialog, {});
    desktop.SetClockFollowsWaits(false);

    EXPECT_TRUE(went_on) << "no WM_QUIT ended it";
    EXPECT_FALSE(IsWindow(dialog)) << "Esc closed the dialog";
    EXPECT_EQ(active_in_dialog, dialog) << "the dialog was active and had the keys";
    EXPECT_TRUE(Of("main", WM_LBUTTONDOWN).empty()) << "the click on the owner was swallowed";
    EXPECT_TRUE(Of("other", WM_LBUTTONDOWN).empty()) << "and the one on its other window";
    // A timer of 25 has about eight ticks in the 200 before Esc; asking for six leaves some slack.
    EXPECT_GE(ticks, 6) << "the owner's timer fired all along";
    EXPECT_FALSE(Of("main", WM_PAINT).empty()) << "the owner painted meanwhile";
    EXPECT_TRUE(IsWindowEnabled(main)) << "enabled again afterwards";
    EXPECT_TRUE(IsWindowEnabled(other)) << "its other window too";
    EXPECT_EQ(GetActiveWindow(), main) << "and active again";
    // This is the same point of the owner as before, so the different result comes from the
    // dialog's end alone.
    robot.Click({kClientX + 20, kClientY + 150});
    EXPECT_FALSE(Of("main", WM_LBUTTONDOWN).empty()) << "the owner takes input again";
}

// The owner's own close request (its close box under a window manager) waits for the dialog;
// the system's (a signal, naming no window) closes the main window and the dialog with it.
TEST_F(TopLevelWindows, OnlyTheSystemsCloseRequestEndsAModalDialog) {
    const HWND main = Main();
    const HWND dialog =
        Owned("dialog", main, Bounds(200, 100, 150, 100), kOwnedStyle, WS_EX_DLGMODALFRAME);
    ShowWindow(dialog, SW_SHOW);
    robot.Pump();
    HeadlessBackend& desktop = robot.backend();
    InputEvent owners;
    owners.type = InputEvent::Type::Close;
    owners.window = robot.Window(main);
    // The window is left unset, which is all that tells this request from the owner's.
    InputEvent systems;
    systems.type = InputEvent::Type::Close;
    const uint64_t now = desktop.Now();
    desktop.PushAt(now + 50, owners);
    bool owner_alive_after_its_request = false;
    // The timer looks at 100, between the owner's request at 50 and the system's at 200. The flag
    // starts false, so a timer that never fires fails the test too.
    SetTimer(main, 7, 100, [&](HWND, UINT, UINT_PTR, DWORD) {
        owner_alive_after_its_request = IsWindow(main) != FALSE;
        // Without this it would tick again at 200, when the main window may already be closing,
        // and could overwrite the answer.
        KillTimer(main, 7);
    });
    desktop.PushAt(now + 200, systems);
    desktop.SetClockFollowsWaits(true);
    robot.system().RunModal(dialog, {});
    desktop.SetClockFollowsWaits(false);
    EXPECT_TRUE(owner_alive_after_its_request) << "the owner's close box did nothing";
    EXPECT_FALSE(IsWindow(main)) << "the system's request closed the main window";
    EXPECT_FALSE(IsWindow(dialog)) << "and the dialog with it";
}

} // namespace
} // namespace dw::test
