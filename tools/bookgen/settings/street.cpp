// A street at dusk or at night: three shop fronts, a wet pavement with lamps, cobbles.
#include <array>
#include <cmath>

#include "tools/bookgen/art/paint.hpp"
#include "tools/bookgen/settings/backdrop_kit.hpp"
#include "tools/bookgen/settings/settings_list.hpp"

namespace bookgen {
namespace {

using namespace paint;

constexpr double W = kPictureWidth;
// Foot of the houses and back of the pavement, which reaches down to kKerb. The three paving rows
// of 28 add up to exactly this distance of 84, so the row height depends on both values.
constexpr double kPavement = 566;
constexpr double kKerb = 650;

const std::array<Color, 6> kFacades = {Color::Rgb(150, 64, 50),  Color::Rgb(196, 160, 96),
                                       Color::Rgb(70, 124, 120), Color::Rgb(216, 200, 170),
                                       Color::Rgb(64, 90, 70),   Color::Rgb(128, 84, 110)};
// Each pair is the stripe colour first and the cloth's base colour second; ShopFront unpacks them
// in that order.
const std::array<std::pair<Color, Color>, 5> kAwnings = {
    {{Color::Rgb(200, 50, 50), Color::Rgb(246, 236, 220)},
     {Color::Rgb(40, 110, 80), Color::Rgb(240, 230, 200)},
     {Color::Rgb(50, 80, 150), Color::Rgb(240, 240, 236)},
     {Color::Rgb(220, 150, 40), Color::Rgb(120, 50, 40)},
     {Color::Rgb(120, 40, 90), Color::Rgb(236, 210, 150)}}};
// The position matters as well as the word: Goods tests the index to choose what is on the
// shelves. Moving "BOOKS" away from 1 would put its books in another shop's window.
const std::array<const char*, 8> kShops = {"BAKERY", "BOOKS",   "TAILOR", "TEA ROOM",
                                           "CLOCKS", "FLORIST", "HATTER", "PAWNSHOP"};

// One house of the row. x0 and x1 are its sides, and top is the y of its wall's upper end, so a
// smaller top means a taller house. awning and shop are indices into kAwnings and kShops.
struct Building {
    double x0, x1, top;
    Color wall;
    bool brick;
    int awning, shop;
    bool doorLeft;
    int windows;
};

// The street's choices for one picture, rebuilt from the Layout whenever they are needed. The
// lamps are just x positions here: they place the lamppost slots and the light on the road.
struct Plan {
    TimeOfDay time;
    std::array<Building, 3> b;
    std::array<double, 2> lamps;
};

// Gives the same street for the same seed, which is what lets MakeLayout and PaintBack work apart
// and still agree. All draws come from one generator, so adding or removing one changes everything
// drawn after it, down to the lamps.
Plan MakePlan(const Layout& l) {
    Rng rng(l.seed);
    Plan p;
    p.time = l.atmosphere.time;
    const double w1 = rng.Real(320, 370), w2 = rng.Real(320, 370);
    // Two widths are drawn and the third house takes what is left, so the row always fills the
    // picture without a gap.
    const double xs[4] = {0, w1, w1 + w2, W};
    // A shuffle of all six indices, of which the first three are used. Drawing three at random
    // could repeat a colour; this cannot. Each step swaps place i with one at or below it.
    std::array<int, 6> colours = {0, 1, 2, 3, 4, 5};
    for (int i = 5; i > 0; --i)
        std::swap(colours[static_cast<std::size_t>(i)],
                  colours[static_cast<std::size_t>(rng.Int(0, i))]);
    // Shuffled in the same way, so no two houses carry the same shop sign.
    std::array<int, 8> shops = {0, 1, 2, 3, 4, 5, 6, 7};
    for (int i = 7; i > 0; --i)
        std::swap(shops[static_cast<std::size_t>(i)],
                  shops[static_cast<std::size_t>(rng.Int(0, i))]);
    for (std::size_t i = 0; i < 3; ++i) {
        Building& b = p.b[i];
        b.x0 = xs[i];
        b.x1 = xs[i + 1];
        // At most 96, which puts the lower end of the cornice at 118 and leaves it clear of the
        // upper windows, whose frames start at 144 on every house.
        b.top = rng.Real(24, 96);
        b.wall = kFacades[static_cast<std::size_t>(colours[i])];
        b.brick = rng.Chance(0.5);
        b.awning = rng.Int(0, 4);
        b.shop = shops[i];
        b.doorLeft = rng.Chance(0.5);
        // A house 360 wide gets three upper windows and one 340 wide gets two, which keeps them
        // from crowding.
        b.windows = (b.x1 - b.x0) > 345 ? 3 : 2;
    }
    p.lamps = {rng.Real(150, 250), rng.Real(720, 840)};
    return p;
}

// Centre of window i when the front is cut into equal shares. A house 360 wide with three windows
// has them 60, 180 and 300 from its left side. The sill slots and the painted windows both use
// this, so they cannot drift apart.
double WindowX(const Building& b, int i) {
    const double w = b.x1 - b.x0;
    return b.x0 + w * (i + 0.5) / b.windows;
}

// Drawn at a fixed height whatever the house's top is, with the sill from 242 to 252, where
// MakeLayout puts its slots at 248.
void UpperWindow(cairo_t* cr, double cx, bool lit, const Color& wall) {
    const double x = cx - 30, y = 150, w = 60, h = 88;
    RoundRect(cr, x - 6, y - 6, w + 12, h + 12, 3);
    Shaded(cr, wall.Lighter(0.45), 1.6);
    cairo_rectangle(cr, x, y, w, h);
    if (lit) {
        cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
        cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.86, 0.52);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.92, 0.62, 0.30);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        // The glow reaches 70 from the centre, well beyond the half-width of 30, so light spills
        // onto the wall. It comes before the glazing bars, which stay crisp on top.
        Glow(cr, cx, y + h / 2, 70, Color::Rgb(255, 200, 110), 0.18);
    } else {
        VGradient(cr, x, y, w, h, Color::Rgb(40, 56, 90), Color::Rgb(20, 28, 50));
    }
    Line(cr, cx, y, cx, y + h, wall.Lighter(0.4), 4);
    Line(cr, x, y + h * 0.45, x + w, y + h * 0.45, wall.Lighter(0.4), 4);
    cairo_move_to(cr, x + 8, y + h - 6);
    cairo_line_to(cr, x + 22, y + 6);
    Stroke(cr, Color::Rgb(255, 255, 255, 0.18), 5);
    RoundRect(cr, x - 12, y + h + 4, w + 24, 10, 2);
    Shaded(cr, wall.Lighter(0.5), 1.6);
}

// Fills two shelves from left to right with items of random size and colour. It may draw beyond
// the window's sides, so the caller sets a clip first. It goes on using the caller's generator
// rather than starting its own.
void Goods(cairo_t* cr, const Box& win, int shop, Rng& rng) {
    for (int shelf = 0; shelf < 2; ++shelf) {
        // With the window's top at 384 the shelves lie at 444 and 502. Items are at most 30 tall,
        // so they fit under the shelf above.
        const double y = win.y0 + 60 + shelf * 58;
        Line(cr, win.x0 + 6, y, win.x1 - 6, y, Color::Rgb(120, 80, 50), 4);
        for (double x = win.x0 + 16; x < win.x1 - 16; x += rng.Real(20, 30)) {
            const Color c = Color::Rgb(rng.Int(90, 230), rng.Int(60, 200), rng.Int(50, 160));
            const double h = rng.Real(14, 30);
            // These numbers are positions in kShops: 0 and 3 get low rounded shapes, 1 gets
            // upright books, 5 gets blossoms held above the shelf, and the rest get boxes.
            if (shop == 0 || shop == 3) {
                Ellipse(cr, x, y - h * 0.35, 10, h * 0.35);
            } else if (shop == 1) {
                cairo_rectangle(cr, x - 5, y - h, 9, h);
            } else if (shop == 5) {
                Circle(cr, x, y - h * 0.6, 7);
            } else {
                RoundRect(cr, x - 8, y - h, 16, h, 4);
            }
            Flat(cr, c, 1.2);
        }
    }
}

// Paints the ground floor from the top down: sign, awning, its shadow, window with goods, door and
// step. The door takes one side and the window the other, with a bare pier between them that
// MakeLayout uses for a slot.
void ShopFront(cairo_t* cr, const Building& b, const Plan& plan, std::uint64_t seed) {
    Rng rng(seed);
    const double w = b.x1 - b.x0;
    const double fasciaY = 276;
    cairo_rectangle(cr, b.x0 + 10, fasciaY, w - 20, 40);
    Shaded(cr, Color::Rgb(34, 40, 46), 2);
    cairo_rectangle(cr, b.x0 + 16, fasciaY + 5, w - 32, 30);
    Stroke(cr, Color::Rgb(214, 168, 60), 2);
    Text(cr, kShops[static_cast<std::size_t>(b.shop)], (b.x0 + b.x1) / 2, fasciaY + 29, 23,
         Color::Rgb(240, 200, 96));
    const auto& [stripe, base] = kAwnings[static_cast<std::size_t>(b.awning)];
    const double ay0 = 320, ay1 = 366;
    cairo_move_to(cr, b.x0 + 14, ay0);
    cairo_line_to(cr, b.x1 - 14, ay0);
    cairo_line_to(cr, b.x1 - 4, ay1);
    // The count is rounded down and the width worked out again, so whole scallops fill the edge. A
    // front of 350 gives 342 / 30 = 11 scallops of 31.1 each. The front must be at least 38 wide,
    // or the count would be 0 and the division would fail.
    const int scallops = static_cast<int>((w - 8) / 30);
    const double sw = (w - 8) / scallops;
    for (int i = 0; i < scallops; ++i) {
        // The path stands at the lower right corner here, so the scallops run from right to left.
        // The last one ends at x0 + 4, and closing the path draws the left side.
        const double x = b.x1 - 4 - i * sw;
        cairo_curve_to(cr, x - sw * 0.2, ay1 + 12, x - sw * 0.8, ay1 + 12, x - sw, ay1);
    }
    cairo_close_path(cr);
    Shaded(cr, base, 2);
    // The clip keeps the stripes inside the awning's outline, and the restore after the loop lifts
    // it again. Without that, the door and window below would be cut away.
    cairo_save(cr);
    cairo_move_to(cr, b.x0 + 14, ay0);
    cairo_line_to(cr, b.x1 - 14, ay0);
    cairo_line_to(cr, b.x1 - 4, ay1 + 12);
    cairo_line_to(cr, b.x0 + 4, ay1 + 12);
    cairo_close_path(cr);
    cairo_clip(cr);
    // Every second scallop width gets a stripe, half as wide at the top as at the bottom. The
    // factor -0.04 pulls the top towards the middle, 4 units for a stripe 100 away, so the cloth
    // seems to slope forwards.
    for (int i = 0; i < scallops; i += 2) {
        const double x = b.x0 + 4 + i * sw;
        cairo_move_to(cr, x + sw * 0.25 + (x - (b.x0 + b.x1) / 2) * -0.04, ay0);
        cairo_line_to(cr, x + sw * 0.25 + sw * 0.5 + (x - (b.x0 + b.x1) / 2) * -0.04, ay0);
        cairo_line_to(cr, x + sw, ay1 + 12);
        cairo_line_to(cr, x, ay1 + 12);
        cairo_close_path(cr);
        Fill(cr, stripe);
    }
    cairo_restore(cr);
    // The awning's shadow falls on the wall before window and door are painted, so it darkens
    // neither of them.
    VGradient(cr, b.x0 + 4, ay1, w - 8, 30, Color::Rgb(0, 0, 0, 0.35), Color::Rgb(0, 0, 0, 0));
    const double doorW = 70;
    const double doorX = b.doorLeft ? b.x0 + 22 : b.x1 - 22 - doorW;
    // Leaves 116 for the pier. With the door on the left of a front 350 wide starting at 0, the
    // door takes 22 to 92, the pier 92 to 208 and the window 208 to 328. The middle of the pier is
    // 150, the x MakeLayout works out for its facade slot.
    const Box win = b.doorLeft ? Box{b.x0 + 22 + doorW + 116, 384, b.x1 - 22, 540}
                               : Box{b.x0 + 22, 384, b.x1 - 22 - doorW - 116, 540};
    RoundRect(cr, win.x0 - 8, win.y0 - 8, win.Width() + 16, win.Height() + 16, 3);
    Shaded(cr, Color::Rgb(60, 44, 36), 2);
    cairo_rectangle(cr, win.x0, win.y0, win.Width(), win.Height());
    cairo_pattern_t* p = cairo_pattern_create_linear(0, win.y0, 0, win.y1);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.88, 0.58);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.86, 0.56, 0.28);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Goods can overhang the glass, so they and the glare are clipped to it. The middle bar comes
    // after the restore and lies over both.
    cairo_save(cr);
    cairo_rectangle(cr, win.x0, win.y0, win.Width(), win.Height());
    cairo_clip(cr);
    Goods(cr, win, b.shop, rng);
    cairo_move_to(cr, win.x0 + win.Width() * 0.1, win.y1);
    cairo_line_to(cr, win.x0 + win.Width() * 0.35, win.y0);
    cairo_line_to(cr, win.x0 + win.Width() * 0.5, win.y0);
    cairo_line_to(cr, win.x0 + win.Width() * 0.25, win.y1);
    cairo_close_path(cr);
    Fill(cr, Color::Rgb(255, 255, 255, 0.16));
    cairo_restore(cr);
    Line(cr, (win.x0 + win.x1) / 2, win.y0, (win.x0 + win.x1) / 2, win.y1, Color::Rgb(60, 44, 36),
         5);
    RoundRect(cr, win.x0 - 12, win.y1 + 6, win.Width() + 24, 12, 2);
    Shaded(cr, b.wall.Lighter(0.3), 1.6);
    // Light from the window spills onto the wall and ground below, stronger at night than at dusk.
    Glow(cr, (win.x0 + win.x1) / 2, win.y1 + 40, win.Width() * 0.7, Color::Rgb(255, 190, 100),
         plan.time == TimeOfDay::Night ? 0.25 : 0.15);
    RoundRect(cr, doorX - 6, 380, doorW + 12, 182, 4);
    Shaded(cr, Color::Rgb(60, 44, 36), 2);
    cairo_rectangle(cr, doorX, 386, doorW, 176);
    Shaded(cr, b.wall.Darker(0.45), 1.6);
    RoundRect(cr, doorX + 12, 398, doorW - 24, 66, 3);
    VGradient(cr, doorX + 12, 398, doorW - 24, 66, Color::Rgb(255, 220, 150),
              Color::Rgb(220, 150, 80));
    RoundRect(cr, doorX + 12, 478, doorW - 24, 70, 3);
    Stroke(cr, b.wall.Darker(0.65), 2);
    // The knob is on the side towards the window, whichever way round the front is.
    Circle(cr, b.doorLeft ? doorX + doorW - 12 : doorX + 12, 476, 4);
    Flat(cr, Color::Rgb(214, 168, 60), 1.2);
    // The step ends at 568, two below the pavement's line; Pavement is painted later and trims it
    // flush.
    cairo_rectangle(cr, doorX - 10, 560, doorW + 20, 8);
    Shaded(cr, Color::Rgb(130, 126, 120), 1.4);
}

// Wall, cornice and bands of one house. The seed matters for brick alone, since plaster is drawn
// without one.
void BuildingBody(cairo_t* cr, const Building& b, std::uint64_t seed) {
    const Box body{b.x0, b.top, b.x1, kPavement};
    if (b.brick)
        backdrop::Bricks(cr, body, b.wall, seed);
    else
        backdrop::Plaster(cr, body, b.wall);
    cairo_rectangle(cr, b.x0, b.top - 6, b.x1 - b.x0, 20);
    Shaded(cr, b.wall.Lighter(0.35), 2);
    cairo_rectangle(cr, b.x0 + 4, b.top + 14, b.x1 - b.x0 - 8, 8);
    Fill(cr, b.wall.Darker(0.3));
    // This band ends at 276, exactly where ShopFront's sign begins.
    cairo_rectangle(cr, b.x0, 256 + 14, b.x1 - b.x0, 6);
    Fill(cr, b.wall.Darker(0.2));
    Line(cr, b.x1, b.top - 6, b.x1, kPavement, Color::Rgb(20, 16, 24, 0.6), 3);
}

void Pavement(cairo_t* cr, std::uint64_t seed) {
    Rng rng(seed);
    VGradient(cr, 0, kPavement, W, kKerb - kPavement, Color::Rgb(110, 112, 122),
              Color::Rgb(84, 86, 98));
    for (int row = 0; row < 3; ++row) {
        const double y = kPavement + row * 28;
        Line(cr, 0, y, W, y, Color::Rgb(60, 62, 74), 1.5);
        // Odd rows start half a slab later, at 45 instead of 0, so the joints do not line up.
        for (double x = (row % 2) * 45; x < W; x += 90)
            Line(cr, x, y, x - 6, y + 28, Color::Rgb(60, 62, 74), 1.5);
    }
    for (int i = 0; i < 10; ++i)
        Ellipse(cr, rng.Real(0, W), rng.Real(kPavement + 10, kKerb - 10), rng.Real(20, 50), 4);
    Fill(cr, Color::Rgb(200, 210, 230, 0.12));
    cairo_rectangle(cr, 0, kKerb, W, 14);
    Shaded(cr, Color::Rgb(150, 150, 156), 1.6);
    VGradient(cr, 0, kKerb + 14, W, 780 - kKerb - 14, Color::Rgb(52, 54, 70),
              Color::Rgb(36, 36, 50));
    // y moves by the old h before h grows, so the rows start at 672, 684 and 697.44 and get deeper
    // towards the viewer.
    for (double y = kKerb + 22, h = 12; y < 780; y += h, h *= 1.12) {
        // Each row starts at a random place left of the picture, which staggers the stones and
        // leaves no hole at the edge. The step of 2.2 h against a width of 2.0 h leaves the gap
        // between stones.
        for (double x = rng.Real(-20, 0); x < W; x += h * 2.2) {
            RoundRect(cr, x, y, h * 2.0, h - 2, h * 0.35);
            Fill(cr, Color::Rgb(70 + rng.Int(0, 14), 72 + rng.Int(0, 14), 90 + rng.Int(0, 14)));
        }
    }
}

// A soft vertical smear of light on the wet road.
void Streak(cairo_t* cr, double cx, double halfWidth, double r, double g, double b, double alpha) {
    // Drawn in a unit space that is stretched to halfWidth by the depth of the road. The round
    // gradient thus becomes a long half ellipse, brightest just below the kerb at 664 and gone at
    // 780 or at the sides. The restore at the end undoes the stretch for whatever is painted next.
    const double top = kKerb + 14, h = 780 - top;
    cairo_save(cr);
    cairo_translate(cr, cx, top);
    cairo_scale(cr, halfWidth, h);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, r, g, b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, r, g, b, 0);
    cairo_rectangle(cr, -1, 0, 2, 1);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// Lays light on the finished road: a wide, dim streak below each house and a narrow, brighter one
// below each lamp, then four pale puddles. The house streaks wander up to 40 from the middle; the
// lamp streaks stay exactly below the lamps.
void Reflections(cairo_t* cr, const Plan& p, std::uint64_t seed) {
    Rng rng(seed);
    for (const Building& b : p.b)
        Streak(cr, (b.x0 + b.x1) / 2 + rng.Real(-40, 40), 80, 1, 0.8, 0.5, 0.3);
    for (double x : p.lamps) Streak(cr, x, 24, 1, 0.9, 0.6, 0.45);
    for (int i = 0; i < 4; ++i) {
        const double x = rng.Real(60, W - 60), y = rng.Real(700, 760);
        Ellipse(cr, x, y, rng.Real(50, 90), rng.Real(8, 12));
        Fill(cr, Color::Rgb(150, 170, 210, 0.22));
    }
}

// The street scene, without state of its own. Solid things go into PaintBack and weather, haze and
// vignette into PaintFront. The lamps appear in neither: MakeLayout offers a tall slot for each
// one, and the light painted on the road assumes that something stands there.
class Street final : public Setting {
  public:
    std::string_view Id() const override { return "street"; }
    std::vector<std::string_view> Surfaces() const override {
        return {"lamppost", "pavement", "facade", "sill", "road"};
    }

    std::vector<TimeOfDay> Times() const override { return {TimeOfDay::Dusk, TimeOfDay::Night}; }
    std::vector<Weather> Weathers() const override { return {Weather::Clear, Weather::Rain}; }

    Layout MakeLayout(Rng& rng, const Atmosphere& atmosphere) const override {
        Layout l = Layout::Drawn(rng, atmosphere);
        const Plan p = MakePlan(l);
        for (double x : p.lamps) l.AddSlot(x, kKerb + 8, 90, 340, "lamppost", false, 2, 1, 1.0);
        // Pavement slots come every 128 units, except closer than 84 to a lamp. With a lamp at 200
        // the slot at 198 is dropped, while those at 70 and 326 stay.
        for (double x = 70; x < W - 40; x += 128) {
            bool nearLamp = false;
            for (double lx : p.lamps) nearLamp |= std::fabs(lx - x) < 84;
            if (!nearLamp) l.AddSlot(x, 628, 118, 140, "pavement", false, 1);
        }
        for (const Building& b : p.b) {
            // These door measures repeat those in ShopFront. Change both together, or the slot
            // slides off the pier and onto the door or the glass.
            const double doorW = 70;
            const double pier = b.doorLeft ? b.x0 + 22 + doorW + 58 : b.x1 - 22 - doorW - 58;
            l.AddSlot(pier, 452, 104, 120, "facade", true, 0);
            for (int i = 0; i < b.windows; ++i)
                l.AddSlot(WindowX(b, i), 248, 78, 64, "sill", false, 0);
        }
        for (double x : {260.0, 520.0, 800.0}) l.AddSlot(x, 762, 150, 70, "road", false, 2);
        return l;
    }

    // Works from back to front: sky, houses from left to right, pavement, then reflections on top
    // of the road. Every part gets its own offset from the seed, so that changing how much one
    // part draws leaves the others as they were.
    void PaintBack(cairo_t* cr, const Layout& l) const override {
        const Plan p = MakePlan(l);
        backdrop::Sky(cr, Box{0, 0, W, 300}, l.atmosphere, l.seed);
        cairo_rectangle(cr, 0, 0, W, 300);
        Fill(cr, Color::Rgb(40, 46, 70, 0.35));
        Rng rng(l.seed + 5);
        for (std::size_t i = 0; i < p.b.size(); ++i) {
            const Building& b = p.b[i];
            BuildingBody(cr, b, l.seed + i);
            // About six upper windows in ten are lit. The choice is made here, not in the plan, so
            // MakeLayout cannot tell which ones are.
            for (int w = 0; w < b.windows; ++w)
                UpperWindow(cr, WindowX(b, w), rng.Chance(0.6), b.wall);
            ShopFront(cr, b, p, l.seed + 10 + i);
        }
        VGradient(cr, 0, kPavement - 30, W, 30, Color::Rgb(0, 0, 0, 0), Color::Rgb(0, 0, 0, 0.25));
        Pavement(cr, l.seed + 20);
        Reflections(cr, p, l.seed + 30);
    }

    // Rain goes over everything in PaintBack, and the haze and vignette then lie over the rain.
    void PaintFront(cairo_t* cr, const Layout& l) const override {
        const Plan p = MakePlan(l);
        if (l.atmosphere.weather == Weather::Rain) backdrop::Rain(cr, l.seed + 40, 260, 0.45);
        VGradient(cr, 0, 560, W, 220, Color::Rgb(160, 170, 210, 0.0),
                  Color::Rgb(160, 170, 210, 0.10));
        backdrop::Vignette(cr, p.time == TimeOfDay::Night ? 0.5 : 0.38);
    }
};

}  // namespace

const Setting& StreetSetting() {
    // The object has no data members, so sharing this one instance between pictures carries
    // nothing over from one to the next.
    static const Street s;
    return s;
}

}  // namespace bookgen
