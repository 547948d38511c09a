// A harbour: sky and sea, a lighthouse on the far shore, a warehouse, a wooden dock.
#include <array>
#include <cmath>

#include "tools/bookgen/art/paint.hpp"
#include "tools/bookgen/settings/backdrop_kit.hpp"
#include "tools/bookgen/settings/settings_list.hpp"

namespace bookgen {
namespace {

using namespace paint;

constexpr double W = kPictureWidth;
constexpr double kHorizon = 332;
// The sea ends here, and the beam, the posts' feet and the planks are all placed relative to it.
constexpr double kDock = 572;
// Dock draws the posts, Ropes ties between them and MakeLayout puts slots on them, all from this
// list, so a moved post takes its rope and slot along. Keep the values rising: each rope runs
// rightwards to the next post.
constexpr std::array<double, 3> kPosts = {340, 620, 900};

const std::array<Color, 4> kSheds = {Color::Rgb(160, 60, 50), Color::Rgb(54, 98, 140),
                                     Color::Rgb(70, 120, 90), Color::Rgb(200, 170, 110)};

struct Plan {
    bool mirrored;
    TimeOfDay time;
    Color shed;
};

// Bit 0 of the variant mirrors the scene, bits 3 and 4 pick the shed's colour: 13 is odd, so
// mirrored, and 13 >> 3 = 1 gives the blue shed. Layout::Drawn draws a variant of at least 0,
// which keeps the index in range. MakeLayout, PaintBack and PaintFront each rebuild the plan, so
// slots and picture agree only while it depends on the layout alone.
Plan MakePlan(const Layout& l) {
    return {(l.variant & 1) != 0, l.atmosphere.time,
            kSheds[static_cast<std::size_t>((l.variant >> 3) % 4)]};
}

// The hills and the lighthouse's rock reach 2 below the horizon. Sea is painted afterwards from
// the horizon down and covers that edge, so no strip of sky shows between them.
void FarShore(cairo_t* cr, const Plan& p, std::uint64_t seed) {
    Rng rng(seed);
    const Color hill =
        p.time == TimeOfDay::Day ? Color::Rgb(110, 150, 140) : Color::Rgb(110, 80, 110);
    cairo_move_to(cr, 420, kHorizon + 2);
    cairo_curve_to(cr, 520, 296, 640, 300, 720, 310);
    cairo_curve_to(cr, 820, 280, 940, 270, W, 290);
    cairo_line_to(cr, W, kHorizon + 2);
    cairo_close_path(cr);
    Fill(cr, hill);
    for (int i = 0; i < 9; ++i) {
        const double x = rng.Real(480, 820), y = rng.Real(308, 320);
        cairo_rectangle(cr, x, y, 12, 10);
        Fill(cr, Color::Rgb(236, 226, 210));
        const double roof[] = {x - 2, y, x + 14, y, x + 6, y - 7};
        Polygon(cr, roof, 3);
        Fill(cr, Color::Rgb(180, 70, 60));
    }
    const double lx = 910;
    cairo_move_to(cr, lx - 70, kHorizon + 2);
    cairo_curve_to(cr, lx - 50, 300, lx + 50, 296, lx + 90, kHorizon + 2);
    cairo_close_path(cr);
    Fill(cr, hill.Darker(0.25));
    cairo_move_to(cr, lx - 18, 304);
    cairo_line_to(cr, lx + 18, 304);
    cairo_line_to(cr, lx + 11, 204);
    cairo_line_to(cr, lx - 11, 204);
    cairo_close_path(cr);
    Shaded(cr, Color::Rgb(246, 244, 236), 1.6);
    // The tower's outline is built again as a clip, to cut the 60-wide red bands to its taper.
    // They start at 214, 248 and 282; the next, 316, would be below the foot. The restore ends the
    // clip, or the lamp and cap would be cut off too.
    cairo_save(cr);
    cairo_move_to(cr, lx - 18, 304);
    cairo_line_to(cr, lx + 18, 304);
    cairo_line_to(cr, lx + 11, 204);
    cairo_line_to(cr, lx - 11, 204);
    cairo_close_path(cr);
    cairo_clip(cr);
    for (double y = 214; y < 304; y += 34) {
        cairo_rectangle(cr, lx - 30, y, 60, 16);
        Fill(cr, Color::Rgb(206, 52, 46));
    }
    cairo_restore(cr);
    RoundRect(cr, lx - 17, 198, 34, 7, 2);
    Shaded(cr, Color::Rgb(60, 60, 70), 1.2);
    cairo_rectangle(cr, lx - 9, 180, 18, 18);
    Fill(cr, Color::Rgb(255, 236, 150));
    if (p.time == TimeOfDay::Dusk) Glow(cr, lx, 189, 60, Color::Rgb(255, 236, 150), 0.6);
    const double cap[] = {lx - 13, 180, lx + 13, 180, lx, 166};
    Polygon(cr, cap, 3);
    Shaded(cr, Color::Rgb(206, 52, 46), 1.4);
}

void Sea(cairo_t* cr, const Plan& p, std::uint64_t seed) {
    Rng rng(seed);
    const Color top =
        p.time == TimeOfDay::Day ? Color::Rgb(70, 140, 190) : Color::Rgb(120, 96, 150);
    const Color bottom =
        p.time == TimeOfDay::Day ? Color::Rgb(26, 86, 130) : Color::Rgb(40, 50, 100);
    VGradient(cr, 0, kHorizon, W, kDock - kHorizon, top, bottom);
    for (int i = 0; i < 90; ++i) {
        const double y = rng.Real(kHorizon + 6, kDock - 6);
        // Near 0 at the horizon and near 1 at the dock, this makes nearer waves longer, higher,
        // brighter and thicker. At y = 452 it is 0.5: half-width 21, opacity 0.35, line width
        // 1.75.
        const double depth = (y - kHorizon) / (kDock - kHorizon);
        const double x = rng.Real(0, W);
        const double w = 8 + depth * 26;
        cairo_move_to(cr, x - w, y);
        cairo_curve_to(cr, x - w / 2, y - 3 - depth * 3, x + w / 2, y - 3 - depth * 3, x + w, y);
        Stroke(cr, Color::Rgb(255, 255, 255, 0.25 + 0.2 * depth), 1 + depth * 1.5);
    }
    const double sx = p.time == TimeOfDay::Day ? 700 : 560;
    // Light on the water: the strokes widen from 30 to 96 towards the viewer while their opacity
    // falls from 0.35 to 0.13. A nineteenth stroke would get a negative opacity.
    for (int i = 0; i < 12; ++i) {
        const double y = kHorizon + 8 + i * 14;
        const double w = 30 + i * 6;
        Line(cr, sx - w / 2 + rng.Real(-10, 10), y, sx + w / 2 + rng.Real(-10, 10), y,
             Color::Rgb(255, 246, 210, 0.35 - i * 0.02), 2);
    }
}

void Shed(cairo_t* cr, const Plan& p, std::uint64_t seed) {
    Rng rng(seed);
    const Color wall = p.shed;
    cairo_rectangle(cr, 0, 130, 240, kDock - 130);
    Fill(cr, wall);
    for (double x = 0; x < 240; x += 24) {
        // The sign of k chooses lighter or darker, and the amount passed on is never negative.
        const double k = rng.Real(-0.06, 0.06);
        cairo_rectangle(cr, x, 130, 24, kDock - 130);
        Fill(cr, k > 0 ? wall.Lighter(k) : wall.Darker(-k));
        Line(cr, x, 130, x, kDock, wall.Darker(0.4), 1.5);
    }
    VGradient(cr, 0, 130, 240, 60, Color::Rgb(0, 0, 0, 0.3), Color::Rgb(0, 0, 0, 0));
    const double roof[] = {-20, 136, 260, 136, 240, 96, 0, 96};
    Polygon(cr, roof, 4);
    Shaded(cr, Color::Rgb(70, 66, 72), 2);
    cairo_rectangle(cr, 56, 382, 128, kDock - 382);
    Shaded(cr, wall.Darker(0.35), 2);
    Line(cr, 56, 382, 184, kDock, wall.Darker(0.55), 6);
    Line(cr, 184, 382, 56, kDock, wall.Darker(0.55), 6);
    Line(cr, 120, 382, 120, kDock, wall.Darker(0.6), 3);
    RoundRect(cr, 94, 164, 52, 62, 3);
    Shaded(cr, Color::Rgb(236, 226, 206), 1.6);
    cairo_rectangle(cr, 100, 170, 40, 50);
    VGradient(cr, 100, 170, 40, 50, Color::Rgb(140, 190, 220), Color::Rgb(70, 110, 150));
    Line(cr, 120, 170, 120, 220, Color::Rgb(236, 226, 206), 3);
    Line(cr, 240, 130, 240, kDock, wall.Darker(0.5), 3);
}

void Dock(cairo_t* cr, std::uint64_t seed) {
    backdrop::Planks(cr, Box{0, kDock + 14, W, 780}, Color::Rgb(150, 110, 74), seed);
    VGradient(cr, 0, kDock + 14, W, 40, Color::Rgb(0, 0, 0, 0.3), Color::Rgb(0, 0, 0, 0));
    // The beam spans 566 to 588 and hides the gap between the sea's end at 572 and the first plank
    // at 586. The posts come after it because their feet, at 578, stand in front of it.
    cairo_rectangle(cr, 0, kDock - 6, W, 22);
    Shaded(cr, Color::Rgb(110, 78, 50), 2);
    for (double x : kPosts) {
        cairo_rectangle(cr, x - 16, 482, 32, kDock - 482 + 6);
        Shaded(cr, Color::Rgb(120, 86, 56), 2);
        Ellipse(cr, x, 482, 16, 5);
        Flat(cr, Color::Rgb(150, 110, 74), 1.6);
        for (double y : {510.0, 540.0}) Line(cr, x - 16, y, x + 16, y, Color::Rgb(80, 56, 36), 2);
    }
}

// The rope between the posts hangs in front of the boats moored behind it.
void Ropes(cairo_t* cr) {
    // Comparing i + 1 stops one post early, giving two ropes for three posts. The ends lie 14 from
    // a post's centre, within its half-width of 16, and the curve sags from 500 to 530 at its
    // middle.
    for (std::size_t i = 0; i + 1 < kPosts.size(); ++i) {
        cairo_move_to(cr, kPosts[i] + 14, 500);
        cairo_curve_to(cr, kPosts[i] + 90, 540, kPosts[i + 1] - 90, 540, kPosts[i + 1] - 14, 500);
        // The wide dark stroke goes first; the narrower light one on the same curve leaves 1.25 of
        // it showing on either side.
        Stroke(cr, Color::Rgb(120, 92, 60), 5.5);
        cairo_move_to(cr, kPosts[i] + 14, 500);
        cairo_curve_to(cr, kPosts[i] + 90, 540, kPosts[i + 1] - 90, 540, kPosts[i + 1] - 14, 500);
        Stroke(cr, Color::Rgb(210, 180, 128), 3);
    }
}

class Harbour final : public Setting {
  public:
    std::string_view Id() const override { return "harbour"; }
    std::vector<std::string_view> Surfaces() const override {
        return {"sky", "sea", "post", "wall", "dock"};
    }

    // The painters test only for Day and give any other time the dusk colours, so a further time
    // here needs colours of its own in FarShore and Sea.
    std::vector<TimeOfDay> Times() const override { return {TimeOfDay::Day, TimeOfDay::Dusk}; }

    Layout MakeLayout(Rng& rng, const Atmosphere& atmosphere) const override {
        Layout l = Layout::Drawn(rng, atmosphere);
        const bool m = MakePlan(l).mirrored;
        // Slots are written for the unmirrored scene and only x is flipped: the post at 340 gets
        // its slot at 700. A room is centred on x, so it mirrors exactly with the painting.
        auto add = [&](double x, double y, double w, double h, std::string_view surface,
                       bool hanging, int layer, double scale = 1, double fill = -1) {
            l.AddSlot(m ? W - x : x, y, w, h, surface, hanging, layer, scale, fill);
        };
        for (double x : {370.0, 540.0, 710.0})
            add(x, 110 + (x == 540.0 ? -30 : 0), 120, 76, "sky", true, 0);
        // These slots are farther out, hence the smaller scale; the next row floats nearer the
        // dock at full size.
        for (double x : {360.0, 540.0, 730.0}) add(x, 432, 120, 110, "sea", false, 0, 0.72);
        for (double x : {480.0, 760.0}) add(x, 556, 150, 96, "sea", false, 0);
        // The foot is 2 above the centre of the post's top, so an object stands on the post.
        for (double x : kPosts) add(x, 480, 70, 76, "post", false, 1, 0.9);
        // The rooms span 10 to 114 and 130 to 234 across, inside the 240-wide shed, and 248 to 352
        // down, between its window and its door.
        for (double x : {62.0, 182.0}) add(x, 300, 104, 104, "wall", true, 0);
        for (double x : {130.0, 300.0, 460.0, 620.0, 780.0, 940.0})
            add(x, 668, 134, 130, "dock", false, 1, 1.0);
        for (double x : {110.0, 300.0, 500.0, 700.0, 900.0})
            add(x, 772, 150, 150, "dock", false, 2, 1.12);
        return l;
    }

    void PaintBack(cairo_t* cr, const Layout& l) const override {
        const Plan p = MakePlan(l);
        cairo_save(cr);
        // Translating before scaling maps x to W - x, so the shed at 0 to 240 lands at 800 to
        // 1040. The other order would push the scene out of the picture.
        if (p.mirrored) {
            cairo_translate(cr, W, 0);
            cairo_scale(cr, -1, 1);
        }
        backdrop::Sky(cr, Box{0, 0, W, kHorizon + 4}, l.atmosphere, l.seed);
        // Each painter has its own generator, so an extra random draw in one leaves the details of
        // the others unchanged.
        FarShore(cr, p, l.seed + 1);
        Sea(cr, p, l.seed + 2);
        Shed(cr, p, l.seed + 3);
        Dock(cr, l.seed + 4);
        cairo_restore(cr);
    }

    void PaintFront(cairo_t* cr, const Layout& l) const override {
        const Plan p = MakePlan(l);
        cairo_save(cr);
        if (p.mirrored) {
            cairo_translate(cr, W, 0);
            cairo_scale(cr, -1, 1);
        }
        // Ropes needs the same mirroring as PaintBack to meet the posts. The tint and vignette
        // follow the restore, in plain picture coordinates, and lie over the objects too.
        Ropes(cr);
        cairo_restore(cr);
        if (p.time == TimeOfDay::Dusk) {
            cairo_rectangle(cr, 0, 0, W, kPictureHeight);
            Fill(cr, Color::Rgb(255, 140, 90, 0.08));
        }
        backdrop::Vignette(cr, 0.3);
    }
};

}  // namespace

const Setting& HarbourSetting() {
    static const Harbour s;
    return s;
}

}  // namespace bookgen
