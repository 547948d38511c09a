// A train station: an iron-and-glass roof, a carriage at the platform, columns, luggage.
#include <array>
#include <cmath>

#include "tools/bookgen/art/paint.hpp"
#include "tools/bookgen/settings/backdrop_kit.hpp"
#include "tools/bookgen/settings/settings_list.hpp"

namespace bookgen {
namespace {

using namespace paint;

constexpr double W = kPictureWidth;
// Carriage heights are offsets from this value, but WindowXs' panes and the window slots use fixed
// heights near 282 to 392, so moving the roof means moving those too.
constexpr double kRoofY = 226;  // the carriage's roof
constexpr double kEdge = 566;   // the platform's edge
const Color kIron = Color::Rgb(46, 70, 74);

// MakePlan picks an entry with a modulo of 4, so a fifth livery stays unreachable until that
// number changes as well.
const std::array<Color, 4> kLiveries = {Color::Rgb(118, 34, 44), Color::Rgb(34, 84, 62),
                                        Color::Rgb(34, 50, 96), Color::Rgb(40, 110, 112)};

// Everything that varies from one picture to the next, apart from marks scattered by seed. It is
// never stored: MakeLayout, PaintBack and PaintFront each rebuild it from the Layout.
struct Plan {
    bool train;  // a carriage at the platform, else the far platform's wall across the tracks
    TimeOfDay time;
    Color livery;
    std::array<double, 2> columns;
    int number;
};

// Depends on nothing but the layout's seed, variant and time, so slots and paint agree without
// passing a Plan around. The random draws run in a fixed order, shift and then number; a new draw
// placed ahead of them would change the pictures of existing seeds.
Plan MakePlan(const Layout& l) {
    Rng rng(l.seed);
    Plan p;
    p.time = l.atmosphere.time;
    // Variants 0 to 15 shift down to 0 and show the far wall; 16 to 47 give 1 or 2 and show the
    // train; 48 gives 3, which wraps to 0 and the wall again. The livery uses bits 1 and 2, which
    // lie below these.
    p.train = ((l.variant >> 4) % 3) != 0;
    p.livery = kLiveries[static_cast<std::size_t>((l.variant >> 1) % 4)];
    const double shift = rng.Real(-40, 40);
    // One shift moves both columns, so they stay 390 apart: the left one stands between 290 and
    // 370, the right one between 680 and 760.
    p.columns = {330 + shift, 720 + shift};
    p.number = rng.Int(1, 9);
    return p;
}

// Window centres shared by the carriage, the far wall and the window slots. Each group of three is
// 140 apart, and the wide gap from 376 to 664 leaves room for the joint between the carriages or
// for the departures board.
std::array<double, 6> WindowXs() {
    return {96, 236, 376, 664, 804, 944};
}

// True when something centred on x would touch a column. The 22 is wider than the shaft's
// half-width of 13, which leaves a small margin. With a column at 330, a window at 376 and
// halfWidth 48, the distance 46 is under 70, so the window is dropped; the one at 236 is 94 away
// and stays.
bool BehindColumn(const Plan& p, double x, double halfWidth) {
    for (double c : p.columns)
        if (std::fabs(c - x) < halfWidth + 22) return true;
    return false;
}

void Roof(cairo_t* cr, const Plan& p, std::uint64_t seed) {
    // The sky takes the plan's time but always clear weather, whatever the layout's atmosphere
    // says.
    backdrop::Sky(cr, Box{0, 0, W, 260}, {p.time, Weather::Clear}, seed);
    cairo_rectangle(cr, 0, 0, W, 260);
    // A pale, mostly transparent wash turns the open sky into glass; the ironwork comes afterwards
    // so that it stays dark.
    Fill(cr, Color::Rgb(230, 240, 246, 0.35));
    // Nine bars make eight bays, because i = 0 and i = 8 fall on the two picture edges.
    for (int i = 0; i < 9; ++i) {
        const double x = i * W / 8;
        Line(cr, x, 0, x, 230, kIron, 5);
    }
    for (double y = 40; y < 230; y += 46) Line(cr, 0, y, W, y, kIron.WithAlpha(0.8), 3);
    // The same curve is laid out twice, wide in iron and then narrow in a lighter tone, which
    // gives the rib a highlight along its middle.
    cairo_move_to(cr, -40, 240);
    cairo_curve_to(cr, 200, 30, W - 200, 30, W + 40, 240);
    Stroke(cr, kIron, 12);
    cairo_move_to(cr, -40, 240);
    cairo_curve_to(cr, 200, 30, W - 200, 30, W + 40, 240);
    Stroke(cr, kIron.Lighter(0.3), 4);
    for (int i = 1; i < 12; ++i) {
        const double t = i / 12.0;
        const double x = -40 + t * (W + 80);
        // A parabola that stands in for the height of the rib's curve. At t = 0.5 it gives 240 -
        // 158 = 82, against 82.5 on the curve itself, so the struts seem to hang from the rib.
        // Change the 158 if the curve's control points move.
        const double y = 240 - 4 * t * (1 - t) * 158;
        Line(cr, x, y, x + (t < 0.5 ? 20 : -20), 240, kIron.WithAlpha(0.7), 2.5);
    }
}

// Paints two coach halves from the roof down, then windows, joint and number discs on top. Windows
// and discs that a column would cut are left out, since PaintBack draws the columns over the
// carriage later.
void Carriage(cairo_t* cr, const Plan& p) {
    const Color body = p.livery;
    const Color cream = Color::Rgb(236, 222, 190);
    for (int half = 0; half < 2; ++half) {
        // Both halves run 20 past the picture's sides, so their outer ends never show and the
        // train seems to go on.
        const double x0 = half == 0 ? -20 : 528, x1 = half == 0 ? 512 : W + 20;
        cairo_move_to(cr, x0, kRoofY + 14);
        cairo_curve_to(cr, x0, kRoofY - 4, x1, kRoofY - 4, x1, kRoofY + 14);
        cairo_close_path(cr);
        Shaded(cr, Color::Rgb(90, 92, 100), 2);
        cairo_rectangle(cr, x0, kRoofY + 10, x1 - x0, 70);
        Shaded(cr, cream, 2);
        // The body ends at 306 + 270 = 576, ten below the platform's edge. Platform is painted
        // afterwards and covers that strip, so no gap can open between them.
        cairo_rectangle(cr, x0, kRoofY + 80, x1 - x0, kEdge - kRoofY - 70);
        Shaded(cr, body, 2);
        for (double y : {kRoofY + 86.0, kRoofY + 196.0, kRoofY + 300.0})
            Line(cr, x0, y, x1, y, Color::Rgb(214, 168, 60, 0.9), 2.5);
        // In the left half the last panel starts at 490 and runs to 586, past the coach's end at
        // 512. The right half's body and the dark joint are painted later and hide the overrun.
        for (double x = x0 + 30; x < x1 - 20; x += 120) {
            RoundRect(cr, x, kRoofY + 212, 96, 70, 4);
            Stroke(cr, body.Darker(0.35), 2);
        }
    }
    for (double x : WindowXs()) {
        // The 48 must match the one in MakeLayout: a window slot is offered exactly where a window
        // is painted.
        if (BehindColumn(p, x, 48)) continue;
        const double y0 = 282, y1 = 392;
        RoundRect(cr, x - 50, y0 - 6, 100, y1 - y0 + 12, 14);
        Shaded(cr, Color::Rgb(214, 168, 60), 1.6);
        RoundRect(cr, x - 44, y0, 88, y1 - y0, 10);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.98, 0.88, 0.64);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.80, 0.56, 0.36);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        // The context holds its own reference to the pattern once it is the source, so this gives
        // up just the local one. Each window makes its own pattern and has to release it.
        cairo_pattern_destroy(g);
        RoundRect(cr, x - 30, y0 + 58, 60, 52, 8);
        Fill(cr, Color::Rgb(120, 60, 50, 0.7));
        cairo_move_to(cr, x - 34, y1 - 4);
        cairo_line_to(cr, x - 8, y0 + 4);
        cairo_line_to(cr, x + 6, y0 + 4);
        cairo_line_to(cr, x - 20, y1 - 4);
        cairo_close_path(cr);
        Fill(cr, Color::Rgb(255, 255, 255, 0.18));
    }
    // Fills the 16 units between the halves, from 512 to 528, with the dark of the coupling.
    cairo_rectangle(cr, 512, kRoofY + 40, 16, 290);
    Fill(cr, Color::Rgb(30, 30, 36));
    // Each half carries two discs, so one can disappear behind a column and the number is still
    // shown. With the left column at 290 the disc at 260 is 30 away, inside the limit of 52, and
    // is skipped, while the one at 200 remains.
    const std::string number = std::to_string(p.number);
    for (double x : {200.0, 260.0, 800.0, 860.0}) {
        if (BehindColumn(p, x, 30) || std::fabs(x - 520) < 40) continue;
        Circle(cr, x, kRoofY + 250, 22);
        Shaded(cr, Color::Rgb(214, 168, 60), 1.6);
        Text(cr, number, x, kRoofY + 259, 24, body.Darker(0.3));
    }
}

// The view when no train is in: a brick wall with arched windows, a departures board, and the
// tracks in front. The parity of the seed picks red or sandy brick; the caller adds 2, which
// leaves the parity of the layout's seed unchanged.
void FarWall(cairo_t* cr, const Plan& p, std::uint64_t seed) {
    const Color brick = (seed & 1) ? Color::Rgb(156, 84, 62) : Color::Rgb(196, 172, 130);
    backdrop::Bricks(cr, Box{-10, 236, W + 10, 500}, brick, seed);
    backdrop::Moulding(cr, Box{-10, 226, W + 10, 246}, Color::Rgb(214, 204, 186));
    const Color stone = Color::Rgb(226, 216, 196);
    for (double x : WindowXs()) {
        if (BehindColumn(p, x, 48)) continue;
        cairo_move_to(cr, x - 52, 404);
        cairo_line_to(cr, x - 52, 316);
        // With y pointing down, going from pi to 2 pi passes over the top, so the arc joins the
        // left side to the right one as a round head.
        cairo_arc(cr, x, 316, 52, 3.14159265, 2 * 3.14159265);
        cairo_line_to(cr, x + 52, 404);
        cairo_close_path(cr);
        Shaded(cr, stone, 1.8);
        cairo_move_to(cr, x - 42, 398);
        cairo_line_to(cr, x - 42, 318);
        cairo_arc(cr, x, 318, 42, 3.14159265, 2 * 3.14159265);
        cairo_line_to(cr, x + 42, 398);
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 276, 0, 398);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.98, 0.88, 0.62);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.80, 0.56, 0.34);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        Line(cr, x, 278, x, 398, stone.Darker(0.2), 3);
        Line(cr, x - 42, 340, x + 42, 340, stone.Darker(0.2), 3);
        RoundRect(cr, x - 56, 400, 112, 10, 2);
        Shaded(cr, stone, 1.4);
    }
    // The board spans 430 to 610 and just fits between the window surrounds that end at 428 and
    // begin at 612.
    RoundRect(cr, 430, 280, 180, 112, 6);
    Shaded(cr, Color::Rgb(36, 38, 46), 2);
    Text(cr, "DEPARTURES", 520, 306, 16, Color::Rgb(250, 210, 80));
    Line(cr, 446, 314, 594, 314, Color::Rgb(250, 210, 80, 0.6), 1.5);
    const char* rows[] = {"NORTH     23:40", "HARBOUR  23:55", "CITY      00:10"};
    for (int i = 0; i < 3; ++i) Text(cr, rows[i], 520, 336 + i * 20, 13, Color::Rgb(250, 230, 170));
    for (int s2 = -1; s2 <= 1; s2 += 2) Line(cr, 520 + s2 * 70, 246, 520 + s2 * 70, 280, kIron, 3);
    // The track bed runs from 500 to 566, where the platform begins; its height of 66 has to
    // follow if kEdge moves.
    VGradient(cr, 0, 500, W, 66, Color::Rgb(70, 62, 60), Color::Rgb(46, 40, 40));
    for (double x = 6; x < W; x += 34) {
        cairo_rectangle(cr, x, 516, 20, 40);
        Fill(cr, Color::Rgb(96, 70, 50));
    }
    // Rails come after the sleepers so that they lie on them. A dark line three units below each
    // bright one gives the rail its thickness.
    for (double y : {522.0, 548.0}) {
        Line(cr, 0, y, W, y, Color::Rgb(190, 196, 206), 4);
        Line(cr, 0, y + 3, W, y + 3, Color::Rgb(90, 90, 100), 2);
    }
}

// Painted after the carriage or the tracks, so that its edge covers their lower ends.
void Platform(cairo_t* cr, std::uint64_t seed) {
    Rng rng(seed);
    cairo_rectangle(cr, 0, kEdge, W, 18);
    Shaded(cr, Color::Rgb(170, 166, 156), 2);
    cairo_rectangle(cr, 0, kEdge + 18, W, 10);
    Fill(cr, Color::Rgb(236, 196, 60));
    VGradient(cr, 0, kEdge + 28, W, 780 - kEdge - 28, Color::Rgb(188, 182, 170),
              Color::Rgb(150, 144, 134));
    // Joints spread out towards the viewer to suggest depth: they fall at 594, 616, 642.4, 674.1,
    // 712.1 and 757.7, and the next would pass 780, which ends the loop.
    double y = kEdge + 28, h = 22;
    while (y < 780) {
        Line(cr, 0, y, W, y, Color::Rgb(120, 114, 106, 0.8), 1.5);
        y += h;
        h *= 1.2;
    }
    for (int i = -12; i <= 12; ++i) {
        // Joints fan out from 90 apart at the back to 150 apart at the front, so i = 2 runs from
        // 180 to 300 right of the middle. They share one vanishing point.
        const double x = W / 2 + i * 90;
        Line(cr, x, kEdge + 28, W / 2 + i * 150, 780, Color::Rgb(120, 114, 106, 0.6), 1.5);
    }
    for (int i = 0; i < 6; ++i) {
        Ellipse(cr, rng.Real(0, W), rng.Real(640, 760), rng.Real(40, 90), rng.Real(6, 10));
        Fill(cr, Color::Rgb(255, 255, 255, 0.08));
    }
}

void Column(cairo_t* cr, double x) {
    cairo_rectangle(cr, x - 13, 0, 26, 640);
    // The gradient runs across the shaft, lightest at 0.4, to make it look round. Its coordinates
    // are absolute, so each column needs a pattern built around its own x.
    cairo_pattern_t* g = cairo_pattern_create_linear(x - 13, 0, x + 13, 0);
    cairo_pattern_add_color_stop_rgb(g, 0, kIron.Darker(0.3).r, kIron.Darker(0.3).g,
                                     kIron.Darker(0.3).b);
    cairo_pattern_add_color_stop_rgb(g, 0.4, kIron.Lighter(0.3).r, kIron.Lighter(0.3).g,
                                     kIron.Lighter(0.3).b);
    cairo_pattern_add_color_stop_rgb(g, 1, kIron.Darker(0.4).r, kIron.Darker(0.4).g,
                                     kIron.Darker(0.4).b);
    cairo_set_source(cr, g);
    // Keeps the path for the outline below; a plain fill would clear it and leave the stroke
    // nothing to draw.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    Stroke(cr, Ink(kIron), 2);
    RoundRect(cr, x - 24, 620, 48, 26, 4);
    Shaded(cr, kIron, 2);
    RoundRect(cr, x - 20, 200, 40, 18, 4);
    Shaded(cr, kIron, 2);
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, x, 210);
        cairo_curve_to(cr, x + s * 20, 170, x + s * 60, 150, x + s * 90, 150);
        Stroke(cr, kIron, 5);
    }
    SoftShadow(cr, x + 10, 646, 46, 8, 0.4);
}

// Holds no state, so one object serves every picture. MakeLayout says where things may go,
// PaintBack draws the solid scene and PaintFront lays light and tint over it; all three meet
// through MakePlan, so a change to the geometry has to be made in both slots and paint.
class Station final : public Setting {
  public:
    std::string_view Id() const override { return "station"; }
    std::vector<std::string_view> Surfaces() const override {
        return {"hanging", "window", "platform", "bench"};
    }

    std::vector<TimeOfDay> Times() const override {
        return {TimeOfDay::Day, TimeOfDay::Dusk, TimeOfDay::Night};
    }

    Layout MakeLayout(Rng& rng, const Atmosphere& atmosphere) const override {
        Layout l = Layout::Drawn(rng, atmosphere);
        // Must follow Layout::Drawn, because the plan reads the seed and variant of the finished
        // layout.
        const Plan p = MakePlan(l);
        for (double x : {150.0, 520.0, 890.0})
            if (!BehindColumn(p, x, 70)) l.AddSlot(x, 140, 140, 130, "hanging", true, 0);
        // 337 is the middle of the glass in both views: 282 to 392 in the carriage and 276 to 398
        // in the wall. The slots therefore need not know which view is shown.
        for (double x : WindowXs())
            if (!BehindColumn(p, x, 48)) l.AddSlot(x, 337, 86, 104, "window", true, 0);
        // A generator of its own keeps the bench's draw from advancing the caller's rng.
        Rng pick(l.seed + 3);
        const int benchAt = pick.Int(0, 1);
        const double benchX = benchAt == 0 ? (p.columns[0] + p.columns[1]) / 2 : 120;
        l.AddSlot(benchX, 652, 214, 110, "bench", false, 1, 0.92, 0.8);
        // Slots that would stand behind a column or crowd the bench are dropped. Half a bench and
        // half a slot make 107 + 60 = 167, just under the 170. A bench at 120 removes 90 and 230
        // and leaves 430, which is 310 away.
        for (double x : {90.0, 230.0, 430.0, 620.0, 810.0, 960.0})
            if (!BehindColumn(p, x, 56) && std::fabs(x - benchX) > 170)
                l.AddSlot(x, 658, 120, 140, "platform", false, 1, 0.9);
        // The front row is not tested against columns or bench, as it stands nearer to the viewer,
        // on layer 2.
        for (double x : {110.0, 300.0, 500.0, 700.0, 900.0})
            l.AddSlot(x, 770, 140, 150, "platform", false, 2);
        return l;
    }

    // Painted from the far end forwards, with columns last so that they stand before the train.
    // Roof, platform and wall get different seed offsets, which keeps their random marks from
    // repeating each other.
    void PaintBack(cairo_t* cr, const Layout& l) const override {
        const Plan p = MakePlan(l);
        Roof(cr, p, l.seed);
        if (p.train)
            Carriage(cr, p);
        else
            FarWall(cr, p, l.seed + 2);
        Platform(cr, l.seed + 1);
        VGradient(cr, 0, kEdge - 40, W, 40, Color::Rgb(0, 0, 0, 0), Color::Rgb(0, 0, 0, 0.3));
        for (double x : p.columns) Column(cr, x);
    }

    void PaintFront(cairo_t* cr, const Layout& l) const override {
        const Plan p = MakePlan(l);
        Rng rng(l.seed + 9);
        // The time is part of the loop's condition, so a night picture gets no beams at all.
        for (int i = 0; i < 3 && p.time != TimeOfDay::Night; ++i) {
            const double x = rng.Real(100, W - 200);
            backdrop::LightBeam(cr, x, x + 70, x + 160, x + 300,
                                p.time == TimeOfDay::Day ? 0.16 : 0.1);
        }
        // Dusk gets a faint orange wash and night a blue one; day keeps its colours. The vignette
        // follows, so it darkens the tinted picture.
        if (p.time == TimeOfDay::Dusk) {
            cairo_rectangle(cr, 0, 0, W, kPictureHeight);
            Fill(cr, Color::Rgb(255, 150, 80, 0.07));
        }
        if (p.time == TimeOfDay::Night) {
            cairo_rectangle(cr, 0, 0, W, kPictureHeight);
            Fill(cr, Color::Rgb(20, 24, 70, 0.12));
        }
        backdrop::Vignette(cr, p.time == TimeOfDay::Night ? 0.42 : 0.32);
    }
};

}  // namespace

const Setting& StationSetting() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference but must not delete it.
    static const Station s;
    return s;
}

}  // namespace bookgen
