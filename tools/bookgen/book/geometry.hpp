#pragma once
// Axis-aligned boxes in picture pixels.
#include <algorithm>

namespace bookgen {

struct Box {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    double Width() const { return x1 - x0; }
    double Height() const { return y1 - y0; }
    double CentreX() const { return (x0 + x1) / 2; }
    double CentreY() const { return (y0 + y1) / 2; }
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    bool Intersects(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool Contains(const Box& o) const {
        return o.x0 >= x0 && o.x1 <= x1 && o.y0 >= y0 && o.y1 <= y1;
    }
    Box Union(const Box& o) const {
        if (Empty()) return o;
        if (o.Empty()) return *this;
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
    Box Inflated(double d) const { return {x0 - d, y0 - d, x1 + d, y1 + d}; }
    static Box Around(double cx, double cy, double w, double h) {
        return {cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};
    }
};

}  // namespace bookgen
