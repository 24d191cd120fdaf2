#pragma once

// The character codes WM_CHAR carries for keys that type no printable character. A Ctrl
// letter key sends the letter's place in the alphabet: Ctrl+A 1 ... Ctrl+Z 26.
namespace dw::chars {

inline constexpr unsigned char kCtrlA = 1;
inline constexpr unsigned char kCtrlC = 3;
inline constexpr unsigned char kBackspace = 8;
inline constexpr unsigned char kTab = 9;
// Ctrl+Enter.
inline constexpr unsigned char kLineFeed = 10;
inline constexpr unsigned char kReturn = 13;
inline constexpr unsigned char kCtrlV = 22;
inline constexpr unsigned char kCtrlX = 24;
inline constexpr unsigned char kCtrlZ = 26;
inline constexpr unsigned char kEscape = 27;
// Ctrl+\ and Ctrl+]; Ctrl+[ is Escape.
inline constexpr unsigned char kCtrlBackslash = 28;
inline constexpr unsigned char kCtrlBracketRight = 29;
// The first printable code.
inline constexpr unsigned char kSpace = 32;
// Ctrl+Backspace.
inline constexpr unsigned char kDelete = 127;

} // namespace dw::chars
