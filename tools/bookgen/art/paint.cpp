/*
 * Draws on a cairo context in two steps: path helpers add shapes to the current path, then a fill
 * or stroke helper paints that path and consumes it. The solid fills and strokes leave their
 * source colour and line settings on the context, while the sheen, shine, shadow and text helpers
 * save and restore the state. Outlines take their colour from the fill through Ink, and text goes
 * through SelectFont both when measured and when drawn, so the widths agree.
 */
#include "tools/bookgen/art/paint.hpp"

#include <cmath>
#include <string>

#include "tools/bookgen/art/font.hpp"

namespace bookgen::paint {
namespace {

constexpr double kPi = 3.14159265358979323846;
const Color kInk = Color::Rgb(34, 24, 30);

// Makes a vertical gradient the current source, without painting. The context keeps its own
// reference to the pattern, so it can be destroyed here at once.
void Gradient(cairo_t* cr, const Color& top, const Color& bottom, double y0, double y1) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

void SelectFont(cairo_t* cr, double size) {
    cairo_set_font_face(cr, Font::Face());
    cairo_set_font_size(cr, size);
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
    // Hinting would snap glyphs and advances to whole pixels; with both kinds off, text widths
    // follow the font size smoothly.
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, o);
    cairo_font_options_destroy(o);
}

}  // namespace

void SetColor(cairo_t* cr, const Color& c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side so that opposite corners cannot overlap: a 40 by
    // 10 box asked for r = 8 gets 5 and ends in half circles.
    r = std::fmin(r, std::fmin(w, h) / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Scales a unit circle into the ellipse. The matrix is restored before the caller strokes,
    // because a pen under this scale would be thicker along one axis; the path itself survives the
    // restore. Both radii must be non-zero, or the matrix cannot be inverted and cairo goes into
    // an error state.
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void Circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_close_path(cr);
}

// xy holds x, y pairs, so it needs 2 * points values and at least one point, which is read
// unconditionally.
void Polygon(cairo_t* cr, const double* xy, int points) {
    cairo_move_to(cr, xy[0], xy[1]);
    for (int i = 1; i < points; ++i) cairo_line_to(cr, xy[2 * i], xy[2 * i + 1]);
    cairo_close_path(cr);
}

Color Ink(const Color& base) {
    Color c = base.Darker(0.62).Mix(kInk, 0.45);
    // Takes the alpha of the base, so the outline of a translucent shape is equally translucent.
    c.a = base.a;
    return c;
}

void Shaded(cairo_t* cr, const Color& base, double outline) {
    double x0, y0, x1, y1;
    // The gradient spans the path's own extents, so shapes of any height get the full range from
    // light to dark. This has to be read before the path is consumed.
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    Gradient(cr, base.Lighter(0.22), base.Darker(0.16), y0, y1);
    cairo_fill_preserve(cr);
    if (outline > 0) {
        SetColor(cr, Ink(base));
        cairo_set_line_width(cr, outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    } else {
        // With no stroke to consume the preserved path, it is cleared here; otherwise it would
        // join the next shape.
        cairo_new_path(cr);
    }
}

void Flat(cairo_t* cr, const Color& fill, double outline) {
    SetColor(cr, fill);
    cairo_fill_preserve(cr);
    if (outline > 0) {
        SetColor(cr, Ink(fill));
        cairo_set_line_width(cr, outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    } else {
        cairo_new_path(cr);
    }
}

void Fill(cairo_t* cr, const Color& fill) {
    SetColor(cr, fill);
    cairo_fill(cr);
}

void Stroke(cairo_t* cr, const Color& c, double width) {
    SetColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void Line(cairo_t* cr, double x0, double y0, double x1, double y1, const Color& c, double width) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    Stroke(cr, c, width);
}

void Sheen(cairo_t* cr, double x, double y, double w, double h, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x, y, x + w * 0.6, y + h);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_save(cr);
    // ATOP keeps the destination's alpha, so transparent pixels stay transparent under the white.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(p);
}

void ShineStroke(cairo_t* cr, double alpha, double width) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    Stroke(cr, Color::Rgb(255, 255, 255, alpha), width);
    cairo_restore(cr);
}

void ShineLine(cairo_t* cr, double x0, double y0, double x1, double y1, double alpha,
               double width) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    ShineStroke(cr, alpha, width);
}

void ShineFill(cairo_t* cr, double alpha) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    Fill(cr, Color::Rgb(255, 255, 255, alpha));
    cairo_restore(cr);
}

void SoftShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.08, 0.05, 0.08, alpha);
    // The middle stop holds the shadow dark for longer than a straight fade: with alpha 0.5 it is
    // still 0.30 at 60% of the radius, where a straight fade would give 0.20.
    cairo_pattern_add_color_stop_rgba(p, 0.6, 0.08, 0.05, 0.08, alpha * 0.6);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.08, 0.05, 0.08, 0);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void Glow(cairo_t* cr, double cx, double cy, double radius, const Color& c, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
    // Falls off faster than a straight fade, leaving a bright core: alpha 0.8 is down to 0.36 at
    // 40% of the radius. Opacity comes from the alpha parameter alone; c.a is not used.
    cairo_pattern_add_color_stop_rgba(p, 0.4, c.r, c.g, c.b, alpha * 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void VGradient(cairo_t* cr, double x, double y, double w, double h, const Color& top,
               const Color& bottom) {
    cairo_rectangle(cr, x, y, w, h);
    Gradient(cr, top, bottom, y, y + h);
    cairo_fill(cr);
}

double TextWidth(cairo_t* cr, std::string_view text, double size) {
    cairo_save(cr);
    SelectFont(cr, size);
    // Cairo needs a terminated string, which a string_view does not guarantee, so the text is
    // copied.
    const std::string s(text);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    cairo_restore(cr);
    return e.x_advance;
}

double Text(cairo_t* cr, std::string_view text, double x, double y, double size, const Color& c,
            Align align) {
    cairo_save(cr);
    SelectFont(cr, size);
    const std::string s(text);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    double start = x;
    // Alignment uses the advance, not the inked box: centred at x = 100, a 40 wide text starts at
    // 80.
    if (align == Align::Centre) start = x - e.x_advance / 2;
    if (align == Align::Right) start = x - e.x_advance;
    cairo_move_to(cr, start, y);
    SetColor(cr, c);
    cairo_show_text(cr, s.c_str());
    // Showing text leaves a current point after the last glyph, and cairo_restore does not undo
    // path changes, so it is cleared here.
    cairo_new_path(cr);
    cairo_restore(cr);
    return e.x_advance;
}

}  // namespace bookgen::paint
