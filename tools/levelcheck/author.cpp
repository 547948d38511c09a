/*
 * Drafts a level template from two pictures of the same size. ProposePoints turns each region from
 * DetectChanges into a numbered point in content units, asks GuessKind what happened there and
 * collects warnings for the designer. GuessKind judges a region against the colours around it in
 * picture A. AuthorTemplateJson then turns the finished proposal into JSON text without looking at
 * the pictures again, so the two public steps meet only in the Proposal.
 */
#include "tools/levelcheck/author.hpp"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace qw::levelcheck {
namespace {

// A colour further than this from the surroundings is something drawn there.
constexpr float kStandsOut = 10.0f;
// GuessKind widens the box by this plus 4, so 7 pixels a side. With the default growRadius of 3
// the footprint uses up to 3 of them, which leaves about 4 for the ring.
constexpr int kRingMargin = 3;

// Takes the median of each channel on its own, so the result may be a colour that no pixel has.
// Each channel is copied first because nth_element reorders its input. With an even count the
// upper middle value wins: 4 pixels give index 2.
Lab MedianLab(std::vector<Lab>& v) {
    if (v.empty()) return {};
    auto median = [&v](float Lab::*channel) {
        std::vector<float> c;
        c.reserve(v.size());
        for (const Lab& p : v) c.push_back(p.*channel);
        std::nth_element(c.begin(), c.begin() + static_cast<long>(c.size() / 2), c.end());
        return c[c.size() / 2];
    };
    return {median(&Lab::L), median(&Lab::a), median(&Lab::b)};
}

// Tells removed (A shows something where B shows the surroundings), added (the reverse) and
// recoloured (both show something in the same place) apart; empty when it is not that easy.
std::string GuessKind(const Image& a, const Image& b, const ChangedRegion& region) {
    const int w = a.width;
    std::vector<std::uint8_t> inFootprint(a.pixels.size(), 0);
    for (int p : region.footprint) inFootprint[static_cast<std::size_t>(p)] = 1;
    const PixelBox frame{0, 0, a.width, a.height};
    const PixelBox around =
        PixelBox{region.box.x0 - kRingMargin - 4, region.box.y0 - kRingMargin - 4,
                 region.box.x1 + kRingMargin + 4, region.box.y1 + kRingMargin + 4}
            .Intersect(frame);
    // Leaves out the whole footprint, not just the changed pixels, so blended edges do not tint
    // the median. Pixels of other regions inside the window still count.
    std::vector<Lab> ring;
    for (int y = around.y0; y < around.y1; ++y)
        for (int x = around.x0; x < around.x1; ++x)
            if (!inFootprint[static_cast<std::size_t>(y * w + x)])
                ring.push_back(ToLab(a.at(x, y)));
    // A change that fills nearly the whole picture leaves too few surrounding pixels to judge by.
    if (ring.size() < 8) return "";
    const Lab surroundings = MedianLab(ring);
    // Fractions of the pixels where either picture shows something.
    int standsA = 0, standsB = 0, either = 0;
    for (int p : region.changed) {
        const auto i = static_cast<std::size_t>(p);
        const bool inA = DeltaE(ToLab(a.pixels[i]), surroundings) > kStandsOut;
        const bool inB = DeltaE(ToLab(b.pixels[i]), surroundings) > kStandsOut;
        standsA += inA ? 1 : 0;
        standsB += inB ? 1 : 0;
        either += inA || inB ? 1 : 0;
    }
    // Happens when both colours lie within kStandsOut of the surroundings; it also keeps the
    // divisions below from dividing by zero.
    if (either == 0) return "";
    const double fa = standsA / static_cast<double>(either);
    const double fb = standsB / static_cast<double>(either);
    // Of 100 pixels that stand out somewhere, 90 in A and 15 in B give 0.9 and 0.15: removed. A
    // moved object tends towards half and half, which matches no case and stays empty.
    if (fa >= 0.8 && fb <= 0.2) return "removed";
    if (fb >= 0.8 && fa <= 0.2) return "added";
    if (fa >= 0.8 && fb >= 0.8) return "recoloured";
    return "";
}

// Rounds to a whole pixel first, then counts 100 pixels to a content unit: 123.5 becomes 124, then
// 1.24.
double ToContent(double pixels) {
    return std::round(pixels) / 100.0;
}

}  // namespace

Proposal ProposePoints(const Image& a, const Image& b, const CheckSettings& settings) {
    Proposal out;
    const auto regions = DetectChanges(a, b, settings);
    if (regions.empty()) out.warnings.push_back("the pictures show no change");
    for (std::size_t i = 0; i < regions.size(); ++i) {
        const ChangedRegion& r = regions[i];
        ProposedPoint p;
        p.name = "point" + std::to_string(i + 1);
        p.box = r.box;
        p.changedPixels = static_cast<int>(r.changed.size());
        // Content units start at the picture's centre with y pointing up, hence the swapped
        // subtraction for y. In a 400x300 picture a box centred on (15, 50) lands at (-1.85,
        // 1.00).
        const double cx = (r.box.x0 + r.box.x1) / 2.0, cy = (r.box.y0 + r.box.y1) / 2.0;
        p.x = ToContent(cx - a.width / 2.0);
        p.y = ToContent(a.height / 2.0 - cy);
        p.kind = GuessKind(a, b, r);
        if (r.box.Width() > settings.hotspot.width || r.box.Height() > settings.hotspot.height)
            out.warnings.push_back(p.name + ": the change at " + r.box.Describe() + " (" +
                                   std::to_string(r.box.Width()) + "x" +
                                   std::to_string(r.box.Height()) + ") is larger than a hotspot (" +
                                   settings.hotspot.Describe() + "); part of it cannot be tapped");
        out.points.push_back(std::move(p));
    }
    // Hotspots of neighbouring proposals that overlap are usually one change in two pieces.
    for (std::size_t i = 0; i < out.points.size(); ++i)
        for (std::size_t j = i + 1; j < out.points.size(); ++j) {
            // Uses the rounded positions that go into the template, so the warning matches what
            // the level will contain.
            LevelPoint pi, pj;
            pi.x = out.points[i].x, pi.y = out.points[i].y;
            pj.x = out.points[j].x, pj.y = out.points[j].y;
            const PixelSize picture{a.width, a.height};
            if (HotspotOf(pi, 0, picture, settings.hotspot)
                    .box.Overlaps(HotspotOf(pj, 0, picture, settings.hotspot).box))
                out.warnings.push_back(out.points[i].name + " and " + out.points[j].name +
                                       ": their hotspots overlap; if they are one change "
                                       "(a moved object), keep one point");
        }
    return out;
}

std::string AuthorTemplateJson(const AuthoredNames& names, const Proposal& proposal) {
    using nlohmann::ordered_json;
    // The explicit array() calls matter: nlohmann reads a bare list of pairs that start with a
    // string as an object, which is what the inner braces rely on.
    auto picture = [](const char* name, const std::string& sprite) {
        ordered_json node;
        node["name"] = name;
        node["components"] =
            ordered_json::array({ordered_json{{"type", "SpriteRenderer"}, {"sprite", sprite}}});
        return node;
    };
    ordered_json points = ordered_json::array();
    for (const auto& p : proposal.points) {
        ordered_json dif{
            {"type", "DifPoint"}, {"text", ""}, {"enName", ""}, {"spriteClue", nullptr}};
        // The key is left out, not written empty, when GuessKind could not decide.
        if (!p.kind.empty()) dif["kind"] = p.kind;
        ordered_json node;
        node["name"] = p.name;
        node["position"] = ordered_json::array({p.x, p.y, 0});
        node["components"] = ordered_json::array({dif});
        points.push_back(node);
    }
    ordered_json root;
    root["name"] = names.level;
    root["children"] =
        ordered_json::array({picture("a", names.spriteA), picture("b", names.spriteB),
                             ordered_json{{"name", "points"}, {"children", points}}});
    return root.dump(2) + "\n";
}

}  // namespace qw::levelcheck
