/*
 * Gives a canvas a device context on demand: CreateHandle takes one from the control's window, or
 * from the parent's window for a windowless control, and FreeHandle gives it back. Changing the
 * control, destroying the canvas and taking a new context all pass through FreeHandle first, so at
 * most one is held.
 */
#include "platform/controls/control_canvas.h"

#include "platform/controls/win_control.h"
#include "platform/winapi/window.h"

TControlCanvas::~TControlCanvas() {
    FreeHandle();
}

void TControlCanvas::SetControl(TControl* control) {
    if (control == control_)
        return;
    FreeHandle();
    control_ = control;
}

void TControlCanvas::FreeHandle() {
    if (!taken_)
        return;
    // A handle the caller has set meanwhile stays in place; only the taken context or its moved
    // copy is detached.
    if (HandleAllocated() && (Handle() == taken_ || Handle() == &moved_))
        SetHandle(nullptr);
    ReleaseDC(window_, taken_);
    taken_ = nullptr;
    window_ = nullptr;
}

void TControlCanvas::CreateHandle() {
    if (!control_)
        return TCanvas::CreateHandle();
    FreeHandle();
    auto* win = dynamic_cast<TWinControl*>(control_);
    TWinControl* owner = win ? win : control_->Parent();
    if (!owner || !owner->HandleAllocated())
        return TCanvas::CreateHandle();
    window_ = owner->Handle();
    taken_ = GetDC(window_);
    if (!taken_)
        return TCanvas::CreateHandle();
    if (win) {
        SetHandle(taken_);
        return;
    }
    // A control at Left 10, Top 20 in a parent with origin (100, 50) draws from (110, 70), clipped
    // to its own rectangle.
    moved_ = *taken_;
    moved_.origin = {taken_->origin.x + control_->Left(), taken_->origin.y + control_->Top()};
    moved_.clip = taken_->clip.Intersect(
        Bounds(moved_.origin.x, moved_.origin.y, control_->Width(), control_->Height()));
    SetHandle(&moved_);
}

const dw::ClassInfo& TControlCanvas::StaticClass() {
    static const dw::ClassInfo info{"TControlCanvas", &TCanvas::StaticClass(), {}, {}, {}};
    return info;
}

const dw::ClassInfo& TControlCanvas::ClassType() const {
    return StaticClass();
}
