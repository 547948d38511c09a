/*
 * Places a library drawing in a picture by its origin, scale and facing, and adds the shadow its
 * kind asks for. DrawProp chooses the shadow and leaves the object itself to DrawKind, which
 * isolates the drawing in a cairo group. Bounds supplies the extent from which both derive their
 * clips and the contact shadow's width.
 */
#include "tools/bookgen/book/prop.hpp"

#include "tools/bookgen/art/paint.hpp"

namespace bookgen {
namespace {

Color Named(std::string_view name, const Color& fallback) {
    const NamedColor* c = FindNamedColor(name);
    return c ? c->color : fallback;
}

// The drawing goes into a group of its own, so that what lightens or tints the drawing
// (a sheen) touches only the drawing and never what lies around it.
void DrawKind(cairo_t* cr, const Prop& p) {
    cairo_save(cr);
    // The clip also limits the size of the group. Its margin grows with the scale but stays at 40
    // for small props, leaving room for strokes beyond the bounds.
    const Box room = p.Bounds().Inflated(40 * std::max(1.0, p.scale));
    cairo_rectangle(cr, room.x0, room.y0, room.Width(), room.Height());
    cairo_clip(cr);
    cairo_push_group(cr);
    cairo_translate(cr, p.x, p.y);
    // Scaling after the translation makes a mirrored prop flip about its own x and not about the
    // picture's edge.
    cairo_scale(cr, p.mirrored ? -p.scale : p.scale, p.scale);
    p.kind->draw(cr, p.Look());
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace

PropLook Prop::Look() const {
    PropLook look;
    look.primary = Named(primaryName, Color::Rgb(200, 60, 60));
    look.secondary = Named(secondaryName, Color::Rgb(214, 168, 60));
    look.variant = variant;
    look.detail = detail;
    return look;
}

Box Prop::Bounds() const {
    const double w = kind->w * scale, h = kind->h * scale;
    // A kind of 100 x 60 at scale 2 standing at (300, 500) takes x 200 to 400 and y 380 to 500.
    if (kind->anchor == Anchor::Bottom) return {x - w / 2, y - h, x + w / 2, y};
    return Box::Around(x, y, w, h);
}

void DrawProp(cairo_t* cr, const Prop& p) {
    const Box b = p.Bounds();
    if (p.kind->shadow == Shadow::Contact) {
        paint::SoftShadow(cr, p.x, p.y - 1.5 * p.scale, b.Width() * 0.48,
                          std::max(4.0, b.Width() * 0.07), 0.42);
        DrawKind(cr, p);
    } else if (p.kind->shadow == Shadow::Drop) {
        const double dx = 5 * p.scale, dy = 6 * p.scale;
        cairo_save(cr);
        const Box room = b.Inflated(12 * p.scale);
        // Extends right and down by the shadow's offset, which the clip would otherwise cut off.
        cairo_rectangle(cr, room.x0, room.y0, room.Width() + dx, room.Height() + dy);
        cairo_clip(cr);
        cairo_push_group(cr);
        DrawKind(cr, p);
        // Drawn once and used twice: its alpha masks the shadow colour, then the drawing itself is
        // painted on top. The translation is undone in between so that only the shadow is shifted.
        cairo_pattern_t* drawing = cairo_pop_group(cr);
        cairo_save(cr);
        cairo_translate(cr, dx, dy);
        cairo_set_source_rgba(cr, 0.06, 0.03, 0.06, 0.32);
        cairo_mask(cr, drawing);
        cairo_restore(cr);
        cairo_set_source(cr, drawing);
        cairo_paint(cr);
        cairo_pattern_destroy(drawing);
        cairo_restore(cr);
    } else {
        DrawKind(cr, p);
    }
}

}  // namespace bookgen
