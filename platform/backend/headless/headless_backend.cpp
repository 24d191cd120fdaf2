/*
 * Keeps windows, their pictures, the clipboard, the clock and input in memory, so that a program
 * can run without a desktop and be inspected from code. The order of windows_ is the stacking
 * order, the last on top: raising moves an entry, and hit tests walk backwards. Window bounds are
 * logical while the pictures are physical, with scale_ between them. WaitEvent tries queued input,
 * then timed input that is due, then the idle callback, and only then moves the clock, if that is
 * allowed.
 */
#include "platform/backend/headless/headless_backend.h"

#include <algorithm>
#include <stdexcept>

namespace dw {
namespace {

bool IsPointer(InputEvent::Type type) {
    return type == InputEvent::Type::MouseMove || type == InputEvent::Type::MouseDown ||
           type == InputEvent::Type::MouseUp;
}

const Raster& NoPicture() {
    // Static, so that Screen can return a reference even when there is no such window.
    static const Raster none;
    return none;
}

} // namespace

// The pointer is good only until windows_ next changes, since creating, destroying or raising a
// window may move the entries.
HeadlessBackend::Window* HeadlessBackend::Find(WindowId window) {
    for (Window& w : windows_)
        if (w.id == window && window != kNoWindow)
            return &w;
    return nullptr;
}

const HeadlessBackend::Window* HeadlessBackend::Find(WindowId window) const {
    for (const Window& w : windows_)
        if (w.id == window && window != kNoWindow)
            return &w;
    return nullptr;
}

WindowId HeadlessBackend::CreateWindow(const TopLevelWindowOptions& wanted) {
    Window w;
    // Ids only count up and are not reused, so a lower id means an older window; MainWindow and
    // FindByTitle rely on this.
    w.id = static_cast<WindowId>(++last_id_);
    w.kind = wanted.kind;
    w.owner = wanted.owner;
    w.bounds = wanted.bounds;
    w.title = wanted.title;
    windows_.push_back(std::move(w));
    return windows_.back().id;
}

void HeadlessBackend::DestroyWindow(WindowId window) {
    std::erase_if(windows_, [&](const Window& w) { return w.id == window; });
}

// A popup stays above every other window; any other window that is raised goes right below the
// lowest popup.
void HeadlessBackend::RaiseWindow(WindowId window) {
    const auto it = std::find_if(windows_.begin(), windows_.end(),
                                 [&](const Window& w) { return w.id == window; });
    if (it == windows_.end())
        return;
    // Taken out before its new place is looked for, because the erase invalidates iterators. With
    // a main window 1, a dialog 2 and a popup 3, raising 1 leaves 2, 3 and then puts 1 before the
    // popup: 2, 1, 3.
    Window raised = std::move(*it);
    windows_.erase(it);
    auto place = windows_.end();
    if (raised.kind != WindowKind::Popup)
        place = std::find_if(windows_.begin(), windows_.end(),
                             [](const Window& w) { return w.kind == WindowKind::Popup; });
    // Raising also moves the keyboard to the window, except for a popup, which leaves the focus
    // where it was.
    if (raised.kind != WindowKind::Popup)
        focused_ = raised.id;
    windows_.insert(place, std::move(raised));
}

void HeadlessBackend::ShowWindow(WindowId window, bool visible) {
    Window* w = Find(window);
    // Showing a window that is already visible changes nothing: it is not raised and the focus
    // stays.
    if (w == nullptr || w->visible == visible)
        return;
    w->visible = visible;
    // RaiseWindow moves the entry within the list, so `w` must not be used after this.
    if (visible)
        RaiseWindow(window);
}

void HeadlessBackend::SetTitle(WindowId window, const std::string& title) {
    if (Window* w = Find(window))
        w->title = title;
}

void HeadlessBackend::SetIcon(WindowId window, int width, int height,
                              const std::vector<uint32_t>& argb) {
    Window* w = Find(window);
    if (w == nullptr)
        return;
    w->icon_width = width;
    w->icon_height = height;
    w->icon = argb;
}

void HeadlessBackend::SetWindowBounds(WindowId window, const TRect& bounds) {
    if (Window* w = Find(window))
        w->bounds = bounds;
}

TRect HeadlessBackend::WindowBounds(WindowId window) const {
    const Window* w = Find(window);
    return w != nullptr ? w->bounds : TRect{};
}

void HeadlessBackend::SetWindowState(WindowId window, WindowState state) {
    if (Window* w = Find(window))
        w->state = state;
}

std::vector<WindowId> HeadlessBackend::Windows() const {
    std::vector<WindowId> ids;
    for (const Window& w : windows_)
        ids.push_back(w.id);
    return ids;
}

// Looks for the lowest id rather than the first entry, because raising windows changes their order
// in the list.
WindowId HeadlessBackend::MainWindow() const {
    WindowId first = kNoWindow;
    for (const Window& w : windows_)
        if (w.kind == WindowKind::Normal && (first == kNoWindow || w.id < first))
            first = w.id;
    return first;
}

bool HeadlessBackend::Visible(WindowId window) const {
    const Window* w = Find(window);
    return w != nullptr && w->visible;
}

const std::string& HeadlessBackend::Title(WindowId window) const {
    static const std::string none;
    const Window* w = Find(window);
    return w != nullptr ? w->title : none;
}

WindowState HeadlessBackend::State(WindowId window) const {
    const Window* w = Find(window);
    return w != nullptr ? w->state : WindowState::Normal;
}

WindowKind HeadlessBackend::Kind(WindowId window) const {
    const Window* w = Find(window);
    return w != nullptr ? w->kind : WindowKind::Normal;
}

WindowId HeadlessBackend::Owner(WindowId window) const {
    const Window* w = Find(window);
    return w != nullptr ? w->owner : kNoWindow;
}

int HeadlessBackend::IconWidth() const {
    const Window* w = Find(MainWindow());
    return w != nullptr ? w->icon_width : 0;
}

int HeadlessBackend::IconHeight() const {
    const Window* w = Find(MainWindow());
    return w != nullptr ? w->icon_height : 0;
}

const std::vector<uint32_t>& HeadlessBackend::Icon() const {
    static const std::vector<uint32_t> none;
    const Window* w = Find(MainWindow());
    return w != nullptr ? w->icon : none;
}

WindowId HeadlessBackend::TopmostPopup() const {
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
        if (it->visible && it->kind == WindowKind::Popup)
            return it->id;
    return kNoWindow;
}

// When several windows share the title the oldest is returned, wherever it is stacked and whether
// or not it is visible.
WindowId HeadlessBackend::FindByTitle(const std::string& title) const {
    WindowId found = kNoWindow;
    for (const Window& w : windows_)
        if (w.title == title && (found == kNoWindow || w.id < found))
            found = w.id;
    return found;
}

// Takes a logical point. Hidden windows are passed over, so one below them can be found.
WindowId HeadlessBackend::WindowAt(TPoint screen) const {
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
        if (it->visible && it->bounds.Contains(screen))
            return it->id;
    return kNoWindow;
}

bool HeadlessBackend::Above(WindowId upper, WindowId lower) const {
    // -1 marks a window that is not in the list, which makes the answer false. Hidden windows
    // count too, and a window is not above itself.
    int up = -1, low = -1;
    for (size_t i = 0; i < windows_.size(); ++i) {
        if (windows_[i].id == upper)
            up = static_cast<int>(i);
        if (windows_[i].id == lower)
            low = static_cast<int>(i);
    }
    return up >= 0 && low >= 0 && up > low;
}

const Raster& HeadlessBackend::Screen(WindowId window) const {
    const Window* w = Find(window);
    return w != nullptr ? w->screen : NoPicture();
}

int HeadlessBackend::PresentCount(WindowId window) const {
    const Window* w = Find(window);
    return w != nullptr ? w->present_count : 0;
}

const std::vector<TRect>& HeadlessBackend::Presented() const {
    static const std::vector<TRect> none;
    const Window* w = Find(MainWindow());
    return w != nullptr ? w->presented : none;
}

// Goes by the size of each window's picture, not its bounds. At a scale of 2, a window at (10, 5)
// has its origin at (20, 10), so the physical point (23, 14) reads its pixel (3, 4).
std::optional<uint32_t> HeadlessBackend::SeenAt(TPoint physical) const {
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
        if (!it->visible)
            continue;
        const TPoint o = scale_.ToPhysical(TPoint{it->bounds.Left, it->bounds.Top});
        const int x = physical.x - o.x, y = physical.y - o.y;
        if (x >= 0 && y >= 0 && x < it->screen.Width() && y < it->screen.Height())
            return it->screen.Pixel(x, y);
    }
    return std::nullopt;
}

Raster HeadlessBackend::Desktop() const {
    const TRect whole = scale_.ToPhysical(Bounds(0, 0, screen_size_.cx, screen_size_.cy));
    Raster desktop(whole.Width(), whole.Height(), 0);
    // Painted from the bottom window up, so that higher ones overwrite lower ones. Pixels are
    // copied as they are, without blending.
    for (const Window& w : windows_) {
        if (!w.visible)
            continue;
        const TPoint o = scale_.ToPhysical(TPoint{w.bounds.Left, w.bounds.Top});
        for (int y = 0; y < w.screen.Height(); ++y)
            for (int x = 0; x < w.screen.Width(); ++x)
                if (whole.Contains({o.x + x, o.y + y}))
                    desktop.SetPixel(o.x + x, o.y + y, w.screen.Pixel(x, y));
    }
    return desktop;
}

std::string HeadlessBackend::ClipboardText() {
    // Counted before the failure is thrown, so failed fetches are included.
    ++clipboard_fetches_;
    if (clipboard_failure_)
        throw std::runtime_error(*clipboard_failure_);
    return clipboard_;
}

void HeadlessBackend::Present(WindowId window, Raster& raster, const std::vector<TRect>& dirty) {
    Window* w = Find(window);
    if (w == nullptr)
        return;
    Raster& screen = w->screen;
    const TRect whole = scale_.ToPhysical(raster.Bounds());
    const bool resized = screen.Width() != whole.Width() || screen.Height() != whole.Height();
    if (resized)
        screen.Resize(whole.Width(), whole.Height());
    // An empty picture has no first row to copy into.
    if (!whole.IsEmpty()) {
        const size_t pitch = static_cast<size_t>(screen.Width()) * sizeof(uint32_t);
        // After a change of size the old picture cannot be relied on, and `dirty` may cover only a
        // part, so the whole raster is copied first.
        if (resized)
            scale_.Copy(raster, raster.Bounds(), screen.Row(0), pitch);
        for (const TRect& d : dirty)
            scale_.Copy(raster, d, screen.Row(0), pitch);
    }
    w->presented = dirty;
    ++w->present_count;
}

// Fills in the window of an event that names none. Types that are neither keys, text nor pointer
// input stay unnamed, which the interface takes to mean the main window.
void HeadlessBackend::Name(InputEvent& event) const {
    if (event.window != kNoWindow)
        return;
    if (event.type == InputEvent::Type::KeyDown || event.type == InputEvent::Type::KeyUp ||
        event.type == InputEvent::Type::Text) {
        event.window = Focused();
        return;
    }
    if (!IsPointer(event.type))
        return;
    // Pointer input outside every visible window goes to the main window with its position
    // unchanged.
    event.window = MainWindow();
    const WindowId under = WindowAt({event.screen_x, event.screen_y});
    if (under == kNoWindow || under == event.window)
        return;
    const TRect b = WindowBounds(under);
    event.window = under;
    // The position given was not for this window, so it is worked out again from the screen. With
    // the window's corner at (100, 50), the screen point (130, 70) becomes (30, 20).
    event.x = event.screen_x - b.Left;
    event.y = event.screen_y - b.Top;
}

bool HeadlessBackend::WaitEvent(InputEvent& event, std::optional<uint64_t> deadline) {
    if (!input_.empty()) {
        event = input_.front();
        input_.pop_front();
        // Queued positions are physical. They must be made logical before Name compares them with
        // window bounds.
        if (IsPointer(event.type)) {
            event.x = scale_.ToLogical(event.x);
            event.y = scale_.ToLogical(event.y);
            event.screen_x = scale_.ToLogical(event.screen_x);
            event.screen_y = scale_.ToLogical(event.screen_y);
            pointer_ = {event.screen_x, event.screen_y};
        }
        Name(event);
        return true;
    }
    if (TakeTimed(event)) {
        Name(event);
        return true;
    }
    // An empty answer means that the callback brought nothing to return, and the wait goes on
    // below.
    if (const std::optional<bool> given = AskWhenIdle(event, deadline))
        return *given;
    if (clock_follows_waits_ && (!deadline || *deadline > now_)) {
        // The clock jumps to the deadline or the first timed event, whichever is earlier. At 100
        // with a deadline of 500 and an event at 300, it moves to 300 and the event is returned;
        // without the event it moves to 500 and the result is false.
        std::optional<uint64_t> until = deadline;
        if (!timed_.empty() && (!until || timed_.front().time < *until))
            until = timed_.front().time;
        if (until) {
            now_ = *until;
            if (!TakeTimed(event))
                return false;
            Name(event);
            return true;
        }
    }
    if (deadline) {
        // With a clock that stands still the opener would stay Running, and a caller polling for
        // its end would loop for ever, so this throws instead.
        if (*deadline > now_ && LastOpener() == OpenerState::Running)
            throw std::runtime_error(
                "headless backend: an opener's end is awaited, but the clock does not move");
        return false;
    }
    // Without a deadline there is nothing left that could end the wait, so it fails loudly instead
    // of hanging.
    throw std::runtime_error("headless backend: waiting for input that never comes");
}

std::optional<bool> HeadlessBackend::AskWhenIdle(InputEvent& event,
                                                 std::optional<uint64_t> deadline) {
    // The callback may itself wait for events; the flag keeps it from being entered again. A
    // deadline already reached means the caller is only polling, so it is not asked then either.
    if (!when_idle_ || in_when_idle_ || (deadline && *deadline <= now_))
        return std::nullopt;
    const uint64_t before = now_;
    in_when_idle_ = true;
    bool acted = false;
    try {
        acted = when_idle_();
    } catch (...) {
        // Cleared on a throw as well, or the callback would never be asked again.
        in_when_idle_ = false;
        throw;
    }
    in_when_idle_ = false;
    if (!acted)
        return std::nullopt;
    // Goes no deeper than one call, as WaitEvent takes from the filled queue at once.
    if (!input_.empty())
        return WaitEvent(event, deadline);
    if (TakeTimed(event)) {
        Name(event);
        return true;
    }
    // The callback moved the clock, so the caller gets control back to look at the new time, even
    // if its deadline is still ahead.
    if (now_ != before)
        return false;
    return std::nullopt;
}

void HeadlessBackend::PushAt(uint64_t time, const InputEvent& event) {
    // Keeps the list sorted by time, with equal times in the order they were pushed: a new 20 goes
    // behind both entries of 10, 20, 20 that share its time.
    const auto later = std::upper_bound(timed_.begin(), timed_.end(), time,
                                        [](uint64_t t, const TimedInput& i) { return t < i.time; });
    timed_.insert(later, TimedInput{time, event});
}

bool HeadlessBackend::TakeTimed(InputEvent& event) {
    // The list is sorted, so when the first entry is not due, none is.
    if (timed_.empty() || timed_.front().time > now_)
        return false;
    event = timed_.front().event;
    timed_.pop_front();
    if (IsPointer(event.type))
        pointer_ = {event.screen_x, event.screen_y};
    return true;
}

// Starts nothing and only records the address. The result and running time are copied now, so
// changing the settings later affects the next opener and not this one.
bool HeadlessBackend::OpenDocument(const std::string& address) {
    opened_.push_back(address);
    opener_started_ = now_;
    opener_result_ = open_result_;
    opener_runs_ = opener_runs_for_;
    return true;
}

OpenerState HeadlessBackend::LastOpener() {
    if (opened_.empty())
        return OpenerState::Failed;
    // Without a running time the opener never ends. Started at 1000 with a time of 250, it is
    // Running at 1249 and has ended at 1250.
    if (!opener_runs_ || now_ - opener_started_ < *opener_runs_)
        return OpenerState::Running;
    return opener_result_ ? OpenerState::Opened : OpenerState::Failed;
}

} // namespace dw
