#pragma once

#include <cstdint>
#include <optional>

#include "platform/system/geometry.h"
#include "platform/winapi/handles.h"

namespace dw {

// The one system caret: its window, size, place, hide count and blink phase. The window
// system draws it onto the presented picture only, never into the back raster.
class SystemCaret {
public:
    void Create(HWND owner, int width, int height, uint64_t now);
    void Destroy();
    bool Exists() const { return owner_ != nullptr; }
    HWND Owner() const { return owner_; }
    bool Show(HWND hwnd, uint64_t now);
    bool Hide(HWND hwnd);
    void SetPos(TPoint pos, uint64_t now);
    TPoint Pos() const { return pos_; }
    // The caret's rectangle in its window's client coordinates.
    TRect Rect() const { return Bounds(pos_.x, pos_.y, width_, height_); }

    // Shown and in the "on" half of its blink.
    bool On() const { return Exists() && hide_count_ == 0 && on_; }
    // When the blink next changes; nothing while the caret is hidden.
    std::optional<uint64_t> NextBlink() const;
    // Advances the blink to `now`.
    void Tick(uint64_t now);
    // Starts a blink period with the caret on, as after typing or moving it.
    void Restart(uint64_t now);

private:
    HWND owner_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    TPoint pos_;
    int hide_count_ = 0;
    bool on_ = true;
    uint64_t next_toggle_ = 0;
};

} // namespace dw
