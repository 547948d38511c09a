// The detective's study: a bookcase, a window with curtains, a big desk, pictures on the wall.
#include <array>

#include "tools/bookgen/art/paint.hpp"
#include "tools/bookgen/settings/backdrop_kit.hpp"
#include "tools/bookgen/settings/settings_list.hpp"

namespace bookgen {
namespace {

using namespace paint;

constexpr double W = kPictureWidth;

// The green and the blue wall both have more green than red, which is what MakePlan tests when it
// checks the curtains against them.
const std::array<Color, 4> kWalls = {Color::Rgb(46, 92, 78), Color::Rgb(112, 44, 54),
                                     Color::Rgb(42, 60, 100), Color::Rgb(164, 122, 54)};
const std::array<Color, 3> kCurtains = {Color::Rgb(150, 40, 44), Color::Rgb(196, 150, 62),
                                        Color::Rgb(40, 90, 70)};
const Color kMahogany = Color::Rgb(112, 58, 36);
const Color kOak = Color::Rgb(156, 100, 58);

// The study's choices for one picture. Unlike positions in the other settings, nothing here is
// drawn at random: it all comes from the variant and the time.
struct Plan {
    bool mirrored;
    bool fireplace;  // the fireside corner instead of the desk and bookcase
    Color wall, curtain;
    TimeOfDay time;
};

// Reads the variant piece by piece. For 139, bit 0 is set and mirrors the room, bit 7 is set and
// gives the fireside, 139 >> 1 = 69 leaves 1 for the wall, and 139 >> 3 = 17 leaves 2 for the
// curtain. The curtain's modulo also sees bit 7, so corner and curtain are not independent.
Plan MakePlan(const Layout& l) {
    Plan p;
    p.mirrored = l.variant & 1;
    p.fireplace = (l.variant >> 7) & 1;
    p.wall = kWalls[static_cast<std::size_t>((l.variant >> 1) % 4)];
    p.curtain = kCurtains[static_cast<std::size_t>((l.variant >> 3) % 3)];
    p.time = l.atmosphere.time;
    // A dark curtain would be lost on a dark green or blue wall, so the golden one replaces it.
    if (p.curtain.Lightness() < 45 && p.wall.Lightness() < 40 && p.wall.g > p.wall.r)
        p.curtain = kCurtains[1];
    return p;
}

// Four compartments, each 130 high, painted from the dark inside outwards. The boards' upper edges
// lie at 176, 306, 436 and 566, the very heights MakeLayout gives its shelf slots.
void Bookcase(cairo_t* cr) {
    const Color wood = kMahogany;
    cairo_rectangle(cr, 46, 62, 228, 504);
    Fill(cr, wood.Darker(0.55));
    VGradient(cr, 46, 62, 228, 504, Color::Rgb(0, 0, 0, 0.0), Color::Rgb(0, 0, 0, 0.25));
    for (int i = 0; i < 4; ++i) {
        const double top = 62 + i * 130;
        VGradient(cr, 46, top, 228, 24, Color::Rgb(0, 0, 0, 0.35), Color::Rgb(0, 0, 0, 0));
        backdrop::Moulding(cr, Box{46, top + 114, 274, top + 128}, wood);
    }
    // The posts follow the shelves and close off the boards' ends at 46 and 274.
    for (double x : {28.0, 274.0}) {
        cairo_rectangle(cr, x, 52, 18, 552);
        Shaded(cr, wood, 1.6);
    }
    backdrop::Moulding(cr, Box{20, 38, 300, 62}, wood.Lighter(0.05));
    // The lowest board reaches down to 580, below the dark back panel; this plinth starts at 566
    // and covers it.
    backdrop::Moulding(cr, Box{24, 566, 296, 606}, wood.Darker(0.05));
}

// The dark space for the knees comes first, then the two pedestals, the middle drawer and the top.
// The order matters, as each part overlaps the one before.
void Desk(cairo_t* cr) {
    const Color wood = kMahogany.Lighter(0.04);
    cairo_rectangle(cr, 572, 496, 228, 196);
    Fill(cr, wood.Darker(0.6));
    for (double x : {372.0, 800.0}) {
        cairo_rectangle(cr, x, 496, 200, 204);
        Shaded(cr, wood, 1.8);
        // Drawers start at 508, 570 and 632 and are 54 high, which leaves 8 between them and ends
        // at 686, above the feet at 700.
        for (int d = 0; d < 3; ++d) {
            const double y = 508 + d * 62;
            RoundRect(cr, x + 12, y, 176, 54, 3);
            Shaded(cr, wood.Lighter(0.06), 1.4);
            RoundRect(cr, x + 82, y + 22, 36, 9, 4);
            Shaded(cr, Color::Rgb(214, 168, 60), 1.2);
        }
        cairo_rectangle(cr, x + 6, 700, 20, 12);
        Fill(cr, wood.Darker(0.4));
        cairo_rectangle(cr, x + 174, 700, 20, 12);
        Fill(cr, wood.Darker(0.4));
    }
    cairo_rectangle(cr, 572, 496, 228, 40);
    Shaded(cr, wood, 1.6);
    RoundRect(cr, 650, 512, 72, 10, 4);
    Shaded(cr, Color::Rgb(214, 168, 60), 1.2);
    // The top is seen slightly from above, so its back edge is shorter than its front. The desk
    // slots lie at 474, inside this surface between 466 and 496.
    cairo_move_to(cr, 352, 496);
    cairo_line_to(cr, 1020, 496);
    cairo_line_to(cr, 1010, 466);
    cairo_line_to(cr, 364, 466);
    cairo_close_path(cr);
    Shaded(cr, wood.Lighter(0.1), 1.8);
    cairo_move_to(cr, 420, 492);
    cairo_line_to(cr, 960, 492);
    cairo_line_to(cr, 954, 470);
    cairo_line_to(cr, 428, 470);
    cairo_close_path(cr);
    Flat(cr, Color::Rgb(54, 104, 74), 1.2);
    // The front edge comes last and hides the seam between the top and the drawers.
    RoundRect(cr, 348, 494, 676, 14, 4);
    Shaded(cr, wood, 1.8);
}

// Three nested outlines, with the left side slanting outwards towards the viewer. The right side
// runs straight down, as the rug is meant to go on past the picture.
void Rug(cairo_t* cr) {
    cairo_move_to(cr, 330, 640);
    cairo_line_to(cr, 1040, 640);
    cairo_line_to(cr, 1040, 780);
    cairo_line_to(cr, 250, 780);
    cairo_close_path(cr);
    Shaded(cr, Color::Rgb(150, 44, 44), 2);
    cairo_move_to(cr, 352, 654);
    cairo_line_to(cr, 1040, 654);
    cairo_line_to(cr, 1040, 780);
    cairo_line_to(cr, 280, 780);
    cairo_close_path(cr);
    Stroke(cr, Color::Rgb(222, 178, 90), 4);
    cairo_move_to(cr, 380, 672);
    cairo_line_to(cr, 1040, 672);
    cairo_line_to(cr, 1040, 780);
    cairo_line_to(cr, 318, 780);
    cairo_close_path(cr);
    Stroke(cr, Color::Rgb(60, 40, 80), 3);
    for (int i = 0; i < 5; ++i) {
        const double cx = 430 + i * 130, cy = 728;
        const double d[] = {cx, cy - 26, cx + 40, cy, cx, cy + 26, cx - 40, cy};
        // The 4 counts corners, not numbers: the array holds eight values, an x and a y for each
        // corner.
        Polygon(cr, d, 4);
        Flat(cr, Color::Rgb(210, 150, 70, 0.6), 0);
    }
}

// Painted outwards from the back: chimney breast, marble, dark opening, fire, grate and mantel.
// The wall colour is laid on half transparent, so the wallpaper's pattern still shows on the
// breast.
void Fireplace(cairo_t* cr, const Color& wall) {
    cairo_rectangle(cr, 410, 26, 300, 570);
    Fill(cr, wall.Lighter(0.08).WithAlpha(0.55));
    for (double x : {410.0, 706.0}) {
        cairo_rectangle(cr, x, 26, 4, 570);
        Fill(cr, Color::Rgb(0, 0, 0, 0.25));
    }
    const Color marble = Color::Rgb(226, 214, 196);
    for (double x : {420.0, 660.0}) {
        cairo_rectangle(cr, x, 366, 40, 226);
        Shaded(cr, marble, 1.8);
    }
    cairo_rectangle(cr, 420, 366, 280, 36);
    Shaded(cr, marble, 1.8);
    cairo_move_to(cr, 460, 592);
    cairo_line_to(cr, 460, 440);
    cairo_curve_to(cr, 460, 406, 660, 406, 660, 440);
    cairo_line_to(cr, 660, 592);
    cairo_close_path(cr);
    Flat(cr, Color::Rgb(30, 22, 22), 2);
    // The glow lies over the opening and, with a radius of 140, over the marble too. Logs and
    // flames follow, so it does not wash them out.
    Glow(cr, 560, 560, 140, Color::Rgb(255, 150, 60), 0.55);
    for (int i = 0; i < 2; ++i) {
        RoundRect(cr, 500 + i * 20, 562 - i * 10, 100, 16, 8);
        Shaded(cr, Color::Rgb(110, 66, 40), 1.6);
    }
    // Each row is the x, the y of the base and the height. For {560, 552, 44} the tip is at 508:
    // one curve goes from there down the right side to the base and the second returns up the
    // left. A pale core follows inside.
    const double flames[][3] = {{530, 556, 30}, {560, 552, 44}, {592, 556, 32}, {548, 560, 22}};
    for (const auto& f : flames) {
        cairo_move_to(cr, f[0], f[1] - f[2]);
        cairo_curve_to(cr, f[0] + f[2] * 0.5, f[1] - f[2] * 0.4, f[0] + f[2] * 0.4, f[1], f[0],
                       f[1]);
        cairo_curve_to(cr, f[0] - f[2] * 0.4, f[1], f[0] - f[2] * 0.5, f[1] - f[2] * 0.4, f[0],
                       f[1] - f[2]);
        Shaded(cr, Color::Rgb(255, 150, 40), 0);
        Ellipse(cr, f[0], f[1] - f[2] * 0.3, f[2] * 0.16, f[2] * 0.3);
        Fill(cr, Color::Rgb(255, 236, 150));
    }
    // The bars come after the flames, so the fire burns behind the grate.
    for (int i = 0; i < 6; ++i)
        Line(cr, 486 + i * 30, 574, 486 + i * 30, 592, Color::Rgb(60, 56, 60), 4);
    Line(cr, 476, 574, 644, 574, Color::Rgb(60, 56, 60), 4);
    // The mantel's upper edge at 350 is where the fireside layout puts its shelf slots.
    RoundRect(cr, 392, 350, 336, 18, 4);
    Shaded(cr, kMahogany, 2);
    cairo_rectangle(cr, 398, 592, 324, 22);
    Shaded(cr, Color::Rgb(170, 160, 150), 1.8);
}

// Back, buttons, seat, arms and then legs, each covering the edges of what came before.
void Armchair(cairo_t* cr, const Color& leather) {
    cairo_move_to(cr, 790, 610);
    cairo_line_to(cr, 796, 430);
    cairo_curve_to(cr, 800, 392, 980, 392, 984, 430);
    cairo_line_to(cr, 990, 610);
    cairo_close_path(cr);
    Shaded(cr, leather, 2.2);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) {
            // The middle row is moved by 20, half the spacing, which gives the buttons their
            // diamond pattern.
            Circle(cr, 830 + c * 40 + (r % 2) * 20, 440 + r * 36, 3.5);
            Fill(cr, leather.Darker(0.45));
        }
    RoundRect(cr, 800, 560, 180, 44, 14);
    Shaded(cr, leather.Lighter(0.06), 2);
    for (double x : {770.0, 970.0}) {
        RoundRect(cr, x, 500, 40, 120, 16);
        Shaded(cr, leather.Darker(0.05), 2);
    }
    for (double x : {790.0, 974.0}) {
        cairo_rectangle(cr, x, 620, 14, 26);
        Fill(cr, Color::Rgb(60, 36, 24));
    }
    SoftShadow(cr, 890, 648, 130, 14, 0.4);
}

// Built from the foot up, so the top covers the end of the stem. The top spans 543 to 569, and the
// desk slot at 548 rests on it.
void SideTable(cairo_t* cr) {
    Ellipse(cr, 300, 700, 50, 8);
    Shaded(cr, kMahogany, 1.6);
    cairo_rectangle(cr, 292, 560, 16, 140);
    Shaded(cr, kMahogany, 1.6);
    Ellipse(cr, 300, 556, 74, 13);
    Shaded(cr, kMahogany.Lighter(0.12), 2);
    SoftShadow(cr, 300, 706, 70, 9, 0.35);
}

void HearthRug(cairo_t* cr) {
    Ellipse(cr, 560, 700, 300, 56);
    Shaded(cr, Color::Rgb(140, 50, 50), 2);
    Ellipse(cr, 560, 700, 260, 42);
    Stroke(cr, Color::Rgb(222, 178, 90), 4);
    Ellipse(cr, 560, 700, 200, 28);
    Stroke(cr, Color::Rgb(60, 40, 80), 3);
}

// Two rooms in one class: a desk with a bookcase, or a fireside corner. All coordinates are
// written for the room that is not mirrored. MakeLayout mirrors each slot's x and PaintBack
// mirrors the whole drawing, so the two have to flip in the same way.
class Study final : public Setting {
  public:
    std::string_view Id() const override { return "study"; }
    std::vector<std::string_view> Surfaces() const override {
        return {"wall", "shelf", "desk", "floor", "chair"};
    }

    std::vector<TimeOfDay> Times() const override {
        return {TimeOfDay::Day, TimeOfDay::Dusk, TimeOfDay::Night};
    }
    std::vector<Weather> Weathers() const override { return {Weather::Clear, Weather::Rain}; }

    Layout MakeLayout(Rng& rng, const Atmosphere& atmosphere) const override {
        Layout l = Layout::Drawn(rng, atmosphere);
        const bool m = l.variant & 1;
        // A slot's x is its centre, so W - x is enough to mirror it and the width stays as it is.
        auto X = [m](double x) { return m ? W - x : x; };
        auto add = [&](double x, double y, double w, double h, std::string_view surface,
                       double scale, bool hanging) {
            l.AddSlot(X(x), y, w, h, surface, hanging, hanging ? 0 : 1, scale);
        };
        // Both rooms use the same surface names for different furniture: by the fire, "shelf" is
        // the mantel and "desk" the side table. Slots for "chair" exist here alone, so a desk room
        // offers none.
        if (MakePlan(l).fireplace) {
            add(330, 176, 110, 124, "wall", 1, true);
            for (double x : {500.0, 620.0}) add(x, 196, 116, 130, "wall", 1, true);
            for (double x : {834.0, 960.0}) add(x, 160, 112, 120, "wall", 1, true);
            add(890, 320, 130, 100, "wall", 1, true);
            for (double x : {452.0, 560.0, 668.0}) add(x, 350, 100, 130, "shelf", 0.9, false);
            add(300, 548, 124, 190, "desk", 1, false);
            add(890, 566, 150, 100, "chair", 1, false);
            add(120, 768, 150, 150, "floor", 1, false);
            add(440, 772, 130, 120, "floor", 1, false);
            add(690, 772, 130, 120, "floor", 1, false);
            add(910, 772, 150, 120, "floor", 1, false);
        } else {
            for (int row = 0; row < 4; ++row)
                for (double x : {104.0, 216.0})
                    add(x, 176 + row * 130, 108, 110, "shelf", 0.85, false);
            for (double x : {732.0, 852.0, 962.0}) add(x, 150, 116, 124, "wall", 1, true);
            for (double x : {790.0, 918.0}) add(x, 316, 120, 116, "wall", 1, true);
            // The step of 127 leaves 3 between slots 124 wide. They cover 372 to 1004, inside the
            // desk's front edge.
            for (int i = 0; i < 5; ++i) add(434 + i * 127, 474, 124, 190, "desk", 1, false);
            add(100, 764, 130, 150, "floor", 1, false);
            add(236, 764, 130, 150, "floor", 1, false);
            // 686 is the middle of the space for the knees, between 572 and 800.
            add(686, 772, 170, 96, "floor", 1, false);
        }
        // add can give no layer but 0 or 1, so things on the floor and the chair are moved to the
        // front here, after either branch. Shelf slots get their smaller fill in the same pass.
        for (auto& s : l.slots) {
            if (s.surface == "floor" || s.surface == "chair") s.layer = 2;
            if (s.surface == "shelf") s.fill = 0.85;
        }
        return l;
    }

    void PaintBack(cairo_t* cr, const Layout& l) const override {
        const Plan p = MakePlan(l);
        cairo_save(cr);
        // Moving by W and then flipping sends x to W - x, the same rule as in MakeLayout. The
        // restore at the end brings back normal coordinates.
        if (p.mirrored) {
            cairo_translate(cr, W, 0);
            cairo_scale(cr, -1, 1);
        }
        backdrop::Wallpaper(cr, Box{0, 0, W, 440}, p.wall, l.seed);
        cairo_rectangle(cr, 0, 440, W, 140);
        Fill(cr, Color::Rgb(104, 62, 38));
        for (double x = 310; x < W; x += 150) {
            RoundRect(cr, x, 462, 126, 100, 3);
            Shaded(cr, Color::Rgb(118, 72, 44), 1.4);
        }
        // Covers the seam at 440 where wallpaper and panelling meet.
        backdrop::Moulding(cr, Box{0, 432, W, 448}, Color::Rgb(124, 76, 44));
        backdrop::Planks(cr, Box{0, 594, W, 780}, kOak, l.seed + 1);
        VGradient(cr, 0, 594, W, 40, Color::Rgb(0, 0, 0, 0.3), Color::Rgb(0, 0, 0, 0));
        // Panelling ends at 580 and the floor starts at 594; this skirting hides the bare strip
        // between. It comes after the planks because it overlaps them by two units.
        backdrop::Moulding(cr, Box{0, 576, W, 596}, Color::Rgb(96, 56, 34));
        backdrop::Moulding(cr, Box{0, 0, W, 26}, Color::Rgb(110, 66, 40));
        if (p.fireplace) {
            backdrop::Window(cr, Box{80, 98, 250, 356}, Color::Rgb(236, 226, 206), l.atmosphere,
                             l.seed + 2);
            backdrop::Curtains(cr, Box{36, 70, 294, 436}, p.curtain);
            Fireplace(cr, p.wall);
            // The rug goes down before the table and the chair, so that both stand on it.
            HearthRug(cr);
            SideTable(cr);
            Armchair(cr,
                     p.curtain.Lightness() > 60 ? Color::Rgb(120, 40, 36) : Color::Rgb(60, 84, 60));
        } else {
            backdrop::Window(cr, Box{408, 98, 620, 356}, Color::Rgb(236, 226, 206), l.atmosphere,
                             l.seed + 2);
            // The curtains reach 52 beyond the glass on each side and are painted after it, so
            // they hang in front.
            backdrop::Curtains(cr, Box{356, 70, 672, 436}, p.curtain);
            Rug(cr);
            Bookcase(cr);
            Desk(cr);
        }
        cairo_restore(cr);
    }

    // Painted without the mirror, which changes nothing for a wash over the whole picture. The
    // tint is for night alone; dusk and day share the lighter vignette.
    void PaintFront(cairo_t* cr, const Layout& l) const override {
        const Plan p = MakePlan(l);
        if (p.time == TimeOfDay::Night) {
            cairo_rectangle(cr, 0, 0, W, kPictureHeight);
            Fill(cr, Color::Rgb(20, 20, 60, 0.10));
        }
        backdrop::Vignette(cr, p.time == TimeOfDay::Night ? 0.45 : 0.32);
    }
};

}  // namespace

const Setting& StudySetting() {
    // Initialised once, even when several threads make the first call together.
    static const Study s;
    return s;
}

}  // namespace bookgen
