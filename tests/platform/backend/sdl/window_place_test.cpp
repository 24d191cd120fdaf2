#include "platform/backend/sdl/window_place.h"

// Before Xlib, whose macros None and Bool are names in GoogleTest.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_syswm.h>

namespace {

using dw::FitOnWorkArea;
using dw::WindowPlace;

TEST(FitOnWorkArea, KeepsAPlaceThatFitsAndMovesOneThatDoesNotJustEnough) {
    struct Case {
        const char* name;
        TRect window;
        TRect work;
        int grid;
        TRect want;
    };
    const TRect work{0, 0, 1024, 768};
    const Case cases[] = {
        {"fits", Bounds(384, 244, 600, 500), work, 2, Bounds(384, 244, 600, 500)},
        {"past the right and bottom edges", Bounds(384, 244, 652, 580), work, 2,
         Bounds(372, 188, 652, 580)},
        {"moved to a multiple of the scale",
         Bounds(576, 366, 978, 870),
         {0, 0, 1400, 1100},
         3,
         Bounds(420, 228, 978, 870)},
        {"larger than the work area: its top-left corner on it", Bounds(768, 488, 1304, 1160), work,
         4, Bounds(0, 0, 1304, 1160)},
        {"left of and above a work area beside a panel",
         Bounds(-50, -10, 300, 200),
         {30, 25, 1024, 768},
         4,
         Bounds(32, 28, 300, 200)},
        {"no work area known", Bounds(768, 488, 1304, 1160), {}, 4, Bounds(768, 488, 1304, 1160)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FitOnWorkArea(c.window, c.work, c.grid), c.want) << c.name;
}

SDL_Event Configure(SDL_SysWMmsg& msg, int width, int height, bool synthetic) {
    msg = SDL_SysWMmsg{};
    msg.subsystem = SDL_SYSWM_X11;
    XConfigureEvent& x = msg.msg.x11.event.xconfigure;
    x.type = ConfigureNotify;
    x.send_event = synthetic ? True : False;
    x.x = 10;
    x.y = 20;
    x.width = width;
    x.height = height;
    SDL_Event event{};
    event.type = SDL_SYSWMEVENT;
    event.syswm.msg = &msg;
    return event;
}

SDL_Event SizeChanged(int width, int height) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    event.window.data1 = width;
    event.window.data2 = height;
    return event;
}

// Another program may send the window a notice of any size; SDL believes it, the place does not.
TEST(WindowPlace, BelievesOnlyTheServersSizesAndKeepsThemToTheLargest) {
    struct Case {
        const char* name;
        int width, height;
        bool synthetic;
        std::optional<TSize> correction;
        TSize size; // what the place then holds
    };
    const Case cases[] = {
        {"a fake huge size", 65535, 65535, true, TSize{326, 290}, {326, 290}},
        {"a fake size of nothing", 0, 0, true, TSize{326, 290}, {326, 290}},
        {"a fake size equal to the real one", 326, 290, true, std::nullopt, {326, 290}},
        {"a real resize", 400, 300, false, std::nullopt, {400, 300}},
        {"a real resize beyond any window",
         65535,
         100,
         false,
         TSize{kMostCoordinate, 100},
         {kMostCoordinate, 100}},
    };
    for (const auto& c : cases) {
        WindowPlace place(true);
        place.Reset(Bounds(192, 122, 326, 290));
        SDL_SysWMmsg msg;
        place.Observe(Configure(msg, c.width, c.height, c.synthetic));
        place.Observe(SizeChanged(c.width, c.height));
        EXPECT_EQ(place.TakeCorrection(), c.correction) << c.name;
        EXPECT_EQ(place.TakeCorrection(), std::nullopt) << c.name << ": once";
        EXPECT_EQ(place.Bounds().Width(), c.size.cx) << c.name;
        EXPECT_EQ(place.Bounds().Height(), c.size.cy) << c.name;
    }
}

TEST(WindowPlace, MeansTheFittedPlaceUntilTheProgramIsTold) {
    WindowPlace place(true);
    const TRect stored = Bounds(768, 488, 1304, 1160);
    const TRect fitted = Bounds(0, 0, 1304, 1160);
    place.Reset(fitted);
    place.Refitted(stored, fitted);
    EXPECT_EQ(place.Refit(stored), fitted) << "the stored place asked for";
    EXPECT_EQ(place.Refit(Bounds(768, 488, 1000, 900)), Bounds(0, 0, 1000, 900))
        << "the stored place with another size";
    EXPECT_EQ(place.Refit(Bounds(5, 6, 7, 8)), Bounds(5, 6, 7, 8)) << "another place";
    EXPECT_TRUE(place.TakeRefit()) << "the program is to be told";
    EXPECT_FALSE(place.TakeRefit()) << "once";
    EXPECT_EQ(place.Refit(stored), stored) << "told, the program asks for what it means";
}

} // namespace
