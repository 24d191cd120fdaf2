#pragma once

#include <cstdint>

#include "platform/controls/panel.h"
#include "platform/controls/timer.h"

enum TDirection : unsigned char { drUp, drDown, drLeft, drRight };

// The timer's period, in milliseconds, unless the layout sets another; 0 stands for it too.
inline constexpr uint16_t kDefaultTimerInterval = 25;

// A panel that slides a set distance from its home in its direction and back, on a timer of
// its own: a fixed step per tick, or placed by the share of a full time that has passed.
class TantMovablePanel : public TPanel {
public:
    explicit TantMovablePanel(TComponent* owner);
    ~TantMovablePanel() override;

    const dw::ClassInfo& ClassType() const override;
    static const dw::ClassInfo& StaticClass();

    bool MoveNewStyle() const { return FMoveNewStyle; }
    uint32_t MoveFullTime() const { return FMoveFullTime; }
    void SetMoveFullTime(uint32_t v) { FMoveFullTime = v; }
    uint16_t TimerInterval() const { return FTimerInterval; }
    int MovePerTick() const { return FMovePerTick; }
    int MoveLength() const { return FMoveLength; }
    TDirection Direction() const { return FDirection; }
    void SetDirection(TDirection v) { FDirection = v; }
    bool AutoBack() const { return FAutoBack; }
    void SetAutoBack(bool v) { FAutoBack = v; }
    bool AutoRepeat() const { return FAutoRepeat; }
    void SetAutoRepeat(bool v) { FAutoRepeat = v; }
    bool Moving() const { return FMoving; }
    bool Forward() const { return FForward; }
    const TTimer* Timer() const { return FTimer; }

    virtual void PrepareDirection(bool forward);
    virtual void IntTimerTimer(TObject* sender);
    virtual void IntTimerTimerNew(TObject* sender);
    virtual void SetMoveNewStyle(bool v);
    virtual void SetTimerInterval(uint16_t v);
    virtual void SetMovePerTick(int v);
    virtual void SetMoveLength(int v);
    virtual void ChangeDirection();
    virtual void DoMove();
    virtual void UndoMove();

    TNotifyEvent OnDoMove;
    TNotifyEvent OnUndoMove;
    TNotifyEvent OnMoveEnd;

protected:
    void Loaded() override;

private:
    void EndMove();
    // The coordinate the travel direction moves (top or left), where it is and at home.
    int MovingEdge() const;
    int HomeEdge() const;
    void SetMovingEdge(int v);

    TDirection FTravelDirection = drUp;
    TTimer* FTimer = nullptr;
    bool FMoveNewStyle = false;
    uint16_t FTimerInterval = kDefaultTimerInterval;
    int FMovePerTick = 0;
    int FMoveLength = 0;
    uint32_t FMoveFullTime = 1000;
    TDirection FDirection = drDown;
    bool FAutoBack = false;
    bool FAutoRepeat = false;
    bool FMoving = false;
    bool FForward = false;
    int FHomeTop = 0;
    int FHomeLeft = 0;
    uint32_t FStartTick = 0;
};
