/*
 * Wraps the TRect operations in the Windows calling style, checking pointers first and turning
 * results into BOOL; no window or shared state is involved.
 */
#include "platform/winapi/window.h"

// The rectangle calls of the Windows user interface, on TRect.

BOOL SetRect(RECT* rect, int left, int top, int right, int bottom) {
    if (rect == nullptr)
        return FALSE;
    *rect = {left, top, right, bottom};
    return TRUE;
}

BOOL SetRectEmpty(RECT* rect) {
    return SetRect(rect, 0, 0, 0, 0);
}

BOOL InflateRect(RECT* rect, int dx, int dy) {
    if (rect == nullptr)
        return FALSE;
    *rect = rect->Inflate(dx, dy);
    return TRUE;
}

BOOL OffsetRect(RECT* rect, int dx, int dy) {
    if (rect == nullptr)
        return FALSE;
    *rect = rect->Offset(dx, dy);
    return TRUE;
}

BOOL IntersectRect(RECT* dest, const RECT* a, const RECT* b) {
    if (dest == nullptr || a == nullptr || b == nullptr)
        return FALSE;
    *dest = a->Intersect(*b);
    // The result tells whether the two overlap; `dest` is written either way.
    return dest->IsEmpty() ? FALSE : TRUE;
}

BOOL UnionRect(RECT* dest, const RECT* a, const RECT* b) {
    if (dest == nullptr || a == nullptr || b == nullptr)
        return FALSE;
    *dest = a->Union(*b);
    // An empty union is stored as all zeros, whatever coordinates the empty inputs had.
    if (dest->IsEmpty())
        *dest = {};
    return dest->IsEmpty() ? FALSE : TRUE;
}

BOOL PtInRect(const RECT* rect, POINT point) {
    return rect != nullptr && rect->Contains(point) ? TRUE : FALSE;
}

BOOL IsRectEmpty(const RECT* rect) {
    // A null pointer counts as empty and gives TRUE, whereas the other calls here answer FALSE to
    // null.
    return rect == nullptr || rect->IsEmpty() ? TRUE : FALSE;
}

BOOL EqualRect(const RECT* a, const RECT* b) {
    return a != nullptr && b != nullptr && *a == *b ? TRUE : FALSE;
}
