#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/winapi/win_types.h"

// Handles and the few integer types of the Windows calls that win_types.h does not name.
// A handle is an opaque number in a pointer: it never points at anything, so a stale handle
// is harmless and IsWindow can answer for it.
struct HWND__;
using HWND = HWND__*;
struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;
struct HCURSOR__;
using HCURSOR = HCURSOR__*;
struct HANDLE__;
using HANDLE = HANDLE__*;
using HGLOBAL = HANDLE;

using SHORT = int16_t;
using LONG_PTR = intptr_t;
using UINT_PTR = uintptr_t;
using SIZE_T = size_t;
using LPCSTR = const char*;
using LPSTR = char*;

inline constexpr BOOL FALSE = 0;
inline constexpr BOOL TRUE = 1;
