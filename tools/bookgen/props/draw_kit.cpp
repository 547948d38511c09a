/*
 * Paints small reusable motifs straight onto the caller's cairo context, and picks repeatable
 * colours for callers. Each motif lays its shapes back to front, so the order of calls is the
 * stacking order. Coordinates follow cairo's downward y, which is why "up" appears as a minus
 * sign. The only data kept between calls is a constant colour table.
 */
#include "tools/bookgen/props/draw_kit.hpp"

#include <array>
#include <cmath>

namespace bookgen::kit {

Color Assorted(std::uint32_t detail, std::uint32_t salt) {
    // Built once, on first use. The 10 given to Pick must match the array size, since its
    // remainder is the index, 0 to 9.
    static const std::array<Color, 10> colours = {
        Color::Rgb(178, 52, 48),  Color::Rgb(42, 96, 150),  Color::Rgb(56, 128, 80),
        Color::Rgb(214, 160, 56), Color::Rgb(112, 62, 120), Color::Rgb(196, 104, 52),
        Color::Rgb(36, 54, 92),   Color::Rgb(140, 40, 60),  Color::Rgb(70, 150, 150),
        Color::Rgb(222, 204, 170)};
    return colours[static_cast<std::size_t>(Pick(detail, salt, 10))];
}

void ClockFace(cairo_t* cr, double cx, double cy, double r, int hour, int minute) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.99, 0.95);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.90, 0.86, 0.76);
    paint::Circle(cr, cx, cy, r);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // Setting the source took its own reference, so this drops ours.
    cairo_pattern_destroy(p);
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        const double inner = i % 3 == 0 ? r * 0.72 : r * 0.82;
        paint::Line(cr, cx + std::sin(a) * inner, cy - std::cos(a) * inner,
                    cx + std::sin(a) * r * 0.92, cy - std::cos(a) * r * 0.92, kInkDark,
                    i % 3 == 0 ? r * 0.09 : r * 0.045);
    }
    // Adding the minutes moves the hour hand between marks: 15:30 gives (3 + 0.5) * 30 = 105
    // degrees clockwise from twelve.
    const double ha = (hour % 12 + minute / 60.0) * kPi / 6;
    const double ma = minute * kPi / 30;
    paint::Line(cr, cx, cy, cx + std::sin(ha) * r * 0.5, cy - std::cos(ha) * r * 0.5, kInkDark,
                r * 0.11);
    paint::Line(cr, cx, cy, cx + std::sin(ma) * r * 0.76, cy - std::cos(ma) * r * 0.76, kInkDark,
                r * 0.07);
    paint::Circle(cr, cx, cy, r * 0.09);
    paint::Fill(cr, Color::Rgb(180, 40, 40));
}

void Flower(cairo_t* cr, double cx, double cy, double r, const Color& petals) {
    for (int i = 0; i < 5; ++i) {
        // The first petal points up. Centres at 0.55r plus a radius of 0.5r make the flower reach
        // 1.05r, slightly past r.
        const double a = i * 2 * kPi / 5 - kPi / 2;
        paint::Circle(cr, cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55, r * 0.5);
        paint::Flat(cr, petals, r * 0.12);
    }
    paint::Circle(cr, cx, cy, r * 0.35);
    paint::Flat(cr, Color::Rgb(250, 208, 70), r * 0.1);
}

void Leaf(cairo_t* cr, double x, double y, double length, double width, double angle,
          const Color& c) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    // The curve reaches three quarters of its control offset, so width 10 gives 7.5 on each side.
    cairo_curve_to(cr, length * 0.3, -width, length * 0.75, -width, length, 0);
    cairo_curve_to(cr, length * 0.75, width, length * 0.3, width, 0, 0);
    cairo_close_path(cr);
    paint::Shaded(cr, c, 1.6);
    paint::Line(cr, 2, 0, length * 0.85, 0, c.Darker(0.3), 1.2);
    cairo_restore(cr);
}

void Flame(cairo_t* cr, double x, double y, double size) {
    paint::Glow(cr, x, y, size * 2.2, Color::Rgb(255, 214, 120), 0.45);
    cairo_move_to(cr, x, y - size);
    cairo_curve_to(cr, x + size * 0.6, y - size * 0.2, x + size * 0.5, y + size * 0.5, x,
                   y + size * 0.5);
    cairo_curve_to(cr, x - size * 0.5, y + size * 0.5, x - size * 0.6, y - size * 0.2, x, y - size);
    cairo_close_path(cr);
    paint::Shaded(cr, Color::Rgb(255, 180, 60), 0);
    paint::Ellipse(cr, x, y + size * 0.15, size * 0.2, size * 0.3);
    paint::Fill(cr, Color::Rgb(255, 250, 210));
}

}  // namespace bookgen::kit
