#pragma once

#include "platform/system/ansi_string.h"

// Upper-case hexadecimal text of the 32 bits of v, without leading zeros ('0' for 0). This is
// the number edit's own spelling, for a value set on it. The main window then writes its rows'
// hex texts itself through itoa, whose digits above 9 are lower case, and that is what shows;
// a hex edit reads either case, so both texts stand for the same value.
AnsiString DecToHex(int v);
// Binary text of the 32 bits of v, without leading zeros ('0' for 0).
AnsiString DecToBin(int v);
// Sums digit values times powers of 16 from the right in wrapping 32-bit arithmetic; any
// character has a digit value, so no text is refused and only the last eight characters count.
int HexToDec(const AnsiString& s);
// Adds the place value of every '1', counted from the right in wrapping 32-bit arithmetic; other
// characters count nothing and only the last 32 characters count.
int BinToDec(const AnsiString& s);
