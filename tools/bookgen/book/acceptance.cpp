/*
 * Turns cairo surfaces and the generator's pixel boxes into the level checker's types, runs its
 * rules and reduces the result to one Verdict. JudgeChange wraps a patch in a one-point level made
 * up for the purpose, while JudgeLevel parses the template text itself, so what is judged is what
 * was written. Both convert pictures through ToCheckerImage and take the first issue through
 * VerdictOf.
 */
#include "tools/bookgen/book/acceptance.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "tools/bookgen/settings/setting.hpp"
#include "tools/levelcheck/fairness.hpp"
#include "tools/levelcheck/level_files.hpp"

namespace bookgen {
namespace {

namespace lc = qw::levelcheck;

// Reads a surface's pixels in place without owning them. The surface must outlive the view, hold
// 32-bit pixels and be flushed first, so that pending drawing has reached memory.
struct View {
    explicit View(cairo_surface_t* s)
        : data(cairo_image_surface_get_data(s)),
          width(cairo_image_surface_get_width(s)),
          height(cairo_image_surface_get_height(s)),
          stride(cairo_image_surface_get_stride(s)) {}
    std::uint32_t At(int x, int y) const {
        // Read as one native 32-bit word, which puts alpha in the top byte on any byte order; rows
        // are stride bytes apart, which may exceed width * 4.
        std::uint32_t px;
        std::memcpy(&px, data + y * stride + x * 4, 4);
        return px;
    }
    const unsigned char* data;
    int width, height, stride;
};

// The picture as the checker reads its PNG: transparent parts laid over white. Cairo keeps
// premultiplied colour, so over white a channel is c + (255 - alpha).
lc::Image ToCheckerImage(cairo_surface_t* s) {
    cairo_surface_flush(s);
    const View v(s);
    lc::Image out(v.width, v.height);
    for (int y = 0; y < v.height; ++y)
        for (int x = 0; x < v.width; ++x) {
            const std::uint32_t px = v.At(x, y);
            // Half-transparent black with alpha 128 gives white = 127, so its channels of 0 become
            // 127, a mid grey. The cap at 255 below keeps a sum from wrapping round to dark.
            const int white = 255 - static_cast<int>(px >> 24);
            auto channel = [white](std::uint32_t c) {
                return static_cast<std::uint8_t>(
                    std::min(255, static_cast<int>(c & 0xffu) + white));
            };
            out.at(x, y) = {channel(px >> 16), channel(px >> 8), channel(px)};
        }
    return out;
}

Verdict VerdictOf(const lc::LevelCheck& check, bool ignoreFit) {
    for (const lc::Issue& issue : check.issues) {
        // A patch is smaller than the picture, so a hotspot may stick out of it and still fit the
        // whole; only JudgeChange asks for this issue to be passed over.
        if (ignoreFit && issue.rule == lc::Rule::PointOutsidePicture) continue;
        return {false, std::string("[") + lc::RuleId(issue.rule) + "] " + issue.message};
    }
    return {true, ""};
}

}  // namespace

Box DifferingBox(cairo_surface_t* a, cairo_surface_t* b) {
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    const View va(a), vb(b);
    // Starts inverted so that the first differing pixel sets all four sides. The right and bottom
    // are exclusive: a single difference at (5, 7) gives 5, 7, 6, 8. With no difference x1 stays 0
    // and the empty box is returned.
    int x0 = va.width, y0 = va.height, x1 = 0, y1 = 0;
    for (int y = 0; y < std::min(va.height, vb.height); ++y)
        for (int x = 0; x < std::min(va.width, vb.width); ++x) {
            // Compares raw pixels including alpha, before any laying over white.
            if (va.At(x, y) == vb.At(x, y)) continue;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x + 1);
            y1 = std::max(y1, y + 1);
        }
    if (x1 <= x0) return {};
    return {static_cast<double>(x0), static_cast<double>(y0), static_cast<double>(x1),
            static_cast<double>(y1)};
}

Verdict JudgeChange(cairo_surface_t* a, cairo_surface_t* b, Hotspot spot, int hotspotSize,
                    double minArea) {
    const lc::Image ia = ToCheckerImage(a), ib = ToCheckerImage(b);
    lc::LevelPoint point;
    point.name = point.enName = "change";
    // Converts pixels from the top-left into level units, with the origin in the middle, y upwards
    // and 100 pixels to a unit. In a 400 by 300 patch the spot (250, 100) becomes (0.5, 0.5).
    point.x = (spot.cx - ia.width / 2.0) / 100.0;
    point.y = (ia.height / 2.0 - spot.cy) / 100.0;
    lc::ParsedTemplate parsed;
    parsed.level = lc::LevelTemplate{"change", "a", "b", {point}};
    lc::CheckSettings settings;
    settings.hotspot = {hotspotSize, hotspotSize};
    // The patch stands for part of the whole picture: its pixels are the picture's pixels.
    settings.visibility.displayWidth = settings.visibility.displayWidth * ia.width / kPictureWidth;
    settings.visibility.minArea = std::max(settings.visibility.minArea, minArea);
    return VerdictOf(lc::CheckLevel(parsed, &ia, &ib, settings), true);
}

std::optional<CoverRects> LoadHudCover(const std::string& file, std::string* error) {
    std::string why;
    const auto text = lc::ReadTextFile(file, why);
    // If reading fails, parsing is skipped and why still holds the reading error, so one check
    // below covers both failures.
    const auto cover = text ? lc::ParseHudCover(file, *text, why) : std::nullopt;
    if (!cover) {
        if (error) *error = why;
        return std::nullopt;
    }
    // The file may describe another picture size; the boxes are brought to the book's own pixels
    // here.
    const lc::HudCover own = cover->ScaledTo({kPictureWidth, kPictureHeight});
    auto boxes = [](const std::vector<lc::PixelBox>& in) {
        std::vector<Box> out;
        for (const lc::PixelBox& b : in)
            out.push_back({1.0 * b.x0, 1.0 * b.y0, 1.0 * b.x1, 1.0 * b.y1});
        return out;
    };
    return CoverRects{boxes(own.a), boxes(own.b)};
}

int HudCoverMargin() {
    return lc::HudMarginPixels(lc::VisibilityOptions{}, kPictureWidth);
}

Verdict JudgeLevel(const std::string& templateJson, cairo_surface_t* a, cairo_surface_t* b,
                   const LevelRules& rules) {
    const lc::Image ia = ToCheckerImage(a), ib = ToCheckerImage(b);
    lc::CheckSettings settings;
    settings.hotspot = {rules.hotspotSize, rules.hotspotSize};
    // With no cover boxes for either picture, hudCover is left unset instead of being passed as an
    // empty cover.
    if (!rules.cover.a.empty() || !rules.cover.b.empty()) {
        lc::HudCover cover;
        cover.pictureSize = {kPictureWidth, kPictureHeight};
        auto boxes = [](const std::vector<Box>& in) {
            std::vector<lc::PixelBox> out;
            for (const Box& box : in)
                out.push_back(
                    {static_cast<int>(std::floor(box.x0)), static_cast<int>(std::floor(box.y0)),
                     static_cast<int>(std::ceil(box.x1)), static_cast<int>(std::ceil(box.y1))});
            return out;
        };
        cover.a = boxes(rules.cover.a);
        cover.b = boxes(rules.cover.b);
        settings.hudCover = cover;
    }
    settings.pictureSize = lc::PixelSize{kPictureWidth, kPictureHeight};
    return VerdictOf(lc::CheckLevel(lc::ParseLevelTemplate(templateJson), &ia, &ib, settings),
                     false);
}

}  // namespace bookgen
