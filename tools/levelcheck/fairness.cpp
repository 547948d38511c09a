/*
 * Judges whether a level is fair by comparing its two pictures and matching the changes found with
 * the hotspots around the level's points. CheckLevel first copies the template's problems into the
 * result, then lets LevelRules::Run add hotspots, regions and issues to that same result. Run
 * depends on its order: hotspots must exist before regions are assigned to them, and the later
 * checks read the owner, covered_ and inPicture_ values left by the earlier ones. Changes are
 * found in normal vision; the colour-blind visions are tried afterwards, on changes already judged
 * visible.
 */
#include "tools/levelcheck/fairness.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace qw::levelcheck {
namespace {

// Values with very many digits are cut to the buffer by snprintf, not written past its end.
std::string Num(double v, int decimals = 0) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

std::string Where(const LevelPoint& p) {
    return p.Label() + " at (" + Num(p.x, 2) + ", " + Num(p.y, 2) + ")";
}

// The thresholds of the visibility options in pixels of a picture this wide.
struct PictureThresholds {
    double minArea, minExtent;
    int speckPixels;
    float minContrast;

    // Here s is the displayed size of one picture pixel, so areas divide by s * s and lengths by
    // s. With displayWidth 800 and a 400 px picture, s is 2: a minArea of 40 becomes 10 px, a
    // minExtent of 6 becomes 3 px. The max keeps the division valid for an empty picture, because
    // LevelRules builds its thresholds before SizesMatch runs.
    PictureThresholds(const VisibilityOptions& v, int pictureWidth) {
        const double s = v.displayWidth / std::max(pictureWidth, 1);
        minArea = v.minArea / (s * s);
        minExtent = v.minExtent / s;
        // Subtracting 1e-9 stops rounding noise from pushing a whole quotient up by one. A
        // speckArea of 10 with s = 2 gives 2.5 and so 3 px; the result is at least 1.
        speckPixels = std::max(1, static_cast<int>(std::ceil(v.speckArea / (s * s) - 1e-9)));
        minContrast = v.minContrast;
    }
};

struct ClearPart {
    int pixels = 0;
    PixelBox box = PixelBox::Nothing();
};

// The pixels are row-major indices into the map itself, p = y * map.width + x. Indices taken from
// a picture of another width must be converted first, as ClearPartFor does.
ClearPart ClearPixels(const DifferenceMap& map, const std::vector<int>& pixels, float contrast) {
    ClearPart part;
    for (int p : pixels)
        if (map.delta[static_cast<std::size_t>(p)] >= contrast) {
            ++part.pixels;
            part.box.Extend(p % map.width, p / map.width);
        }
    return part;
}

// The box must lie inside the image; ClearPartFor clips it before calling.
Image Crop(const Image& image, const PixelBox& box) {
    Image out(box.Width(), box.Height());
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) out.at(x, y) = image.at(box.x0 + x, box.y0 + y);
    return out;
}

// The test for more than zero pixels keeps an empty part invisible even when minArea is 0. Only
// the longer side has to reach minExtent, so with limits of 10 px and 3 px a 1 x 10 line passes.
bool Visible(const ClearPart& part, const PictureThresholds& t) {
    return part.pixels > 0 && part.pixels >= t.minArea - 1e-9 &&
           std::max(part.box.Width(), part.box.Height()) >= t.minExtent - 1e-9;
}

// Works on a copy, since nth_element reorders its input. For an even count it returns the upper of
// the two middle values: 1, 2, 3, 4 gives 3.
float Median(const DifferenceMap& map, const std::vector<int>& pixels) {
    if (pixels.empty()) return 0;
    std::vector<float> v;
    v.reserve(pixels.size());
    for (int p : pixels) v.push_back(map.delta[static_cast<std::size_t>(p)]);
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// Holds references to the level, pictures, settings and result, so all of them must outlive the
// object. Run appends to the result and is meant to be called once per object.
class LevelRules {
  public:
    LevelRules(const LevelTemplate& level, const Image& a, const Image& b,
               const CheckSettings& settings, LevelCheck& out)
        : level_(level),
          a_(a),
          b_(b),
          settings_(settings),
          out_(out),
          t_(settings.visibility, a.width) {}

    void Run() {
        // Everything after this uses one pixel index for both pictures, so pictures of different
        // sizes cannot go further.
        if (!SizesMatch()) return;
        PlaceHotspots();
        FindOverlaps();
        const DifferenceMap normal = ComputeDifference(a_, b_, Vision::Normal, settings_.detect);
        for (auto& r : FindRegions(normal, settings_.detect, t_.speckPixels)) {
            RegionInfo info;
            info.region = std::move(r);
            out_.regions.push_back(std::move(info));
        }
        // Sized once the hotspots are known and before Assign, which can set flags here through
        // CoverByPieces.
        covered_.assign(out_.hotspots.size(), false);
        for (std::size_t i = 0; i < out_.regions.size(); ++i) Assign(static_cast<int>(i), normal);
        FindEmptyHotspots();
        CheckVisibility(normal);
        CheckCover();
    }

  private:
    // A value of -1 stands for no point or no region. The parameter order differs from the field
    // order of Issue: point2 comes last here but sits between point and region in the initialiser.
    void Add(Rule rule, std::string message, int point = -1, int region = -1,
             std::optional<PixelBox> box = std::nullopt, int point2 = -1) {
        out_.issues.push_back({rule, std::move(message), point, point2, region, box});
    }

    // Only a mismatch between A and B, or an empty picture, stops the check. Two 300x300 pictures
    // in a book of 150x150 ones yield two issues, and the comparison still goes ahead.
    bool SizesMatch() {
        const PixelSize sa{a_.width, a_.height}, sb{b_.width, b_.height};
        bool comparable = true;
        if (!(sa == sb)) {
            Add(Rule::PictureSize,
                "pictures A (" + sa.Describe() + ") and B (" + sb.Describe() + ") differ in size");
            comparable = false;
        }
        if (settings_.pictureSize) {
            const PixelSize want = *settings_.pictureSize;
            for (const auto& [name, size] : {std::pair{"A", sa}, std::pair{"B", sb}})
                if (!(size == want))
                    Add(Rule::PictureSize, std::string("picture ") + name + " is " +
                                               size.Describe() + ", the book's pictures are " +
                                               want.Describe());
        }
        return comparable && !a_.empty();
    }

    // Adds one hotspot per point, even for points off the picture, so the same index serves
    // points, hotspots, inPicture_ and covered_.
    void PlaceHotspots() {
        const PixelSize picture{a_.width, a_.height};
        const PixelBox frame{0, 0, a_.width, a_.height};
        inPicture_.assign(level_.points.size(), true);
        for (std::size_t i = 0; i < level_.points.size(); ++i) {
            const LevelPoint& p = level_.points[i];
            const Hotspot h = HotspotOf(p, static_cast<int>(i), picture, settings_.hotspot);
            out_.hotspots.push_back(h);
            const int idx = static_cast<int>(i);
            // A centre exactly on the edge still counts as inside, so it is the next test that
            // reports its overhanging box. That second case leaves inPicture_ true, and the
            // hotspot still goes through the later checks.
            if (h.centreX < 0 || h.centreY < 0 || h.centreX > a_.width || h.centreY > a_.height) {
                inPicture_[i] = false;
                Add(Rule::PointOutsidePicture,
                    Where(p) + " lies outside the picture: (" + Num(h.centreX) + ", " +
                        Num(h.centreY) + ") px on a " + picture.Describe() + " picture",
                    idx, -1, h.box);
            } else if (!frame.Contains(h.box)) {
                Add(Rule::PointOutsidePicture,
                    Where(p) + ": its hotspot " + h.box.Describe() + " does not fit the " +
                        picture.Describe() + " picture",
                    idx, -1, h.box);
            }
        }
    }

    // Each pair is visited once with i < j, so three hotspots that all overlap one another give
    // three issues.
    void FindOverlaps() {
        const auto& hs = out_.hotspots;
        for (std::size_t i = 0; i < hs.size(); ++i)
            for (std::size_t j = i + 1; j < hs.size(); ++j) {
                const PixelBox both = hs[i].box.Intersect(hs[j].box);
                if (both.Empty()) continue;
                Add(Rule::HotspotsOverlap,
                    "hotspots of " + level_.points[i].Label() + " and " + level_.points[j].Label() +
                        " overlap at " + both.Describe() + " (a tap there would count for both)",
                    static_cast<int>(i), -1, both, static_cast<int>(j));
            }
    }

    // Finds the point a region belongs to (the hotspot holding most of it), and reports the
    // part that lies in no hotspot.
    void Assign(int index, const DifferenceMap& normal) {
        RegionInfo& info = out_.regions[static_cast<std::size_t>(index)];
        const auto& hs = out_.hotspots;
        // A pixel in two overlapping hotspots counts for both, so these counts can add up to more
        // than the region. A pixel in no hotspot is counted once, in outside.
        std::vector<int> inside(hs.size(), 0);
        int outside = 0, spanned = 0;
        PixelBox outsideBox = PixelBox::Nothing();
        for (int p : info.region.changed) {
            const int x = p % a_.width, y = p / a_.width;
            bool covered = false;
            for (std::size_t k = 0; k < hs.size(); ++k)
                if (hs[k].box.Contains(x, y)) {
                    ++inside[k];
                    covered = true;
                }
            if (!covered) {
                ++outside;
                outsideBox.Extend(x, y);
            }
        }
        for (std::size_t k = 0; k < hs.size(); ++k) {
            if (inside[k] > 0) ++spanned;
            // The strict comparison gives a tie to the lower index: counts of 0, 12, 12 make
            // hotspot 1 the owner.
            if (inside[k] > 0 &&
                (info.owner < 0 || inside[k] > inside[static_cast<std::size_t>(info.owner)]))
                info.owner = static_cast<int>(k);
        }
        // A region has one owner, so when it reaches several hotspots the others need covered_ to
        // avoid being reported as empty. Two changes of 30 and 20 px merged into one region belong
        // to the first hotspot; the second can pass through its own piece.
        if (spanned > 1) CoverByPieces(info.region, normal);
        const std::string what = "change at " + info.region.box.Describe() + " (" +
                                 std::to_string(info.region.changed.size()) + " px)";
        if (info.owner < 0) {
            Add(Rule::ChangeOutsideHotspot, what + " is not inside any hotspot", -1, index,
                info.region.box);
        } else if (outside >= t_.speckPixels) {
            // A spill smaller than a speck is tolerated: with speckPixels at 3, 2 px outside pass
            // and 3 px are reported. The issue carries the box of the spill, not that of the whole
            // region.
            Add(Rule::ChangeOutsideHotspot,
                what + " reaches outside the hotspot of " +
                    level_.points[static_cast<std::size_t>(info.owner)].Label() + ": " +
                    std::to_string(outside) + " px at " + outsideBox.Describe() +
                    " are in no hotspot",
                info.owner, index, outsideBox);
        }
    }

    // A region grown together from separate pieces (two changes a few pixels apart) may span
    // hotspots: a hotspot also covers a change when it holds most of a visible piece.
    void CoverByPieces(const ChangedRegion& region, const DifferenceMap& normal) {
        const PixelBox box = region.box;
        const int w = box.Width();
        // The mask spans just the region's bounding box: 0 is unchanged, 1 is changed and not yet
        // visited, 2 is already taken into a piece. With the box starting at (10, 20) and w = 5,
        // pixel (12, 21) maps to 1 * 5 + 2 = 7.
        std::vector<std::uint8_t> mask(static_cast<std::size_t>(box.Area()), 0);
        auto local = [&](int x, int y) {
            return static_cast<std::size_t>((y - box.y0) * w + (x - box.x0));
        };
        for (int p : region.changed) mask[local(p % a_.width, p / a_.width)] = 1;
        std::vector<int> piece, stack;
        for (int p : region.changed) {
            if (mask[local(p % a_.width, p / a_.width)] != 1) continue;
            piece.clear();
            stack.assign(1, p);
            // Marked when pushed, not when popped, so that no pixel enters the stack or the piece
            // twice.
            mask[local(p % a_.width, p / a_.width)] = 2;
            while (!stack.empty()) {
                const int q = stack.back();
                stack.pop_back();
                piece.push_back(q);
                const int qx = q % a_.width, qy = q / a_.width;
                // Diagonal neighbours join a piece as well. The centre step is harmless because
                // its mask is already 2.
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = qx + dx, ny = qy + dy;
                        // The box test must come first, since local would give a wrong or
                        // out-of-range index for a pixel outside the box.
                        if (!box.Contains(nx, ny) || mask[local(nx, ny)] != 1) continue;
                        mask[local(nx, ny)] = 2;
                        stack.push_back(ny * a_.width + nx);
                    }
            }
            if (!Visible(ClearPixels(normal, piece, t_.minContrast), t_)) continue;
            for (std::size_t k = 0; k < out_.hotspots.size(); ++k) {
                const PixelBox& h = out_.hotspots[k].box;
                std::size_t in = 0;
                for (int q : piece) in += h.Contains(q % a_.width, q / a_.width) ? 1 : 0;
                // Needs strictly more than half: 6 px of a 10 px piece, not 5. Overlapping
                // hotspots can both be covered by the same piece.
                if (2 * in > piece.size()) covered_[k] = true;
            }
        }
    }

    void FindEmptyHotspots() {
        std::vector<bool> owns(out_.hotspots.size(), false);
        for (const auto& r : out_.regions)
            if (r.owner >= 0) owns[static_cast<std::size_t>(r.owner)] = true;
        for (std::size_t k = 0; k < owns.size(); ++k) {
            // A point off the picture is reported once, as such.
            if (owns[k] || covered_[k] || !inPicture_[k]) continue;
            Add(Rule::HotspotWithoutChange,
                Where(level_.points[k]) + ": its hotspot " + out_.hotspots[k].box.Describe() +
                    " covers no change",
                static_cast<int>(k), -1, out_.hotspots[k].box);
        }
    }

    // Quotes the limits after scaling to picture pixels, so they can be set against the pixel
    // counts in the same message.
    std::string Needs() const {
        return "a phone player needs " + Num(t_.minArea) + " px^2 differing by at least " +
               Num(t_.minContrast) + " (CIE76), " + Num(t_.minExtent) + " px across";
    }

    // Contrast and the clear part are recorded for all regions, including those without an owner.
    // Going through the regions in separate passes puts the too-small issues ahead of the
    // colour-blind ones.
    void CheckVisibility(const DifferenceMap& normal) {
        std::vector<int> seen;  // regions visible in normal vision
        for (std::size_t i = 0; i < out_.regions.size(); ++i) {
            RegionInfo& info = out_.regions[i];
            info.contrast = Median(normal, info.region.changed);
            const ClearPart clear = ClearPixels(normal, info.region.changed, t_.minContrast);
            info.clearPixels = clear.pixels;
            // Stores a default box when nothing is clear, so the side computed below is not taken
            // from the Nothing marker.
            info.clearBox = clear.pixels > 0 ? clear.box : PixelBox{};
            // Assign has already reported a change without an owner, and there is no point to name
            // in a visibility message.
            if (info.owner < 0) continue;
            if (Visible(clear, t_)) {
                seen.push_back(static_cast<int>(i));
                continue;
            }
            const int side = std::max(info.clearBox.Width(), info.clearBox.Height());
            Add(Rule::ChangeTooSmall,
                "change at " + info.region.box.Describe() + " for " +
                    level_.points[static_cast<std::size_t>(info.owner)].Label() +
                    " is too small or faint to see on a phone: " + std::to_string(clear.pixels) +
                    " px^2 differ clearly, " + std::to_string(side) + " px across (median " +
                    Num(info.contrast, 1) + "); " + Needs(),
                info.owner, static_cast<int>(i), info.region.box);
        }
        // Only changes visible in normal vision are tried, so one that is too small or faint is
        // not reported a second time as lost to colour-blind players. The footprint is measured
        // here, not the changed pixels used above.
        for (int i : seen) {
            RegionInfo& info = out_.regions[static_cast<std::size_t>(i)];
            for (Vision v : kColourBlindVisions)
                if (!Visible(ClearPartFor(info.region.footprint, v), t_)) info.lostFor.push_back(v);
        }
        for (int i : seen) {
            const RegionInfo& info = out_.regions[static_cast<std::size_t>(i)];
            if (info.lostFor.empty()) continue;
            // One issue lists all the visions concerned, for example "protan, deutan".
            std::string visions;
            for (Vision v : info.lostFor)
                visions += std::string(visions.empty() ? "" : ", ") + VisionName(v);
            Add(Rule::ColourBlindInvisible,
                "change at " + info.region.box.Describe() + " for " +
                    level_.points[static_cast<std::size_t>(info.owner)].Label() +
                    " vanishes for colour-blind players (" + visions +
                    " vision): too little of it differs clearly there; change its lightness, not "
                    "only its hue",
                info.owner, i, info.region.box);
        }
    }

    // No changed pixel of any change and no hotspot under a control, or within the margin of
    // one, on either picture: what a control hides on one picture cannot be compared.
    void CheckCover() {
        if (!settings_.hudCover) return;
        // Control boxes and margin are both converted to picture pixels, so they compare directly
        // with regions and hotspots.
        const HudCover cover = settings_.hudCover->ScaledTo({a_.width, a_.height});
        const int m = HudMarginPixels(settings_.visibility, a_.width);
        out_.cover = cover;
        out_.coverMargin = m;
        const std::string margin = " or within " + std::to_string(m) + " px of it";
        for (const auto& [name, boxes] : {std::pair{"A", &cover.a}, std::pair{"B", &cover.b}}) {
            for (const PixelBox& covered : *boxes) {
                // Grown by the margin on all four sides: a control at (10, 10) to (50, 30) with m
                // = 4 becomes (6, 6) to (54, 34).
                const PixelBox near{covered.x0 - m, covered.y0 - m, covered.x1 + m, covered.y1 + m};
                const std::string control = std::string("the control over picture ") + name + " (" +
                                            covered.Describe() + ")";
                for (std::size_t i = 0; i < out_.regions.size(); ++i) {
                    const RegionInfo& info = out_.regions[i];
                    // Tests the changed pixels one by one, because a region's bounding box may
                    // reach a control that none of its pixels touch. The issue's box encloses just
                    // the pixels that were hit.
                    PixelBox hit = PixelBox::Nothing();
                    for (int p : info.region.changed)
                        if (near.Contains(p % a_.width, p / a_.width))
                            hit.Extend(p % a_.width, p / a_.width);
                    if (hit.Empty()) continue;
                    Add(Rule::CoveredByControl,
                        "change at " + info.region.box.Describe() + " lies under " + control +
                            margin + ": " + hit.Describe() + " cannot be seen or compared",
                        info.owner, static_cast<int>(i), hit);
                }
                for (std::size_t k = 0; k < out_.hotspots.size(); ++k) {
                    // A point off the picture has its own issue from PlaceHotspots.
                    if (!inPicture_[k]) continue;
                    const PixelBox both = out_.hotspots[k].box.Intersect(near);
                    if (both.Empty()) continue;
                    Add(Rule::CoveredByControl,
                        "hotspot of " + Where(level_.points[k]) + " " +
                            out_.hotspots[k].box.Describe() + " reaches under " + control + margin,
                        static_cast<int>(k), -1, both);
                }
            }
        }
    }

    // The clearly differing part of the given pixels for a player of the given vision. Only the
    // pixels' surroundings are compared: as far out as smoothing and shift tolerance reach.
    ClearPart ClearPartFor(const std::vector<int>& pixels, Vision vision) const {
        PixelBox box = PixelBox::Nothing();
        for (int p : pixels) box.Extend(p % a_.width, p / a_.width);
        // With 2 blur passes and a shift tolerance of 1 the margin is 4 px. Too small a margin
        // would let the crop's edge alter the differences at the pixels being judged.
        const int margin = settings_.detect.blurPasses + settings_.detect.shiftTolerance + 1;
        box =
            PixelBox{box.x0 - margin, box.y0 - margin, box.x1 + margin, box.y1 + margin}.Intersect(
                {0, 0, a_.width, a_.height});
        const DifferenceMap map =
            ComputeDifference(Crop(a_, box), Crop(b_, box), vision, settings_.detect);
        // Converts picture indices into crop indices. In a picture 100 px wide, pixel 2015 is (15,
        // 20); for a crop starting at (10, 18) and 12 px wide it becomes 2 * 12 + 5 = 29.
        std::vector<int> local;
        local.reserve(pixels.size());
        for (int p : pixels)
            local.push_back((p / a_.width - box.y0) * box.Width() + (p % a_.width - box.x0));
        return ClearPixels(map, local, t_.minContrast);
    }

    const LevelTemplate& level_;
    const Image& a_;
    const Image& b_;
    const CheckSettings& settings_;
    LevelCheck& out_;
    PictureThresholds t_;
    // Indexed like the points; false where the hotspot's centre lies outside the picture.
    std::vector<bool> inPicture_;
    std::vector<bool> covered_;  // the hotspot holds most of a visible piece of some change
};

}  // namespace

const char* RuleId(Rule rule) {
    switch (rule) {
        case Rule::ChangeOutsideHotspot:
            return "change-outside-hotspot";
        case Rule::HotspotWithoutChange:
            return "hotspot-without-change";
        case Rule::HotspotsOverlap:
            return "hotspots-overlap";
        case Rule::ChangeTooSmall:
            return "change-too-small";
        case Rule::ColourBlindInvisible:
            return "colour-blind-invisible";
        case Rule::PointOutsidePicture:
            return "point-outside-picture";
        case Rule::PictureSize:
            return "picture-size";
        case Rule::CoveredByControl:
            return "covered-by-control";
        case Rule::BadTemplate:
            return "bad-template";
    }
    return "?";
}

// Uses the same scale as PictureThresholds and rounds up, so the margin is not shortened:
// displayWidth 800, a 400 px picture and a hudMargin of 5 give 2.5 and so 3 px.
int HudMarginPixels(const VisibilityOptions& visibility, int pictureWidth) {
    const double s = visibility.displayWidth / std::max(pictureWidth, 1);
    return static_cast<int>(std::ceil(visibility.hudMargin / s - 1e-9));
}

bool LevelCheck::Breaks(Rule rule) const {
    return std::any_of(issues.begin(), issues.end(),
                       [rule](const Issue& i) { return i.rule == rule; });
}

// Point coordinates start at the picture's centre, with y pointing up and one unit worth 100 px.
// On a 150x150 picture with a 20x20 hotspot, point (0.5, 0.25) has its centre at (125, 50) and its
// box from (115, 40) to (135, 60).
Hotspot HotspotOf(const LevelPoint& point, int index, PixelSize picture, PixelSize hotspot) {
    Hotspot h;
    h.point = index;
    h.centreX = picture.width / 2.0 + point.x * 100.0;
    h.centreY = picture.height / 2.0 - point.y * 100.0;
    auto start = [](double centre, int size) {
        // The clamp keeps a far-off point within int range, with room left for adding the hotspot
        // size.
        const double s = std::clamp(centre - size / 2.0, -1e8, 1e8);
        return static_cast<int>(std::lround(s));
    };
    h.box.x0 = start(h.centreX, hotspot.width);
    h.box.y0 = start(h.centreY, hotspot.height);
    // Derived from the rounded start, not rounded separately, so the box keeps the exact hotspot
    // size.
    h.box.x1 = h.box.x0 + hotspot.width;
    h.box.y1 = h.box.y0 + hotspot.height;
    return h;
}

// Runs the same normal-vision detection and speck limit as LevelRules::Run, but needs no level.
// The picture sizes are not compared here.
std::vector<ChangedRegion> DetectChanges(const Image& a, const Image& b,
                                         const CheckSettings& settings) {
    const PictureThresholds t(settings.visibility, a.width);
    return FindRegions(ComputeDifference(a, b, Vision::Normal, settings.detect), settings.detect,
                       t.speckPixels);
}

LevelCheck CheckLevel(const ParsedTemplate& parsed, const Image* a, const Image* b,
                      const CheckSettings& settings) {
    LevelCheck out;
    for (const auto& problem : parsed.problems)
        out.issues.push_back({Rule::BadTemplate, problem.message, problem.point, -1, -1, {}});
    // Without a parsed level or either picture, the result holds just the template issues. A level
    // that parsed with problems is still checked against its pictures.
    if (parsed.level && a != nullptr && b != nullptr)
        LevelRules(*parsed.level, *a, *b, settings, out).Run();
    return out;
}

}  // namespace qw::levelcheck
