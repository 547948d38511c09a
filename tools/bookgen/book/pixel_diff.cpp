/*
 * Compares two cairo images pixel by pixel and turns the differences into a measurement or a list
 * of problems. MeasureDiff bounds the differing pixels of a region and counts, per vision, those
 * whose colour distance reaches kClearDelta. CheckPictures puts a square around each hotspot,
 * searches for differences that no square covers, and then runs MeasureDiff on each square to
 * judge its change. Both read through View, and neither draws on the images.
 */
#include "tools/bookgen/book/pixel_diff.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "tools/bookgen/book/vision.hpp"

namespace bookgen {
namespace {

// Borrows the surface's pixels without taking a reference, so the surface must outlive the view.
// The flush comes first because cairo may still hold pending drawing that the raw bytes would not
// show.
struct View {
    explicit View(cairo_surface_t* s) {
        cairo_surface_flush(s);
        data = cairo_image_surface_get_data(s);
        width = cairo_image_surface_get_width(s);
        height = cairo_image_surface_get_height(s);
        stride = cairo_image_surface_get_stride(s);
    }
    std::uint32_t At(int x, int y) const {
        std::uint32_t px;
        // Rows are stepped by stride, since cairo may pad them beyond width * 4. Four bytes per
        // pixel means the surface must have a 32-bit format; x and y are not checked here.
        std::memcpy(&px, data + y * stride + x * 4, 4);
        return px;
    }
    const unsigned char* data;
    int width, height, stride;
};

// Drops the top byte, so 0xFF102030 gives 16, 32, 48.
void Channels(std::uint32_t px, std::uint8_t& r, std::uint8_t& g, std::uint8_t& b) {
    r = static_cast<std::uint8_t>(px >> 16);
    g = static_cast<std::uint8_t>(px >> 8);
    b = static_cast<std::uint8_t>(px);
}

std::string Where(const Hotspot& h) {
    std::string s = "(";
    s += std::to_string(h.cx);
    s += ", ";
    s += std::to_string(h.cy);
    s += ")";
    return s;
}

}  // namespace

int DiffMeasure::LeastVisible() const {
    return *std::min_element(visible.begin(), visible.end());
}

DiffMeasure MeasureDiff(cairo_surface_t* a, cairo_surface_t* b, const Box& region) {
    const View va(a), vb(b);
    DiffMeasure m;
    // Widens the region to whole pixels and clips it to both images: 10.4 to 20.2 scans columns 10
    // to 20. A region outside the images leaves the loops empty and the counts at zero.
    const int x0 = std::max(0, static_cast<int>(std::floor(region.x0)));
    const int y0 = std::max(0, static_cast<int>(std::floor(region.y0)));
    const int x1 = std::min({va.width, vb.width, static_cast<int>(std::ceil(region.x1))});
    const int y1 = std::min({va.height, vb.height, static_cast<int>(std::ceil(region.y1))});
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const std::uint32_t pa = va.At(x, y), pb = vb.At(x, y);
            if (pa == pb) continue;
            // Any difference widens the box, however faint. The box covers the pixel's full area,
            // so a lone change at (3, 5) gives 3,5 to 4,6.
            m.changed = m.changed.Union(
                Box{static_cast<double>(x), static_cast<double>(y), x + 1.0, y + 1.0});
            std::uint8_t ra, ga, ba, rb, gb, bb;
            Channels(pa, ra, ga, ba);
            Channels(pb, rb, gb, bb);
            // Each vision is counted by itself, so a change that is clear to one and lost to
            // another raises only the first count.
            for (std::size_t v = 0; v < kVisions.size(); ++v) {
                if (DeltaE(SeenAs(kVisions[v], ra, ga, ba), SeenAs(kVisions[v], rb, gb, bb)) >=
                    kClearDelta)
                    ++m.visible[v];
            }
        }
    }
    return m;
}

std::vector<std::string> CheckPictures(cairo_surface_t* a, cairo_surface_t* b,
                                       const std::vector<Hotspot>& hotspots,
                                       const PictureRules& rules) {
    std::vector<std::string> problems;
    const View va(a), vb(b);
    // Stops here because the full scan below uses the first picture's size to index both.
    if (va.width != vb.width || va.height != vb.height) {
        problems.push_back("the two pictures differ in size");
        return problems;
    }
    const double half = rules.hotspotSize / 2.0;
    std::vector<Box> squares;
    for (const Hotspot& h : hotspots)
        squares.push_back(Box::Around(h.cx, h.cy, 2 * half, 2 * half));
    const Box picture{0, 0, static_cast<double>(va.width), static_cast<double>(va.height)};
    for (std::size_t i = 0; i < squares.size(); ++i) {
        if (!picture.Contains(squares[i]))
            problems.push_back("hotspot at " + Where(hotspots[i]) + " goes past the picture");
        // Compares with earlier squares only, so an overlapping pair is reported once.
        for (std::size_t j = 0; j < i; ++j)
            if (squares[i].Intersects(squares[j]))
                problems.push_back("hotspots at " + Where(hotspots[j]) + " and " +
                                   Where(hotspots[i]) + " overlap");
    }
    int outside = 0;
    Box outsideBox;
    for (int y = 0; y < va.height; ++y) {
        for (int x = 0; x < va.width; ++x) {
            if (va.At(x, y) == vb.At(x, y)) continue;
            bool covered = false;
            // The whole pixel must lie inside a single square. With the default size of 150, a
            // hotspot at (100, 100) covers columns 25 to 174.
            for (const Box& s : squares)
                if (x >= s.x0 && x + 1 <= s.x1 && y >= s.y0 && y + 1 <= s.y1) covered = true;
            if (covered) continue;
            ++outside;
            outsideBox = outsideBox.Union(
                Box{static_cast<double>(x), static_cast<double>(y), x + 1.0, y + 1.0});
        }
    }
    if (outside > 0)
        problems.push_back(std::to_string(outside) +
                           " pixels differ outside every hotspot, within " +
                           std::to_string(static_cast<int>(outsideBox.x0)) + "," +
                           std::to_string(static_cast<int>(outsideBox.y0)) + " - " +
                           std::to_string(static_cast<int>(outsideBox.x1)) + "," +
                           std::to_string(static_cast<int>(outsideBox.y1)));
    for (std::size_t i = 0; i < squares.size(); ++i) {
        // The weakest vision decides: counts of 900, 280, 400 and 850 fail a minimum of 300. A
        // missing change counts 0 and gets the same message.
        const DiffMeasure m = MeasureDiff(a, b, squares[i]);
        if (m.LeastVisible() < rules.minVisible)
            problems.push_back("the change at " + Where(hotspots[i]) + " is too faint (" +
                               std::to_string(m.LeastVisible()) + " clear pixels)");
    }
    return problems;
}

}  // namespace bookgen
