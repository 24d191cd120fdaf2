#pragma once

#include "platform/winapi/handles.h"
#include "platform/winapi/win_types.h"

// The clipboard's text through the classic calls. CF_TEXT is 8-bit text in a memory block,
// which ends at its first NUL. CF_UTF8TEXT, this platform's own (a private format number), is
// the desktop's text as it is, UTF-8, for a reader that needs the characters 8-bit text lacks;
// it can only be read. Without a window system every call fails.

inline constexpr UINT CF_TEXT = 1;
inline constexpr UINT CF_UTF8TEXT = 0x0200;

inline constexpr UINT GMEM_MOVEABLE = 0x0002;

// Memory blocks, zeroed whatever the flags say. GlobalFree returns nullptr once freed, and the
// handle for one that is not a block or that the clipboard holds.
HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes);
void* GlobalLock(HGLOBAL block);
BOOL GlobalUnlock(HGLOBAL block);
SIZE_T GlobalSize(HGLOBAL block);
HGLOBAL GlobalFree(HGLOBAL block);

// One opener at a time: OpenClipboard fails while another window has the clipboard open.
BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
// The clipboard must be open. Drops what it holds; unless something is set before it is closed,
// the desktop's clipboard is emptied then.
BOOL EmptyClipboard();
// Asks the desktop whether it has text, without fetching the text; the clipboard need not be
// open.
BOOL IsClipboardFormatAvailable(UINT format);
// The clipboard must be open. The text, fetched from the desktop once per opening and format,
// in a block that belongs to the clipboard and stays valid until CloseClipboard or a fetch in
// the other format; nullptr when there is no text. In CF_TEXT, characters of the desktop's
// text that the 8-bit text lacks are '?'. A text that is too
// large, or an owner that does not hand it over, throws std::runtime_error with a message for
// the user.
HANDLE GetClipboardData(UINT format);
// The clipboard must be open. Puts the block's text on the desktop's clipboard; the block then
// belongs to the clipboard (freed when it is closed). On failure (nullptr) it stays the caller's.
HANDLE SetClipboardData(UINT format, HANDLE data);
