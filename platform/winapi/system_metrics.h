#pragma once

// The classic Windows metrics at 96 dpi, which GetSystemMetrics answers and the frame uses.
namespace dw::metrics {

inline constexpr int kFrame = 4;           // SM_CXFRAME, SM_CYFRAME
inline constexpr int kDlgFrame = 3;        // SM_CXDLGFRAME, SM_CYDLGFRAME
inline constexpr int kBorder = 1;          // SM_CXBORDER, SM_CYBORDER
inline constexpr int kEdge = 2;            // SM_CXEDGE, SM_CYEDGE
inline constexpr int kCaption = 19;        // SM_CYCAPTION, the line under the caption included
inline constexpr int kCaptionButton = 18;  // SM_CXSIZE, SM_CYSIZE
inline constexpr int kSmallIcon = 16;      // SM_CXSMICON, SM_CYSMICON
inline constexpr int kIcon = 32;           // SM_CXICON, SM_CYICON
inline constexpr int kDoubleClickArea = 4; // SM_CXDOUBLECLK, SM_CYDOUBLECLK
inline constexpr int kMinTrackWidth = 112; // SM_CXMINTRACK
inline constexpr int kMinTrackHeight = 27; // SM_CYMINTRACK
inline constexpr int kScrollBar = 16;      // SM_CXVSCROLL, SM_CYHSCROLL
inline constexpr int kMenu = 19;           // SM_CYMENU
inline constexpr int kSmallCaption = 15;   // SM_CYSMCAPTION
inline constexpr int kDrag = 4;            // SM_CXDRAG, SM_CYDRAG
inline constexpr unsigned kDoubleClickTime = 500; // ms
inline constexpr unsigned kCaretBlinkTime = 530;  // ms
inline constexpr unsigned kMinTimerPeriod = 10;   // ms, as USER_TIMER_MINIMUM

} // namespace dw::metrics
