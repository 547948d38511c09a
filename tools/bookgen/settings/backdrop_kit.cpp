/*
 * Paints reusable parts of a picture's background with cairo: skies, skylines, windows, walls,
 * floors, trim, rain and light effects. Later calls cover earlier ones, so the order of painting
 * decides what is in front. Window is the composite piece: it lays a frame, calls Sky, Rooftops
 * and the boxed Rain for the view, then adds glass and bars on top. Pieces with random detail
 * build their own Rng from the seed passed in and share no state, so adding or removing a draw
 * inside one shifts only that piece's later details. Where shapes may overrun the box, a clip held
 * between cairo_save and cairo_restore trims them.
 */
#include "tools/bookgen/settings/backdrop_kit.hpp"

#include <cmath>

#include "tools/bookgen/art/paint.hpp"
#include "tools/bookgen/art/rng.hpp"
#include "tools/bookgen/settings/setting.hpp"

namespace bookgen::backdrop {
namespace {

// Paint helpers such as Fill, Line and Circle are called unqualified throughout because of the
// using directive below.
constexpr double kPi = 3.14159265358979323846;
using namespace paint;

// The four overlapping shapes gather in one path and are filled once. Filling each separately
// would show darker overlaps, because callers pass translucent colours. At scale 1 the cloud
// reaches 46 to each side of x, 34 above y and 14 below it.
void Cloud(cairo_t* cr, double x, double y, double s, const Color& c) {
    Ellipse(cr, x, y, 46 * s, 14 * s);
    Circle(cr, x - 18 * s, y - 8 * s, 16 * s);
    Circle(cr, x + 6 * s, y - 14 * s, 20 * s);
    Circle(cr, x + 26 * s, y - 6 * s, 13 * s);
    Fill(cr, c);
}

}  // namespace

// Fills the box with a gradient picked by time and weather, then adds details for exactly one of
// three cases: rain, clear night, or clear day and dusk. The clip matters because cloud centres
// may lie right on the box edge and the glows have fixed radii.
void Sky(cairo_t* cr, const Box& b, const Atmosphere& atmosphere, std::uint64_t seed) {
    Rng rng(seed);
    const TimeOfDay time = atmosphere.time;
    const bool rain = atmosphere.weather == Weather::Rain;
    Color top, bottom;
    if (time == TimeOfDay::Day) {
        top = rain ? Color::Rgb(120, 134, 150) : Color::Rgb(88, 160, 226);
        bottom = rain ? Color::Rgb(176, 186, 196) : Color::Rgb(196, 228, 246);
    } else if (time == TimeOfDay::Dusk) {
        top = rain ? Color::Rgb(70, 66, 96) : Color::Rgb(86, 70, 140);
        bottom = rain ? Color::Rgb(150, 120, 120) : Color::Rgb(246, 160, 100);
    } else {
        top = rain ? Color::Rgb(24, 28, 44) : Color::Rgb(14, 22, 56);
        bottom = rain ? Color::Rgb(56, 62, 84) : Color::Rgb(46, 62, 112);
    }
    cairo_save(cr);
    cairo_rectangle(cr, b.x0, b.y0, b.Width(), b.Height());
    cairo_clip(cr);
    VGradient(cr, b.x0, b.y0, b.Width(), b.Height(), top, bottom);
    // Rain is tested before the time of day, so a rainy night gets clouds but no stars or moon,
    // and a rainy dusk gets no sun glow.
    if (rain) {
        // Low clouds over the whole sky; the rain itself falls in front of the view.
        const Color cloud = top.Lighter(0.12).WithAlpha(0.8);
        // Cloud count grows with width: a box 480 wide gives 3 + 3 = 6. The size factor below
        // stops growing at width 300, so a box 150 wide gets clouds at half size.
        const int n = 3 + static_cast<int>(b.Width() / 160);
        for (int i = 0; i < n; ++i)
            Cloud(cr, rng.Real(b.x0, b.x1), rng.Real(b.y0 + 10, b.y0 + b.Height() * 0.45),
                  rng.Real(0.9, 1.6) * std::fmin(1.0, b.Width() / 300), cloud);
    } else if (time == TimeOfDay::Night) {
        for (int i = 0; i < 40; ++i) {
            Circle(cr, rng.Real(b.x0, b.x1), rng.Real(b.y0, b.y0 + b.Height() * 0.7),
                   rng.Real(0.6, 1.6));
            Fill(cr, Color::Rgb(255, 250, 220, rng.Real(0.5, 1.0)));
        }
        // The moon's centre stays a fifth of the width away from either side. The fixed radius of
        // 20 can still reach the edge in a very narrow box, where the clip cuts it.
        const double mx = rng.Real(b.x0 + b.Width() * 0.2, b.x1 - b.Width() * 0.2);
        const double my = b.y0 + b.Height() * 0.25;
        // The glow goes down before the disc so the disc stays crisp, and the small darker spot
        // comes last to sit on its face.
        Glow(cr, mx, my, 60, Color::Rgb(240, 240, 210), 0.35);
        Circle(cr, mx, my, 20);
        Fill(cr, Color::Rgb(250, 246, 222));
        Circle(cr, mx + 6, my - 4, 4);
        Fill(cr, Color::Rgb(226, 222, 196));
    } else {
        // The dusk glow is centred a fifth of the height above the bottom edge and painted before
        // the clouds, which therefore drift in front of it.
        if (time == TimeOfDay::Dusk) {
            const double sx = rng.Real(b.x0 + b.Width() * 0.25, b.x1 - b.Width() * 0.25);
            Glow(cr, sx, b.y1 - b.Height() * 0.2, 90, Color::Rgb(255, 210, 120), 0.6);
        }
        const Color cloud = time == TimeOfDay::Day ? Color::Rgb(255, 255, 255, 0.85)
                                                   : Color::Rgb(255, 196, 170, 0.6);
        const int n = 2 + static_cast<int>(b.Width() / 260);
        for (int i = 0; i < n; ++i)
            Cloud(cr, rng.Real(b.x0, b.x1), rng.Real(b.y0 + 30, b.y0 + b.Height() * 0.55),
                  rng.Real(0.6, 1.3) * std::fmin(1.0, b.Width() / 300), cloud);
    }
    cairo_restore(cr);
}

// Lays flat silhouettes side by side from left to right until the box width is covered. Building
// heights run from 25% to 60% of the box height, so the sky behind stays visible above them.
void Rooftops(cairo_t* cr, const Box& b, TimeOfDay time, std::uint64_t seed) {
    Rng rng(seed);
    const Color roof = time == TimeOfDay::Day    ? Color::Rgb(120, 136, 170)
                       : time == TimeOfDay::Dusk ? Color::Rgb(90, 66, 104)
                                                 : Color::Rgb(22, 28, 52);
    cairo_save(cr);
    cairo_rectangle(cr, b.x0, b.y0, b.Width(), b.Height());
    cairo_clip(cr);
    // Starting up to 30 left of the box cuts the first building at a varying point. Buildings are
    // at least 40 wide, so the first one still reaches into the box and leaves no gap.
    double x = b.x0 - rng.Real(0, 30);
    while (x < b.x1) {
        const double w = rng.Real(40, 90);
        const double top = b.y1 - rng.Real(b.Height() * 0.25, b.Height() * 0.6);
        // The extra unit of width overlaps the next building and hides hairline seams between
        // neighbours of the same colour.
        cairo_rectangle(cr, x, top, w + 1, b.y1 - top);
        Fill(cr, roof);
        if (rng.Chance(0.5)) {
            cairo_rectangle(cr, x + w * 0.6, top - 14, 9, 14);
            Fill(cr, roof);
        }
        // Lit windows appear only at dusk and night. The width less a margin of 6 on both sides is
        // split into three columns: with w = 60 they start at 6, 22 and 38 from the building's
        // left edge. Each column is lit with chance 0.45.
        if (time != TimeOfDay::Day) {
            for (int i = 0; i < 3; ++i) {
                if (!rng.Chance(0.45)) continue;
                cairo_rectangle(cr, x + 6 + i * (w - 12) / 3, top + 10 + rng.Int(0, 1) * 14, 6, 8);
                Fill(cr, Color::Rgb(255, 214, 120, 0.85));
            }
        }
        x += w;
    }
    cairo_restore(cr);
}

// The box is the glass area, and the woodwork reaches beyond it: 10 at the top, and 22 at the
// sides and below because of the sill. Callers need to leave that room.
void Window(cairo_t* cr, const Box& b, const Color& frame, const Atmosphere& atmosphere,
            std::uint64_t seed) {
    // The frame is a solid slab painted first; the view then covers its middle and leaves a border
    // 10 wide.
    RoundRect(cr, b.x0 - 10, b.y0 - 10, b.Width() + 20, b.Height() + 20, 4);
    Shaded(cr, frame);
    Sky(cr, b, atmosphere, seed);
    // The skyline gets only the lower 45% of the pane. For a pane 200 high that strip is 90 high,
    // so roofs rise between 22.5 and 54 above the bottom. The seed offsets here and below give
    // each layer its own random sequence.
    Rooftops(cr, Box{b.x0, b.y0 + b.Height() * 0.55, b.x1, b.y1}, atmosphere.time, seed + 7);
    if (atmosphere.weather == Weather::Rain) {
        // The number of streaks follows the pane's area, keeping density even: 180 by 250 gives
        // 45000 / 900 = 50.
        Rain(cr, b, seed + 8, static_cast<int>(b.Width() * b.Height() / 900), 0.6);
        // Drops running down the glass.
        Rng rng(seed + 9);
        for (int i = 0; i < 14; ++i) {
            // These drops are drawn without a clip, so the margins keep them on the glass. The
            // lowest start is 30 above the bottom, and the longest trail of 26 plus the bead
            // radius of 2.2 still ends inside. The pane must be taller than 34 for the y range to
            // stay in order.
            const double x = rng.Real(b.x0 + 4, b.x1 - 4), y = rng.Real(b.y0 + 4, b.y1 - 30);
            const double len = rng.Real(10, 26);
            Line(cr, x, y, x + rng.Real(-1.5, 1.5), y + len, Color::Rgb(220, 232, 250, 0.45), 2);
            Circle(cr, x, y + len, 2.2);
            Fill(cr, Color::Rgb(230, 240, 255, 0.6));
        }
    }
    cairo_save(cr);
    cairo_rectangle(cr, b.x0, b.y0, b.Width(), b.Height());
    cairo_clip(cr);
    // A faint slanted band of white across the pane reads as a reflection. It lies over the view
    // and rain but under the bars, which are painted next.
    cairo_move_to(cr, b.x0 + b.Width() * 0.15, b.y1);
    cairo_line_to(cr, b.x0 + b.Width() * 0.45, b.y0);
    cairo_line_to(cr, b.x0 + b.Width() * 0.62, b.y0);
    cairo_line_to(cr, b.x0 + b.Width() * 0.32, b.y1);
    cairo_close_path(cr);
    Fill(cr, Color::Rgb(255, 255, 255, 0.10));
    cairo_restore(cr);
    const Color bar = frame.Lighter(0.08);
    cairo_rectangle(cr, b.CentreX() - 5, b.y0, 10, b.Height());
    Shaded(cr, bar, 1.4);
    cairo_rectangle(cr, b.x0, b.y0 + b.Height() * 0.45 - 5, b.Width(), 10);
    Shaded(cr, bar, 1.4);
    cairo_rectangle(cr, b.x0, b.y0, b.Width(), b.Height());
    Stroke(cr, Ink(frame), 2);
    RoundRect(cr, b.x0 - 22, b.y1 + 6, b.Width() + 44, 16, 3);
    Shaded(cr, frame.Lighter(0.05));
}

// Draws two mirrored curtains, each up to 22% of the box width, then the rod over their top edges.
// For the right-hand one, dir is -1, so the same offsets run inwards from the right edge.
void Curtains(cairo_t* cr, const Box& b, const Color& fabric) {
    const double w = b.Width() * 0.22;
    for (int s = 0; s < 2; ++s) {
        const double outer = s == 0 ? b.x0 : b.x1;
        const double dir = s == 0 ? 1 : -1;
        cairo_move_to(cr, outer, b.y0);
        cairo_line_to(cr, outer + dir * w, b.y0);
        // The inner edge narrows to about a third of the curtain's width at 58% of the height,
        // then the second curve widens it again to 90% at the hem. The tie painted later sits at
        // that narrow point.
        cairo_curve_to(cr, outer + dir * w * 0.9, b.y0 + b.Height() * 0.35, outer + dir * w * 0.3,
                       b.y0 + b.Height() * 0.5, outer + dir * w * 0.35, b.y0 + b.Height() * 0.58);
        cairo_curve_to(cr, outer + dir * w * 0.45, b.y0 + b.Height() * 0.7, outer + dir * w * 0.8,
                       b.y1 - 20, outer + dir * w * 0.9, b.y1);
        cairo_line_to(cr, outer, b.y1);
        cairo_close_path(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(outer, 0, outer + dir * w, 0);
        // Seven evenly spaced stops alternate light and dark, starting and ending light, which
        // shades the cloth as vertical folds.
        for (int i = 0; i <= 6; ++i) {
            const Color c = i % 2 ? fabric.Darker(0.18) : fabric.Lighter(0.1);
            cairo_pattern_add_color_stop_rgb(p, i / 6.0, c.r, c.g, c.b);
        }
        cairo_set_source(cr, p);
        // The path is preserved so that Stroke can outline the same shape. Destroying the pattern
        // afterwards is fine because the context holds its own reference.
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        Stroke(cr, Ink(fabric), 2);
        Ellipse(cr, outer + dir * w * 0.36, b.y0 + b.Height() * 0.57, 10, 6);
        Shaded(cr, Color::Rgb(214, 168, 60), 1.4);
    }
    RoundRect(cr, b.x0 - 8, b.y0 - 6, b.Width() + 16, 8, 4);
    Shaded(cr, Color::Rgb(150, 110, 50));
    for (int s = 0; s < 2; ++s) {
        Circle(cr, s == 0 ? b.x0 - 8 : b.x1 + 8, b.y0 - 2, 7);
        Shaded(cr, Color::Rgb(214, 168, 60), 1.4);
    }
}

void Wallpaper(cairo_t* cr, const Box& b, const Color& base, std::uint64_t seed) {
    (void)seed;
    cairo_save(cr);
    cairo_rectangle(cr, b.x0, b.y0, b.Width(), b.Height());
    cairo_clip(cr);
    VGradient(cr, b.x0, b.y0, b.Width(), b.Height(), base.Lighter(0.06), base.Darker(0.12));
    // Stripes and plain gaps are equally wide, so the pattern repeats every 116. Diamonds run down
    // the middle of each gap, 87 from the stripe's left edge. The low alphas let the wall's
    // gradient show through.
    const double stripe = 58;
    for (double x = b.x0; x < b.x1; x += stripe * 2) {
        cairo_rectangle(cr, x, b.y0, stripe, b.Height());
        Fill(cr, base.Lighter(0.2).WithAlpha(0.22));
        Line(cr, x + 3, b.y0, x + 3, b.y1, base.Lighter(0.4).WithAlpha(0.18), 1.2);
        Line(cr, x + stripe - 3, b.y0, x + stripe - 3, b.y1, base.Lighter(0.4).WithAlpha(0.18),
             1.2);
        for (double y = b.y0 + 30; y < b.y1; y += 64) {
            const double cx = x + stripe + stripe / 2;
            const double d[] = {cx, y - 9, cx + 6, y, cx, y + 9, cx - 6, y};
            Polygon(cr, d, 4);
            Fill(cr, base.Lighter(0.3).WithAlpha(0.35));
        }
    }
    cairo_restore(cr);
}

void Plaster(cairo_t* cr, const Box& b, const Color& base) {
    VGradient(cr, b.x0, b.y0, b.Width(), b.Height(), base.Lighter(0.1), base.Darker(0.1));
}

// The whole box is first filled with a dark mortar colour, and bricks are laid over it. Each brick
// is inset by 1.5 on all sides, leaving joints 3 wide.
void Bricks(cairo_t* cr, const Box& b, const Color& base, std::uint64_t seed) {
    Rng rng(seed);
    cairo_save(cr);
    cairo_rectangle(cr, b.x0, b.y0, b.Width(), b.Height());
    cairo_clip(cr);
    cairo_rectangle(cr, b.x0, b.y0, b.Width(), b.Height());
    Fill(cr, base.Darker(0.35));
    const double bh = 18, bw = 44;
    int row = 0;
    for (double y = b.y0; y < b.y1; y += bh, ++row) {
        // Odd rows start half a brick, 22, to the left, which staggers the vertical joints.
        for (double x = b.x0 - (row % 2) * bw / 2; x < b.x1; x += bw) {
            const double k = rng.Real(-0.08, 0.08);
            RoundRect(cr, x + 1.5, y + 1.5, bw - 3, bh - 3, 2);
            // The random tint is split by sign so that both helpers receive an amount that is not
            // negative: -0.05 becomes Darker(0.05).
            Fill(cr, k > 0 ? base.Lighter(k) : base.Darker(-k));
        }
    }
    // A translucent wash from light to dark goes over the finished bricks, shading the wall as a
    // whole rather than brick by brick.
    VGradient(cr, b.x0, b.y0, b.Width(), b.Height(), Color::Rgb(255, 255, 255, 0.06),
              Color::Rgb(0, 0, 0, 0.18));
    cairo_restore(cr);
}

// Lays rows of boards that grow taller down the box, so the floor seems to come towards the
// viewer. Each row starts up to 160 left of the box, which keeps board ends from lining up.
void Planks(cairo_t* cr, const Box& b, const Color& wood, std::uint64_t seed) {
    Rng rng(seed);
    cairo_save(cr);
    cairo_rectangle(cr, b.x0, b.y0, b.Width(), b.Height());
    cairo_clip(cr);
    double y = b.y0, h = 14;
    int row = 0;
    while (y < b.y1) {
        double x = b.x0 - rng.Real(0, 160);
        while (x < b.x1) {
            const double len = rng.Real(150, 300);
            const double k = rng.Real(-0.07, 0.07);
            const Color c = k > 0 ? wood.Lighter(k) : wood.Darker(-k);
            cairo_rectangle(cr, x, y, len, h);
            cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
            cairo_pattern_add_color_stop_rgb(p, 0, c.Lighter(0.08).r, c.Lighter(0.08).g,
                                             c.Lighter(0.08).b);
            cairo_pattern_add_color_stop_rgb(p, 1, c.Darker(0.08).r, c.Darker(0.08).g,
                                             c.Darker(0.08).b);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
            Line(cr, x, y, x, y + h, wood.Darker(0.4), 1.2);
            x += len;
        }
        Line(cr, b.x0, y, b.x1, y, wood.Darker(0.45), 1.4);
        y += h;
        // Row heights run 14, 16.24, 18.84 and so on. A box 100 high takes six rows, the last
        // starting about 96 down and cut by the clip.
        h *= 1.16;
        ++row;
    }
    cairo_restore(cr);
}

void Moulding(cairo_t* cr, const Box& b, const Color& wood) {
    cairo_rectangle(cr, b.x0, b.y0, b.Width(), b.Height());
    // Gradient coordinates are in user space, so they must span the strip's own top and bottom.
    // The light top edge and dark lower edge make a flat strip look rounded.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, b.y0, 0, b.y1);
    const Color l = wood.Lighter(0.25), m = wood, d = wood.Darker(0.35);
    cairo_pattern_add_color_stop_rgb(p, 0, l.r, l.g, l.b);
    cairo_pattern_add_color_stop_rgb(p, 0.35, m.r, m.g, m.b);
    cairo_pattern_add_color_stop_rgb(p, 1, d.r, d.g, d.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    Line(cr, b.x0, b.y1, b.x1, b.y1, wood.Darker(0.6), 1.5);
}

// Darkens the edges of the whole picture, so it belongs after the content it should cover. Both
// stops share one colour and differ only in alpha. Inside the inner radius nothing changes, and
// beyond the outer radius the tint stays at full strength.
void Vignette(cairo_t* cr, double strength) {
    const double cx = kPictureWidth / 2.0, cy = kPictureHeight / 2.0;
    cairo_pattern_t* p =
        cairo_pattern_create_radial(cx, cy, kPictureHeight * 0.45, cx, cy, kPictureWidth * 0.72);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.05, 0.02, 0.06, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.05, 0.02, 0.06, strength);
    cairo_rectangle(cr, 0, 0, kPictureWidth, kPictureHeight);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// Covers the whole picture without a clip. Streaks lean right as they fall, so starting some
// beyond the left and top edges keeps those borders from looking bare. Opacity varies between half
// and all of alpha.
void Rain(cairo_t* cr, std::uint64_t seed, int drops, double alpha) {
    Rng rng(seed);
    for (int i = 0; i < drops; ++i) {
        const double x = rng.Real(-60, kPictureWidth);
        const double y = rng.Real(-40, kPictureHeight);
        const double len = rng.Real(14, 30);
        Line(cr, x, y, x + len * 0.28, y + len, Color::Rgb(210, 226, 250, alpha * rng.Real(0.5, 1)),
             rng.Real(1.0, 1.8));
    }
}

// Same streaks limited to a box, as Window needs for its pane. They are shorter, and the clip
// trims those that start outside or run past the edges.
void Rain(cairo_t* cr, const Box& b, std::uint64_t seed, int drops, double alpha) {
    Rng rng(seed);
    cairo_save(cr);
    cairo_rectangle(cr, b.x0, b.y0, b.Width(), b.Height());
    cairo_clip(cr);
    for (int i = 0; i < drops; ++i) {
        const double x = rng.Real(b.x0 - 20, b.x1);
        const double y = rng.Real(b.y0 - 30, b.y1);
        const double len = rng.Real(10, 22);
        Line(cr, x, y, x + len * 0.28, y + len, Color::Rgb(210, 226, 250, alpha * rng.Real(0.5, 1)),
             rng.Real(1.0, 1.6));
    }
    cairo_restore(cr);
}

// x0 and x1 are the beam's left and right ends at the top of the picture, x2 and x3 those at the
// bottom. The path visits x3 before x2 so that the sides do not cross. Light fades from alpha at
// the top to nothing at the bottom.
void LightBeam(cairo_t* cr, double x0, double x1, double x2, double x3, double alpha) {
    cairo_move_to(cr, x0, 0);
    cairo_line_to(cr, x1, 0);
    cairo_line_to(cr, x3, kPictureHeight);
    cairo_line_to(cr, x2, kPictureHeight);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, kPictureHeight);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.97, 0.86, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.97, 0.86, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

}  // namespace bookgen::backdrop
