// A museum gallery: pilasters, paintings, exhibits on plinths, a glass case, a marble floor.
#include <array>
#include <cmath>
#include <vector>

#include "tools/bookgen/art/paint.hpp"
#include "tools/bookgen/settings/backdrop_kit.hpp"
#include "tools/bookgen/settings/settings_list.hpp"

namespace bookgen {
namespace {

using namespace paint;

constexpr double W = kPictureWidth;
constexpr double kFloor = 600;
// Plinth draws its slab from this height and MakeLayout stands the exhibits on it, so both move
// together.
constexpr double kPlinthTop = 470;

const std::array<Color, 4> kWalls = {Color::Rgb(150, 56, 50), Color::Rgb(66, 104, 96),
                                     Color::Rgb(54, 66, 110), Color::Rgb(196, 170, 120)};
const Color kMarble = Color::Rgb(232, 226, 214);
const Color kGold = Color::Rgb(214, 168, 60);

struct Plan {
    Color wall;
    bool grandCentre;  // a great painting hangs in the middle bay
    std::array<double, 4> plinths;
    double caseX;
};

// The variant's bits 0 and 1 pick the wall colour, bit 2 the great painting, bit 3 the side of the
// glass case. Variant 13 is 8 + 4 + 1: wall 1, painting hung, case on the left at 250. The result
// depends on the layout alone, so slots, back and front agree on where everything stands.
Plan MakePlan(const Layout& l) {
    Plan p;
    p.wall = kWalls[static_cast<std::size_t>(l.variant % 4)];
    p.grandCentre = (l.variant >> 2) & 1;
    const bool caseLeft = (l.variant >> 3) & 1;
    // The table reaches 90 to each side and a plinth's slab 50, so the plinths must leave room for
    // it. With the case at 250 it covers 160 to 340, between plinths ending at 120 and starting at
    // 380.
    p.caseX = caseLeft ? 250 : 790;
    if (caseLeft)
        p.plinths = {70, 430, 610, 960};
    else
        p.plinths = {80, 250, 430, 610};
    if (!caseLeft) p.plinths = {80, 250, 430, 960};
    return p;
}

void Pilaster(cairo_t* cr, double x) {
    cairo_rectangle(cr, x - 22, 40, 44, kFloor - 40);
    cairo_pattern_t* g = cairo_pattern_create_linear(x - 22, 0, x + 22, 0);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.84, 0.81, 0.75);
    cairo_pattern_add_color_stop_rgb(g, 0.45, 0.97, 0.95, 0.91);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.78, 0.75, 0.69);
    cairo_set_source(cr, g);
    // Preserving the path lets the Stroke below outline the same rectangle. The context holds its
    // own reference to the pattern, so ours is released straight after the fill.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    Stroke(cr, Ink(kMarble).WithAlpha(0.6), 1.6);
    for (int i = -1; i <= 1; ++i)
        Line(cr, x + i * 10, 76, x + i * 10, kFloor - 40, Ink(kMarble).WithAlpha(0.3), 1.4);
    RoundRect(cr, x - 30, 40, 60, 26, 3);
    Shaded(cr, kMarble, 1.6);
    RoundRect(cr, x - 30, kFloor - 30, 60, 30, 3);
    Shaded(cr, kMarble, 1.6);
}

void GrandPainting(cairo_t* cr, double cx, std::uint64_t seed) {
    Rng rng(seed);
    const Box f{cx - 120, 92, cx + 120, 262};
    RoundRect(cr, f.x0, f.y0, f.Width(), f.Height(), 4);
    Shaded(cr, kGold, 2);
    cairo_rectangle(cr, f.x0 + 14, f.y0 + 14, f.Width() - 28, f.Height() - 28);
    Flat(cr, kGold.Darker(0.3), 1.4);
    const Box c{f.x0 + 20, f.y0 + 20, f.x1 - 20, f.y1 - 20};
    // The clip keeps sun and hills on the canvas, inside the frame; it is lifted before the sheen,
    // plaque and lamp are drawn.
    cairo_save(cr);
    cairo_rectangle(cr, c.x0, c.y0, c.Width(), c.Height());
    cairo_clip(cr);
    VGradient(cr, c.x0, c.y0, c.Width(), c.Height(), Color::Rgb(250, 200, 140),
              Color::Rgb(120, 150, 190));
    Circle(cr, c.x0 + c.Width() * rng.Real(0.2, 0.8), c.y0 + 40, 16);
    Fill(cr, Color::Rgb(255, 240, 200));
    // The hills go from back to front: each starts 18 lower and is filled down to the canvas's
    // bottom edge, so it covers the lower part of the one before.
    for (int i = 0; i < 3; ++i) {
        const double y = c.y0 + 70 + i * 18;
        cairo_move_to(cr, c.x0, y + 20);
        cairo_curve_to(cr, c.x0 + 60, y - 10 + rng.Real(-8, 8), c.x0 + 140, y + 10, c.x1, y - 4);
        cairo_line_to(cr, c.x1, c.y1);
        cairo_line_to(cr, c.x0, c.y1);
        cairo_close_path(cr);
        Fill(cr, Color::Rgb(60 + i * 10, 110 - i * 14, 70 - i * 6));
    }
    cairo_restore(cr);
    Sheen(cr, c.x0, c.y0, c.Width(), c.Height(), 0.15);
    RoundRect(cr, cx - 26, f.y1 + 10, 52, 16, 2);
    Shaded(cr, kGold, 1.2);
    // The glow comes before the lamp's bar, so the bar stays crisp on top of it.
    Glow(cr, cx, f.y0 - 6, 150, Color::Rgb(255, 236, 190), 0.18);
    RoundRect(cr, cx - 40, f.y0 - 16, 80, 8, 4);
    Shaded(cr, kGold, 1.4);
}

// The plinth stands from 470 to 630, so its foot is 30 below the wall's edge at kFloor. Floor must
// therefore be painted first, or it would cover the foot.
void Plinth(cairo_t* cr, double x) {
    RoundRect(cr, x - 50, kPlinthTop, 100, 12, 2);
    Shaded(cr, kMarble, 1.8);
    cairo_rectangle(cr, x - 40, kPlinthTop + 12, 80, 132);
    cairo_pattern_t* g = cairo_pattern_create_linear(x - 40, 0, x + 40, 0);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.82, 0.79, 0.73);
    cairo_pattern_add_color_stop_rgb(g, 0.4, 0.96, 0.94, 0.90);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.74, 0.71, 0.66);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    Stroke(cr, Ink(kMarble).WithAlpha(0.7), 1.8);
    RoundRect(cr, x - 48, kPlinthTop + 144, 96, 16, 2);
    Shaded(cr, kMarble, 1.8);
    RoundRect(cr, x - 22, kPlinthTop + 60, 44, 14, 2);
    Shaded(cr, kGold, 1.2);
    SoftShadow(cr, x + 8, kPlinthTop + 160, 60, 9, 0.4);
}

void CaseTable(cairo_t* cr, double cx) {
    RoundRect(cr, cx - 90, 520, 180, 14, 3);
    Shaded(cr, Color::Rgb(110, 70, 44), 1.8);
    for (int s = -1; s <= 1; s += 2) {
        cairo_rectangle(cr, cx + s * 74 - 6, 534, 12, 110);
        Shaded(cr, Color::Rgb(96, 60, 38), 1.6);
    }
    cairo_rectangle(cr, cx - 80, 534, 160, 20);
    Shaded(cr, Color::Rgb(100, 64, 40), 1.6);
    SoftShadow(cr, cx, 646, 100, 10, 0.35);
    // This faint pane is the back of the glass, behind the exhibits. PaintFront draws the edges,
    // glint and lid over them with the same numbers, so change both together.
    cairo_rectangle(cr, cx - 84, 392, 168, 128);
    Fill(cr, Color::Rgb(200, 230, 240, 0.12));
}

void Floor(cairo_t* cr, const Plan& p) {
    // Marble tiles in perspective: columns meet at a point far above the picture.
    const Color a = Color::Rgb(232, 224, 208), b = Color::Rgb(196, 184, 168);
    const double vx = W / 2, vy = -900;
    // baseX is a column's x at the picture's bottom edge, y = 780; higher up it is drawn in
    // towards vx. At y = 600 the factor is 1500 / 1680, about 0.89, so a 118-wide tile is about
    // 105 wide.
    auto xAt = [&](double baseX, double y) { return vx + (baseX - vx) * (y - vy) / (780 - vy); };
    std::vector<double> rows = {kFloor};
    // Rows grow by a quarter towards the viewer: 600, 624, 654, 691.5, 738.4, 797. The loop stops
    // only once a row passes 780, so the floor leaves no gap at the bottom.
    for (double h = 24; rows.back() < 780; h *= 1.25) rows.push_back(rows.back() + h);
    const double tile = 118;
    for (std::size_t r = 0; r + 1 < rows.size(); ++r) {
        // Seventeen columns reach well past both sides, even at the back where they are narrowest:
        // there they begin near x = -323.
        for (int c = -8; c <= 8; ++c) {
            const double bx0 = vx + c * tile, bx1 = bx0 + tile;
            const double y0 = rows[r], y1 = rows[r + 1];
            cairo_move_to(cr, xAt(bx0, y0), y0);
            cairo_line_to(cr, xAt(bx1, y0), y0);
            cairo_line_to(cr, xAt(bx1, y1), y1);
            cairo_line_to(cr, xAt(bx0, y1), y1);
            cairo_close_path(cr);
            // Adding 8 makes the column number non-negative before the cast; the parity of row
            // plus column then gives the chequered pattern.
            Fill(cr, (r + static_cast<std::size_t>(c + 8)) % 2 ? a : b);
        }
        Line(cr, 0, rows[r], W, rows[r], Color::Rgb(150, 138, 124, 0.6), 1.2);
    }
    // Seventeen columns have eighteen edges, hence the 9. Since xAt is linear in y, one straight
    // line follows an edge through every row.
    for (int c = -8; c <= 9; ++c) {
        const double bx = vx + c * tile;
        Line(cr, xAt(bx, kFloor), kFloor, xAt(bx, 780), 780, Color::Rgb(150, 138, 124, 0.6), 1.2);
    }
    VGradient(cr, 0, kFloor, W, 180, Color::Rgb(0, 0, 0, 0.18), Color::Rgb(0, 0, 0, 0.0));
    // A fading tint of the wall's colour makes the marble seem to reflect the wall.
    VGradient(cr, 0, kFloor, W, 90, p.wall.WithAlpha(0.22), p.wall.WithAlpha(0.0));
}

class Museum final : public Setting {
  public:
    std::string_view Id() const override { return "museum"; }
    std::vector<std::string_view> Surfaces() const override {
        return {"wall", "plinth", "case", "floor", "rope"};
    }

    // The gallery has no window: the night shows as the dimmed room under its lamps.
    std::vector<TimeOfDay> Times() const override {
        return {TimeOfDay::Day, TimeOfDay::Dusk, TimeOfDay::Night};
    }

    Layout MakeLayout(Rng& rng, const Atmosphere& atmosphere) const override {
        Layout l = Layout::Drawn(rng, atmosphere);
        const Plan p = MakePlan(l);
        // Two pictures fit each side bay: 41 to 169 and 181 to 309 in the first, clear of the
        // pilaster's cap, which starts at 317. The fill of 0.9 replaces the level's busyness here.
        for (double x : {105.0, 245.0, 795.0, 935.0})
            l.AddSlot(x, 170, 128, 130, "wall", true, 0, 1, 0.9);
        // These rooms would overlap the great painting, which covers 400 to 640. The lower middle
        // slot can stay: its room starts at 288, just where the painting's plaque ends.
        if (!p.grandCentre)
            for (double x : {450.0, 590.0}) l.AddSlot(x, 170, 128, 130, "wall", true, 0, 1, 0.9);
        for (double x : {175.0, 520.0, 865.0}) l.AddSlot(x, 340, 110, 104, "wall", true, 0);
        for (double x : p.plinths) l.AddSlot(x, kPlinthTop, 100, 150, "plinth", false, 1, 1, 0.9);
        l.AddSlot(p.caseX, 518, 150, 100, "case", false, 1, 1, 0.95);
        // The feet are low in the picture and the layer is 2, so visitors' space lies in front of
        // the plinths and the case.
        for (double x : {130.0, 340.0, 700.0, 910.0})
            l.AddSlot(x, 764, 130, 176, "floor", false, 2);
        l.AddSlot(520, 700, 190, 100, "rope", false, 2, 1, 0.7);
        return l;
    }

    void PaintBack(cairo_t* cr, const Layout& l) const override {
        const Plan p = MakePlan(l);
        backdrop::Plaster(cr, Box{0, 0, W, kFloor}, p.wall);
        for (double x = 20; x < W; x += 40)
            Line(cr, x, 70, x, 520, p.wall.Lighter(0.12).WithAlpha(0.35), 1.2);
        backdrop::Moulding(cr, Box{0, 0, W, 40}, Color::Rgb(226, 214, 190));
        backdrop::Moulding(cr, Box{0, 40, W, 52}, kGold.Darker(0.1));
        // The stripes end at 520, where this darker band begins; the moulding from 512 to 524
        // hides the join, and the lower one covers the join with the floor.
        cairo_rectangle(cr, 0, 520, W, 80);
        Fill(cr, p.wall.Darker(0.3));
        backdrop::Moulding(cr, Box{0, 512, W, 524}, kMarble);
        backdrop::Moulding(cr, Box{0, 586, W, 602}, kMarble.Darker(0.1));
        // Four pilasters divide the wall into three bays. The outer two are centred on the
        // picture's edges, so only half of each shows.
        for (double x : {0.0, 347.0, 693.0, W}) Pilaster(cr, x);
        // The seed is used only here: without the great painting, layouts with the same variant
        // give the same backdrop.
        if (p.grandCentre) GrandPainting(cr, 520, l.seed);
        Floor(cr, p);
        for (double x : p.plinths) Plinth(cr, x);
        CaseTable(cr, p.caseX);
    }

    void PaintFront(cairo_t* cr, const Layout& l) const override {
        const Plan p = MakePlan(l);
        cairo_rectangle(cr, p.caseX - 84, 392, 168, 128);
        Stroke(cr, Color::Rgb(220, 240, 250, 0.7), 2);
        cairo_move_to(cr, p.caseX - 70, 520);
        cairo_line_to(cr, p.caseX - 30, 392);
        cairo_line_to(cr, p.caseX - 10, 392);
        cairo_line_to(cr, p.caseX - 50, 520);
        cairo_close_path(cr);
        Fill(cr, Color::Rgb(255, 255, 255, 0.14));
        RoundRect(cr, p.caseX - 88, 386, 176, 8, 2);
        Shaded(cr, kGold, 1.2);
        // Only the front depends on the time; PaintBack paints the same room by day, dusk and
        // night.
        const TimeOfDay time = l.atmosphere.time;
        if (time != TimeOfDay::Day) {
            cairo_rectangle(cr, 0, 0, W, kPictureHeight);
            Fill(cr, time == TimeOfDay::Night ? Color::Rgb(20, 24, 70, 0.14)
                                              : Color::Rgb(255, 150, 80, 0.06));
        }
        // The beams come after the tint, so it does not dim them, and are centred on the three
        // bays' lower pictures. At night they are stronger, against a darker vignette.
        for (double x : {175.0, 520.0, 865.0})
            backdrop::LightBeam(cr, x - 40, x + 40, x - 160, x + 160,
                                time == TimeOfDay::Night ? 0.12 : 0.09);
        backdrop::Vignette(cr, time == TimeOfDay::Night ? 0.44 : 0.34);
    }
};

}  // namespace

const Setting& MuseumSetting() {
    static const Museum s;
    return s;
}

}  // namespace bookgen
