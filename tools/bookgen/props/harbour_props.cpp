// The harbour: boats and floats on the water, gulls, and the dock's gear.
#include <cmath>
#include <iterator>

#include "tools/bookgen/props/draw_kit.hpp"
#include "tools/bookgen/props/prop_drawings.hpp"

namespace bookgen {
namespace {

using namespace paint;
using kit::kPi;

// Two wave lines near the waterline at y = 0. The second is 10 shorter at each end, 5 lower and
// fainter: halfWidth 60 gives ends at 66, then 56. Callers draw it last so the waves cross the
// front of the hull or float.
void Ripples(cairo_t* cr, double halfWidth) {
    for (int i = 0; i < 2; ++i) {
        cairo_move_to(cr, -halfWidth - 6 + i * 10, 2 + i * 5);
        cairo_curve_to(cr, -halfWidth * 0.3, 6 + i * 5, halfWidth * 0.3, -1 + i * 5,
                       halfWidth + 6 - i * 10, 2 + i * 5);
        Stroke(cr, Color::Rgb(200, 226, 242, 0.6 - i * 0.2), 2);
    }
}

// The origin is the middle of the waterline and the boat rises into negative y. The left pole is
// painted before the hull, which hides its lower end; the right one comes after the rim and lies
// over it.
void Boat(cairo_t* cr, const PropLook& l) {
    Ellipse(cr, 0, 0, 64, 6);
    Fill(cr, Color::Rgb(10, 40, 70, 0.35));
    cairo_move_to(cr, -22, -30);
    cairo_line_to(cr, -46, -52);
    Stroke(cr, Color::Rgb(150, 100, 56), 4);
    cairo_move_to(cr, -64, -36);
    cairo_line_to(cr, 62, -36);
    cairo_curve_to(cr, 56, -16, 40, -2, 20, 0);
    cairo_line_to(cr, -40, 0);
    cairo_curve_to(cr, -54, -6, -62, -20, -64, -36);
    cairo_close_path(cr);
    Shaded(cr, l.primary);
    cairo_move_to(cr, -62, -28);
    cairo_line_to(cr, 59, -28);
    cairo_line_to(cr, 56, -22);
    cairo_line_to(cr, -60, -22);
    cairo_close_path(cr);
    Fill(cr, l.secondary);
    RoundRect(cr, -66, -40, 130, 6, 3);
    Shaded(cr, Color::Rgb(150, 100, 56), 1.6);
    Line(cr, 14, -40, 46, -62, Color::Rgb(150, 100, 56), 4);
    Ellipse(cr, 48, -64, 6, 3);
    Fill(cr, Color::Rgb(150, 100, 56));
    Ripples(cr, 60);
}

void Sailboat(cairo_t* cr, const PropLook& l) {
    Ellipse(cr, 0, 0, 50, 5);
    Fill(cr, Color::Rgb(10, 40, 70, 0.35));
    // The mast goes down to y = -22, below the deck at -26, so the hull painted later covers its
    // foot. Both sails stop 3 units from the centre line, leaving the mast in view.
    Line(cr, 0, -22, 0, -124, Color::Rgb(110, 74, 46), 3.5);
    cairo_move_to(cr, 3, -120);
    cairo_curve_to(cr, 24, -90, 40, -60, 44, -30);
    cairo_line_to(cr, 3, -30);
    cairo_close_path(cr);
    Shaded(cr, l.primary);
    cairo_move_to(cr, -3, -108);
    cairo_curve_to(cr, -18, -84, -30, -60, -36, -32);
    cairo_line_to(cr, -3, -32);
    cairo_close_path(cr);
    Shaded(cr, l.primary.Lighter(0.15));
    // Polygon takes the number of points, not of values: six numbers are three x, y pairs.
    const double flag[] = {0, -124, 16, -119, 0, -114};
    Polygon(cr, flag, 3);
    Flat(cr, Color::Rgb(220, 60, 50), 1.2);
    cairo_move_to(cr, -50, -26);
    cairo_line_to(cr, 50, -26);
    cairo_curve_to(cr, 44, -8, 30, 0, 16, 0);
    cairo_line_to(cr, -30, 0);
    cairo_curve_to(cr, -40, -6, -48, -14, -50, -26);
    cairo_close_path(cr);
    Shaded(cr, l.secondary);
    Line(cr, -46, -18, 46, -18, l.secondary.Lighter(0.5), 2.5);
    Ripples(cr, 46);
}

void Buoy(cairo_t* cr, const PropLook& l) {
    Glow(cr, 0, -64, 14, Color::Rgb(255, 240, 160), 0.6);
    Line(cr, 0, -46, 0, -60, Color::Rgb(60, 60, 70), 3);
    Circle(cr, 0, -63, 4.5);
    Flat(cr, Color::Rgb(255, 236, 150), 1.2);
    cairo_move_to(cr, -12, -46);
    cairo_line_to(cr, 12, -46);
    cairo_line_to(cr, 22, -6);
    cairo_line_to(cr, -22, -6);
    cairo_close_path(cr);
    Shaded(cr, l.primary);
    // The body's outline is laid again as a clip so the plain rectangle takes on the sloping
    // sides. At y = -34 the body reaches 15 from the centre, the rectangle 30. Without the
    // restore, the base ring and ripples would be clipped too.
    cairo_save(cr);
    cairo_move_to(cr, -12, -46);
    cairo_line_to(cr, 12, -46);
    cairo_line_to(cr, 22, -6);
    cairo_line_to(cr, -22, -6);
    cairo_close_path(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, -30, -34, 60, 10);
    Fill(cr, Color::Rgb(246, 246, 240));
    cairo_restore(cr);
    Ellipse(cr, 0, -4, 24, 6);
    Shaded(cr, l.primary.Darker(0.2));
    Ripples(cr, 24);
}

// The two poses have different origins: the flying bird spreads around the origin, while the
// standing one has its feet at y = -1 and the rest above. The wing colour leaves the body white in
// both.
void GullShape(cairo_t* cr, const Color& wing, bool flying) {
    const Color white = Color::Rgb(250, 250, 248);
    if (flying) {
        cairo_move_to(cr, -4, 0);
        cairo_curve_to(cr, -14, -16, -30, -20, -42, -10);
        cairo_curve_to(cr, -30, -12, -18, -6, -10, 6);
        cairo_close_path(cr);
        Shaded(cr, wing, 1.8);
        cairo_move_to(cr, 4, 0);
        cairo_curve_to(cr, 14, -18, 30, -22, 42, -14);
        cairo_curve_to(cr, 30, -14, 18, -6, 10, 6);
        cairo_close_path(cr);
        Shaded(cr, wing, 1.8);
        Ellipse(cr, 0, 6, 16, 7);
        Shaded(cr, white, 1.8);
        Circle(cr, 14, 2, 6);
        Shaded(cr, white, 1.6);
        const double beak[] = {19, 1, 27, 3, 19, 5};
        Polygon(cr, beak, 3);
        Flat(cr, Color::Rgb(246, 190, 50), 1);
        Circle(cr, 15, 0.5, 1.3);
        Fill(cr, kit::kInkDark);
        // The dark tips reuse the wings' end points, (-42, -10) here and (42, -14) on the right,
        // so moving a wing means moving its tip too.
        const double tipL[] = {-42, -10, -34, -14, -36, -9};
        Polygon(cr, tipL, 3);
        Fill(cr, kit::kInkDark);
        const double tipR[] = {42, -14, 34, -17, 36, -12};
        Polygon(cr, tipR, 3);
        Fill(cr, kit::kInkDark);
        return;
    }
    Line(cr, -4, -14, -5, -1, Color::Rgb(240, 150, 60), 2.4);
    Line(cr, 4, -14, 4, -1, Color::Rgb(240, 150, 60), 2.4);
    cairo_move_to(cr, -24, -26);
    cairo_curve_to(cr, -20, -40, 4, -44, 14, -34);
    cairo_curve_to(cr, 22, -24, 14, -12, 0, -12);
    cairo_curve_to(cr, -12, -12, -20, -16, -24, -26);
    cairo_close_path(cr);
    Shaded(cr, white);
    cairo_move_to(cr, -28, -24);
    cairo_curve_to(cr, -18, -36, 0, -38, 8, -28);
    cairo_curve_to(cr, 0, -20, -14, -18, -28, -24);
    cairo_close_path(cr);
    Shaded(cr, wing, 1.6);
    Circle(cr, 14, -42, 9);
    Shaded(cr, white);
    const double beak[] = {21, -43, 31, -40, 21, -38};
    Polygon(cr, beak, 3);
    Flat(cr, Color::Rgb(246, 190, 50), 1.2);
    Circle(cr, 16, -45, 1.6);
    Fill(cr, kit::kInkDark);
}

void Gull(cairo_t* cr, const PropLook& l) {
    GullShape(cr, l.primary, true);
}
void GullStanding(cairo_t* cr, const PropLook& l) {
    GullShape(cr, l.primary, false);
}

void Anchor_(cairo_t* cr, const PropLook& l) {
    const Color c = l.primary;
    // An outlined line is a wide stroke in the ink shade under a narrower one in the main colour.
    // Here 8 against 4.5 leaves a rim of 1.75 on each side. The shape is laid twice because a
    // stroke uses up the path.
    Circle(cr, 0, -88, 8);
    Stroke(cr, Ink(c), 8);
    Circle(cr, 0, -88, 8);
    Stroke(cr, c, 4.5);
    RoundRect(cr, -26, -78, 52, 8, 3);
    Shaded(cr, c);
    RoundRect(cr, -5, -80, 10, 66, 3);
    Shaded(cr, c);
    cairo_move_to(cr, -36, -36);
    cairo_curve_to(cr, -34, -10, -14, -6, 0, -6);
    cairo_curve_to(cr, 14, -6, 34, -10, 36, -36);
    Stroke(cr, Ink(c), 11);
    cairo_move_to(cr, -36, -36);
    cairo_curve_to(cr, -34, -10, -14, -6, 0, -6);
    cairo_curve_to(cr, 14, -6, 34, -10, 36, -36);
    Stroke(cr, c, 7);
    for (int s = -1; s <= 1; s += 2) {
        // The .0 makes each product a double, since a braced list won't narrow a run-time int to
        // double. The sign of s mirrors the fluke across the shank.
        const double fl[] = {s * 36.0, -44, s * 44.0, -30, s * 28.0, -32};
        Polygon(cr, fl, 3);
        Shaded(cr, c, 1.8);
    }
    // Four turns of rope, 10 apart. They run from x = -8 to 8, past the shank's edges at 5, so
    // they look wrapped round it. The last turn ends at (8, -34), where the loose end below
    // starts.
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, -8, -66 + i * 10);
        cairo_curve_to(cr, -2, -70 + i * 10, 4, -62 + i * 10, 8, -64 + i * 10);
        Stroke(cr, Color::Rgb(200, 160, 100), 3.5);
    }
    cairo_move_to(cr, 8, -34);
    cairo_curve_to(cr, 24, -30, 30, -16, 44, -6);
    Stroke(cr, Color::Rgb(200, 160, 100), 3.5);
}

void RopeCoil(cairo_t* cr, const PropLook& l) {
    // Stacks from the bottom up so each turn overlaps the one below: centres go from y = -10 to
    // -28 and half-widths from 38 to 29.
    for (int i = 0; i < 4; ++i) {
        Ellipse(cr, 0, -10 - i * 6, 38 - i * 3, 10);
        Stroke(cr, Ink(l.primary), 7);
        Ellipse(cr, 0, -10 - i * 6, 38 - i * 3, 10);
        Stroke(cr, l.primary, 4);
    }
    // Centred at -28 like the top turn, so it reads as the coil's hollow. A different number of
    // turns needs a new height here.
    Ellipse(cr, 0, -28, 16, 4);
    Fill(cr, l.primary.Darker(0.4));
    cairo_move_to(cr, 30, -8);
    cairo_curve_to(cr, 40, -2, 44, -2, 46, -4);
    Stroke(cr, l.primary, 4);
}

void Lifebuoy(cairo_t* cr, const PropLook& l) {
    // Both circles go into one path, and the even-odd rule leaves the inner one empty, giving a
    // ring from 20 to 40.
    Circle(cr, 0, 0, 40);
    Circle(cr, 0, 0, 20);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Shaded(cr, l.primary);
    // The fill rule stays set on the context, so it must go back or later fills would inherit it.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (int i = 0; i < 4; ++i) {
        const double a = i * kPi / 2 + kPi / 4;
        cairo_save(cr);
        cairo_rotate(cr, a);
        // In the turned frame x points outwards. The band runs from 20.5 to 39.5, and its ends
        // fall under the 2-wide rim lines drawn afterwards.
        cairo_move_to(cr, 20.5, -8);
        cairo_line_to(cr, 39.5, -11);
        cairo_line_to(cr, 39.5, 11);
        cairo_line_to(cr, 20.5, 8);
        cairo_close_path(cr);
        Fill(cr, Color::Rgb(246, 244, 238));
        cairo_restore(cr);
    }
    Circle(cr, 0, 0, 40);
    Stroke(cr, Ink(l.primary), 2);
    Circle(cr, 0, 0, 20);
    Stroke(cr, Ink(l.primary), 2);
    for (int i = 0; i < 4; ++i) {
        const double a = i * kPi / 2;
        // Each rope arc is centred between two bands. It spans 0.35 radians, about 20 degrees,
        // each way and so stops short of the bands, whose centres are 45 degrees off.
        cairo_arc(cr, 0, 0, 30, a - 0.35, a + 0.35);
        Stroke(cr, Color::Rgb(214, 180, 120), 2.2);
    }
    cairo_arc(cr, 0, 0, 32, kPi * 1.1, kPi * 1.4);
    ShineStroke(cr, 0.45, 4);
}

void FishBasket(cairo_t* cr, const PropLook& l) {
    const Color fish = Color::Rgb(150, 176, 196);
    // The fish come before the basket, so its front and rim hide their lower parts. Turns of -0.5,
    // 0 and 0.5 radians fan the tails outwards.
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_translate(cr, -20 + i * 20, -44);
        cairo_rotate(cr, -0.5 + i * 0.5);
        Ellipse(cr, 0, -10, 8, 16);
        Shaded(cr, fish, 1.6);
        const double tail[] = {0, -24, -8, -34, 8, -34};
        Polygon(cr, tail, 3);
        Shaded(cr, fish, 1.4);
        Circle(cr, 0, 0, 2);
        Fill(cr, kit::kInkDark);
        cairo_restore(cr);
    }
    cairo_move_to(cr, -44, -44);
    cairo_line_to(cr, 44, -44);
    cairo_line_to(cr, 36, -2);
    cairo_line_to(cr, -36, -2);
    cairo_close_path(cr);
    Shaded(cr, l.primary);
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i < 8; ++i) {
            const double x = -38 + i * 11 + (row % 2) * 5 + row * 1.0;
            const double y = -38 + row * 10;
            Ellipse(cr, x, y, 4.5, 3);
            Stroke(cr, Ink(l.primary).WithAlpha(0.45), 1.2);
        }
    RoundRect(cr, -47, -48, 94, 8, 3);
    Shaded(cr, l.primary.Darker(0.1));
}

void Lantern(cairo_t* cr, const PropLook& l) {
    cairo_arc(cr, 0, -66, 12, kPi, 2 * kPi);
    Stroke(cr, Ink(l.primary), 2.5);
    Ellipse(cr, 0, -8, 20, 6);
    Shaded(cr, l.primary);
    RoundRect(cr, -18, -16, 36, 10, 3);
    Shaded(cr, l.primary);
    // The glass is filled before the flame so it doesn't tint it. Its outline is laid again
    // afterwards because the flame's glow has a radius of 7 * 2.2 = 15.4, wider than the glass at
    // 14.
    Ellipse(cr, 0, -34, 14, 19);
    cairo_set_source_rgba(cr, 1.0, 0.95, 0.75, 0.85);
    cairo_fill(cr);
    kit::Flame(cr, 0, -34, 7);
    Ellipse(cr, 0, -34, 14, 19);
    Stroke(cr, Color::Rgb(120, 110, 100), 1.4);
    for (int s = -1; s <= 1; s += 2) Line(cr, s * 14, -16, s * 12, -52, Ink(l.primary), 2.5);
    cairo_move_to(cr, -14, -52);
    cairo_curve_to(cr, -12, -62, 12, -62, 14, -52);
    cairo_close_path(cr);
    Shaded(cr, l.primary);
    RoundRect(cr, -4, -66, 8, 6, 2);
    Shaded(cr, l.primary);
}

void Crab(cairo_t* cr, const PropLook& l) {
    // Each pass draws one side, mirrored by s. The shell is painted after both passes so that it
    // covers the points where the claws and eye stalks join it.
    for (int s = -1; s <= 1; s += 2) {
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, s * 14, -12 + i * 4);
            cairo_line_to(cr, s * (26 + i * 2), -14 + i * 5);
            cairo_line_to(cr, s * (30 + i * 2), -2);
            Stroke(cr, Ink(l.primary), 4);
            cairo_move_to(cr, s * 14, -12 + i * 4);
            cairo_line_to(cr, s * (26 + i * 2), -14 + i * 5);
            cairo_line_to(cr, s * (30 + i * 2), -2);
            Stroke(cr, l.primary, 2);
        }
        Line(cr, s * 12, -20, s * 22, -30, Ink(l.primary), 4);
        Ellipse(cr, s * 25, -34, 9, 7);
        Shaded(cr, l.primary, 1.6);
        Line(cr, s * 25, -40, s * 25, -30, Ink(l.primary), 1.6);
        Line(cr, s * 6, -22, s * 7, -32, Ink(l.primary), 2);
        Circle(cr, s * 7, -33, 3);
        Flat(cr, Color::Rgb(250, 250, 250), 1.2);
        Circle(cr, s * 7, -33, 1.3);
        Fill(cr, kit::kInkDark);
    }
    Ellipse(cr, 0, -14, 20, 12);
    Shaded(cr, l.primary);
    cairo_move_to(cr, -6, -10);
    cairo_curve_to(cr, -2, -7, 2, -7, 6, -10);
    Stroke(cr, Ink(l.primary), 1.4);
}

void Bucket(cairo_t* cr, const PropLook& l) {
    cairo_arc(cr, 0, -50, 26, kPi * 1.05, kPi * 1.95);
    Stroke(cr, Color::Rgb(110, 110, 120), 2.5);
    cairo_move_to(cr, -26, -50);
    cairo_line_to(cr, 26, -50);
    cairo_line_to(cr, 20, -2);
    cairo_line_to(cr, -20, -2);
    cairo_close_path(cr);
    Shaded(cr, l.primary);
    // The second hoop is pulled in by 2 at each end to follow the taper: 25 from the centre at y =
    // -40, then 23 at y = -14.
    for (int i = 0; i < 2; ++i)
        Line(cr, -25 + i * 2, -40 + i * 26, 25 - i * 2, -40 + i * 26, Ink(l.primary).WithAlpha(0.5),
             2);
    Ellipse(cr, 0, -50, 26, 5);
    Flat(cr, l.primary.Darker(0.35), 1.6);
    Ellipse(cr, 0, -49, 22, 3);
    Fill(cr, Color::Rgb(120, 180, 210));
    ShineLine(cr, -18, -44, -14, -8, 0.35, 4);
}

void Chest(cairo_t* cr, const PropLook& l) {
    cairo_rectangle(cr, -44, -44, 88, 42);
    Shaded(cr, l.primary);
    cairo_move_to(cr, -44, -44);
    cairo_curve_to(cr, -44, -72, 44, -72, 44, -44);
    cairo_close_path(cr);
    Shaded(cr, l.primary.Lighter(0.08));
    const Color iron = Color::Rgb(70, 70, 80);
    for (int s = -1; s <= 1; s += 2) {
        cairo_rectangle(cr, s * 30 - 5, -44, 10, 42);
        Shaded(cr, iron, 1.4);
        cairo_move_to(cr, s * 30 - 5, -44);
        cairo_curve_to(cr, s * 30 - 5, -62, s * 30 + 5, -64, s * 30 + 5, -62);
        cairo_line_to(cr, s * 30 + 5, -44);
        cairo_close_path(cr);
        Shaded(cr, iron, 1.4);
    }
    // Covers the seam at y = -44 between lid and box, and the joins in both straps, so it must
    // come after them. The lock plate then goes on top.
    RoundRect(cr, -46, -48, 92, 7, 3);
    Shaded(cr, iron, 1.4);
    RoundRect(cr, -8, -44, 16, 18, 3);
    Shaded(cr, kit::kBrass);
    Circle(cr, 0, -37, 2.5);
    Fill(cr, kit::kInkDark);
}

void Flag(cairo_t* cr, const PropLook& l) {
    Ellipse(cr, 0, -4, 12, 4);
    Shaded(cr, Color::Rgb(90, 90, 100));
    Line(cr, 0, -6, 0, -116, Color::Rgb(120, 84, 56), 4);
    Circle(cr, 0, -118, 4);
    Flat(cr, kit::kBrass, 1.2);
    cairo_move_to(cr, 2, -112);
    cairo_curve_to(cr, 20, -122, 36, -102, 60, -110);
    cairo_line_to(cr, 60, -74);
    cairo_curve_to(cr, 36, -66, 20, -86, 2, -76);
    cairo_close_path(cr);
    Shaded(cr, l.primary);
    // Repeats the cloth's top edge moved down by 15 and its bottom edge moved up by 15, which
    // leaves a stripe 6 high in cloth 36 high. It follows the wave without a clip, so a change to
    // the cloth's curves must be made here too.
    cairo_move_to(cr, 2, -97);
    cairo_curve_to(cr, 20, -107, 36, -87, 60, -95);
    cairo_line_to(cr, 60, -89);
    cairo_curve_to(cr, 36, -81, 20, -101, 2, -91);
    cairo_close_path(cr);
    Fill(cr, Color::Rgb(246, 244, 238));
}

}  // namespace

// Appends after whatever the list already holds and doesn't look for duplicate names. The drawing
// functions have internal linkage, so a new one needs a row in this table to be reached from
// outside.
void AddHarbourDrawings(std::vector<PropDrawing>& drawings) {
    const PropDrawing mine[] = {
        {"boat", Boat},
        {"sailboat", Sailboat},
        {"buoy", Buoy},
        {"gull", Gull},
        {"gullstanding", GullStanding},
        {"anchor", Anchor_},
        {"ropecoil", RopeCoil},
        {"lifebuoy", Lifebuoy},
        {"fishbasket", FishBasket},
        {"lantern", Lantern},
        {"crab", Crab},
        {"bucket", Bucket},
        {"chest", Chest},
        {"flag", Flag},
    };
    drawings.insert(drawings.end(), std::begin(mine), std::end(mine));
}

}  // namespace bookgen
