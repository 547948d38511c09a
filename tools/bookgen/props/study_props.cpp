// The detective's study: desk things, wall things, shelf things.
#include <cmath>
#include <iterator>

#include "tools/bookgen/props/draw_kit.hpp"
#include "tools/bookgen/props/prop_drawings.hpp"

namespace bookgen {
namespace {

using namespace paint;
using kit::kPi;

// The base, stem and pull chain take the secondary colour, the shade the primary. The stem's top
// at -118 is hidden by the shade, which is drawn after it.
void Lamp(cairo_t* cr, const PropLook& l) {
    const Color metal = l.secondary;
    Ellipse(cr, 0, -9, 36, 9);
    Shaded(cr, metal);
    cairo_move_to(cr, -28, -11);
    cairo_curve_to(cr, -26, -26, 26, -26, 28, -11);
    cairo_close_path(cr);
    Shaded(cr, metal);
    RoundRect(cr, -4.5, -118, 9, 100, 3);
    Shaded(cr, metal);
    Circle(cr, 0, -66, 7.5);
    Shaded(cr, metal);
    // The lit opening reaches down to -104, while the shade's lower edge reaches -108 at the
    // middle. The shade covers the rest, leaving a bright rim below it.
    Ellipse(cr, 0, -111, 52, 7);
    Fill(cr, Color::Rgb(255, 236, 170, 0.9));
    cairo_move_to(cr, -34, -172);
    cairo_line_to(cr, 34, -172);
    cairo_line_to(cr, 58, -114);
    cairo_curve_to(cr, 30, -106, -30, -106, -58, -114);
    cairo_close_path(cr);
    Shaded(cr, l.primary);
    // Follows the shade's lower edge about 6 pixels above it, so the two curves should be changed
    // together.
    cairo_move_to(cr, -55, -120);
    cairo_curve_to(cr, -28, -112, 28, -112, 55, -120);
    Stroke(cr, l.primary.Lighter(0.45), 3);
    cairo_move_to(cr, -26, -166);
    cairo_line_to(cr, -12, -166);
    cairo_line_to(cr, -24, -120);
    cairo_line_to(cr, -44, -120);
    cairo_close_path(cr);
    ShineFill(cr, 0.22);
    Line(cr, 22, -110, 22, -90, metal.Darker(0.3), 1.5);
    Circle(cr, 22, -88, 3);
    Flat(cr, metal, 1.2);
}

// The frame's centre is at y 7, below the origin, to leave room for the cord and nail. The whole
// drawing, from -57 to 56, is then nearly centred, as a hanging kind needs.
void Photo(cairo_t* cr, const PropLook& l) {
    Line(cr, 0, -54, -30, -40, kit::kInkDark, 1.4);
    Line(cr, 0, -54, 30, -40, kit::kInkDark, 1.4);
    Circle(cr, 0, -54, 3);
    Flat(cr, kit::kBrass, 1);
    RoundRect(cr, -42, -42, 84, 98, 3);
    Shaded(cr, l.primary);
    cairo_rectangle(cr, -34, -34, 68, 82);
    Flat(cr, l.primary.Darker(0.25), 1.2);
    cairo_rectangle(cr, -30, -30, 60, 74);
    Flat(cr, kit::kPaper, 0);
    const Color sepia = Color::Rgb(186, 150, 108);
    cairo_rectangle(cr, -24, -24, 48, 62);
    // The gradient runs from -24 to 38, exactly the top and bottom of the picture, so its two end
    // colours fall on those edges.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, -24, 0, 38);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.86, 0.76, 0.60);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.66, 0.52, 0.38);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // Cairo's context keeps its own reference to the pattern it is given, so the one from the
    // create call has to be released here or it would leak.
    cairo_pattern_destroy(p);
    const Color figure = sepia.Darker(0.55);
    // The figures run past the picture, for example to y 48 where it ends at 38, so they are
    // clipped to it. A clip can only be narrowed, which is why the state is saved first and
    // restored afterwards.
    cairo_save(cr);
    cairo_rectangle(cr, -24, -24, 48, 62);
    cairo_clip(cr);
    // Variant 1 is two people and 2 is a tree on a hill. Any other value, 0 included, gives the
    // single figure with a hat; the variant is not wrapped here.
    if (l.variant == 1) {
        for (int s = -1; s <= 1; s += 2) {
            Circle(cr, s * 11, -4, 8);
            Fill(cr, figure);
            Ellipse(cr, s * 11, 24, 14, 16);
            Fill(cr, figure);
        }
    } else if (l.variant == 2) {
        cairo_move_to(cr, -24, 38);
        cairo_curve_to(cr, -10, 10, 10, 16, 24, 6);
        cairo_line_to(cr, 24, 38);
        cairo_close_path(cr);
        Fill(cr, figure);
        Line(cr, 6, 14, 6, -6, figure, 3);
        Circle(cr, 6, -10, 9);
        Fill(cr, figure);
    } else {
        Circle(cr, 0, -2, 11);
        Fill(cr, figure);
        Ellipse(cr, 0, 30, 20, 18);
        Fill(cr, figure);
        Ellipse(cr, 0, -12, 15, 4);
        Fill(cr, figure.Darker(0.2));
    }
    cairo_restore(cr);
    Sheen(cr, -24, -24, 48, 62, 0.25);
}

// The secondary colours the frame and the primary the background of the canvas. The motifs have
// fixed colours, so a recolour changes the picture's sky or wall but not its subject.
void Painting(cairo_t* cr, const PropLook& l) {
    RoundRect(cr, -62, -48, 124, 96, 3);
    Shaded(cr, l.secondary);
    cairo_rectangle(cr, -54, -40, 108, 80);
    Flat(cr, l.secondary.Darker(0.3), 1.2);
    // Shapes may run past the canvas, as the portrait's shoulders do (to y 54, where it ends at
    // 36). The clip cuts them off, and the restore lifts it before the sheen.
    cairo_save(cr);
    cairo_rectangle(cr, -50, -36, 100, 72);
    cairo_clip(cr);
    VGradient(cr, -50, -36, 100, 72, l.primary.Lighter(0.25), l.primary.Darker(0.1));
    // Wraps round the four motifs, so variant 6 is the portrait, motif 2. A new motif needs both a
    // larger divisor and a branch of its own.
    const int motif = l.variant % 4;
    if (motif == 0) {
        Circle(cr, 24, -16, 9);
        Fill(cr, Color::Rgb(255, 236, 170));
        // The far hill goes first and the darker near one covers its lower part. Both run down to
        // the canvas's bottom edge at 36.
        cairo_move_to(cr, -50, 12);
        cairo_curve_to(cr, -30, -8, -6, -6, 10, 8);
        cairo_curve_to(cr, 24, 0, 40, -2, 50, 6);
        cairo_line_to(cr, 50, 36);
        cairo_line_to(cr, -50, 36);
        cairo_close_path(cr);
        Shaded(cr, Color::Rgb(84, 150, 80), 0);
        cairo_move_to(cr, -50, 26);
        cairo_curve_to(cr, -20, 14, 20, 20, 50, 22);
        cairo_line_to(cr, 50, 36);
        cairo_line_to(cr, -50, 36);
        cairo_close_path(cr);
        Fill(cr, Color::Rgb(52, 110, 64));
    } else if (motif == 1) {
        // The sea fills the lower part, from y 8 to 36. The hull spans 14 to 22, so it sits in the
        // water and not on the horizon.
        VGradient(cr, -50, 8, 100, 28, Color::Rgb(52, 104, 160), Color::Rgb(26, 60, 110));
        cairo_move_to(cr, -14, 14);
        cairo_line_to(cr, 18, 14);
        cairo_line_to(cr, 12, 22);
        cairo_line_to(cr, -8, 22);
        cairo_close_path(cr);
        Fill(cr, Color::Rgb(110, 60, 40));
        cairo_move_to(cr, 2, 12);
        cairo_line_to(cr, 2, -22);
        cairo_line_to(cr, 20, 10);
        cairo_close_path(cr);
        Fill(cr, Color::Rgb(250, 246, 230));
    } else if (motif == 2) {
        // Layered from the back: head, hair over its top, the coat over the lower part, then the
        // white triangle of the shirt on the coat.
        Circle(cr, 0, -8, 13);
        Fill(cr, kit::kSkin.Darker(0.08));
        Ellipse(cr, 0, -17, 14, 7);
        Fill(cr, Color::Rgb(70, 44, 30));
        Ellipse(cr, 0, 30, 28, 24);
        Fill(cr, Color::Rgb(40, 40, 60));
        cairo_move_to(cr, -6, 8);
        cairo_line_to(cr, 6, 8);
        cairo_line_to(cr, 0, 22);
        cairo_close_path(cr);
        Fill(cr, Color::Rgb(240, 240, 240));
    } else {
        // The table's top edge is y 20, and the vase's foot ends on it. The flowers come after the
        // vase so that they lie over its neck.
        cairo_rectangle(cr, -50, 20, 100, 16);
        Fill(cr, Color::Rgb(110, 70, 44));
        cairo_move_to(cr, -10, 20);
        cairo_curve_to(cr, -18, 6, -8, -2, -4, -4);
        cairo_line_to(cr, 4, -4);
        cairo_curve_to(cr, 8, -2, 18, 6, 10, 20);
        cairo_close_path(cr);
        Fill(cr, Color::Rgb(60, 100, 150));
        kit::Flower(cr, -8, -12, 7, Color::Rgb(230, 80, 80));
        kit::Flower(cr, 8, -16, 7, Color::Rgb(250, 220, 110));
        kit::Flower(cr, 0, -24, 6, Color::Rgb(240, 240, 240));
        Circle(cr, 30, 14, 7);
        Fill(cr, Color::Rgb(220, 90, 40));
    }
    cairo_restore(cr);
    Sheen(cr, -50, -36, 100, 72, 0.18);
}

// Rings at radius 46, 40 and 36 leave a rim in the primary colour and a darker groove round the
// face. Hour and minute use keys 1 and 2 of detail.
void WallClock(cairo_t* cr, const PropLook& l) {
    Circle(cr, 0, 0, 46);
    Shaded(cr, l.primary);
    Circle(cr, 0, 0, 40);
    Flat(cr, l.primary.Darker(0.25), 1.2);
    kit::ClockFace(cr, 0, 0, 36, kit::Pick(l.detail, 1, 12), 5 * kit::Pick(l.detail, 2, 12));
    Sheen(cr, -36, -36, 50, 40, 0.3);
}

void Map(cairo_t* cr, const PropLook& l) {
    cairo_move_to(cr, -58, -42);
    // The top edge zigzags to look folded: x -29, 0, 29, 58 with y -39, -42, -39, -42. The loop
    // after the next line returns along the bottom the same way, so the folds line up.
    for (int i = 1; i <= 4; ++i) cairo_line_to(cr, -58 + i * 29, -42 + (i % 2) * 3);
    cairo_line_to(cr, 58, 42);
    for (int i = 3; i >= 0; --i) cairo_line_to(cr, -58 + i * 29, 42 - (i % 2) * 3);
    cairo_close_path(cr);
    Shaded(cr, kit::kPaper.Darker(0.05));
    cairo_rectangle(cr, -50, -34, 100, 68);
    Flat(cr, l.primary, 1.2);
    const Color land = Color::Rgb(214, 186, 120);
    const int v = l.variant % 2;
    cairo_move_to(cr, -42, -26);
    cairo_curve_to(cr, -20, -34, -8, -18, -14, -4);
    cairo_curve_to(cr, -18, 10, -34, 14, -44, 4);
    cairo_close_path(cr);
    Flat(cr, land, 1.2);
    cairo_move_to(cr, 6 + v * 4, -20);
    // The variant moves just this corner of the second land, from x 6 to 10. The last curve has to
    // end at the same expression for the outline to meet.
    cairo_curve_to(cr, 30, -30, 44, -12, 40, 6);
    cairo_curve_to(cr, 36, 26, 18, 30, 10, 18);
    cairo_curve_to(cr, 2, 6, -2, -10, 6 + v * 4, -20);
    Flat(cr, Color::Rgb(140, 180, 96), 1.2);
    cairo_set_dash(cr, nullptr, 0, 0);
    const double dash[] = {4, 3};
    // The dashes apply to the route alone. They are set directly on the context with no save, so
    // they must be cleared again before the cross and before returning to the caller.
    cairo_set_dash(cr, dash, 2, 0);
    cairo_move_to(cr, -30, -6);
    cairo_curve_to(cr, -10, 22, 10, 20, 24, 2);
    Stroke(cr, Color::Rgb(200, 40, 40), 2);
    cairo_set_dash(cr, nullptr, 0, 0);
    // The cross is centred on 24, 2, the point where the route ends.
    Line(cr, 20, -2, 28, 6, Color::Rgb(200, 40, 40), 3);
    Line(cr, 28, -2, 20, 6, Color::Rgb(200, 40, 40), 3);
    for (int s = -1; s <= 1; s += 2) {
        Circle(cr, s * 52, -36, 4);
        Flat(cr, Color::Rgb(220, 50, 50), 1);
    }
}

// Book 1 is the one a recolour changes: it takes the primary and a fixed height of 80. The other
// heights, all the widths and the other colours come from detail, under keys in the tens, twenties
// and thirties, so that they vary apart from each other.
void Books(cairo_t* cr, const PropLook& l) {
    double x = -46;
    for (int i = 0; i < 4; ++i) {
        const double w = 17 + kit::Pick(l.detail, 10 + i, 8);
        const double h = i == 1 ? 80 : 58 + kit::Pick(l.detail, 20 + i, 18);
        const Color c = i == 1 ? l.primary : kit::Assorted(l.detail, 30 + i);
        // Saved and restored for each book, so the moves do not add up from one to the next; x
        // carries the position instead.
        cairo_save(cr);
        if (i == 3) {
            // Moving to x + 2, turning and moving back by 2 makes the last book pivot on a point 2
            // in from its lower left corner. A positive angle leans its top to the right, away
            // from the row.
            cairo_translate(cr, x + 2, 0);
            cairo_rotate(cr, 0.32);
            cairo_translate(cr, -2, 0);
        } else {
            cairo_translate(cr, x, 0);
        }
        RoundRect(cr, 0, -h, w, h, 2);
        Shaded(cr, c);
        Line(cr, 2, -h + 9, w - 2, -h + 9, kit::kBrass, 2);
        Line(cr, 2, -12, w - 2, -12, kit::kBrass, 2);
        // The label scales with the book: at a height of 80 it spans -49.6 to -33.6.
        cairo_rectangle(cr, 4, -h * 0.62, w - 8, h * 0.2);
        Fill(cr, c.Lighter(0.5));
        cairo_restore(cr);
        // The next book starts 1 pixel after this one, so the row's total length depends on the
        // picked widths.
        x += w + 1;
    }
}

// The books are stacked upwards from the foot: y is the bottom of the current book and goes 0,
// -18, -33. Book 0, the lowest, takes the primary colour.
void BookStack(cairo_t* cr, const PropLook& l) {
    const double widths[] = {92, 82, 86};
    const double heights[] = {18, 15, 16};
    double y = 0;
    for (int i = 0; i < 3; ++i) {
        const Color c = i == 0 ? l.primary : kit::Assorted(l.detail, 40 + i);
        // Taking 4 off a nine-way pick centres the shift: a pick of 0 moves the book 4.8 to the
        // left, 4 leaves it in place and 8 moves it 4.8 to the right.
        const double off = (kit::Pick(l.detail, 50 + i, 9) - 4) * 1.2;
        RoundRect(cr, -widths[i] / 2 + off, y - heights[i], widths[i], heights[i], 3);
        Shaded(cr, c);
        // The page edges, set 3 in from the right end and 3 from top and bottom, so the cover
        // shows round them.
        cairo_rectangle(cr, widths[i] / 2 + off - 8, y - heights[i] + 3, 5, heights[i] - 6);
        Fill(cr, kit::kPaper);
        Line(cr, -widths[i] / 2 + off + 10, y - heights[i] + 2, -widths[i] / 2 + off + 10, y - 2,
             kit::kBrass, 2);
        y -= heights[i];
    }
}

void Cup(cairo_t* cr, const PropLook& l) {
    Ellipse(cr, 0, -5, 31, 6.5);
    Shaded(cr, l.secondary);
    Ellipse(cr, 0, -6, 18, 3);
    Fill(cr, l.secondary.Darker(0.15));
    // An outlined curve is made by stroking one path twice: ink 8.5 wide, then the colour 4.5
    // wide, which leaves 2 of ink on each side. The two arcs must stay identical.
    cairo_arc(cr, 26, -27, 10, -kPi / 2, kPi / 2);
    Stroke(cr, Ink(l.primary), 8.5);
    cairo_arc(cr, 26, -27, 10, -kPi / 2, kPi / 2);
    Stroke(cr, l.primary, 4.5);
    cairo_move_to(cr, -23, -42);
    cairo_line_to(cr, 23, -42);
    cairo_curve_to(cr, 23, -20, 18, -9, 0, -9);
    cairo_curve_to(cr, -18, -9, -23, -20, -23, -42);
    cairo_close_path(cr);
    Shaded(cr, l.primary);
    Ellipse(cr, 0, -42, 23, 5);
    Flat(cr, l.primary.Lighter(0.3), 1.6);
    // The drink goes over the rim, 4 narrower on each side and half a pixel lower, so the rim
    // shows as a ring round it.
    Ellipse(cr, 0, -41.5, 19, 3.5);
    Fill(cr, Color::Rgb(150, 86, 40));
    cairo_move_to(cr, -19, -36);
    cairo_curve_to(cr, -19, -24, -14, -16, -9, -14);
    ShineStroke(cr, 0.45, 3);
}

// Spout and handle come first so that the body overlaps them, and the lid and knob follow the
// body. The secondary is for the knob and the painted band.
void Teapot(cairo_t* cr, const PropLook& l) {
    cairo_move_to(cr, 24, -30);
    cairo_curve_to(cr, 38, -30, 40, -50, 48, -56);
    cairo_line_to(cr, 42, -60);
    cairo_curve_to(cr, 34, -50, 32, -44, 22, -44);
    cairo_close_path(cr);
    Shaded(cr, l.primary);
    // From pi/2 to 3 pi/2 the arc passes through pi, so it is the left half of the circle,
    // opposite the spout.
    cairo_arc(cr, -30, -36, 13, kPi / 2, 3 * kPi / 2);
    Stroke(cr, Ink(l.primary), 9);
    cairo_arc(cr, -30, -36, 13, kPi / 2, 3 * kPi / 2);
    Stroke(cr, l.primary, 5);
    Ellipse(cr, 0, -32, 32, 27);
    Shaded(cr, l.primary);
    Ellipse(cr, 0, -56, 18, 5);
    Shaded(cr, l.primary.Lighter(0.1));
    cairo_move_to(cr, -14, -57);
    cairo_curve_to(cr, -12, -68, 12, -68, 14, -57);
    cairo_close_path(cr);
    Shaded(cr, l.primary);
    Circle(cr, 0, -69, 4.5);
    Flat(cr, l.secondary, 1.4);
    cairo_move_to(cr, -30, -28);
    cairo_curve_to(cr, -10, -22, 10, -22, 30, -28);
    Stroke(cr, l.secondary, 3.5);
    Ellipse(cr, 0, -4, 22, 4);
    Flat(cr, l.primary.Darker(0.2), 1.4);
    cairo_move_to(cr, -20, -44);
    cairo_curve_to(cr, -24, -36, -22, -26, -16, -20);
    ShineStroke(cr, 0.45, 3.5);
}

// The stem is laid before the bowl, which then covers its start at -22, -14. The recoloured part
// is the bowl; the stem and brass band are fixed.
void Pipe(cairo_t* cr, const PropLook& l) {
    cairo_move_to(cr, -22, -14);
    cairo_curve_to(cr, 0, -10, 20, -10, 42, -20);
    Stroke(cr, kit::kInkDark, 7.5);
    cairo_move_to(cr, -22, -14);
    cairo_curve_to(cr, 0, -10, 20, -10, 42, -20);
    Stroke(cr, Color::Rgb(56, 48, 50), 4.5);
    cairo_rectangle(cr, -14, -18, 6, 9);
    Flat(cr, kit::kBrass, 1.2);
    cairo_move_to(cr, -42, -30);
    cairo_line_to(cr, -18, -30);
    cairo_curve_to(cr, -16, -16, -18, -4, -30, -3);
    cairo_curve_to(cr, -42, -4, -44, -16, -42, -30);
    cairo_close_path(cr);
    Shaded(cr, l.primary);
    // The dark opening is centred on the bowl's top edge at y -30, so half of it rises above that
    // edge and gives the bowl a rounded mouth.
    Ellipse(cr, -30, -30, 12, 3.5);
    Flat(cr, Color::Rgb(40, 26, 20), 1.6);
    ShineLine(cr, -38, -24, -37, -10, 0.35, 2.5);
}

// The handle and its collar come first, so the lens disc covers their inner ends.
void Magnifier(cairo_t* cr, const PropLook& l) {
    cairo_move_to(cr, -6, -18);
    cairo_line_to(cr, 44, -6);
    Stroke(cr, Ink(l.primary), 12);
    cairo_move_to(cr, -6, -18);
    cairo_line_to(cr, 44, -6);
    Stroke(cr, l.primary, 8);
    Line(cr, 6, -17, 40, -9, l.primary.Lighter(0.4), 2);
    cairo_move_to(cr, -10, -19);
    cairo_line_to(cr, 2, -16);
    Stroke(cr, l.secondary, 9);
    Circle(cr, -26, -24, 21);
    Flat(cr, l.secondary, 2);
    // The glass, radius 16, is painted on a metal disc of radius 21, which leaves a rim 5 wide.
    // The glass is nearly opaque, so a trace of the secondary colour comes through it.
    Circle(cr, -26, -24, 16);
    // The gradient's inner circle sits up and to the left of the lens centre, which puts the
    // brightest spot there. The short arc stroked below lies on the same side.
    cairo_pattern_t* p = cairo_pattern_create_radial(-32, -30, 2, -26, -24, 16);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.62, 0.80, 0.92, 0.95);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_arc(cr, -26, -24, 11, kPi * 1.05, kPi * 1.45);
    Stroke(cr, Color::Rgb(255, 255, 255), 3);
}

// The quill is drawn first so that the neck and brass lip of the bottle hide its lower end and it
// seems to stand in the ink.
void Inkwell(cairo_t* cr, const PropLook& l) {
    cairo_move_to(cr, 2, -40);
    cairo_curve_to(cr, 8, -60, 18, -78, 28, -90);
    cairo_curve_to(cr, 24, -70, 18, -54, 6, -40);
    cairo_close_path(cr);
    Flat(cr, Color::Rgb(246, 244, 236), 1.4);
    cairo_move_to(cr, 4, -40);
    cairo_curve_to(cr, 10, -58, 18, -74, 27, -88);
    Stroke(cr, Color::Rgb(160, 150, 140), 1.2);
    RoundRect(cr, -22, -36, 44, 34, 8);
    Shaded(cr, l.primary);
    RoundRect(cr, -10, -45, 20, 11, 3);
    Shaded(cr, l.primary.Darker(0.1));
    RoundRect(cr, -12, -48, 24, 5, 2);
    Flat(cr, kit::kBrass, 1.2);
    cairo_rectangle(cr, -14, -26, 28, 14);
    Flat(cr, kit::kPaper, 1.2);
    Line(cr, -8, -19, 8, -19, Color::Rgb(120, 100, 80), 1.5);
    ShineLine(cr, -17, -32, -17, -10, 0.4, 3);
}

// The holder comes first and the candle over it: the candle's foot at -14 reaches 2 past the
// socket's top at -16. The secondary is the holder, the primary the wax.
void Candle(cairo_t* cr, const PropLook& l) {
    cairo_arc(cr, 22, -12, 7, -kPi / 2, kPi / 2);
    Stroke(cr, Ink(l.secondary), 5.5);
    cairo_arc(cr, 22, -12, 7, -kPi / 2, kPi / 2);
    Stroke(cr, l.secondary, 2.5);
    Ellipse(cr, 0, -8, 22, 6);
    Shaded(cr, l.secondary);
    RoundRect(cr, -7, -16, 14, 8, 2);
    Shaded(cr, l.secondary);
    RoundRect(cr, -9, -66, 18, 52, 3);
    Shaded(cr, l.primary);
    // A run of melted wax down the left side. It has no outline, just a lighter tone of the wax.
    cairo_move_to(cr, -9, -60);
    cairo_curve_to(cr, -6, -54, -4, -50, -4, -46);
    cairo_curve_to(cr, -4, -42, 0, -42, 0, -48);
    cairo_line_to(cr, 0, -62);
    cairo_close_path(cr);
    Fill(cr, l.primary.Lighter(0.35));
    Line(cr, 0, -66, 0, -72, kit::kInkDark, 1.6);
    // Follows the wick so that the flame covers the wick's upper end.
    kit::Flame(cr, 0, -78, 8);
}

void PocketWatch(cairo_t* cr, const PropLook& l) {
    for (int i = 0; i < 9; ++i) {
        const double t = i / 8.0;
        const double x = 6 + t * 26;
        // The chain is a sine arch plus a steady drop: the first link is at 6, -60, the middle one
        // at 19, -9 and the last at 32, -10. It is drawn first, so the watch hides the links
        // behind it.
        const double y = -60 + std::sin(t * kPi) * 26 + t * 50;
        Circle(cr, x, y, 2.4);
        Flat(cr, l.primary, 1);
    }
    Circle(cr, 0, -60, 5);
    Flat(cr, l.primary, 1.4);
    RoundRect(cr, -4, -56, 8, 7, 2);
    Shaded(cr, l.primary);
    // Centre -27 with radius 27 makes the case touch y 0, where the object stands.
    Circle(cr, 0, -27, 27);
    Shaded(cr, l.primary);
    // Keys 3 and 4 of detail set the time, apart from the keys of the two hanging clocks.
    kit::ClockFace(cr, 0, -27, 21, kit::Pick(l.detail, 3, 12), 5 * kit::Pick(l.detail, 4, 12));
    Sheen(cr, -20, -48, 26, 20, 0.35);
}

void Glasses(cairo_t* cr, const PropLook& l) {
    Line(cr, -34, -22, -44, -30, Ink(l.primary), 4);
    Line(cr, 34, -22, 44, -30, Ink(l.primary), 4);
    for (int s = -1; s <= 1; s += 2) {
        Circle(cr, s * 20, -16, 14);
        cairo_set_source_rgba(cr, 0.78, 0.90, 0.96, 0.7);
        // Filling with preserve keeps the circle, so the next stroke can outline it. The narrower
        // coloured stroke then gets a circle of its own.
        cairo_fill_preserve(cr);
        Stroke(cr, Ink(l.primary), 6.5);
        Circle(cr, s * 20, -16, 14);
        Stroke(cr, l.primary, 3.5);
        // The glint is shifted with the lens but not mirrored, so both lenses are lit from the
        // upper left.
        cairo_arc(cr, s * 20, -16, 9, kPi * 1.1, kPi * 1.5);
        ShineStroke(cr, 0.8, 2);
    }
    cairo_move_to(cr, -6, -20);
    cairo_curve_to(cr, -3, -26, 3, -26, 6, -20);
    Stroke(cr, Ink(l.primary), 5);
    cairo_move_to(cr, -6, -20);
    cairo_curve_to(cr, -3, -26, 3, -26, 6, -20);
    Stroke(cr, l.primary, 2.5);
}

// A slanted sheet with its folds drawn as lines. The flap's lines are stronger (0.7) than the
// lower folds (0.4), which stop short of the flap so that they seem to go under it.
void Envelope(cairo_t* cr, const PropLook& l) {
    const double pts[] = {-46, -2, 40, -2, 48, -34, -36, -34};
    Polygon(cr, pts, 4);
    Shaded(cr, l.primary);
    cairo_move_to(cr, -36, -34);
    cairo_line_to(cr, 4, -16);
    cairo_line_to(cr, 48, -34);
    Stroke(cr, Ink(l.primary).WithAlpha(0.7), 1.6);
    cairo_move_to(cr, -46, -2);
    cairo_line_to(cr, -8, -18);
    Stroke(cr, Ink(l.primary).WithAlpha(0.4), 1.2);
    cairo_move_to(cr, 40, -2);
    cairo_line_to(cr, 14, -18);
    Stroke(cr, Ink(l.primary).WithAlpha(0.4), 1.2);
    // The seal is centred within a pixel of the flap's tip at 4, -16 and so covers the corner
    // where its lines meet.
    Circle(cr, 4, -17, 7);
    Shaded(cr, l.secondary);
    Circle(cr, 4, -17, 3.5);
    Stroke(cr, l.secondary.Darker(0.35), 1.4);
}

void Key(cairo_t* cr, const PropLook& l) {
    // The bow is stroked and never filled, so the background shows through the hole. At radius 12
    // and width 5 the coloured ring spans 9.5 to 14.5.
    Circle(cr, -22, -14, 12);
    Stroke(cr, Ink(l.primary), 8);
    Circle(cr, -22, -14, 12);
    Stroke(cr, l.primary, 5);
    RoundRect(cr, -10, -17, 46, 7, 2);
    Shaded(cr, l.primary, 1.6);
    // Both teeth start at -10, the shaft's lower edge. The outer one is 2 shorter, so the bit has
    // an uneven outline.
    cairo_rectangle(cr, 24, -10, 5, 8);
    Shaded(cr, l.primary, 1.4);
    cairo_rectangle(cr, 31, -10, 5, 6);
    Shaded(cr, l.primary, 1.4);
    Circle(cr, -22, -14, 12);
    Stroke(cr, l.primary.Lighter(0.45), 1.2);
}

// Layered from the inside out: glass, sand, the glass outline, then posts and caps. The primary is
// the sand and the secondary the wood.
void Hourglass(cairo_t* cr, const PropLook& l) {
    const Color wood = l.secondary;
    cairo_save(cr);
    cairo_move_to(cr, -17, -76);
    cairo_curve_to(cr, -17, -54, -3, -50, -3, -44);
    cairo_curve_to(cr, -3, -38, -17, -34, -17, -12);
    cairo_line_to(cr, 17, -12);
    cairo_curve_to(cr, 17, -34, 3, -38, 3, -44);
    cairo_curve_to(cr, 3, -50, 17, -54, 17, -76);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.80, 0.92, 0.97, 0.75);
    cairo_fill_preserve(cr);
    // Confines the sand to the glass. The clip keeps the outline as the current path, so the new
    // path call has to drop it before the sand's own shape begins.
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, -17, -12);
    cairo_curve_to(cr, -12, -30, 12, -30, 17, -12);
    cairo_close_path(cr);
    Shaded(cr, l.primary, 0);
    // The upper sand is a small funnel that ends just above the neck at -44; the thin line after
    // it is the stream falling onto the pile.
    cairo_move_to(cr, -10, -58);
    cairo_curve_to(cr, -4, -52, 4, -52, 10, -58);
    cairo_line_to(cr, 0, -47);
    cairo_close_path(cr);
    Shaded(cr, l.primary, 0);
    Line(cr, 0, -46, 0, -24, l.primary, 1.5);
    cairo_restore(cr);
    // The outline is stroked after the clip is lifted, or the clip would cut off its outer half.
    // It is two open curves, since the caps cover the top and bottom.
    cairo_move_to(cr, -17, -76);
    cairo_curve_to(cr, -17, -54, -3, -50, -3, -44);
    cairo_curve_to(cr, -3, -38, -17, -34, -17, -12);
    cairo_move_to(cr, 17, -76);
    cairo_curve_to(cr, 17, -54, 3, -50, 3, -44);
    cairo_curve_to(cr, 3, -38, 17, -34, 17, -12);
    Stroke(cr, Color::Rgb(90, 110, 130), 1.6);
    ShineLine(cr, -10, -70, -10, -56, 0.7, 2);
    for (int s = -1; s <= 1; s += 2) {
        // The posts run from -78 to -10 and so reach 1 pixel into each cap (the upper ends at -77,
        // the lower starts at -11). The caps are drawn after them and hide the ends.
        RoundRect(cr, s * 21 - 2.5, -78, 5, 68, 2);
        Shaded(cr, wood, 1.4);
    }
    RoundRect(cr, -25, -86, 50, 9, 3);
    Shaded(cr, wood);
    RoundRect(cr, -25, -11, 50, 9, 3);
    Shaded(cr, wood);
}

void Vase(cairo_t* cr, const PropLook& l) {
    for (int i = 0; i < 4; ++i) {
        // Four stems fan out at -0.5, -0.17, 0.16 and 0.49 radians from upright. Each tip lies 34
        // from the point 0, -76; the first is at about -16.3, -105.8.
        const double a = -0.5 + i * 0.33;
        const double x = std::sin(a) * 34;
        const double y = -76 - std::cos(a) * 34;
        cairo_move_to(cr, 0, -70);
        cairo_curve_to(cr, x * 0.3, -90, x * 0.8, y + 10, x, y);
        Stroke(cr, Color::Rgb(58, 120, 60), 2.5);
        kit::Leaf(cr, x * 0.5, -86, 16, 5, -kPi / 2 + a * 2 + (i % 2 ? 0.8 : -0.8), kit::kLeaf);
    }
    // A second loop, so that every flower lies over all the stems. It works out the same angle and
    // radius again, and both loops have to change together or the flowers come off their stems.
    for (int i = 0; i < 4; ++i) {
        const double a = -0.5 + i * 0.33;
        kit::Flower(cr, std::sin(a) * 34, -76 - std::cos(a) * 34, 10,
                    kit::Assorted(l.detail, 60 + i).Lighter(0.2));
    }
    // The vase follows the stems and covers their common start at 0, -70, just below its mouth.
    cairo_move_to(cr, -12, -72);
    cairo_line_to(cr, 12, -72);
    cairo_curve_to(cr, 12, -60, 30, -50, 30, -28);
    cairo_curve_to(cr, 30, -12, 18, -2, 12, -2);
    cairo_line_to(cr, -12, -2);
    cairo_curve_to(cr, -18, -2, -30, -12, -30, -28);
    cairo_curve_to(cr, -30, -50, -12, -60, -12, -72);
    cairo_close_path(cr);
    Shaded(cr, l.primary);
    Ellipse(cr, 0, -72, 14, 4);
    Flat(cr, l.primary.Darker(0.2), 1.6);
    cairo_move_to(cr, -29, -32);
    cairo_curve_to(cr, -10, -26, 10, -26, 29, -32);
    Stroke(cr, l.secondary, 4);
    cairo_move_to(cr, -22, -50);
    cairo_curve_to(cr, -26, -40, -26, -26, -20, -14);
    ShineStroke(cr, 0.4, 4);
}

// A bust built from the plinth up, each part overlapping the one below: the neck runs into the
// shoulders, and the head, with its chin at -74, covers the neck's top at -76.
void Statue(cairo_t* cr, const PropLook& l) {
    const Color stone = l.primary;
    cairo_rectangle(cr, -28, -26, 56, 22);
    Shaded(cr, l.secondary);
    cairo_rectangle(cr, -34, -8, 68, 8);
    Shaded(cr, l.secondary);
    cairo_rectangle(cr, -32, -32, 64, 7);
    Shaded(cr, l.secondary);
    cairo_move_to(cr, -34, -32);
    cairo_curve_to(cr, -34, -52, -24, -60, -9, -62);
    cairo_line_to(cr, 9, -62);
    cairo_curve_to(cr, 24, -60, 34, -52, 34, -32);
    cairo_close_path(cr);
    Shaded(cr, stone);
    // Two folds of cloth, drawn in thin ink that lets the stone's shading through.
    cairo_move_to(cr, -26, -52);
    cairo_curve_to(cr, -10, -42, 8, -40, 30, -36);
    Stroke(cr, Ink(stone).WithAlpha(0.45), 1.6);
    cairo_move_to(cr, -20, -58);
    cairo_curve_to(cr, -4, -48, 12, -46, 32, -42);
    Stroke(cr, Ink(stone).WithAlpha(0.3), 1.2);
    RoundRect(cr, -7, -76, 14, 18, 4);
    Shaded(cr, stone, 1.6);
    Ellipse(cr, 1, -93, 16, 19);
    Shaded(cr, stone);
    // The nose is left open: cairo closes a path when filling it but not when stroking it, so the
    // side against the face need not get a line.
    cairo_move_to(cr, 15, -98);
    cairo_line_to(cr, 22, -88);
    cairo_line_to(cr, 16, -86);
    Shaded(cr, stone, 1.6);
    Ellipse(cr, -8, -92, 3.5, 5);
    Shaded(cr, stone.Darker(0.05), 1.2);
    // The angles 0.2 to 2.9 pass through pi/2, which is downwards here, so the eye is a shallow
    // curve like a lowered lid.
    cairo_arc(cr, 9, -96, 3, 0.2, 2.9);
    Stroke(cr, Ink(stone), 1.4);
    Line(cr, 8, -82, 14, -83, Ink(stone), 1.4);
    cairo_save(cr);
    cairo_move_to(cr, -16, -94);
    cairo_curve_to(cr, -18, -118, 20, -120, 18, -100);
    cairo_curve_to(cr, 10, -106, 0, -106, -8, -98);
    cairo_line_to(cr, -12, -86);
    cairo_close_path(cr);
    Shaded(cr, stone.Darker(0.06), 1.6);
    cairo_restore(cr);
    for (int i = 0; i < 4; ++i) {
        // Curls at x -12, -5, 2 and 9, every second one 1.5 lower so that the row is not straight.
        Circle(cr, -12 + i * 7, -109 + (i % 2) * 1.5, 4.2);
        Shaded(cr, stone.Darker(0.04), 1.2);
    }
    Sheen(cr, -15, -110, 14, 48, 0.35);
}

void Globe(cairo_t* cr, const PropLook& l) {
    Ellipse(cr, 0, -7, 30, 7);
    Shaded(cr, l.secondary);
    RoundRect(cr, -4, -30, 8, 24, 2);
    Shaded(cr, l.secondary);
    // From here to the matching restore the origin is the globe's centre and the axis is tilted by
    // 0.4 radians, about 23 degrees. The stand before it and the sheen after it stay upright.
    cairo_save(cr);
    cairo_translate(cr, 0, -66);
    cairo_rotate(cr, 0.4);
    Circle(cr, 0, 0, 33);
    Shaded(cr, l.primary);
    // The inner save is for the clip alone. Restoring it frees the brass arc, at radius 38, from
    // the clip but keeps the tilt. The clip is 1 smaller than the ball, which keeps the land off
    // its outline.
    cairo_save(cr);
    Circle(cr, 0, 0, 32);
    cairo_clip(cr);
    const Color land = Color::Rgb(118, 170, 90);
    cairo_move_to(cr, -26, -18);
    cairo_curve_to(cr, -8, -30, 4, -14, -6, 0);
    cairo_curve_to(cr, -12, 10, -4, 22, -14, 28);
    cairo_curve_to(cr, -26, 20, -34, 0, -26, -18);
    Flat(cr, land, 1.2);
    cairo_move_to(cr, 8, -22);
    cairo_curve_to(cr, 22, -26, 30, -10, 24, 4);
    cairo_curve_to(cr, 18, 14, 10, 6, 12, -6);
    cairo_close_path(cr);
    Flat(cr, land.Lighter(0.15), 1.2);
    cairo_restore(cr);
    Ellipse(cr, 0, 0, 33, 6);
    Stroke(cr, Ink(l.primary).WithAlpha(0.35), 1);
    // The right half of a circle 5 outside the ball: the mount that holds it, edged in darker
    // brass by a wider stroke underneath.
    cairo_arc(cr, 0, 0, 38, -kPi * 0.5, kPi * 0.5);
    Stroke(cr, kit::kBrass.Darker(0.4), 6);
    cairo_arc(cr, 0, 0, 38, -kPi * 0.5, kPi * 0.5);
    Stroke(cr, kit::kBrass, 3.5);
    cairo_restore(cr);
    Sheen(cr, -28, -96, 30, 30, 0.3);
}

void Plant(cairo_t* cr, const PropLook& l) {
    // Directions in radians, where about -1.57 is straight up, ordered from left to right. The
    // loop below counts to 7, so its limit has to change with this list.
    const double angles[] = {-2.4, -2.0, -1.75, -1.45, -1.2, -0.95, -0.6};
    for (int i = 0; i < 7; ++i) {
        // Each leaf has its own key, 70 + i, and its length grows in steps of 6 from 56. The
        // leaves share a base at 0, -52, which the pot's rim, -60 to -48, covers later.
        const double len = 56 + kit::Pick(l.detail, 70 + i, 5) * 6;
        kit::Leaf(cr, 0, -52, len, 11, angles[i], i % 2 ? kit::kLeaf : kit::kLeaf.Lighter(0.18));
    }
    cairo_move_to(cr, -31, -54);
    cairo_line_to(cr, 31, -54);
    cairo_line_to(cr, 23, -2);
    cairo_line_to(cr, -23, -2);
    cairo_close_path(cr);
    Shaded(cr, l.primary);
    RoundRect(cr, -35, -60, 70, 12, 3);
    Shaded(cr, l.primary.Lighter(0.08));
    ShineLine(cr, -20, -42, -16, -10, 0.3, 4);
}

// The handle goes first and ends on the top edge of the case. Straps and handle are darker tones
// of the primary, so they follow a recolour; the buckles and stickers do not.
void Suitcase(cairo_t* cr, const PropLook& l) {
    cairo_move_to(cr, -16, -70);
    cairo_curve_to(cr, -16, -86, 16, -86, 16, -70);
    Stroke(cr, Ink(l.primary), 8);
    cairo_move_to(cr, -16, -70);
    cairo_curve_to(cr, -16, -86, 16, -86, 16, -70);
    Stroke(cr, l.primary.Darker(0.3), 4.5);
    RoundRect(cr, -54, -70, 108, 66, 8);
    Shaded(cr, l.primary);
    for (int s = -1; s <= 1; s += 2) {
        cairo_rectangle(cr, s * 30 - 5, -70, 10, 66);
        Flat(cr, l.primary.Darker(0.3), 1.4);
        // The buckle is 12 wide on a strap of 10 with the same centre, so it shows 1 pixel on
        // either side.
        RoundRect(cr, s * 30 - 6, -46, 12, 9, 2);
        Flat(cr, kit::kBrass, 1.2);
    }
    // The lid's seam, 8 below the top. It follows the straps and so crosses them as well.
    Line(cr, -54, -62, 54, -62, Ink(l.primary).WithAlpha(0.5), 1.4);
    Circle(cr, -8, -30, 11);
    Flat(cr, Color::Rgb(240, 200, 80), 1.2);
    RoundRect(cr, 6, -26, 16, 12, 2);
    Flat(cr, Color::Rgb(240, 240, 230), 1.2);
    Sheen(cr, -50, -68, 60, 30, 0.25);
}

void Cat(cairo_t* cr, const PropLook& l) {
    const Color fur = l.primary;
    // The tail is laid first so that the body covers its root. Its ink is 10 wide and the fur 6,
    // leaving 2 of outline on each side.
    cairo_move_to(cr, 18, -6);
    cairo_curve_to(cr, 46, -4, 44, -36, 30, -42);
    Stroke(cr, Ink(fur), 10);
    cairo_move_to(cr, 18, -6);
    cairo_curve_to(cr, 46, -4, 44, -36, 30, -42);
    Stroke(cr, fur, 6);
    cairo_move_to(cr, -24, -2);
    cairo_curve_to(cr, -30, -30, -20, -52, 0, -52);
    cairo_curve_to(cr, 20, -52, 30, -30, 24, -2);
    cairo_close_path(cr);
    Shaded(cr, fur);
    Ellipse(cr, 0, -28, 9, 18);
    Fill(cr, fur.Lighter(0.55));
    // Paws and ears share a loop before the head, because the head has to cover the base of the
    // ears. The face needs a second loop after it.
    for (int s = -1; s <= 1; s += 2) {
        Ellipse(cr, s * 10, -4, 8, 4.5);
        Shaded(cr, fur, 1.6);
        // The factors are written as doubles on purpose: s * 20 would be an int known only at run
        // time, and a braced list of doubles does not accept that conversion.
        const double ear[] = {s * 20.0, -70, s * 22.0, -92, s * 6.0, -80};
        Polygon(cr, ear, 3);
        Shaded(cr, fur);
        const double inner[] = {s * 18.0, -74, s * 20.0, -86, s * 10.0, -79};
        Polygon(cr, inner, 3);
        Fill(cr, Color::Rgb(240, 160, 170));
    }
    Ellipse(cr, 0, -68, 23, 19);
    Shaded(cr, fur);
    for (int s = -1; s <= 1; s += 2) {
        Ellipse(cr, s * 9, -70, 5, 6);
        Fill(cr, Color::Rgb(130, 200, 90));
        // The pupil is a narrow upright slit, 1.8 by 5, inside an iris of 5 by 6.
        Ellipse(cr, s * 9, -70, 1.8, 5);
        Fill(cr, kit::kInkDark);
        Line(cr, s * 8, -60, s * 30, -62, Color::Rgb(255, 255, 255, 0.8), 1);
        Line(cr, s * 8, -58, s * 30, -55, Color::Rgb(255, 255, 255, 0.8), 1);
    }
    const double nose[] = {-3, -63, 3, -63, 0, -60};
    Polygon(cr, nose, 3);
    Fill(cr, Color::Rgb(230, 120, 130));
}

// The brim comes first and the crown stands on it. The crown's lower edge curves downwards, to
// about -11 in the middle, so that it follows the front of the brim.
void Hat(cairo_t* cr, const PropLook& l) {
    Ellipse(cr, 0, -11, 48, 10);
    Shaded(cr, l.primary);
    cairo_move_to(cr, -28, -14);
    cairo_curve_to(cr, -30, -34, -26, -48, -12, -50);
    // The pinch in the crown: from -50 at either side the curve sinks to -45.5 in the middle, and
    // the crease drawn at the end starts there.
    cairo_curve_to(cr, -4, -44, 4, -44, 12, -50);
    cairo_curve_to(cr, 26, -48, 30, -34, 28, -14);
    cairo_curve_to(cr, 10, -10, -10, -10, -28, -14);
    cairo_close_path(cr);
    Shaded(cr, l.primary);
    // The band is half a pixel wider than the crown at its top corners, so the crown's edge does
    // not show beside it. Its upper and lower edges both sag by 3.
    cairo_move_to(cr, -28.5, -24);
    cairo_curve_to(cr, -10, -20, 10, -20, 28.5, -24);
    cairo_line_to(cr, 28.2, -16);
    cairo_curve_to(cr, 10, -12, -10, -12, -28.2, -16);
    cairo_close_path(cr);
    Flat(cr, l.secondary, 1.4);
    cairo_move_to(cr, 0, -46);
    cairo_curve_to(cr, -2, -38, -2, -30, 0, -26);
    Stroke(cr, Ink(l.primary).WithAlpha(0.6), 1.6);
    ShineLine(cr, -20, -42, -22, -28, 0.25, 3);
}

// The sheet goes first, and the roller over it hides its lower edge at -54, so the paper seems to
// come out from behind.
void Typewriter(cairo_t* cr, const PropLook& l) {
    cairo_rectangle(cr, -30, -84, 60, 30);
    Flat(cr, Color::Rgb(250, 250, 246), 1.4);
    for (int i = 0; i < 3; ++i)
        Line(cr, -22, -76 + i * 7, 18 - i * 8, -76 + i * 7, Color::Rgb(120, 120, 130), 1.4);
    RoundRect(cr, -50, -62, 100, 12, 6);
    Shaded(cr, Color::Rgb(50, 50, 56));
    RoundRect(cr, -62, -60, 10, 6, 2);
    Flat(cr, Color::Rgb(200, 200, 210), 1.2);
    cairo_move_to(cr, -44, -52);
    cairo_line_to(cr, 44, -52);
    cairo_line_to(cr, 56, -4);
    cairo_line_to(cr, -56, -4);
    cairo_close_path(cr);
    Shaded(cr, l.primary);
    for (int row = 0; row < 3; ++row) {
        // The rows have 8, 7 and 6 keys. With 6 at the fewest, the division by n - 1 below never
        // meets zero.
        const int n = 8 - row;
        for (int i = 0; i < n; ++i) {
            // Spreads the row evenly between its ends, each row 4 further in on both sides: row 0
            // runs from -38 to 38 and row 2 from -30 to 30 in steps of 12. Writing 1.0 keeps the
            // division from being cut to a whole number.
            const double x = -38 + row * 4 + i * (76 - row * 8) / (n - 1.0);
            Circle(cr, x, -40 + row * 10, 3.6);
            Flat(cr, Color::Rgb(240, 236, 224), 1.2);
        }
    }
    RoundRect(cr, -22, -13, 44, 6, 3);
    Flat(cr, Color::Rgb(240, 236, 224), 1.2);
}

void Telephone(cairo_t* cr, const PropLook& l) {
    cairo_move_to(cr, 34, -14);
    // Each piece is relative to the end of the one before, so the path needs the starting point
    // above. Every wave moves 4 to the right, taking the cord from x 34 to 58.
    for (int i = 0; i < 6; ++i) cairo_rel_curve_to(cr, 3, -6, 6, 6, 4, 0);
    Stroke(cr, Color::Rgb(40, 40, 44), 2);
    cairo_move_to(cr, -30, -36);
    cairo_line_to(cr, 30, -36);
    cairo_line_to(cr, 38, -4);
    cairo_line_to(cr, -38, -4);
    cairo_close_path(cr);
    Shaded(cr, l.primary);
    Ellipse(cr, 0, -20, 14, 11);
    Flat(cr, Color::Rgb(246, 240, 226), 1.4);
    for (int i = 0; i < 8; ++i) {
        // Eight finger holes in steps of 36 degrees, from the top (-90) clockwise to 162. Ten
        // would fill the circle, so a gap is left at the upper left. The radii 9 and 7 flatten the
        // ring like the dial.
        const double a = i * kPi / 5 - kPi / 2;
        Circle(cr, std::cos(a) * 9, -20 + std::sin(a) * 7, 1.8);
        Fill(cr, Color::Rgb(90, 80, 80));
    }
    // The receiver follows the body and lies across it; the ear and mouth pieces come last and
    // cover the ends of its curve.
    cairo_move_to(cr, -36, -44);
    cairo_curve_to(cr, -20, -50, 20, -50, 36, -44);
    Stroke(cr, Ink(l.primary), 11);
    cairo_move_to(cr, -36, -44);
    cairo_curve_to(cr, -20, -50, 20, -50, 36, -44);
    Stroke(cr, l.primary.Darker(0.1), 7);
    for (int s = -1; s <= 1; s += 2) {
        RoundRect(cr, s * 32 - 9, -52, 18, 14, 5);
        Shaded(cr, l.primary.Darker(0.1));
    }
}

}  // namespace

// Appends the study set. The ids have to be unique across all the sets, since a lookup stops at
// the first match: this clock is "clock" and the station's is "stationclock".
void AddStudyDrawings(std::vector<PropDrawing>& drawings) {
    const PropDrawing mine[] = {
        {"lamp", Lamp},
        {"photo", Photo},
        {"painting", Painting},
        {"clock", WallClock},
        {"map", Map},
        {"books", Books},
        {"bookstack", BookStack},
        {"cup", Cup},
        {"teapot", Teapot},
        {"pipe", Pipe},
        {"magnifier", Magnifier},
        {"inkwell", Inkwell},
        {"candle", Candle},
        {"watch", PocketWatch},
        {"glasses", Glasses},
        {"envelope", Envelope},
        {"key", Key},
        {"hourglass", Hourglass},
        {"vase", Vase},
        {"statue", Statue},
        {"globe", Globe},
        {"plant", Plant},
        {"suitcase", Suitcase},
        {"cat", Cat},
        {"hat", Hat},
        {"typewriter", Typewriter},
        {"telephone", Telephone},
    };
    drawings.insert(drawings.end(), std::begin(mine), std::end(mine));
}

}  // namespace bookgen
