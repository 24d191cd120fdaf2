/*
 * Creates windows whose procedure logs each message and then passes it to a test's handler or to
 * DefWindowProcA, and reads the log back. The window's name ties this together: log entries and
 * handlers are keyed by it, and a handler is looked up when the message arrives. On() may
 * therefore come before the window exists, which is what it takes to catch the messages of
 * creation, and windows of the same name share handlers.
 */
#include "window_fixture.h"

#include <cstdio>

namespace dw::test {

std::string MessageName(UINT msg) {
    static const std::map<UINT, const char*> names{
        {WM_CREATE, "WM_CREATE"},
        {WM_DESTROY, "WM_DESTROY"},
        {WM_NCDESTROY, "WM_NCDESTROY"},
        {WM_NCCREATE, "WM_NCCREATE"},
        {WM_SIZE, "WM_SIZE"},
        {WM_MOVE, "WM_MOVE"},
        {WM_ACTIVATE, "WM_ACTIVATE"},
        {WM_NCACTIVATE, "WM_NCACTIVATE"},
        {WM_SETFOCUS, "WM_SETFOCUS"},
        {WM_KILLFOCUS, "WM_KILLFOCUS"},
        {WM_PAINT, "WM_PAINT"},
        {WM_NCPAINT, "WM_NCPAINT"},
        {WM_ERASEBKGND, "WM_ERASEBKGND"},
        {WM_CLOSE, "WM_CLOSE"},
        {WM_TIMER, "WM_TIMER"},
        {WM_KEYDOWN, "WM_KEYDOWN"},
        {WM_KEYUP, "WM_KEYUP"},
        {WM_CHAR, "WM_CHAR"},
        {WM_SYSKEYDOWN, "WM_SYSKEYDOWN"},
        {WM_SYSKEYUP, "WM_SYSKEYUP"},
        {WM_SYSCHAR, "WM_SYSCHAR"},
        {WM_MOUSEMOVE, "WM_MOUSEMOVE"},
        {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"},
        {WM_LBUTTONUP, "WM_LBUTTONUP"},
        {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"},
        {WM_RBUTTONDOWN, "WM_RBUTTONDOWN"},
        {WM_RBUTTONUP, "WM_RBUTTONUP"},
        {WM_NCLBUTTONDOWN, "WM_NCLBUTTONDOWN"},
        {WM_NCLBUTTONUP, "WM_NCLBUTTONUP"},
        {WM_NCLBUTTONDBLCLK, "WM_NCLBUTTONDBLCLK"},
        {WM_NCMOUSEMOVE, "WM_NCMOUSEMOVE"},
        {WM_CAPTURECHANGED, "WM_CAPTURECHANGED"},
        {WM_SETCURSOR, "WM_SETCURSOR"},
        {WM_NCHITTEST, "WM_NCHITTEST"},
        {WM_SYSCOMMAND, "WM_SYSCOMMAND"},
        {WM_USER, "WM_USER"},
        {WM_USER + 1, "WM_USER+1"},
    };
    const auto it = names.find(msg);
    if (it != names.end())
        return it->second;
    // Room for 0x, eight digits and the terminator; WM_USER + 2 comes out as 0x0402.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%04X", msg);
    return buffer;
}

WNDPROC WindowFixture::Recorder(const std::string& name) {
    return [this, name](HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) -> LRESULT {
        // Logged before the handler runs, so messages the handler sends come after the one that
        // caused them.
        log_.push_back({name, msg, wparam, lparam});
        const auto it = handlers_.find({name, msg});
        if (it != handlers_.end() && it->second) {
            const Handler handler = it->second; // it may replace itself
            return handler(hwnd, wparam, lparam);
        }
        return DefWindowProcA(hwnd, msg, wparam, lparam);
    };
}

HWND WindowFixture::Top(const std::string& name, DWORD style, TRect bounds) {
    // An empty rectangle, the argument's default, stands for the main window's 300 x 200 at (100,
    // 50).
    if (bounds.IsEmpty())
        bounds = Bounds(kMainX, kMainY, kMainW, kMainH);
    const HWND h = CreateWindowExA(0, "TestWindow", name.c_str(), style, bounds.Left, bounds.Top,
                                   bounds.Width(), bounds.Height(), nullptr, Recorder(name));
    // Set after creation returns, so a handler running during it does not find its window in
    // names_.
    names_[h] = name;
    return h;
}

HWND WindowFixture::Child(const std::string& name, HWND parent, TRect bounds, DWORD style) {
    const HWND h = CreateWindowExA(0, "TestChild", name.c_str(), style, bounds.Left, bounds.Top,
                                   bounds.Width(), bounds.Height(), parent, Recorder(name));
    names_[h] = name;
    return h;
}

HWND WindowFixture::Main() {
    const HWND h = Top("main");
    // Pumped before the log is cleared, so that the messages of the first paint do not remain in
    // it.
    robot.Pump();
    ClearLog();
    return h;
}

void WindowFixture::Fill(const std::string& window, TColor color) {
    On(window, WM_PAINT, [color](HWND hwnd, WPARAM, LPARAM) -> LRESULT {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        // Far larger than the main window; BeginPaint clips the drawing to the update region.
        RECT all{0, 0, 10000, 10000};
        FillRect(dc, &all, color);
        EndPaint(hwnd, &ps);
        return 0;
    });
}

std::vector<std::string> WindowFixture::Trace(const std::vector<UINT>& msgs) const {
    std::vector<std::string> out;
    // Log order decides, not the order of msgs; a message listed twice there comes out twice.
    for (const Logged& l : log_)
        for (UINT m : msgs)
            if (l.msg == m)
                out.push_back(l.window + ":" + MessageName(l.msg));
    return out;
}

std::vector<Logged> WindowFixture::Of(const std::string& window, UINT msg) const {
    std::vector<Logged> out;
    for (const Logged& l : log_)
        if (l.window == window && l.msg == msg)
            out.push_back(l);
    return out;
}

TPoint WindowFixture::At(HWND hwnd, int x, int y) const {
    POINT p{x, y};
    // For client point (10, 10) of a main window at (100, 50) this gives screen (114, 83), then
    // (14, 33) once the backend window's corner is taken off.
    ClientToScreen(hwnd, &p);
    const TRect window = robot.backend().WindowBounds();
    return {p.x - window.Left, p.y - window.Top};
}

} // namespace dw::test
