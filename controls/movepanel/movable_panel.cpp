/*
 * Slides a panel along one axis between its home and a point FMoveLength away, driven by a timer.
 * DoMove and UndoMove set the direction through PrepareDirection, raise their event and start the
 * timer; a tick then goes to one of two handlers, which moves the edge and calls EndMove at the
 * end of the path. EndMove stops the timer and may start the opposite move. Loaded has to run
 * before a move, because it records the home position and the direction of travel.
 */
#include "controls/movepanel/movable_panel.h"

#include "platform/system/property.h"
#include "platform/winapi/window.h"

namespace {

// Which edge of the panel a direction moves, and which way: up and left count down.
struct Travel {
    bool vertical;
    int sign;
};

const Travel& TravelOf(TDirection direction) {
    // Indexed by the enum's value, so the rows must stay in the order of TDirection.
    static constexpr Travel kTravel[] = {
        {true, -1},  // drUp
        {true, 1},   // drDown
        {false, -1}, // drLeft
        {false, 1},  // drRight
    };
    return kTravel[direction];
}

} // namespace

TantMovablePanel::TantMovablePanel(TComponent* owner) : TPanel(owner) {
    SetCaption(" ");
    SetFullRepaint(false);
    SetDoubleBuffered(true);
    // The timer has to exist before SetMoveNewStyle below, which writes its OnTimer.
    FTimer = new TTimer(this);
    FTimer->SetInterval(FTimerInterval);
    FTimer->SetEnabled(false);
    // The value does not change here; the call is made to attach the matching tick handler.
    SetMoveNewStyle(FMoveNewStyle);
}

TantMovablePanel::~TantMovablePanel() {
    delete FTimer;
}

// Direction and home are taken once, here. A later SetDirection changes FDirection but not the
// path, so a move under way cannot switch axis.
void TantMovablePanel::Loaded() {
    TPanel::Loaded();
    FTravelDirection = FDirection;
    FHomeTop = Top();
    FHomeLeft = Left();
}

void TantMovablePanel::PrepareDirection(bool forward) {
    // At rest, or when moving by fixed steps, a new direction needs no correction: the step
    // handler reads the panel's present position, and a timed move from rest counts its full time
    // from now.
    if (!FMoveNewStyle || !FMoving) {
        FForward = forward;
        FStartTick = GetTickCount();
    } else if (forward != FForward) {
        const uint32_t now = GetTickCount();
        // Unsigned subtraction keeps the difference right when the tick counter wraps to 0 between
        // the two readings.
        uint32_t spent = now - FStartTick;
        // Past the full time the panel already stands at the end of its path; counting more
        // would put the new start after now and the panel outside its path.
        if (spent > FMoveFullTime)
            spent = FMoveFullTime;
        // Moves the start so that the reversed move begins where the panel stands. With a full
        // time of 1000 and 300 spent, the start becomes now - 700; the way back then counts as 70%
        // done, which leaves the panel 30% from home, as before.
        FStartTick = now - FMoveFullTime + spent;
        FForward = forward;
    }
}

void TantMovablePanel::DoMove() {
    PrepareDirection(true);
    // Set after PrepareDirection, which reads the flag to tell a reversal in mid-move from a fresh
    // start.
    FMoving = true;
    OnDoMove(this);
    FTimer->SetEnabled(true);
}

void TantMovablePanel::UndoMove() {
    PrepareDirection(false);
    FMoving = true;
    OnUndoMove(this);
    FTimer->SetEnabled(true);
}

// Raises no event and does not start the timer: a running move turns round, while a panel at rest
// stays where it is.
void TantMovablePanel::ChangeDirection() {
    PrepareDirection(!FForward);
}

void TantMovablePanel::EndMove() {
    // Timer and flag are cleared before the event, so a handler that calls DoMove or UndoMove
    // begins a fresh move.
    FTimer->SetEnabled(false);
    FMoving = false;
    OnMoveEnd(this);
    // AutoBack alone answers the end of a forward move and then rests at home; AutoRepeat answers
    // both ends, so the panel keeps going back and forth.
    if (FAutoRepeat || (FAutoBack && FForward)) {
        if (FForward)
            UndoMove();
        else
            DoMove();
    }
}

void TantMovablePanel::IntTimerTimer(TObject*) {
    const int sign = TravelOf(FTravelDirection).sign;
    // Worked in 64 bits, so that home plus a large length cannot overflow before the result is
    // narrowed.
    const int64_t step_length = FMovePerTick;
    const int64_t home = HomeEdge();
    const int64_t at = MovingEdge();
    bool step = false;
    if (FForward) {
        // Multiplying by the sign turns distances positive for either direction. Going up from 100
        // with length 50 and step 20, the edge stands at 80, then 60; the 10 left is not more than
        // a step, so it lands on 50 and the move ends.
        const int64_t end = home + int64_t{sign} * FMoveLength;
        // A whole step while more than one is left, then onto the end.
        step = sign * (end - at) > step_length;
        SetMovingEdge(static_cast<int>(step ? at + sign * step_length : end));
    } else {
        step = sign * (at - home) > step_length;
        if (step) {
            SetMovingEdge(static_cast<int>(at - sign * step_length));
        } else {
            // The last step back sets both coordinates, so the panel is exactly at home on the
            // other axis too.
            SetTop(FHomeTop);
            SetLeft(FHomeLeft);
        }
    }
    if (step)
        Invalidate();
    else
        EndMove();
}

// Places the panel by the time passed, not by its last position, so late or lost ticks do not slow
// the move.
void TantMovablePanel::IntTimerTimerNew(TObject*) {
    const uint32_t now = GetTickCount();
    uint32_t elapsed = now - FStartTick;
    bool ends = false;
    // At exactly the full time the panel is already on its end, but the move is closed by the next
    // tick, when the time has been exceeded.
    if (elapsed > FMoveFullTime) {
        ends = true;
        elapsed = FMoveFullTime;
    }
    // A full time of 0 has no share to take: the move is over on its first tick.
    if (FMoveFullTime == 0)
        ends = true;
    const int l = FMoveLength;
    // The product is taken in 64 bits before dividing, and the share is rounded down: length 200
    // after 250 of 1000 ms gives 50.
    const int offset = FMoveFullTime == 0 ? l
                                          : static_cast<int>(static_cast<int64_t>(l) *
                                                             static_cast<int64_t>(elapsed) /
                                                             static_cast<int64_t>(FMoveFullTime));
    const int64_t sign = TravelOf(FTravelDirection).sign;
    // On the way back the same share is taken from the far end, so an offset of 50 out of 200 puts
    // the panel 150 from home.
    const int64_t from_home = FForward ? offset : l - offset;
    SetMovingEdge(static_cast<int>(HomeEdge() + sign * from_home));
    Invalidate();
    if (ends)
        EndMove();
}

int TantMovablePanel::MovingEdge() const {
    return TravelOf(FTravelDirection).vertical ? Top() : Left();
}

int TantMovablePanel::HomeEdge() const {
    return TravelOf(FTravelDirection).vertical ? FHomeTop : FHomeLeft;
}

void TantMovablePanel::SetMovingEdge(int v) {
    if (TravelOf(FTravelDirection).vertical)
        SetTop(v);
    else
        SetLeft(v);
}

void TantMovablePanel::SetMoveNewStyle(bool v) {
    FMoveNewStyle = v;
    if (v)
        FTimer->OnTimer = TNotifyEvent(this, &TantMovablePanel::IntTimerTimerNew);
    else
        FTimer->OnTimer = TNotifyEvent(this, &TantMovablePanel::IntTimerTimer);
}

void TantMovablePanel::SetTimerInterval(uint16_t v) {
    FTimerInterval = v == 0 ? kDefaultTimerInterval : v;
    // The running timer takes the new period too, so the property means what it says.
    FTimer->SetInterval(FTimerInterval);
}

// Negative steps become 0, as the direction and FForward alone decide which way the panel goes.
void TantMovablePanel::SetMovePerTick(int v) {
    FMovePerTick = v > 0 ? v : 0;
}

// Kept at 0 or more, because the tick handlers count on the end lying on the direction's side of
// home.
void TantMovablePanel::SetMoveLength(int v) {
    FMoveLength = v > 0 ? v : 0;
}

// The values given after the setters match the field initialisers in the header, so the two change
// together. Home and travel direction have no property; Loaded derives them.
const dw::ClassInfo& TantMovablePanel::StaticClass() {
    using C = TantMovablePanel;
    static const dw::ClassInfo info{
        "TantMovablePanel",
        &TPanel::StaticClass(),
        {
            dw::BoolProperty<C>(
                "MoveNewStyle", [](const C& c) { return c.MoveNewStyle(); },
                [](C& c, bool v) { c.SetMoveNewStyle(v); }, false),
            dw::Property<C, uint32_t>(
                "MoveFullTime", [](const C& c) { return c.MoveFullTime(); },
                [](C& c, uint32_t v) { c.SetMoveFullTime(v); }, 1000u,
                dw::IntConverter{0, UINT32_MAX}),
            dw::Property<C, uint16_t>(
                "TimerInterval", [](const C& c) { return c.TimerInterval(); },
                [](C& c, uint16_t v) { c.SetTimerInterval(v); }, kDefaultTimerInterval,
                dw::IntConverter{0, UINT16_MAX}),
            dw::IntProperty<C>(
                "MovePerTick", [](const C& c) { return c.MovePerTick(); },
                [](C& c, int v) { c.SetMovePerTick(v); }, 0),
            dw::IntProperty<C>(
                "MoveLength", [](const C& c) { return c.MoveLength(); },
                [](C& c, int v) { c.SetMoveLength(v); }),
            dw::EnumProperty<C, TDirection>(
                "Direction", [](const C& c) { return c.Direction(); },
                [](C& c, TDirection v) { c.SetDirection(v); },
                {{"drUp", drUp}, {"drDown", drDown}, {"drLeft", drLeft}, {"drRight", drRight}},
                drDown),
            dw::BoolProperty<C>(
                "AutoBack", [](const C& c) { return c.AutoBack(); },
                [](C& c, bool v) { c.SetAutoBack(v); }, false),
            dw::BoolProperty<C>(
                "AutoRepeat", [](const C& c) { return c.AutoRepeat(); },
                [](C& c, bool v) { c.SetAutoRepeat(v); }, false),
            dw::EventProperty<C, TNotifyEvent>("OnDoMove",
                                               [](C& c, const TNotifyEvent& e) { c.OnDoMove = e; }),
            dw::EventProperty<C, TNotifyEvent>(
                "OnUndoMove", [](C& c, const TNotifyEvent& e) { c.OnUndoMove = e; }),
            dw::EventProperty<C, TNotifyEvent>(
                "OnMoveEnd", [](C& c, const TNotifyEvent& e) { c.OnMoveEnd = e; }),
        },
        {},
        [](TComponent* owner) -> TComponent* { return new TantMovablePanel(owner); }};
    return info;
}

const dw::ClassInfo& TantMovablePanel::ClassType() const {
    return StaticClass();
}
