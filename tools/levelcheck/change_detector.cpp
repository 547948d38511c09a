/*
 * Measures how far two pictures differ at each pixel and groups the differing pixels into regions.
 * ComputeDifference converts both to Lab for the given vision, smooths them and measures each
 * pixel against the range of colours the other picture shows nearby. FindRegions takes that map,
 * thresholds it, grows the mask so that near pieces touch, and flood-fills it. Images, maps and
 * masks are all stored row by row and addressed through Idx.
 */
#include "tools/levelcheck/change_detector.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace qw::levelcheck {
namespace {

std::size_t Idx(int x, int y, int w) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
}

// The weights add up to 4, so a flat area keeps its colour.
Lab Mix(Lab p, Lab q, Lab r) {  // (p + 2q + r) / 4
    return {(p.L + 2 * q.L + r.L) * 0.25f, (p.a + 2 * q.a + r.a) * 0.25f,
            (p.b + 2 * q.b + r.b) * 0.25f};
}

// One pass of 3x3 binomial smoothing; the border repeats the edge pixels.
void Smooth(LabImage& img) {
    // Runs along rows into tmp, then along columns back into img; together this weighs the centre
    // 4/16 and each corner 1/16. Without tmp, a pixel would be mixed with neighbours that were
    // already smoothed.
    const int w = img.width, h = img.height;
    std::vector<Lab> tmp(img.pixels.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            tmp[Idx(x, y, w)] =
                Mix(img.pixels[Idx(std::max(x - 1, 0), y, w)], img.pixels[Idx(x, y, w)],
                    img.pixels[Idx(std::min(x + 1, w - 1), y, w)]);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.pixels[Idx(x, y, w)] = Mix(tmp[Idx(x, std::max(y - 1, 0), w)], tmp[Idx(x, y, w)],
                                           tmp[Idx(x, std::min(y + 1, h - 1), w)]);
}

Lab Min(Lab p, Lab q) {
    return {std::min(p.L, q.L), std::min(p.a, q.a), std::min(p.b, q.b)};
}
Lab Max(Lab p, Lab q) {
    return {std::max(p.L, q.L), std::max(p.a, q.a), std::max(p.b, q.b)};
}

// Per channel, the lowest and highest value within radius r (a square window).
void WindowRange(const LabImage& img, int r, std::vector<Lab>& lo, std::vector<Lab>& hi) {
    // Takes the range along each row, then the range of those along each column. That gives the
    // full square window for two runs of 2r+1 reads instead of (2r+1) squared. Windows are cut off
    // at the picture's edge.
    const int w = img.width, h = img.height;
    std::vector<Lab> rowLo(img.pixels.size()), rowHi(img.pixels.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Lab mn = img.pixels[Idx(x, y, w)], mx = mn;
            for (int dx = std::max(x - r, 0); dx <= std::min(x + r, w - 1); ++dx) {
                mn = Min(mn, img.pixels[Idx(dx, y, w)]);
                mx = Max(mx, img.pixels[Idx(dx, y, w)]);
            }
            rowLo[Idx(x, y, w)] = mn;
            rowHi[Idx(x, y, w)] = mx;
        }
    lo.assign(img.pixels.size(), {});
    hi.assign(img.pixels.size(), {});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Lab mn = rowLo[Idx(x, y, w)], mx = rowHi[Idx(x, y, w)];
            for (int dy = std::max(y - r, 0); dy <= std::min(y + r, h - 1); ++dy) {
                mn = Min(mn, rowLo[Idx(x, dy, w)]);
                mx = Max(mx, rowHi[Idx(x, dy, w)]);
            }
            lo[Idx(x, y, w)] = mn;
            hi[Idx(x, y, w)] = mx;
        }
}

// Distance from a colour to the nearest colour inside a per-channel range.
float DistanceToRange(Lab v, Lab lo, Lab hi) {
    // A channel inside its range adds nothing. L of 50 against 20..40 adds 10; against 40..60 it
    // adds 0.
    auto out = [](float c, float l, float u) { return c < l ? l - c : (c > u ? c - u : 0.0f); };
    const float dl = out(v.L, lo.L, hi.L), da = out(v.a, lo.a, hi.a), db = out(v.b, lo.b, hi.b);
    return std::sqrt(dl * dl + da * da + db * db);
}

// Square dilation of a mask with radius r.
std::vector<std::uint8_t> Grow(const std::vector<std::uint8_t>& mask, int w, int h, int r) {
    if (r <= 0) return mask;
    std::vector<std::uint8_t> rows(mask.size(), 0), out(mask.size(), 0);
    for (int y = 0; y < h; ++y) {
        // Far enough left that no pixel counts as near before one is found, yet small enough that
        // x - last cannot overflow.
        int last = -(1 << 30);  // x of the nearest set pixel to the left (or at x)
        // The window of target is x-2r..x, so the loop runs r past the edge to reach the last
        // targets. With r = 3, a set pixel at 10 marks 7 to 13.
        for (int x = 0; x < w + r; ++x) {
            if (x < w && mask[Idx(x, y, w)]) last = x;
            const int target = x - r;
            if (target >= 0 && x - last <= 2 * r) rows[Idx(target, y, w)] = 1;
        }
    }
    // Repeats the pass down the columns of the row result, which makes the grown shape a square.
    for (int x = 0; x < w; ++x) {
        int last = -(1 << 30);
        for (int y = 0; y < h + r; ++y) {
            if (y < h && rows[Idx(x, y, w)]) last = y;
            const int target = y - r;
            if (target >= 0 && y - last <= 2 * r) out[Idx(x, target, w)] = 1;
        }
    }
    return out;
}

}  // namespace

DifferenceMap ComputeDifference(const Image& a, const Image& b, Vision vision,
                                const DetectOptions& options) {
    if (a.width != b.width || a.height != b.height)
        throw std::invalid_argument("pictures of different sizes cannot be compared");
    LabImage la = ToLab(a, vision), lb = ToLab(b, vision);
    for (int i = 0; i < options.blurPasses && !a.empty(); ++i) {
        Smooth(la);
        Smooth(lb);
    }
    // A tolerance of 0 or less shrinks the window to the pixel itself, which leaves the plain
    // colour distance.
    const int r = std::max(options.shiftTolerance, 0);
    std::vector<Lab> loA, hiA, loB, hiB;
    WindowRange(la, r, loA, hiA);
    WindowRange(lb, r, loB, hiB);
    DifferenceMap map{a.width, a.height, std::vector<float>(a.pixels.size(), 0.0f)};
    // Both directions are needed. Where A has a thin line that B lacks, B's background still lies
    // within A's range, since that window holds background too; only A's line against B's range
    // shows the change.
    for (std::size_t i = 0; i < map.delta.size(); ++i)
        map.delta[i] = std::max(DistanceToRange(la.pixels[i], loB[i], hiB[i]),
                                DistanceToRange(lb.pixels[i], loA[i], hiA[i]));
    return map;
}

std::vector<ChangedRegion> FindRegions(const DifferenceMap& map, const DetectOptions& options,
                                       int minPixels) {
    const int w = map.width, h = map.height;
    std::vector<std::uint8_t> changed(map.delta.size(), 0);
    for (std::size_t i = 0; i < map.delta.size(); ++i)
        changed[i] = map.delta[i] > options.changeDeltaE ? 1 : 0;
    // Regions are joined on the grown mask. With radius 3, changed pixels at x = 10 and 17 in one
    // row grow to 7..13 and 14..20 and touch; at 10 and 18 a gap remains at 14.
    const std::vector<std::uint8_t> grown = Grow(changed, w, h, options.growRadius);

    std::vector<std::uint8_t> seen(grown.size(), 0);
    std::vector<ChangedRegion> regions;
    std::vector<int> stack;
    for (int start = 0; start < static_cast<int>(grown.size()); ++start) {
        const auto s = static_cast<std::size_t>(start);
        if (!grown[s] || seen[s]) continue;
        ChangedRegion region;
        region.box = PixelBox::Nothing();
        // Pixels are marked when pushed, not when popped, so none enters the stack twice.
        seen[s] = 1;
        stack.assign(1, start);
        while (!stack.empty()) {
            const int p = stack.back();
            stack.pop_back();
            region.footprint.push_back(p);
            const int px = p % w, py = p / w;
            // Pixels that were merely grown join the footprint but neither widen the box nor count
            // towards minPixels.
            if (changed[static_cast<std::size_t>(p)]) {
                region.changed.push_back(p);
                region.box.Extend(px, py);
            }
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = px + dx, ny = py + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    const std::size_t n = Idx(nx, ny, w);
                    if (grown[n] && !seen[n]) {
                        seen[n] = 1;
                        stack.push_back(static_cast<int>(n));
                    }
                }
        }
        if (static_cast<int>(region.changed.size()) < std::max(minPixels, 1)) continue;
        // The fill visits pixels in stack order; sorting brings the indices back to row by row.
        std::sort(region.changed.begin(), region.changed.end());
        std::sort(region.footprint.begin(), region.footprint.end());
        regions.push_back(std::move(region));
    }
    return regions;
}

}  // namespace qw::levelcheck
