#pragma once

#include <cstdint>
#include <vector>

#include "editor/custom.h"

// The main window's cells and number edits, listed by the tests themselves rather than taken
// from the window, so that a test also checks the window's own table of them.
namespace window_parts {

// An unlit cell's light blue, as a colour and as the raster holds it (0x00RRGGBB).
inline constexpr TColor kUnlit = 0xFF8080;
inline constexpr uint32_t kUnlitRgb = 0x8080FF;

// The 40 cells, row by row from the top, each row from left to right.
inline std::vector<TShape*> Cells(const Tcustom& f) {
    return {f.Shape1,  f.Shape2,  f.Shape3,  f.Shape4,  f.Shape5,  f.Shape6,  f.Shape7,  f.Shape8,
            f.Shape9,  f.Shape10, f.Shape11, f.Shape12, f.Shape13, f.Shape14, f.Shape15, f.Shape16,
            f.Shape17, f.Shape18, f.Shape19, f.Shape20, f.Shape21, f.Shape22, f.Shape23, f.Shape24,
            f.Shape25, f.Shape26, f.Shape27, f.Shape28, f.Shape29, f.Shape30, f.Shape31, f.Shape32,
            f.Shape33, f.Shape34, f.Shape35, f.Shape36, f.Shape37, f.Shape38, f.Shape39, f.Shape40};
}

// One kind of edit, rows 1 to 8.
inline std::vector<TumNumberEdit*> DecEdits(const Tcustom& f) {
    return {f.dec1, f.dec2, f.dec3, f.dec4, f.dec5, f.dec6, f.dec7, f.dec8};
}
inline std::vector<TumNumberEdit*> HexEdits(const Tcustom& f) {
    return {f.hex1, f.hex2, f.hex3, f.hex4, f.hex5, f.hex6, f.hex7, f.hex8};
}
inline std::vector<TumNumberEdit*> BinEdits(const Tcustom& f) {
    return {f.bin1, f.bin2, f.bin3, f.bin4, f.bin5, f.bin6, f.bin7, f.bin8};
}

// All 24 in their tab order: row by row, Dec, Hex, Bin.
inline std::vector<TumNumberEdit*> EditsInTabOrder(const Tcustom& f) {
    const std::vector<TumNumberEdit*> dec = DecEdits(f), hex = HexEdits(f), bin = BinEdits(f);
    std::vector<TumNumberEdit*> all;
    for (size_t row = 0; row < dec.size(); ++row)
        all.insert(all.end(), {dec[row], hex[row], bin[row]});
    return all;
}

} // namespace window_parts
