#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/winapi/gdi.h"
#include "platform/winapi/window.h"
#include "platform/winapi/window_system.h"
#include "tests/support/robot.h"

namespace dw::test {

// One message as a window procedure saw it.
struct Logged {
    std::string window;
    UINT msg;
    WPARAM wparam;
    LPARAM lparam;
};

// Raw windows whose procedures record every message, on the robot's window system. A test
// gives a window a handler for a message with On(); everything else goes to DefWindowProcA.
class WindowFixture : public ::testing::Test {
protected:
    using Handler = std::function<LRESULT(HWND, WPARAM, LPARAM)>;

    // The main window: sizeable with caption and the three buttons, outer 300 x 200 at (100, 50).
    static constexpr DWORD kMainStyle = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
    static constexpr int kMainX = 100, kMainY = 50, kMainW = 300, kMainH = 200;
    // Its client area in window coordinates.
    static constexpr int kClientX = 4, kClientY = 23;

    WNDPROC Recorder(const std::string& name);
    HWND Top(const std::string& name, DWORD style = kMainStyle, TRect bounds = {});
    HWND Child(const std::string& name, HWND parent, TRect bounds,
               DWORD style = WS_CHILD | WS_VISIBLE);
    // The main window with no frame paint pending, and the log cleared.
    HWND Main();

    void On(const std::string& window, UINT msg, Handler handler) {
        handlers_[{window, msg}] = std::move(handler);
    }
    // A WM_PAINT handler that fills the update with `color` through BeginPaint.
    void Fill(const std::string& window, TColor color);

    // "window:MESSAGE" for each logged message among `msgs`, in order.
    std::vector<std::string> Trace(const std::vector<UINT>& msgs) const;
    std::vector<Logged> Of(const std::string& window, UINT msg) const;
    void ClearLog() { log_.clear(); }

    // A window-coordinate point of a window's client point.
    TPoint At(HWND hwnd, int x, int y) const;

    Robot robot;
    std::vector<Logged> log_;
    std::map<HWND, std::string> names_;

private:
    std::map<std::pair<std::string, UINT>, Handler> handlers_;
};

std::string MessageName(UINT msg);
inline TPoint Client(LPARAM lparam) {
    return {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
}

} // namespace dw::test
