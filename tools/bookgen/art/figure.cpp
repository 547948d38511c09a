/*
 * Draws the book's people from one body plan, varied by a table of styles. DrawFigure looks the
 * name up, lays a shadow, sets up a scaled and perhaps mirrored frame, and hands over to Body,
 * which paints back to front in fixed units. IsFigure uses the same lookup, so the two agree on
 * which names exist. Later shapes cover earlier ones, so the order of drawing in Body matters.
 */
#include "tools/bookgen/art/figure.hpp"

#include <array>

#include "tools/bookgen/art/color.hpp"
#include "tools/bookgen/art/paint.hpp"

namespace bookgen {
namespace {

using namespace paint;

enum class Hat { None, Fedora, Bowler, Cap, Bonnet };
enum class Extra { None, Magnifier, Pipe, Umbrella, Moustache, Glasses, Beard };

// What sets one figure apart. The hat colour is not read when hatKind is None, and dress replaces
// the legs and lengthens the coat.
struct Style {
    std::string_view name;
    Color coat, trousers, hat, hair, skin;
    Hat hatKind;
    Extra extra;
    bool dress;
};

// The initialisers follow the field order of Style: coat, trousers, hat, hair, skin. Five colours
// in a row have the same type, so the compiler would not notice a swap.
const std::array<Style, 7> kStyles = {{
    {"detective", Color::Rgb(196, 156, 96), Color::Rgb(70, 60, 56), Color::Rgb(96, 66, 44),
     Color::Rgb(70, 44, 30), Color::Rgb(240, 196, 160), Hat::Fedora, Extra::Magnifier, false},
    {"client", Color::Rgb(150, 44, 70), Color::Rgb(120, 36, 60), Color::Rgb(40, 40, 60),
     Color::Rgb(200, 130, 60), Color::Rgb(246, 210, 180), Hat::Bonnet, Extra::None, true},
    {"inspector", Color::Rgb(40, 52, 90), Color::Rgb(36, 36, 44), Color::Rgb(30, 30, 34),
     Color::Rgb(110, 80, 60), Color::Rgb(232, 184, 150), Hat::Bowler, Extra::Moustache, false},
    {"suspect", Color::Rgb(60, 62, 70), Color::Rgb(44, 44, 50), Color::Rgb(50, 52, 58),
     Color::Rgb(30, 26, 26), Color::Rgb(214, 170, 140), Hat::Cap, Extra::Umbrella, false},
    {"porter", Color::Rgb(36, 70, 110), Color::Rgb(30, 40, 70), Color::Rgb(36, 70, 110),
     Color::Rgb(60, 40, 30), Color::Rgb(200, 150, 110), Hat::Cap, Extra::Moustache, false},
    {"curator", Color::Rgb(110, 110, 116), Color::Rgb(70, 70, 76), Color::Rgb(0, 0, 0),
     Color::Rgb(220, 220, 220), Color::Rgb(240, 200, 170), Hat::None, Extra::Glasses, false},
    {"sailor", Color::Rgb(30, 50, 100), Color::Rgb(40, 60, 110), Color::Rgb(240, 240, 236),
     Color::Rgb(150, 90, 50), Color::Rgb(220, 160, 120), Hat::Cap, Extra::Beard, false},
}};

// Exact match, or nullptr for an unknown name.
const Style* Find(std::string_view who) {
    for (const Style& s : kStyles)
        if (s.name == who) return &s;
    return nullptr;
}

// The figure in a frame 100 units tall, feet at y = 0, facing +x.
void Body(cairo_t* cr, const Style& s) {
    // Outline width in frame units, so it grows with the figure. Up is negative y, as cairo's y
    // axis points down.
    const double lw = 0.9;
    if (!s.dress) {
        // leg takes the values -1 and 1, which puts the legs at x = -4.5 and 4.5. The shoes sit
        // 1.5 further towards +x, the way the figure faces.
        for (int leg = -1; leg <= 1; leg += 2) {
            RoundRect(cr, leg * 4.5 - 3.5, -34, 7, 32, 2);
            Shaded(cr, s.trousers, lw);
            Ellipse(cr, leg * 4.5 + 1.5, -1.8, 5, 2.4);
            Shaded(cr, Color::Rgb(40, 30, 28), lw);
        }
    } else {
        // Just the shoes show under a dress. They are drawn first, so the hem at y = -4 covers
        // their tops.
        Ellipse(cr, -3, -1.5, 4, 2);
        Shaded(cr, Color::Rgb(40, 30, 28), lw);
        Ellipse(cr, 5, -1.5, 4, 2);
        Shaded(cr, Color::Rgb(40, 30, 28), lw);
    }
    // Coat and dress share the shoulders and sides, and the hem alone differs. The coat ends at y
    // = -26, below the tops of the legs at -34, so no gap shows between them.
    cairo_move_to(cr, -11, -74);
    cairo_line_to(cr, 11, -74);
    cairo_curve_to(cr, 14, -56, 16, -40, s.dress ? 19 : 15, s.dress ? -4 : -26);
    cairo_line_to(cr, s.dress ? -19 : -15, s.dress ? -4 : -26);
    cairo_curve_to(cr, -16, -40, -14, -56, -11, -74);
    cairo_close_path(cr);
    Shaded(cr, s.coat, lw);
    cairo_move_to(cr, 0, -74);
    cairo_line_to(cr, 0, s.dress ? -4 : -26);
    Stroke(cr, Ink(s.coat).WithAlpha(0.5), 0.7);
    RoundRect(cr, -13.5, -52, 27, 3.5, 1);
    Shaded(cr, s.coat.Darker(0.25), 0.6);
    // Six points as x, y pairs, which make a V-shaped collar open at the neck.
    const double lapel[] = {-8, -74, 0, -62, 8, -74, 4, -74, 0, -67, -4, -74};
    Polygon(cr, lapel, 6);
    Flat(cr, s.coat.Darker(0.18), 0.6);
    // The arm at the back. The same curve is stroked twice, wide in ink and then narrower in
    // cloth, which leaves an outline of (6.2 - 4.6) / 2 = 0.8 on each side.
    cairo_move_to(cr, -11, -72);
    cairo_curve_to(cr, -16, -60, -16, -50, -14, -42);
    Stroke(cr, Ink(s.coat), 6.2);
    cairo_move_to(cr, -11, -72);
    cairo_curve_to(cr, -16, -60, -16, -50, -14, -42);
    Stroke(cr, s.coat.Darker(0.08), 4.6);
    Circle(cr, -14, -41, 2.6);
    Shaded(cr, s.skin, 0.6);
    // The front arm reaches forward, built in the same way. Its hand at (25, -58.5) is where the
    // magnifier and the umbrella begin, so moving it means moving them.
    cairo_move_to(cr, 10, -72);
    cairo_curve_to(cr, 16, -64, 20, -58, 24, -58);
    Stroke(cr, Ink(s.coat), 6.2);
    cairo_move_to(cr, 10, -72);
    cairo_curve_to(cr, 16, -64, 20, -58, 24, -58);
    Stroke(cr, s.coat.Darker(0.08), 4.6);
    Circle(cr, 25, -58.5, 2.6);
    Shaded(cr, s.skin, 0.6);
    if (s.extra == Extra::Magnifier) {
        Line(cr, 25, -58, 30, -66, Color::Rgb(90, 40, 30), 2.2);
        Circle(cr, 32, -69, 4.5);
        Flat(cr, Color::Rgb(200, 230, 246), 1.0);
    } else if (s.extra == Extra::Umbrella) {
        Line(cr, 25, -58, 26, -2, Color::Rgb(30, 30, 34), 1.6);
        cairo_arc(cr, 28, -2, 2, 3.14159, 0);
        Stroke(cr, Color::Rgb(30, 30, 34), 1.2);
    }
    // The neck comes before the head and overlaps both coat and head: it spans y = -79 to -73,
    // while the coat starts at -74 and the head ends at -77.5.
    RoundRect(cr, -3, -79, 6, 6, 1.5);
    Shaded(cr, s.skin, 0.6);
    Ellipse(cr, 0.5, -87, 8.5, 9.5);
    Shaded(cr, s.skin, lw);
    // Bare heads and bonnets show a full crown of hair. The other hats cover the crown, so a strip
    // at the back of the head is enough.
    if (s.hatKind == Hat::None || s.hatKind == Hat::Bonnet) {
        cairo_move_to(cr, -8.5, -84);
        cairo_curve_to(cr, -10, -99, 8, -101, 9, -90);
        cairo_curve_to(cr, 4, -94, -2, -93, -5, -88);
        cairo_curve_to(cr, -6, -86, -7, -84, -8.5, -84);
        Shaded(cr, s.hair, 0.7);
    } else {
        cairo_move_to(cr, -8.6, -90);
        cairo_curve_to(cr, -9.5, -86, -8.5, -82, -6, -80);
        cairo_line_to(cr, -5, -88);
        cairo_close_path(cr);
        Shaded(cr, s.hair, 0.6);
    }
    // The face is in near profile: the ear sits behind the middle of the head, and the one eye,
    // the cheek, the nose and the mouth lie towards +x.
    Ellipse(cr, -4.5, -86.5, 1.8, 2.6);
    Shaded(cr, s.skin.Darker(0.08), 0.5);
    Ellipse(cr, 4.6, -87.6, 1.1, 1.5);
    Fill(cr, Color::Rgb(30, 24, 24));
    Circle(cr, 4.9, -88.1, 0.35);
    Fill(cr, Color::Rgb(255, 255, 255));
    Line(cr, 3, -90.6, 6.4, -90.2, s.hair.Darker(0.2), 0.8);
    Circle(cr, 5.5, -84.4, 1.8);
    Fill(cr, Color::Rgb(240, 120, 110, 0.35));
    cairo_move_to(cr, 8.8, -88);
    cairo_line_to(cr, 10.6, -85);
    cairo_line_to(cr, 8.6, -84.4);
    Stroke(cr, Ink(s.skin), 0.6);
    cairo_move_to(cr, 5.6, -81.6);
    cairo_curve_to(cr, 6.6, -81, 7.6, -81, 8.4, -81.8);
    Stroke(cr, Ink(s.skin), 0.6);
    // Drawn after the mouth, so a moustache or beard lies over it.
    if (s.extra == Extra::Moustache) {
        Ellipse(cr, 6.5, -81.5, 3, 1.2);
        Fill(cr, s.hair.Darker(0.2));
    } else if (s.extra == Extra::Beard) {
        cairo_move_to(cr, -6, -84);
        cairo_curve_to(cr, -6, -74, 8, -74, 9, -82);
        cairo_line_to(cr, 4, -81);
        cairo_close_path(cr);
        Shaded(cr, s.hair, 0.6);
    } else if (s.extra == Extra::Glasses) {
        Circle(cr, 5, -87, 2.2);
        Stroke(cr, Color::Rgb(30, 30, 30), 0.6);
    } else if (s.extra == Extra::Pipe) {
        Line(cr, 8, -81, 13, -80, Color::Rgb(60, 40, 30), 1.2);
    }
    // The hat is painted last and so covers the hairline. Its parts go from brim to crown, so the
    // crown overlaps the brim.
    switch (s.hatKind) {
        case Hat::Fedora:
            Ellipse(cr, 0, -91.5, 13, 2.8);
            Shaded(cr, s.hat, 0.7);
            cairo_move_to(cr, -7.5, -92);
            cairo_curve_to(cr, -8, -101, -4, -103, 0, -101);
            cairo_curve_to(cr, 4, -103, 8, -101, 7.5, -92);
            cairo_close_path(cr);
            Shaded(cr, s.hat, 0.7);
            cairo_rectangle(cr, -7.6, -95, 15.2, 2.4);
            Fill(cr, Color::Rgb(40, 30, 26));
            break;
        case Hat::Bowler:
            Ellipse(cr, 0, -91.5, 11, 2.4);
            Shaded(cr, s.hat, 0.7);
            Ellipse(cr, 0, -95.5, 7.5, 6);
            Shaded(cr, s.hat, 0.7);
            break;
        case Hat::Cap:
            cairo_move_to(cr, -8.5, -91);
            cairo_curve_to(cr, -8, -99, 8, -99, 8.5, -91);
            cairo_close_path(cr);
            Shaded(cr, s.hat, 0.7);
            // The peak is centred at x = 8, ahead of the head, so it points the way the figure
            // faces.
            Ellipse(cr, 8, -91, 6, 1.8);
            Shaded(cr, s.hat.Darker(0.2), 0.6);
            break;
        case Hat::Bonnet:
            Ellipse(cr, 0, -95, 12, 4);
            Shaded(cr, s.hat, 0.7);
            cairo_move_to(cr, -4, -98);
            cairo_curve_to(cr, -10, -108, -16, -106, -14, -100);
            Stroke(cr, Color::Rgb(240, 220, 120), 1.4);
            break;
        case Hat::None:
            break;
    }
}

}  // namespace

bool IsFigure(std::string_view who) {
    return Find(who) != nullptr;
}

// Puts the feet at (x, footY) in the caller's units. Returns false and draws nothing for an
// unknown name.
bool DrawFigure(cairo_t* cr, std::string_view who, double x, double footY, double height,
                bool faceLeft) {
    const Style* s = Find(who);
    if (!s) return false;
    // Drawn before the transform, so it is sized from height directly and not mirrored: a height
    // of 208 gives 33.3 and 6.2.
    SoftShadow(cr, x, footY, height * 0.16, height * 0.03, 0.45);
    cairo_save(cr);
    cairo_translate(cr, x, footY);
    // The height covers 104 units, which leaves a little room above the head for hats. At a height
    // of 208 one unit is 2, so a brim at y = -91.5 lands 183 above footY.
    const double k = height / 104.0;
    // Body draws facing +x, and a negative x scale mirrors it about the line through x, so the
    // feet stay in place.
    cairo_scale(cr, faceLeft ? -k : k, k);
    Body(cr, *s);
    cairo_restore(cr);
    return true;
}

}  // namespace bookgen
