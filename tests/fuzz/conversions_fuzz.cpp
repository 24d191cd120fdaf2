#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "controls/numedit/conversions.h"

// The hex and binary conversions take any text and any 32-bit value. Besides not crashing, what
// one writes the other must read back, and only the digits that fit in 32 bits may count.
namespace {

void Check(bool ok, const char* what, const std::string& text) {
    if (ok)
        return;
    std::fprintf(stderr, "conversion property broken: %s (text \"%s\")\n", what, text.c_str());
    std::abort();
}

bool OnlyOf(const std::string& s, const char* chars) {
    return s.find_first_not_of(chars) == std::string::npos;
}

std::string Tail(const std::string& s, size_t n) {
    return s.size() > n ? s.substr(s.size() - n) : s;
}

std::string Upper(std::string s) {
    for (char& c : s) {
        if (c >= 'a' && c <= 'f')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return s;
}

// Digits as the writer would give them: without leading zeros, "0" for none.
std::string Canonical(const std::string& digits) {
    const size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

void CheckValue(int v) {
    const std::string hex = DecToHex(v);
    const std::string bin = DecToBin(v);
    Check(!hex.empty() && hex.size() <= 8 && OnlyOf(hex, "0123456789ABCDEF"), "hex digits", hex);
    Check(!bin.empty() && bin.size() <= 32 && OnlyOf(bin, "01"), "binary digits", bin);
    Check(Canonical(hex) == hex, "hex without leading zeros", hex);
    Check(Canonical(bin) == bin, "binary without leading zeros", bin);
    Check(HexToDec(hex) == v, "HexToDec(DecToHex(v)) == v", hex);
    Check(BinToDec(bin) == v, "BinToDec(DecToBin(v)) == v", bin);
    std::string lower = hex;
    for (char& c : lower)
        c = static_cast<char>(c >= 'A' && c <= 'F' ? c - 'A' + 'a' : c);
    Check(HexToDec(lower) == v, "lower-case hex reads the same", lower);
    Check(HexToDec("000" + hex) == v, "leading zeros count nothing in hex", hex);
    Check(BinToDec("000" + bin) == v, "leading zeros count nothing in binary", bin);
}

void CheckText(const std::string& s) {
    const int hex = HexToDec(s);
    const int bin = BinToDec(s);
    Check(hex == HexToDec(Tail(s, 8)), "only the last eight hex characters count", s);
    Check(bin == BinToDec(Tail(s, 32)), "only the last 32 binary characters count", s);
    // A '1' is worth its place and anything else nothing, so the text reads as its 0/1 mask.
    std::string mask = s;
    for (char& c : mask)
        c = c == '1' ? '1' : '0';
    Check(bin == BinToDec(mask), "only '1' counts in binary", s);
    Check(DecToBin(bin) == Canonical(Tail(mask, 32)), "binary text read and written back", s);
    if (OnlyOf(s, "0123456789abcdefABCDEF"))
        Check(DecToHex(hex) == Canonical(Upper(Tail(s, 8))), "hex text read and written back", s);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size >= 4) {
        uint32_t bits = 0;
        std::memcpy(&bits, data, 4);
        CheckValue(static_cast<int>(bits));
    }
    CheckText(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
