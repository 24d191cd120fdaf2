#pragma once

#include <cstdint>

#include "platform/system/component.h"
#include "platform/system/event.h"

class TTimer;

namespace dw {

// The timer's OnTimer: assigning it starts or stops the timer, as the classic property does.
class TimerEvent : public TNotifyEvent {
public:
    explicit TimerEvent(TTimer& timer) : timer_(timer) {}
    TimerEvent(const TimerEvent&) = delete;
    TimerEvent& operator=(const TimerEvent& other) {
        return *this = static_cast<const TNotifyEvent&>(other);
    }
    TimerEvent& operator=(const TNotifyEvent& event);

private:
    TTimer& timer_;
};

} // namespace dw

// Raises OnTimer every Interval milliseconds of the window system's clock while Enabled.
// No timer runs while it is disabled, its Interval is 0 or OnTimer is unassigned.
class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* owner);
    ~TTimer() override;

    const dw::ClassInfo& ClassType() const override;
    static const dw::ClassInfo& StaticClass();

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool v);
    // A change restarts the period.
    uint32_t Interval() const { return FInterval; }
    void SetInterval(uint32_t v);
    void SetOnTimer(const TNotifyEvent& v) { OnTimer = v; }
    // Whether the window system is counting down for this timer.
    bool Running() const { return FTimerId != 0; }

    dw::TimerEvent OnTimer{*this};

protected:
    virtual void Timer();

private:
    friend class dw::TimerEvent;
    void UpdateTimer();
    void KillRunningTimer();

    uintptr_t FTimerId = 0;
    uint32_t FInterval = 1000;
    bool FEnabled = true;
};
