#include "platform/backend/headless/headless_backend.h"

#include <algorithm>
#include <stdexcept>

namespace dw {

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
    if (screen_.Width() != raster.Width() || screen_.Height() != raster.Height())
        screen_ = raster;
    for (const TRect& d : dirty) {
        const TRect r = d.Intersect(raster.Bounds());
        for (int y = r.Top; y < r.Bottom; ++y)
            std::copy(raster.Row(y) + r.Left, raster.Row(y) + r.Right, screen_.Row(y) + r.Left);
    }
    presented_ = dirty;
    ++present_count_;
}

bool HeadlessBackend::WaitEvent(InputEvent& event, std::optional<uint64_t> deadline) {
    if (!input_.empty()) {
        event = input_.front();
        input_.pop_front();
        return true;
    }
    if (deadline)
        return false;
    throw std::runtime_error("headless backend: waiting for input that never comes");
}

} // namespace dw
