#pragma once

#include "platform/graphics/device_context.h"
#include "platform/winapi/message.h"
#include "platform/winapi/win_types.h"

// A view that reads and writes one message's fields under the names Windows gives them. It
// holds a reference to the TMessage, so a write changes the message itself; no layout is
// reinterpreted.
class TWMessageView {
public:
    explicit TWMessageView(TMessage& message) : message_(message) {}
    UINT Msg() const { return message_.Msg; }
    LRESULT Result() const { return message_.Result; }
    void SetResult(LRESULT result) { message_.Result = result; }
    TMessage& Message() { return message_; }

protected:
    TMessage& message_;
};

// WM_PAINT: a device context, or none (0) for WM_PAINT from the loop.
class TWMPaint : public TWMessageView {
public:
    using TWMessageView::TWMessageView;
    HDC DC() const { return reinterpret_cast<HDC>(message_.WParam); }
};
