/*
 * Holds the box arithmetic shared by the drawing code: sizes, overlap, cutting one box to another,
 * and growing a box pixel by pixel. Far edges are exclusive, so a width is a plain subtraction and
 * touching boxes do not overlap.
 */
#pragma once
// An axis-aligned box of picture pixels: x0 <= x < x1, y0 <= y < y1 (y down).
#include <algorithm>
#include <string>

namespace qw::levelcheck {

struct PixelSize {
    int width = 0, height = 0;
    bool operator==(const PixelSize&) const = default;
    std::string Describe() const { return std::to_string(width) + "x" + std::to_string(height); }
};

struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    // The start value for growing a box: the first Extend replaces all four edges. Subtracting
    // these edges still fits a 32-bit int.
    static PixelBox Nothing() { return {1 << 30, 1 << 30, -(1 << 30), -(1 << 30)}; }

    int Width() const { return std::max(0, x1 - x0); }
    int Height() const { return std::max(0, y1 - y0); }
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    long long Area() const { return static_cast<long long>(Width()) * Height(); }
    bool Contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
    bool Contains(const PixelBox& o) const {
        return o.x0 >= x0 && o.x1 <= x1 && o.y0 >= y0 && o.y1 <= y1;
    }
    // Boxes that do not meet give reversed edges, which Empty() reports and Width() turns into 0.
    PixelBox Intersect(const PixelBox& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    bool Overlaps(const PixelBox& o) const { return !Intersect(o).Empty(); }
    void Extend(int x, int y) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        // The far edge is exclusive, so pixel 39 sets x1 to 40.
        x1 = std::max(x1, x + 1);
        y1 = std::max(y1, y + 1);
    }
    bool operator==(const PixelBox&) const = default;

    // "x 10..39, y 20..59": first and last pixel on each axis.
    std::string Describe() const {
        return "x " + std::to_string(x0) + ".." + std::to_string(x1 - 1) + ", y " +
               std::to_string(y0) + ".." + std::to_string(y1 - 1);
    }
};

}  // namespace qw::levelcheck
