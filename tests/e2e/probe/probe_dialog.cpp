/*
 * Runs a small modal dialog over a given window and reports its activation, keys, presses and
 * closing on stdout. RunProbeDialog creates and shows the window, then stays in the modal loop
 * while DialogProc gets the messages; Enter destroys the window, which ends the loop.
 */
#include "tests/e2e/probe/probe_dialog.h"

#include <cstdio>
#include <string>

#include "platform/graphics/color.h"
#include "platform/winapi/gdi.h"
#include "platform/winapi/virtual_keys.h"
#include "platform/winapi/window_system.h"

namespace {

void Say(const std::string& line) {
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    // Output to a pipe is usually held in a buffer, so without the flush a waiting reader would
    // not see the line yet.
    std::fflush(stdout);
}

LRESULT DialogProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
    switch (msg) {
    case WM_ACTIVATE:
        if (LOWORD(wparam) != WA_INACTIVE)
            Say("dialog activated");
        break;
    case WM_KEYDOWN:
        Say("dialog key " + std::to_string(wparam));
        if (wparam == VK_RETURN)
            DestroyWindow(hwnd);
        return 0;
    case WM_LBUTTONDOWN:
        Say("dialog pressed");
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        RECT all{0, 0, 10000, 10000};
        FillRect(dc, &all, clBtnFace);
        EndPaint(hwnd, &ps);
        return 0;
    }
    default:
        break;
    }
    return DefWindowProcA(hwnd, msg, wparam, lparam);
}

} // namespace

void RunProbeDialog(HWND owner) {
    RECT r;
    GetWindowRect(owner, &r);
    // Placed from the owner's corner: an owner at (100, 50) gives (140, 110).
    const HWND dialog = CreateWindowExA(WS_EX_DLGMODALFRAME, nullptr, "Probe Dialog",
                                        WS_POPUP | WS_CAPTION | WS_SYSMENU, r.Left + 40, r.Top + 60,
                                        200, 100, owner, DialogProc);
    ShowWindow(dialog, SW_SHOW);
    dw::WindowSystem::Instance().RunModal(dialog, {});
    Say("dialog closed");
}
