/*
 * Keeps the blink and hide state of a caret as plain data, with the time passed in by the caller
 * as `now`. Create leaves it hidden, so one Show is needed before NextBlink reports a time; the
 * caller then passes the clock to Tick, which flips the phase.
 */
#include "platform/winapi/system_caret.h"

#include "platform/winapi/system_metrics.h"

namespace dw {

void SystemCaret::Create(HWND owner, int width, int height, uint64_t now) {
    owner_ = owner;
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
    pos_ = {};
    hide_count_ = 1;
    Restart(now);
}

void SystemCaret::Destroy() {
    *this = SystemCaret{};
}

bool SystemCaret::Show(HWND hwnd, uint64_t now) {
    if (!Exists() || (hwnd != nullptr && hwnd != owner_) || hide_count_ == 0)
        return false;
    if (--hide_count_ == 0)
        Restart(now);
    return true;
}

bool SystemCaret::Hide(HWND hwnd) {
    if (!Exists() || (hwnd != nullptr && hwnd != owner_))
        return false;
    // Hides add up: after two of them Show must succeed twice before the caret is visible again.
    ++hide_count_;
    return true;
}

void SystemCaret::SetPos(TPoint pos, uint64_t now) {
    if (!Exists())
        return;
    pos_ = pos;
    Restart(now);
}

std::optional<uint64_t> SystemCaret::NextBlink() const {
    if (!Exists() || hide_count_ != 0)
        return std::nullopt;
    return next_toggle_;
}

void SystemCaret::Tick(uint64_t now) {
    if (!Exists() || hide_count_ != 0)
        return;
    if (next_toggle_ > now)
        return;
    // Counts each toggle missed, so a late call still lands in the right phase. With next_toggle_
    // 1530 and now 2100, periods is 570 / 530 + 1 = 2: the phase stays and the next toggle moves
    // to 2590.
    const uint64_t periods = (now - next_toggle_) / metrics::kCaretBlinkTime + 1;
    if (periods % 2 == 1)
        on_ = !on_;
    next_toggle_ += periods * metrics::kCaretBlinkTime;
}

void SystemCaret::Restart(uint64_t now) {
    on_ = true;
    next_toggle_ = now + metrics::kCaretBlinkTime;
}

} // namespace dw
