#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

// The range a place or size is kept to, as the classic window system keeps windows: the 16 bits
// that mouse and move messages carry. Sums of a few of them cannot overflow an int.
inline constexpr int kLeastCoordinate = -32768;
inline constexpr int kMostCoordinate = 32767;
constexpr int ClampCoordinate(int v) {
    return std::clamp(v, kLeastCoordinate, kMostCoordinate);
}

// The sum or difference of two coordinates, held at the ends of int's range instead of
// overflowing, for rectangles built from values that were never kept to that range.
constexpr int SaturatingAdd(int a, int b) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, INT_MIN, INT_MAX));
}
constexpr int SaturatingSub(int a, int b) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{a} - b, INT_MIN, INT_MAX));
}

// Points and rectangles in the classic layout: a rectangle holds its right and bottom edges
// exclusively, so Right - Left is its width.
struct TPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const TSize&, const TSize&) = default;
};

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return SaturatingSub(Right, Left); }
    int Height() const { return SaturatingSub(Bottom, Top); }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    bool Contains(TPoint p) const {
        return p.x >= Left && p.x < Right && p.y >= Top && p.y < Bottom;
    }
    TRect Offset(int dx, int dy) const {
        return {SaturatingAdd(Left, dx), SaturatingAdd(Top, dy), SaturatingAdd(Right, dx),
                SaturatingAdd(Bottom, dy)};
    }
    TRect Inflate(int dx, int dy) const {
        return {SaturatingSub(Left, dx), SaturatingSub(Top, dy), SaturatingAdd(Right, dx),
                SaturatingAdd(Bottom, dy)};
    }
    TRect Intersect(const TRect& o) const {
        TRect r{std::max(Left, o.Left), std::max(Top, o.Top), std::min(Right, o.Right),
                std::min(Bottom, o.Bottom)};
        return r.IsEmpty() ? TRect{} : r;
    }
    TRect Union(const TRect& o) const {
        if (IsEmpty())
            return o;
        if (o.IsEmpty())
            return *this;
        return {std::min(Left, o.Left), std::min(Top, o.Top), std::max(Right, o.Right),
                std::max(Bottom, o.Bottom)};
    }
    friend bool operator==(const TRect&, const TRect&) = default;
};

inline TRect Rect(int left, int top, int right, int bottom) {
    return {left, top, right, bottom};
}
inline TRect Bounds(int left, int top, int width, int height) {
    return {left, top, SaturatingAdd(left, width), SaturatingAdd(top, height)};
}
inline TPoint Point(int x, int y) {
    return {x, y};
}
