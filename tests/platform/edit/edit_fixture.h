#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/controls/edit.h"
#include "platform/controls/edit_context_menu.h"
#include "platform/controls/form.h"
#include "platform/graphics/text_out.h"
#include "platform/winapi/virtual_keys.h"
#include "platform/winapi/window.h"
#include "platform/winapi/window_system.h"
#include "tests/support/robot.h"

// A form with two edits (and a third, off the tab order), shown, so the first edit has the
// focus. Keys reach the controls as the application object delivers them: CN_KEYDOWN and
// CN_CHAR first, so Tab moves the focus.
class EditFixture : public ::testing::Test {
protected:
    void SetUp() override {
        robot.system().SetPreTranslateHook([](MSG& msg) { return Reflect(msg); });
        form = new TForm(nullptr);
        form->SetBounds(50, 50, 320, 200);
        edit = MakeEdit(10, 10, 0);
        second = MakeEdit(10, 40, 1);
        edit->OnChange = [this](TObject*) { ++changes; };
        second->OnChange = [this](TObject*) { ++second_changes; };
    }
    void TearDown() override { delete form; }

    TEdit* MakeEdit(int x, int y, int tab_order) {
        auto* e = new TEdit(form);
        e->SetParent(form);
        e->SetBounds(x, y, 121, 21);
        e->SetTabOrder(tab_order);
        return e;
    }

    void Show() {
        form->Show();
        robot.Pump();
    }

    static bool Reflect(MSG& msg) {
        UINT reflected = 0;
        switch (msg.message) {
        case WM_KEYDOWN:
            reflected = CN_KEYDOWN;
            break;
        case WM_SYSKEYDOWN:
            reflected = CN_SYSKEYDOWN;
            break;
        case WM_CHAR:
            reflected = CN_CHAR;
            break;
        case WM_SYSCHAR:
            reflected = CN_SYSCHAR;
            break;
        default:
            return false;
        }
        auto* control = reinterpret_cast<TWinControl*>(GetWindowLongPtrA(msg.hwnd, GWLP_USERDATA));
        return control && control->Perform(reflected, msg.wParam, msg.lParam) != 0;
    }

    // Plays a script: plain characters are typed; <...> is a key, with an optional S-, C- or
    // CS- prefix: L R Home End Del Ins BS Tab Esc Ret, or a letter (C-C is Ctrl+C).
    void Play(std::string_view script) {
        for (size_t i = 0; i < script.size(); ++i) {
            if (script[i] != '<') {
                robot.Type(std::string(1, script[i]));
                continue;
            }
            const size_t end = script.find('>', i);
            std::string_view name = script.substr(i + 1, end - i - 1);
            i = end;
            unsigned mods = 0;
            if (name.starts_with("CS-")) {
                mods = dw::kModCtrl | dw::kModShift;
                name.remove_prefix(3);
            } else if (name.starts_with("C-")) {
                mods = dw::kModCtrl;
                name.remove_prefix(2);
            } else if (name.starts_with("S-")) {
                mods = dw::kModShift;
                name.remove_prefix(2);
            }
            robot.Key(KeyNamed(name), mods);
        }
    }

    static int KeyNamed(std::string_view name) {
        if (name == "L")
            return VK_LEFT;
        if (name == "R")
            return VK_RIGHT;
        if (name == "Home")
            return VK_HOME;
        if (name == "End")
            return VK_END;
        if (name == "Del")
            return VK_DELETE;
        if (name == "Ins")
            return VK_INSERT;
        if (name == "BS")
            return VK_BACK;
        if (name == "Tab")
            return VK_TAB;
        if (name == "Esc")
            return VK_ESCAPE;
        if (name == "Ret")
            return VK_RETURN;
        if (name == "Up")
            return VK_UP;
        if (name == "Down")
            return VK_DOWN;
        return name[0];
    }

    // Where character `index` of an edit starts, in the edit's client coordinates.
    static TPoint CharPos(TEdit& e, int index) {
        const LRESULT r = e.Perform(EM_POSFROMCHAR, static_cast<WPARAM>(index));
        return {GET_X_LPARAM(r), GET_Y_LPARAM(r) + 5};
    }

    // A point of a window's client area in the robot's window coordinates.
    TPoint At(TWinControl& c, TPoint client) const {
        POINT p = client;
        ::ClientToScreen(c.Handle(), &p);
        const TRect window = robot.backend().WindowBounds();
        return {p.x - window.Left, p.y - window.Top};
    }
    // A window's client area cut out of the presented picture.
    dw::Raster Picture(TWinControl& c) const {
        const int w = c.ClientWidth(), h = c.ClientHeight();
        dw::Raster out(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const TPoint p = At(c, {x, y});
                out.SetPixel(x, y, robot.Pixel(p.x, p.y));
            }
        return out;
    }
    TPoint AtChar(TEdit& e, int index) const { return At(e, CharPos(e, index)); }

    // The centre of item `index` of the open menu, in window coordinates.
    TPoint MenuItem(const TEdit& e, int index) const {
        const dw::EditContextMenu* menu = e.ContextMenu();
        RECT r;
        GetWindowRect(menu->Handle(), &r);
        int top = dw::EditContextMenu::kBorder;
        for (int i = 0; i < index; ++i)
            top += (i == 1 || i == 6) ? dw::EditContextMenu::kSeparatorHeight
                                      : dw::EditContextMenu::kItemHeight;
        const TRect window = robot.backend().WindowBounds();
        return {r.Left - window.Left + r.Width() / 2,
                r.Top - window.Top + top + dw::EditContextMenu::kItemHeight / 2};
    }

    static uint32_t Rgb(TColor c) {
        return dw::ColorRefToPixel(static_cast<uint32_t>(ColorToRGB(c)));
    }

    // Menu items, in order.
    enum { kUndo = 0, kCut = 2, kCopy = 3, kPaste = 4, kDelete = 5, kSelectAll = 7 };

    dw::Robot robot;
    TForm* form = nullptr;
    TEdit* edit = nullptr;
    TEdit* second = nullptr;
    int changes = 0;
    int second_changes = 0;
};
