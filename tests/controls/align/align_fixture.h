#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "controls/numedit/umedit.h"
#include "platform/controls/application.h"
#include "platform/controls/form.h"
#include "platform/controls/sys_locale.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/color.h"
#include "platform/graphics/raster.h"
#include "platform/graphics/text_out.h"
#include "tests/support/robot.h"

// A shown form with a plain edit first in the tab order, which keeps the focus, so the edits
// made here are unfocused until a test clicks into them.
class AlignFixture : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(50, 50, 360, 260);
        holder = new TEdit(form.get());
        holder->SetParent(form.get());
        holder->SetBounds(10, 200, 80, 21);
        holder->SetTabOrder(0);
    }
    void TearDown() override {
        form.reset();
        SetSysLocaleMiddleEast(false);
        SetNewStyleControls(true);
    }

    // A 41 × 21 edit with a 3-D border, so its client area is 37 × 17.
    template <class E = TumEdit>
    E* Make(int x, int y, const AnsiString& text, TAlignment alignment, int width = 41) {
        auto* e = new E(form.get());
        e->SetParent(form.get());
        e->SetBounds(x, y, width, 21);
        e->SetText(text);
        e->SetAlignment(alignment);
        return e;
    }

    void Show() {
        form->Show();
        robot.Pump();
    }

    // The font's cell height.
    static int Height(const TFont& font) {
        TCanvas canvas;
        canvas.Font()->Assign(font);
        dw::Raster scratch(1, 1);
        dw::DeviceContext dc;
        dc.raster = &scratch;
        dc.clip = scratch.Bounds();
        canvas.SetHandle(&dc);
        const int h = canvas.TextHeight("Ag");
        canvas.SetHandle(nullptr);
        return h;
    }

    // The edit's text in its canvas's font, as the custom painting measures it.
    static int Width(TumEdit& e, const AnsiString& text) {
        TCanvas canvas;
        canvas.Font()->Assign(*e.Font());
        dw::Raster scratch(1, 1);
        dw::DeviceContext dc;
        dc.raster = &scratch;
        dc.clip = scratch.Bounds();
        canvas.SetHandle(&dc);
        const int w = canvas.TextWidth(text);
        canvas.SetHandle(nullptr);
        return w;
    }

    // What the custom painting must show in the client area: `text` at (x, y) on `back`,
    // clipped to `inner`, in the edit's font coloured `ink`.
    static dw::Raster Expected(TumEdit& e, const AnsiString& text, int x, int y, TColor back,
                               TColor ink, const TRect& inner) {
        dw::Raster out(e.ClientWidth(), e.ClientHeight(), Rgb(back));
        dw::DeviceContext dc;
        dc.raster = &out;
        dc.clip = out.Bounds();
        TCanvas canvas;
        canvas.SetHandle(&dc);
        canvas.Font()->Assign(*e.Font());
        canvas.Font()->SetColor(ink);
        canvas.Brush()->SetColor(back);
        canvas.TextRect(inner, x, y, text);
        canvas.SetHandle(nullptr);
        return out;
    }
    static dw::Raster Expected(TumEdit& e, const AnsiString& text, int x, int y) {
        return Expected(e, text, x, y, clWindow, clWindowText, e.ClientRect());
    }

    // The first pixel where two pictures differ, as "x,y", or "" when they are alike.
    static std::string Difference(const dw::Raster& a, const dw::Raster& b) {
        if (a.Width() != b.Width() || a.Height() != b.Height())
            return "size";
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x)
                if (a.Pixel(x, y) != b.Pixel(x, y))
                    return std::to_string(x) + "," + std::to_string(y);
        return "";
    }

    // The leftmost column holding anything but the background, or -1.
    static int InkLeft(const dw::Raster& r, uint32_t background) {
        for (int x = 0; x < r.Width(); ++x)
            for (int y = 0; y < r.Height(); ++y)
                if (r.Pixel(x, y) != background)
                    return x;
        return -1;
    }

    static uint32_t Rgb(TColor c) {
        return dw::ColorRefToPixel(static_cast<uint32_t>(ColorToRGB(c)));
    }

    dw::Raster Picture(const TControl& c) const { return dw::ClientPicture(robot, c); }

    // A picture of the edit painted as a copy onto a context of its client area's size.
    static dw::Raster Copy(TumEdit& e) {
        dw::Raster out(e.ClientWidth(), e.ClientHeight(), 0x123456);
        dw::DeviceContext dc;
        dc.raster = &out;
        dc.clip = out.Bounds();
        e.PaintTo(&dc, 0, 0);
        return out;
    }

    dw::Robot robot;
    dw::ApplicationScope application;
    std::unique_ptr<TForm> form;
    TEdit* holder = nullptr;
};
