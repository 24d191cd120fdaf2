/*
 * Keeps one system timer in step with the enabled flag, the interval and the handler. A change to
 * one of them ends in UpdateTimer, which drops the running timer and starts a new one if the
 * conditions hold. Each tick then goes through Timer to the handler.
 */
#include "platform/controls/timer.h"

#include "platform/system/exception.h"
#include "platform/system/property.h"
#include "platform/winapi/window.h"

namespace dw {

TimerEvent& TimerEvent::operator=(const TNotifyEvent& event) {
    // The handler is stored first because UpdateTimer looks at OnTimer.Assigned(). Equal handlers
    // are not filtered out, so assigning the same one again restarts the period.
    TNotifyEvent::operator=(event);
    timer_.UpdateTimer();
    return *this;
}

} // namespace dw

TTimer::TTimer(TComponent* owner) : TComponent(owner) {}

// Only the kill: a disabled UpdateTimer would never reach its throw, but the checks cannot see
// that, and a destructor must not throw.
TTimer::~TTimer() {
    KillRunningTimer();
}

void TTimer::SetEnabled(bool v) {
    if (FEnabled == v)
        return;
    FEnabled = v;
    UpdateTimer();
}

void TTimer::SetInterval(uint32_t v) {
    if (FInterval == v)
        return;
    FInterval = v;
    UpdateTimer();
}

void TTimer::KillRunningTimer() {
    if (FTimerId != 0) {
        KillTimer(nullptr, FTimerId);
        FTimerId = 0;
    }
}

void TTimer::UpdateTimer() {
    KillRunningTimer();
    if (!FEnabled || FInterval == 0 || !OnTimer.Assigned() ||
        ComponentState().Contains(csDesigning))
        return;
    FTimerId = SetTimer(nullptr, 0, FInterval, [this](HWND, UINT, UINT_PTR, DWORD) { Timer(); });
    // The property that was just changed keeps its new value when this throws.
    if (FTimerId == 0)
        throw Exception("Not enough timers available");
}

void TTimer::Timer() {
    OnTimer(this);
}

const dw::ClassInfo& TTimer::StaticClass() {
    using C = TTimer;
    // The defaults true and 1000 repeat the initialisers of FEnabled and FInterval, so change them
    // together.
    static const dw::ClassInfo info{
        "TTimer",
        &TComponent::StaticClass(),
        {
            dw::BoolProperty<C>(
                "Enabled", [](const C& c) { return c.Enabled(); },
                [](C& c, bool v) { c.SetEnabled(v); }, true),
            dw::Property<C, uint32_t>(
                "Interval", [](const C& c) { return c.Interval(); },
                [](C& c, uint32_t v) { c.SetInterval(v); }, 1000u, dw::IntConverter{0, UINT32_MAX}),
            dw::EventProperty<C, TNotifyEvent>(
                "OnTimer", [](C& c, const TNotifyEvent& e) { c.SetOnTimer(e); }),
        },
        {},
        [](TComponent* owner) -> TComponent* { return new TTimer(owner); }};
    return info;
}

const dw::ClassInfo& TTimer::ClassType() const {
    return StaticClass();
}
