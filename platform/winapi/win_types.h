/*
 * Defines the integer types of the Windows calls and the helpers that pack two 16-bit values into
 * one message parameter and take them out again.
 */
#pragma once

#include <cstdint>

// The integer types of the Windows calls, with their classic widths.
using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using UINT = uint32_t;
using LONG = int32_t;
using BOOL = int;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using COLORREF = DWORD;

inline WORD LOWORD(uintptr_t v) {
    return static_cast<WORD>(v & 0xFFFF);
}
inline WORD HIWORD(uintptr_t v) {
    return static_cast<WORD>((v >> 16) & 0xFFFF);
}
inline LPARAM MAKELPARAM(int lo, int hi) {
    // Going through int32_t sign-extends the result on 64-bit builds. MAKELPARAM(5, -1) packs
    // 0xFFFF0005, from which GET_X_LPARAM reads 5 and GET_Y_LPARAM reads -1, while HIWORD would
    // give 65535.
    return static_cast<LPARAM>(static_cast<int32_t>((static_cast<uint32_t>(hi) << 16) |
                                                    (static_cast<uint32_t>(lo) & 0xFFFF)));
}
inline int GET_X_LPARAM(LPARAM lp) {
    return static_cast<int16_t>(lp & 0xFFFF);
}
inline int GET_Y_LPARAM(LPARAM lp) {
    return static_cast<int16_t>((lp >> 16) & 0xFFFF);
}
