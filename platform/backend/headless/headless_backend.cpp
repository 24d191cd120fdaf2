#include "platform/backend/headless/headless_backend.h"

#include <algorithm>
#include <stdexcept>

namespace dw {
namespace {

bool IsPointer(InputEvent::Type type) {
    return type == InputEvent::Type::MouseMove || type == InputEvent::Type::MouseDown ||
           type == InputEvent::Type::MouseUp;
}

} // namespace

void HeadlessBackend::CreateWindow(const TopLevelWindowOptions& wanted) {
    created_ = true;
    visible_ = false;
    bounds_ = wanted.bounds;
    title_ = wanted.title;
    state_ = WindowState::Normal;
}

void HeadlessBackend::DestroyWindow() {
    created_ = false;
    visible_ = false;
}

void HeadlessBackend::SetIcon(int width, int height, const std::vector<uint32_t>& argb) {
    icon_width_ = width;
    icon_height_ = height;
    icon_ = argb;
}

std::string HeadlessBackend::ClipboardText() {
    ++clipboard_fetches_;
    if (clipboard_failure_)
        throw std::runtime_error(*clipboard_failure_);
    return clipboard_;
}

void HeadlessBackend::Present(Raster& raster, const std::vector<TRect>& dirty) {
    const TRect whole = scale_.ToPhysical(raster.Bounds());
    const bool resized = screen_.Width() != whole.Width() || screen_.Height() != whole.Height();
    if (resized)
        screen_.Resize(whole.Width(), whole.Height());
    if (!whole.IsEmpty()) {
        const size_t pitch = static_cast<size_t>(screen_.Width()) * sizeof(uint32_t);
        if (resized)
            scale_.Copy(raster, raster.Bounds(), screen_.Row(0), pitch);
        for (const TRect& d : dirty)
            scale_.Copy(raster, d, screen_.Row(0), pitch);
    }
    presented_ = dirty;
    ++present_count_;
}

bool HeadlessBackend::WaitEvent(InputEvent& event, std::optional<uint64_t> deadline) {
    if (!input_.empty()) {
        event = input_.front();
        input_.pop_front();
        if (IsPointer(event.type)) {
            event.x = scale_.ToLogical(event.x);
            event.y = scale_.ToLogical(event.y);
            event.screen_x = scale_.ToLogical(event.screen_x);
            event.screen_y = scale_.ToLogical(event.screen_y);
        }
        return true;
    }
    if (TakeTimed(event))
        return true;
    if (const std::optional<bool> given = AskWhenIdle(event, deadline))
        return *given;
    if (clock_follows_waits_ && (!deadline || *deadline > now_)) {
        std::optional<uint64_t> until = deadline;
        if (!timed_.empty() && (!until || timed_.front().time < *until))
            until = timed_.front().time;
        if (until) {
            now_ = *until;
            return TakeTimed(event);
        }
    }
    if (deadline) {
        if (*deadline > now_ && LastOpener() == OpenerState::Running)
            throw std::runtime_error(
                "headless backend: an opener's end is awaited, but the clock does not move");
        return false;
    }
    throw std::runtime_error("headless backend: waiting for input that never comes");
}

std::optional<bool> HeadlessBackend::AskWhenIdle(InputEvent& event,
                                                 std::optional<uint64_t> deadline) {
    if (!when_idle_ || in_when_idle_ || (deadline && *deadline <= now_))
        return std::nullopt;
    const uint64_t before = now_;
    in_when_idle_ = true;
    bool acted = false;
    try {
        acted = when_idle_();
    } catch (...) {
        in_when_idle_ = false;
        throw;
    }
    in_when_idle_ = false;
    if (!acted)
        return std::nullopt;
    if (!input_.empty())
        return WaitEvent(event, deadline);
    if (TakeTimed(event))
        return true;
    if (now_ != before)
        return false;
    return std::nullopt;
}

void HeadlessBackend::PushAt(uint64_t time, const InputEvent& event) {
    const auto later = std::upper_bound(timed_.begin(), timed_.end(), time,
                                        [](uint64_t t, const TimedInput& i) { return t < i.time; });
    timed_.insert(later, TimedInput{time, event});
}

bool HeadlessBackend::TakeTimed(InputEvent& event) {
    if (timed_.empty() || timed_.front().time > now_)
        return false;
    event = timed_.front().event;
    timed_.pop_front();
    return true;
}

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
    if (!opener_runs_ || now_ - opener_started_ < *opener_runs_)
        return OpenerState::Running;
    return opener_result_ ? OpenerState::Opened : OpenerState::Failed;
}

} // namespace dw
