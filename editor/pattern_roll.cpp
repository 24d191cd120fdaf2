/*
 * Moves a pattern one cell on a copy of its rows: up and down rotate the array, left and right
 * rotate the five bits inside each row.
 */
#include "editor/pattern_roll.h"

#include <algorithm>

namespace pattern {
namespace {

constexpr int kColumns = 5;
constexpr int kCells = (1 << kColumns) - 1;

} // namespace

Rows Rolled(const Rows& rows, Roll roll) {
    Rows out = rows;
    switch (roll) {
    case Roll::Up:
        std::rotate(out.begin(), out.begin() + 1, out.end());
        break;
    case Roll::Down:
        std::rotate(out.begin(), out.end() - 1, out.end());
        break;
    case Roll::Left:
        for (int& v : out) {
            const int cells = v & kCells;
            // The bit pushed out at the top returns at the bottom: 10010 becomes 100100, then
            // 100101, and the mask leaves 00101.
            v = ((cells << 1) | (cells >> (kColumns - 1))) & kCells;
        }
        break;
    case Roll::Right:
        for (int& v : out) {
            const int cells = v & kCells;
            v = (cells >> 1) | ((cells & 1) << (kColumns - 1));
        }
        break;
    }
    return out;
}

} // namespace pattern
