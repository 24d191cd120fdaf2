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

void HeadlessBackend::CreateWindow(const WindowSpec& wanted) {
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

void HeadlessBackend::Present(const Raster& raster, const std::vector<TRect>& dirty) {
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
    if (deadline)
        return false;
    throw std::runtime_error("headless backend: waiting for input that never comes");
}

} // namespace dw
