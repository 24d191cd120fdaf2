#pragma once

#include <optional>

#include <gtest/gtest.h>

#include "platform/controls/application.h"
#include "platform/winapi/window.h"
#include "platform/winapi/window_system.h"
#include "tests/platform/form/box_form.h"
#include "tests/support/robot.h"

// A window system on the headless backend, an application titled "Box test", and the main
// form read from boxes.dfm, not shown yet. The application goes before the window system.
class FormFixture : public ::testing::Test {
public:
    void SetUp() override {
        scope.emplace();
        Application->Initialize();
        Application->SetTitle("Box test");
        Application->CreateForm(form);
    }
    void TearDown() override { scope.reset(); }

    void ShowForm() {
        form->Show();
        robot.Pump();
    }

    // A point of a windowed control's client area in window coordinates, from its window.
    TPoint WindowPoint(TWinControl& control, int x, int y) {
        POINT p{x, y};
        ClientToScreen(control.Handle(), &p);
        const TRect window = robot.backend().WindowBounds();
        return {p.x - window.Left, p.y - window.Top};
    }

    // Raw input left in the backend's queue for a loop to find, as a user's would be.
    void QueueKey(int vk, unsigned mods = 0) {
        dw::InputEvent e;
        e.type = dw::InputEvent::Type::KeyDown;
        e.key = dw::TestKey(vk);
        e.mods = mods;
        robot.backend().Push(e);
        e.type = dw::InputEvent::Type::KeyUp;
        robot.backend().Push(e);
    }
    void QueueClick(TPoint p) {
        const TRect window = robot.backend().WindowBounds();
        for (auto type : {dw::InputEvent::Type::MouseMove, dw::InputEvent::Type::MouseDown,
                          dw::InputEvent::Type::MouseUp}) {
            dw::InputEvent e;
            e.type = type;
            e.x = p.x;
            e.y = p.y;
            e.screen_x = window.Left + p.x;
            e.screen_y = window.Top + p.y;
            robot.backend().Push(e);
        }
    }
    void QueueEvent(dw::InputEvent::Type type) {
        dw::InputEvent e;
        e.type = type;
        robot.backend().Push(e);
    }

    dw::Robot robot;
    std::optional<dw::ApplicationScope> scope;
    TBoxForm* form = nullptr;
};
