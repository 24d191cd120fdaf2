/*
 * Drives the main window together with its preview, through keys, clicks, menus and the clipboard,
 * and checks that the preview follows. The fixture creates and shows the form; the first toggle
 * makes the preview, and later ones hide and show that same window, so its handle stays usable.
 * Many tests change the glyph set and then compare the dots and frames on the virtual screen with
 * what the form holds. Others cover placing, focus, closing, minimising, the blink timer and
 * drawing at larger scales.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "display_reading.h"
#include "editor/custom.h"
#include "editor/display_geometry.h"
#include "editor/preview.h"
#include "platform/controls/application.h"
#include "platform/controls/timer.h"
#include "platform/winapi/virtual_keys.h"
#include "platform/winapi/window.h"
#include "platform/winapi/window_system.h"
#include "tests/editor/main_window_parts.h"
#include "tests/support/robot.h"

namespace {

using preview::Scheme;
using preview_test::Rgb;

// Eight glyphs as Paste glyphs reads them, and their rows.
constexpr const char* kSetText = "{0, 10, 31, 31, 14, 4, 0, 0}\n"
                                 "{31, 31, 31, 31, 31, 31, 31, 31}\n"
                                 "{0, 0, 0, 0, 0, 0, 0, 0}\n"
                                 "{21, 10, 21, 10, 21, 10, 21, 10}\n"
                                 "{16, 8, 4, 2, 1, 2, 4, 8}\n"
                                 "{1, 3, 7, 15, 31, 30, 28, 24}\n"
                                 "{14, 17, 17, 17, 17, 17, 17, 14}\n"
                                 "{0, 0, 0, 0, 0, 0, 0, 31}\n";
// The set of kSetText as numbers, to compare with what a paste produces. Bit 16 is the leftmost of
// a row's five dots: 21 is 10101 and 10 is 01010, which makes glyph 3 a chequered one.
const pattern::Rows kSetRows[8] = {
    {0, 10, 31, 31, 14, 4, 0, 0},     {31, 31, 31, 31, 31, 31, 31, 31},
    {0, 0, 0, 0, 0, 0, 0, 0},         {21, 10, 21, 10, 21, 10, 21, 10},
    {16, 8, 4, 2, 1, 2, 4, 8},        {1, 3, 7, 15, 31, 30, 28, 24},
    {14, 17, 17, 17, 17, 17, 17, 14}, {0, 0, 0, 0, 0, 0, 0, 31},
};

// The main window as the program starts it, and its preview.
class PreviewWithMain : public ::testing::Test {
public:
    void SetUp() override {
        // CreateForm stores the new form in the global custom, so form can be set from it directly
        // afterwards.
        Application->CreateForm(custom);
        form = custom;
        form->Show();
        robot.Pump();
    }
    // Runs before the members are destroyed, so the global does not go on pointing at this test's
    // form.
    void TearDown() override { custom = nullptr; }

    // Null until the first toggle; the helpers below that read the preview need one before them.
    TPreview* Preview() const { return form->Preview(); }
    void TogglePreview() { robot.Key('P', dw::kModCtrl); }

    // What the user sees of the preview's display, from the virtual screen.
    preview_test::PixelAt DisplayPixels() const {
        // A raster is made from the desktop at this call, and the shared pointer keeps it alive as
        // long as the returned function. After a change that repaints the preview, call
        // DisplayPixels again for a new picture.
        auto desktop = std::make_shared<dw::Raster>(robot.backend().Desktop());
        const TDisplayView* view = Preview()->Display;
        return [desktop, view](int x, int y) {
            // The raster covers the whole desktop, so each point of the display is first turned
            // into a screen point, wherever the preview stands.
            const TPoint p = view->ClientToScreen({x, y});
            return desktop->Pixel(p.x, p.y);
        };
    }
    // Whether the preview's cell shows the rows' dots.
    ::testing::AssertionResult CellShows(int cell, const pattern::Rows& rows) const {
        // Each call takes its own picture and so judges the screen as it is then. The comparison
        // stops at the first row that differs and reports both versions of it.
        const auto pixel = DisplayPixels();
        const auto colours = preview::ColoursOf(Preview()->Scheme());
        for (int row = 0; row < preview::kDotRows; ++row) {
            const std::string seen = preview_test::SeenDots(pixel, cell, row, colours);
            const std::string expected = preview_test::ExpectedDots(rows[row]);
            if (seen != expected)
                return ::testing::AssertionFailure()
                       << "cell " << cell << " row " << row << ": " << seen << ", not " << expected;
        }
        return ::testing::AssertionSuccess();
    }
    pattern::Rows MainRows() const {
        pattern::Rows rows{};
        // The decimal edits hold the pattern's rows. The mask keeps the low five bits, one for
        // each dot across.
        const auto dec = window_parts::DecEdits(*form);
        for (int row = 0; row < 8; ++row)
            rows[row] = dec[row]->Value() & 31;
        return rows;
    }
    // Counts from 1 while the array counts from 0: Cell(1) is element 0, the top left cell, worth
    // 16 in the first row.
    TShape* Cell(int k) const { return window_parts::Cells(*form)[k - 1]; }
    // The main window's set and current glyph, as text for comparing and messages.
    std::string SetAsText() const {
        // The current glyph leads the text, so choosing another glyph makes the text differ even
        // when no dot has changed.
        std::string s = "current " + std::to_string(form->CurrentGlyph()) + ":";
        for (int g = 0; g < 8; ++g)
            for (int row = 0; row < 8; ++row)
                s += " " + std::to_string(form->Glyphs().Glyph(g)[row] & 31);
        return s;
    }
    // Whether the preview's first eight cells show the main window's glyphs 0 to 7, and only
    // the current glyph's cell is framed.
    ::testing::AssertionResult ShowsTheSet() const {
        const auto colours = preview::ColoursOf(Preview()->Scheme());
        const auto pixel = DisplayPixels();
        for (int g = 0; g < 8; ++g) {
            // A copy, masked to the five bits that have dots, so the form's own set stays as it
            // is.
            pattern::Rows rows = form->Glyphs().Glyph(g);
            for (int& row : rows)
                row &= 31;
            if (auto shown = CellShows(g, rows); !shown)
                return shown << " (glyph " << g << ")";
            // An unframed cell must have the backlight where the frame would be. A frame left
            // behind on the former glyph therefore fails just as a missing one does.
            const bool current = g == form->CurrentGlyph();
            if (!preview_test::FrameIs(pixel, g, Rgb(current ? colours.ink : colours.backlight)))
                return ::testing::AssertionFailure()
                       << "cell " << g << (current ? " is not framed" : " is framed");
        }
        return ::testing::AssertionSuccess();
    }

    // Mutable because const helpers such as DisplayPixels reach the backend through it. Declared
    // first, it is destroyed last, after the application.
    mutable dw::Robot robot;
    dw::ApplicationScope application;
    Tcustom* form = nullptr;
};

TEST_F(PreviewWithMain, CtrlPShowsItBesideTheMainWindowAndHidesIt) {
    EXPECT_EQ(Preview(), nullptr) << "made on first use";
    TogglePreview();
    ASSERT_NE(Preview(), nullptr);
    EXPECT_TRUE(Preview()->Visible());
    const TRect main = form->BoundsRect();
    EXPECT_EQ(Preview()->Left(), main.Right) << "right of the main window";
    EXPECT_EQ(Preview()->Top(), main.Top);
    // The controls know a window by its handle, the backend by an id of its own; NativeOf leads
    // from one to the other. Being owned by the main window is what keeps the preview above it and
    // takes it out of sight when the main window is minimised.
    const dw::WindowId id = robot.system().NativeOf(Preview()->Handle());
    EXPECT_EQ(robot.backend().Kind(id), dw::WindowKind::Owned);
    EXPECT_EQ(robot.backend().Owner(id), robot.system().NativeOf(form->Handle()));
    EXPECT_TRUE(robot.backend().Visible(id));
    EXPECT_TRUE(CellShows(0, MainRows())) << "glyph 0 is the main window's pattern";
    TogglePreview();
    EXPECT_FALSE(Preview()->Visible()) << "Ctrl+P again hides it";
    EXPECT_FALSE(robot.backend().Visible(id));
}

TEST_F(PreviewWithMain, ItKeepsItsPlaceForTheRun) {
    TogglePreview();
    Preview()->SetBounds(40, 500, Preview()->Width(), Preview()->Height());
    TogglePreview();
    // The main window moves while the preview is hidden. Placed afresh at the next toggle, the
    // preview would stand at the form's new right edge and at top 10, not at 40 and 500.
    form->SetBounds(300, 10, form->Width(), form->Height());
    TogglePreview();
    EXPECT_EQ(Preview()->Left(), 40) << "where it was left, not beside the moved main window";
    EXPECT_EQ(Preview()->Top(), 500);
}

TEST_F(PreviewWithMain, BelowOrOverTheMainWindowWhenTheRightHasNoRoom) {
    const TRect main = form->BoundsRect();
    // Set before the first toggle, because the preview is placed then and keeps its place
    // afterwards. The 50 pixels left on the right are too few for it, while a height of 1000
    // leaves room below.
    robot.backend().SetWorkArea(Rect(0, 0, main.Right + 50, 1000));
    TogglePreview();
    EXPECT_EQ(Preview()->Left(), main.Left) << "below";
    EXPECT_EQ(Preview()->Top(), main.Bottom) << "below";
}

TEST_F(PreviewWithMain, TheWindowMenuItemIsCheckedWhileShown) {
    // The item's state as the menu shows it when it opens.
    auto state = [this] {
        robot.OpenWindowMenu();
        const HMENU menu = GetSystemMenu(form->Handle(), FALSE);
        // Stays 0 when no item has the wanted text, which reads the same as an unchecked item. The
        // later expectation of MF_CHECKED is what shows that the item was found.
        UINT found = 0;
        for (int i = 0; i < GetMenuItemCount(menu); ++i) {
            char text[64] = {};
            GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
            if (std::string(text) == "Pre&view\tCtrl+P")
                found = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
        }
        // Closes the menu again, so that the next key or menu choice starts from the window and
        // not from an open menu.
        robot.Key(VK_ESCAPE);
        return found;
    };
    EXPECT_EQ(state() & (MF_CHECKED | MFT_RADIOCHECK), 0u) << "unchecked at first";
    robot.ChooseFromWindowMenu({"Preview"});
    ASSERT_NE(Preview(), nullptr);
    EXPECT_TRUE(Preview()->Visible()) << "the item shows it";
    const UINT shown = state();
    EXPECT_NE(shown & MF_CHECKED, 0u) << "checked while shown";
    EXPECT_EQ(shown & MFT_RADIOCHECK, 0u) << "a check mark, not a radio mark";
    robot.ChooseFromWindowMenu({"Preview"});
    EXPECT_FALSE(Preview()->Visible()) << "the item again hides it";
    EXPECT_EQ(state() & MF_CHECKED, 0u) << "unchecked once hidden";
}

TEST_F(PreviewWithMain, ItsCloseButtonHidesItAndTheMainWindowGoesOn) {
    TogglePreview();
    // SC_CLOSE is the command a title bar's close button sends, so this takes the same path as a
    // click on it.
    SendMessageA(Preview()->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
    robot.Pump();
    EXPECT_FALSE(Preview()->Visible());
    EXPECT_FALSE(robot.system().QuitPosted()) << "closing the preview does not end the program";
    TogglePreview();
    EXPECT_TRUE(Preview()->Visible()) << "and it comes back";
}

// Each kind of change of the pattern, and what it leaves in the main window's rows.
struct LiveCase {
    const char* name;
    // Takes the fixture by reference and uses its members from outside the class that owns them.
    // This is why the fixture's members are public: a test class derived from it could not reach
    // protected ones through such a reference.
    std::function<void(PreviewWithMain&)> change;
};

TEST_F(PreviewWithMain, EveryChangeShowsInThePreviewInTheSameLoopTurn) {
    TogglePreview();
    // The cases run in this order on one form, each starting from what the one before left. Undo
    // takes back the pasted pattern and redo returns it, so moving or removing a case can leave
    // the next with nothing to change.
    const std::vector<LiveCase> cases = {
        {"a cell press", [](PreviewWithMain& t) { t.robot.Click(*t.Cell(1)); }},
        {"a second press in another row", [](PreviewWithMain& t) { t.robot.Click(*t.Cell(13)); }},
        {"a typed decimal value",
         [](PreviewWithMain& t) {
             // Home and then Shift+End select the whole field, so the typed 21 replaces the old
             // value instead of joining it.
             t.robot.Click(*t.form->dec2);
             t.robot.Key(VK_HOME);
             t.robot.Key(VK_END, dw::kModShift);
             t.robot.Type("21");
         }},
        {"Fill", [](PreviewWithMain& t) { t.robot.Key('F', dw::kModAlt); }},
        {"Invert after a press",
         [](PreviewWithMain& t) {
             // Makes the pattern uneven for the two cases that follow. An empty or a full grid
             // would come through Mirror and Flip unchanged and fail the check in the loop.
             t.robot.Click(*t.Cell(40));
             t.robot.Key('I', dw::kModAlt);
         }},
        {"Mirror", [](PreviewWithMain& t) { t.robot.Key('M', dw::kModAlt); }},
        {"Flip", [](PreviewWithMain& t) { t.robot.Key('L', dw::kModAlt); }},
        {"a pasted pattern",
         [](PreviewWithMain& t) {
             t.robot.backend().SetClipboardText("0, 10, 31, 31, 14, 4, 0, 0");
             t.robot.Key('V', dw::kModCtrl | dw::kModShift);
         }},
        {"undo", [](PreviewWithMain& t) { t.robot.Key('Z', dw::kModCtrl); }},
        {"redo", [](PreviewWithMain& t) { t.robot.Key('Y', dw::kModCtrl); }},
        {"Reset", [](PreviewWithMain& t) { t.robot.Key('R', dw::kModAlt); }},
        {"a press in glyph 3",
         [](PreviewWithMain& t) {
             t.robot.Key('3', dw::kModCtrl);
             // Gives the roll after it something to move, since an empty glyph rolled up is still
             // empty.
             t.robot.Click(*t.Cell(22));
         }},
        {"a roll", [](PreviewWithMain& t) { t.robot.Key(VK_UP, dw::kModAlt); }},
        {"pasted glyphs",
         [](PreviewWithMain& t) {
             t.robot.backend().SetClipboardText(kSetText);
             t.robot.Key('G', dw::kModCtrl | dw::kModShift);
         }},
        {"undo of the pasted glyphs", [](PreviewWithMain& t) { t.robot.Key('Z', dw::kModCtrl); }},
        {"redo of them", [](PreviewWithMain& t) { t.robot.Key('Y', dw::kModCtrl); }},
        {"the next glyph made current",
         [](PreviewWithMain& t) { t.robot.Key(VK_NEXT, dw::kModCtrl); }},
        {"Ctrl+7", [](PreviewWithMain& t) { t.robot.Key('7', dw::kModCtrl); }},
    };
    std::string before = SetAsText();
    for (const LiveCase& c : cases) {
        c.change(*this);
        const std::string now = SetAsText();
        // Guards against a case that does nothing: with the set unchanged, ShowsTheSet would
        // succeed without having tested anything.
        EXPECT_NE(now, before) << c.name << " changes the set or its current glyph";
        EXPECT_TRUE(ShowsTheSet()) << c.name;
        before = now;
    }
}

TEST_F(PreviewWithMain, ACellPressIsInThePreviewsFrameOfThatPaintPass) {
    TogglePreview();
    // The press and release as the backend hands them over, then one turn of the loop.
    const TPoint at = robot.Centre(*Cell(3));
    // An event carries its point twice, within the window and on the screen. The second is the
    // window's corner plus the first.
    const TRect window = robot.backend().WindowBounds();
    for (const auto type : {dw::InputEvent::Type::MouseMove, dw::InputEvent::Type::MouseDown,
                            dw::InputEvent::Type::MouseUp}) {
        dw::InputEvent e;
        e.type = type;
        e.x = at.x;
        e.y = at.y;
        e.screen_x = window.Left + at.x;
        e.screen_y = window.Top + at.y;
        // The events are only queued here, so the move, press and release are all waiting when
        // PumpOnce runs.
        robot.backend().Push(e);
    }
    const dw::WindowId id = robot.system().NativeOf(Preview()->Handle());
    // Read after the events are queued and before the turn, so that the difference counts what
    // this one turn presented.
    const int presents = robot.backend().PresentCount(id);
    robot.system().PumpOnce(false);
    EXPECT_EQ(robot.Pixel(*Cell(3), 8, 8), 0u) << "the main window shows the press";
    EXPECT_EQ(robot.backend().PresentCount(id), presents + 1) << "one present of the preview";
    EXPECT_TRUE(CellShows(0, MainRows())) << "and it shows the press too";
    robot.Pump();
}

TEST_F(PreviewWithMain, TheCurrentGlyphsCellsAreFramed) {
    TogglePreview();
    const auto pixel = DisplayPixels();
    const auto colours = preview::ColoursOf(Scheme::Green);
    EXPECT_TRUE(preview_test::FrameIs(pixel, 0, Rgb(colours.ink))) << "glyph 0 is current";
    // Goes on past the eight glyphs to the empty cells, which must not be framed either.
    for (int cell = 1; cell < preview::kCells; ++cell)
        EXPECT_TRUE(preview_test::FrameIs(pixel, cell, Rgb(colours.backlight))) << cell;
}

TEST_F(PreviewWithMain, HiddenItRunsNoTimerAndCatchesUpAsItShows) {
    EXPECT_FALSE(robot.system().timers().NextDue().has_value()) << "no timer at first";
    TogglePreview();
    EXPECT_TRUE(Preview()->Display->BlinkTimer()->Running()) << "the blink while shown";
    TogglePreview();
    EXPECT_FALSE(robot.system().timers().NextDue().has_value()) << "no timer while hidden";
    const dw::WindowId id = robot.system().NativeOf(Preview()->Handle());
    // The handle outlives the hiding, so the count can be read now. The press and the Fill that
    // follow must not raise it, and the last toggle has to bring both to the screen together.
    const int presents = robot.backend().PresentCount(id);
    robot.Click(*Cell(7));
    robot.Key('F', dw::kModAlt);
    EXPECT_EQ(robot.backend().PresentCount(id), presents) << "nothing painted while hidden";
    TogglePreview();
    EXPECT_TRUE(CellShows(0, MainRows())) << "shown again, it shows the pattern as it is";
}

TEST_F(PreviewWithMain, TheMainWindowsKeysWorkInThePreview) {
    TogglePreview();
    robot.Click(*Cell(1));
    ASSERT_EQ(MainRows()[0], 16);
    // The first cell's dots begin at 18,18, so a click at 2,2 lies outside them. It gives the
    // display the keys without choosing a cell, and the cursor stays at 8.
    robot.Click(*Preview()->Display, 2, 2);
    ASSERT_TRUE(Preview()->Display->Focused()) << "a click on the preview gives it the keys";
    robot.Key('Z', dw::kModCtrl);
    EXPECT_EQ(MainRows()[0], 0) << "Ctrl+Z in the preview undid the press";
    EXPECT_TRUE(CellShows(0, MainRows())) << "and the preview shows it";
    robot.Key('Y', dw::kModCtrl);
    EXPECT_EQ(MainRows()[0], 16) << "Ctrl+Y redid it";
    robot.Key(VK_DOWN, dw::kModAlt);
    EXPECT_EQ(MainRows()[1], 16) << "Alt+Down in the preview rolled the pattern down";
    // Cell 8 is the first after the eight glyphs laid out in cells 0 to 7.
    EXPECT_EQ(Preview()->Display->Line().Cursor(), 8) << "and did not move the cursor";
    robot.Key('4', dw::kModCtrl);
    EXPECT_EQ(form->CurrentGlyph(), 4) << "Ctrl+4 in the preview chose glyph 4";
    // Without Ctrl the digit belongs to the display, which puts glyph 3 into the cell at the
    // cursor.
    robot.Type("3");
    EXPECT_EQ(Preview()->Display->Line().Cell(8), 3) << "the display's own keys still work";
    TogglePreview();
    EXPECT_FALSE(Preview()->Visible()) << "Ctrl+P in the preview hides it";
}

TEST_F(PreviewWithMain, HiddenFromItsOwnKeysItGivesTheKeysBackToTheMainWindow) {
    // Hides with Ctrl+P in the first round and with Alt+F4 in the second. The preview is hidden at
    // the start of both, so one toggle shows it.
    for (const bool by_close : {false, true}) {
        TogglePreview();
        robot.Click(*Preview()->Display, 2, 2);
        ASSERT_TRUE(Preview()->Active()) << (by_close ? "Alt+F4" : "Ctrl+P");
        if (by_close)
            robot.Key(VK_F4, dw::kModAlt);
        else
            TogglePreview();
        EXPECT_FALSE(Preview()->Visible());
        EXPECT_TRUE(form->Active()) << (by_close ? "Alt+F4" : "Ctrl+P");
        const int before = MainRows()[0];
        robot.Key('I', dw::kModAlt);
        // Inverting swaps all five dots, which is 31 minus the row. Row 0 starts empty, so it goes
        // from 0 to 31 in the first round and from 31 back to 0 in the second.
        EXPECT_EQ(MainRows()[0], 31 - before)
            << "Alt+I reaches the main window after " << (by_close ? "Alt+F4" : "Ctrl+P");
    }
}

TEST_F(PreviewWithMain, ClosingTheMainWindowWithThePreviewOpenEndsTheProgram) {
    TogglePreview();
    form->Close();
    robot.Pump();
    EXPECT_TRUE(robot.system().QuitPosted());
    EXPECT_EQ(robot.system().QuitCode(), 0);
}

TEST_F(PreviewWithMain, AKnownSetShowsAtTheDotsInEachScheme) {
    // Pasted before the preview exists, so its first showing has to take over the whole set; no
    // later change brings it the glyphs.
    robot.backend().SetClipboardText(kSetText);
    robot.Key('G', dw::kModCtrl | dw::kModShift);
    TogglePreview();
    for (const Scheme scheme : {Scheme::Green, Scheme::Blue}) {
        Preview()->SetScheme(scheme);
        // Lets the new scheme be painted before the picture is taken below.
        robot.Pump();
        const auto colours = preview::ColoursOf(scheme);
        const auto pixel = DisplayPixels();
        const char* name = scheme == Scheme::Green ? "green" : "blue";
        for (int g = 0; g < 8; ++g) {
            for (int row = 0; row < preview::kDotRows; ++row)
                EXPECT_EQ(preview_test::SeenDots(pixel, g, row, colours),
                          preview_test::ExpectedDots(kSetRows[g][row]))
                    << name << " glyph " << g << " row " << row;
            EXPECT_TRUE(preview_test::GapsShowBacklight(pixel, g, colours)) << name << " " << g;
        }
        // The set fills cells 0 to 7. The empty braces give rows of zeros, so no dot may be lit in
        // the cells after them.
        for (int cell = 8; cell < preview::kCells; ++cell)
            EXPECT_TRUE(CellShows(cell, {})) << name << ": empty cell " << cell;
    }
}

TEST_F(PreviewWithMain, AClickOnACellMakesItsGlyphCurrent) {
    robot.backend().SetClipboardText(kSetText);
    robot.Key('G', dw::kModCtrl | dw::kModShift);
    TogglePreview();
    // The glyphs are laid out in order at first, so cell 5 holds glyph 5, and four pixels in from
    // its corner is inside the cell.
    const TRect fifth = preview::CharacterRect(5);
    robot.Click(*Preview()->Display, fifth.Left + 4, fifth.Top + 4);
    EXPECT_EQ(form->CurrentGlyph(), 5) << "as Ctrl+5 chooses it";
    EXPECT_EQ(MainRows(), kSetRows[5]) << "the main window shows glyph 5";
    EXPECT_EQ(Preview()->Display->Line().Cursor(), 5) << "the cursor is there";
    EXPECT_TRUE(ShowsTheSet()) << "glyph 5's cell framed";
    const TRect empty = preview::CharacterRect(12);
    robot.Click(*Preview()->Display, empty.Left + 4, empty.Top + 4);
    EXPECT_EQ(form->CurrentGlyph(), 5) << "an empty cell chooses nothing";
    // A glyph laid out again in the second line frames both of its cells.
    robot.Type("\r5");
    // Return took the cursor to the start of the second line, cell 16, and the digit laid glyph 5
    // there. Cells 5 and 16 now show the same glyph, and both carry the frame until another glyph
    // is chosen.
    const auto colours = preview::ColoursOf(Scheme::Green);
    EXPECT_TRUE(preview_test::FrameIs(DisplayPixels(), 16, Rgb(colours.ink))) << "cell 16";
    robot.Key('2', dw::kModCtrl);
    EXPECT_EQ(form->CurrentGlyph(), 2) << "Ctrl+2 in the preview chooses glyph 2";
    EXPECT_TRUE(preview_test::FrameIs(DisplayPixels(), 16, Rgb(colours.backlight)))
        << "cell 16 unframed";
    EXPECT_TRUE(ShowsTheSet());
}

TEST_F(PreviewWithMain, ItStaysAboveTheMainWindow) {
    TogglePreview();
    const dw::WindowId preview = robot.system().NativeOf(Preview()->Handle());
    const dw::WindowId main = robot.system().NativeOf(form->Handle());
    // Activating a window raises it, but the system keeps an owned window above its owner, so the
    // preview must not be covered.
    robot.Click(*Cell(2));
    EXPECT_TRUE(form->Active()) << "a click on the main window activates it";
    EXPECT_TRUE(robot.backend().Above(preview, main)) << "and the preview stays above it";
}

TEST_F(PreviewWithMain, ItMinimisesAndRestoresWithTheMainWindowAndRestsMeanwhile) {
    TogglePreview();
    const dw::WindowId id = robot.system().NativeOf(Preview()->Handle());
    // The system hides owned windows when their owner is minimised and shows them again at the
    // restore. The blink has to stop and start with that, although the preview itself is not
    // toggled.
    ShowWindow(form->Handle(), SW_MINIMIZE);
    robot.Pump();
    EXPECT_FALSE(robot.backend().Visible(id)) << "out of sight with the main window";
    EXPECT_FALSE(robot.system().timers().NextDue().has_value()) << "and no blink meanwhile";
    ShowWindow(form->Handle(), SW_RESTORE);
    robot.Pump();
    EXPECT_TRUE(robot.backend().Visible(id)) << "back with it";
    EXPECT_TRUE(Preview()->Display->BlinkTimer()->Running()) << "blinking again";
}

TEST(PreviewScaled, EachPixelShowsAsNByN) {
    for (const int n : {2, 3}) {
        // Each scale gets its own robot and application, with the scale set before the form is
        // created. The fixture creates its form in SetUp, too early for that, so this is a plain
        // test.
        dw::Robot robot;
        dw::ApplicationScope application;
        robot.backend().SetScale(n);
        Application->CreateForm(custom);
        custom->Show();
        robot.Pump();
        robot.backend().SetClipboardText("16, 0, 0, 0, 0, 0, 0, 0");
        robot.Key('V', dw::kModCtrl | dw::kModShift);
        custom->TogglePreview();
        robot.Pump();
        // The variable does not hide the namespace in preview::ColoursOf below, because a name
        // before :: is looked up without regard to variables.
        TPreview* preview = custom->Preview();
        const dw::Raster& screen =
            robot.backend().Screen(robot.system().NativeOf(preview->Handle()));
        EXPECT_EQ(screen.Width(), preview->Width() * n) << "scale " << n;
        EXPECT_EQ(screen.Height(), preview->Height() * n) << "scale " << n;
        // The first glyph's top-left dot, lit by the paste, and the gap right of it.
        const TPoint dot = preview->Display->ClientToScreen({18, 18});
        const TRect bounds = preview->BoundsRect();
        // The raster starts at the preview window's corner and is n times as large as the window.
        // The point is therefore taken relative to that corner first and multiplied afterwards.
        const int x0 = (dot.x - bounds.Left) * n, y0 = (dot.y - bounds.Top) * n;
        const auto colours = preview::ColoursOf(Scheme::Green);
        // At scale 1 a dot is 3 pixels square with a gap of 1 beside it. At n = 2 the dot fills 6
        // by 6 pixels and the gap begins at x0 + 6.
        for (int y = 0; y < 3 * n; ++y)
            for (int x = 0; x < 3 * n; ++x)
                ASSERT_EQ(screen.Pixel(x0 + x, y0 + y), Rgb(colours.ink))
                    << "scale " << n << ": pixel " << x << "," << y << " of the dot";
        for (int y = 0; y < 3 * n; ++y)
            EXPECT_EQ(screen.Pixel(x0 + 3 * n, y0 + y), Rgb(colours.backlight))
                << "scale " << n << ": the gap, " << n << " pixels wide";
        // The robot and the application end with this round, so the global is cleared before the
        // next round creates another form.
        custom = nullptr;
    }
}

} // namespace

// What the user chose while the main window was minimised (from its window menu on the task bar)
// holds when it comes back: the preview its owner hid returns, one hidden since stays hidden.
TEST_F(PreviewWithMain, ItsStateChosenWhileMinimisedHoldsAtTheRestore) {
    struct Case {
        const char* name;
        bool shown_before;
        bool toggle_while_minimised;
    };
    for (const Case& c : {Case{"hidden before, untouched", false, false},
                          Case{"shown before, untouched", true, false},
                          Case{"shown before, hidden while minimised", true, true},
                          Case{"hidden before, shown while minimised", false, true}}) {
        // Two toggles make the preview and leave it hidden. The first case needs this; the later
        // ones find it made.
        if (Preview() == nullptr) {
            TogglePreview();
            TogglePreview();
        }
        // A case starts from the state the one before it left. Of the four, the second needs this
        // toggle: the first ends hidden, the second shown and the third hidden, as the following
        // case wants it.
        if (form->PreviewShown() != c.shown_before)
            TogglePreview();
        const dw::WindowId id = robot.system().NativeOf(Preview()->Handle());
        ShowWindow(form->Handle(), SW_MINIMIZE);
        robot.Pump();
        if (c.toggle_while_minimised)
            TogglePreview();
        robot.Pump();
        ShowWindow(form->Handle(), SW_RESTORE);
        robot.Pump();
        // A toggle turns the state round, so the preview is wanted when exactly one flag is set.
        // Shown before and toggled gives true != true, which is hidden.
        const bool want = c.shown_before != c.toggle_while_minimised;
        EXPECT_EQ(form->PreviewShown(), want) << c.name;
        EXPECT_EQ(robot.backend().Visible(id), want) << c.name << ": on the screen";
    }
}
