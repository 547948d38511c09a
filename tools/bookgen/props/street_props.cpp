// The rainy street: street furniture, shop fronts' hangings, things left on the pavement.
#include <cmath>
#include <iterator>

#include "tools/bookgen/props/draw_kit.hpp"
#include "tools/bookgen/props/prop_drawings.hpp"

namespace bookgen {
namespace {

using namespace paint;
using kit::kPi;

// Used for the ironwork that a recolour must leave alone; the drawings below take l.primary for
// the part that changes.
const Color kIron = Color::Rgb(40, 52, 50);

// Stands on y 0 and is built upwards, with the lantern last. The recoloured part is the glass and
// its glow; the post, roof and frame stay iron.
void Lamppost(cairo_t* cr, const PropLook& l) {
    const Color iron = kIron;
    RoundRect(cr, -18, -24, 36, 22, 4);
    Shaded(cr, iron);
    cairo_move_to(cr, -14, -24);
    cairo_curve_to(cr, -10, -40, -6, -50, -6, -70);
    cairo_line_to(cr, 6, -70);
    cairo_curve_to(cr, 6, -50, 10, -40, 14, -24);
    cairo_close_path(cr);
    Shaded(cr, iron);
    // The pole spans -262 to -68, which overlaps the flared foot's top at -70 by 2 so that the two
    // join.
    cairo_rectangle(cr, -5, -262, 10, 194);
    Shaded(cr, iron);
    RoundRect(cr, -10, -170, 20, 8, 3);
    Shaded(cr, iron);
    RoundRect(cr, -30, -258, 60, 6, 3);
    Shaded(cr, iron);
    for (int s = -1; s <= 1; s += 2) {
        Circle(cr, s * 30, -255, 4);
        Flat(cr, iron, 1.4);
    }
    // The glow goes down before the glass, so it surrounds the lantern and does not wash over its
    // frame.
    Glow(cr, 0, -292, 54, l.primary.Lighter(0.3), 0.55);
    cairo_move_to(cr, -14, -268);
    cairo_line_to(cr, 14, -268);
    cairo_line_to(cr, 22, -312);
    cairo_line_to(cr, -22, -312);
    cairo_close_path(cr);
    Shaded(cr, l.primary, 0);
    // The same four corners as the glass above, laid again so that the frame can be stroked in
    // iron and not in a shade of the glass colour. Move a corner in both places.
    cairo_move_to(cr, -14, -268);
    cairo_line_to(cr, 14, -268);
    cairo_line_to(cr, 22, -312);
    cairo_line_to(cr, -22, -312);
    cairo_close_path(cr);
    Stroke(cr, iron, 3);
    Line(cr, 0, -268, 0, -312, iron, 2.5);
    Ellipse(cr, 0, -296, 5, 8);
    Fill(cr, Color::Rgb(255, 252, 230));
    cairo_move_to(cr, -28, -312);
    cairo_line_to(cr, 28, -312);
    cairo_line_to(cr, 8, -324);
    cairo_line_to(cr, -8, -324);
    cairo_close_path(cr);
    Shaded(cr, iron);
    Circle(cr, 0, -327, 4);
    Flat(cr, iron, 1.4);
    // Drawn last so that it covers the bottom edge of the glass at -268.
    RoundRect(cr, -16, -270, 32, 6, 2);
    Shaded(cr, iron);
}

void Postbox(cairo_t* cr, const PropLook& l) {
    RoundRect(cr, -30, -14, 60, 12, 3);
    Shaded(cr, kit::kInkDark.Lighter(0.15));
    cairo_move_to(cr, -26, -14);
    cairo_line_to(cr, -26, -96);
    // A curve whose two control points share a height rises three quarters of the way to them. The
    // dome leaves the sides at -96 with controls at -122, so its top is at -115.5, not -122. Use
    // that figure when sizing the kind.
    cairo_curve_to(cr, -26, -122, 26, -122, 26, -96);
    cairo_line_to(cr, 26, -14);
    cairo_close_path(cr);
    Shaded(cr, l.primary);
    RoundRect(cr, -30, -100, 60, 8, 3);
    Shaded(cr, l.primary.Darker(0.1));
    RoundRect(cr, -16, -86, 32, 7, 3);
    Flat(cr, kit::kInkDark, 1.2);
    // The plate is a lighter primary and its lettering a darker one, so both follow a recolour and
    // keep their contrast with each other.
    RoundRect(cr, -14, -68, 28, 20, 2);
    Flat(cr, l.primary.Lighter(0.7), 1.2);
    Text(cr, "POST", 0, -53, 9, l.primary.Darker(0.4));
    RoundRect(cr, -6, -40, 12, 8, 2);
    Flat(cr, kit::kBrass, 1.2);
    ShineLine(cr, -18, -92, -18, -22, 0.35, 4);
}

// Built from the foot up, with the flange at -64 covering the seam between barrel and dome. The
// brass parts keep their colour when the primary changes.
void Hydrant(cairo_t* cr, const PropLook& l) {
    RoundRect(cr, -24, -10, 48, 9, 3);
    Shaded(cr, l.primary.Darker(0.15));
    RoundRect(cr, -16, -60, 32, 52, 5);
    Shaded(cr, l.primary);
    for (int s = -1; s <= 1; s += 2) {
        // The rectangle needs its left edge, so the left nozzle is shifted by its width: s = -1
        // gives -26 to -16 and s = 1 gives 16 to 26. Both start at the barrel's sides.
        RoundRect(cr, s * 16 - (s < 0 ? 10 : 0), -46, 10, 14, 3);
        Shaded(cr, l.primary);
        Circle(cr, s * 27, -39, 4);
        Flat(cr, kit::kBrass, 1.2);
    }
    RoundRect(cr, -20, -64, 40, 8, 3);
    Shaded(cr, l.primary.Darker(0.1));
    cairo_move_to(cr, -14, -64);
    cairo_curve_to(cr, -14, -80, 14, -80, 14, -64);
    cairo_close_path(cr);
    Shaded(cr, l.primary);
    // The dome peaks at -76 (from -64, three quarters of the way to -80), so a cap that reaches
    // down to -75 sits on it without a gap.
    RoundRect(cr, -4, -82, 8, 7, 2);
    Shaded(cr, kit::kBrass);
    Circle(cr, 0, -34, 5);
    Flat(cr, kit::kBrass, 1.2);
    ShineLine(cr, -10, -56, -10, -14, 0.35, 3);
}

// The iron legs go first and the slats over them, which hides the tops of the legs at -86 behind
// the upper slat, spanning -88 to -78.
void Bench(cairo_t* cr, const PropLook& l) {
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, s * 80, -2);
        cairo_curve_to(cr, s * 76, -20, s * 84, -30, s * 78, -44);
        cairo_line_to(cr, s * 82, -86);
        Stroke(cr, kIron, 7);
        Line(cr, s * 74, -44, s * 88, -44, kIron, 5);
    }
    for (int i = 0; i < 3; ++i) {
        // Back slats start at -88, -75 and -62 and are 10 tall, leaving gaps of 3. The seat slats
        // below are 8 tall at a step of 9, leaving gaps of 1.
        RoundRect(cr, -92, -88 + i * 13, 184, 10, 3);
        Shaded(cr, l.primary);
    }
    for (int i = 0; i < 2; ++i) {
        RoundRect(cr, -94, -46 + i * 9, 188, 8, 3);
        Shaded(cr, l.primary.Darker(0.08));
    }
}

void Crate(cairo_t* cr, const PropLook& l) {
    cairo_rectangle(cr, -44, -80, 88, 78);
    Shaded(cr, l.primary);
    // Three lines cut the 78 pixel height into four boards of 19.5, at y -60.5, -41 and -21.5.
    for (int i = 1; i < 4; ++i)
        Line(cr, -44, -80 + i * 19.5, 44, -80 + i * 19.5, Ink(l.primary).WithAlpha(0.5), 1.4);
    for (int s = -1; s <= 1; s += 2) {
        // Posts of width 10 flush with the crate's sides: -44 to -34 on the left and 34 to 44 on
        // the right, where the width is taken off to get the left edge.
        cairo_rectangle(cr, s * 44 - (s > 0 ? 10 : 0), -80, 10, 78);
        Shaded(cr, l.primary.Darker(0.12));
    }
    cairo_rectangle(cr, -44, -80, 88, 10);
    Shaded(cr, l.primary.Darker(0.12));
    cairo_rectangle(cr, -44, -12, 88, 10);
    Shaded(cr, l.primary.Darker(0.12));
    // The brace follows the frame so that it lies on top, and its corners keep within the posts'
    // inner edges at x -34 and 34.
    cairo_move_to(cr, -34, -14);
    cairo_line_to(cr, -26, -14);
    cairo_line_to(cr, 34, -66);
    cairo_line_to(cr, 26, -66);
    cairo_close_path(cr);
    Shaded(cr, l.primary.Darker(0.08), 1.6);
    for (int sx = -1; sx <= 1; sx += 2)
        for (int sy = 0; sy < 2; ++sy) {
            // Nails sit in the middle of each corner joint: x 39 is halfway across a post (34 to
            // 44), and y -75 and -7 are halfway down the top and bottom rails.
            Circle(cr, sx * 39, -75 + sy * 68, 1.8);
            Fill(cr, kit::kInkDark);
        }
}

void Barrel(cairo_t* cr, const PropLook& l) {
    cairo_move_to(cr, -28, -88);
    cairo_curve_to(cr, -40, -60, -40, -30, -28, -2);
    cairo_line_to(cr, 28, -2);
    cairo_curve_to(cr, 40, -30, 40, -60, 28, -88);
    cairo_close_path(cr);
    Shaded(cr, l.primary);
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, i * 11, -88);
        // The stave lines bulge with the barrel: the outer ones start at x 22, bend towards 28 and
        // return to 22, while i = 0 gives a straight line down the middle.
        cairo_curve_to(cr, i * 14, -60, i * 14, -30, i * 11, -2);
        Stroke(cr, Ink(l.primary).WithAlpha(0.45), 1.4);
    }
    // Each hoop's upper and lower edges are the same curve 7 pixels apart, so its thickness is
    // even. The curve sags in the middle, by 3 of the 4 pixels between its ends and its controls.
    const double ys[] = {-76, -20};
    for (double y : ys) {
        cairo_move_to(cr, -34, y - 4);
        cairo_curve_to(cr, -10, y, 10, y, 34, y - 4);
        cairo_line_to(cr, 34, y + 3);
        cairo_curve_to(cr, 10, y + 7, -10, y + 7, -34, y + 3);
        cairo_close_path(cr);
        Shaded(cr, Color::Rgb(84, 84, 92), 1.4);
    }
    // The top goes on after the staves and covers their upper ends at -88.
    Ellipse(cr, 0, -88, 28, 5);
    Flat(cr, l.primary.Darker(0.2), 1.6);
    ShineLine(cr, -24, -80, -26, -10, 0.25, 4);
}

void TrashCan(cairo_t* cr, const PropLook& l) {
    cairo_move_to(cr, -28, -76);
    cairo_line_to(cr, 28, -76);
    cairo_line_to(cr, 24, -2);
    cairo_line_to(cr, -24, -2);
    cairo_close_path(cr);
    Shaded(cr, l.primary);
    for (int i = -2; i <= 2; ++i)
        Line(cr, i * 10, -72, i * 8.6, -6, Ink(l.primary).WithAlpha(0.4), 2.5);
    cairo_move_to(cr, -33, -76);
    cairo_curve_to(cr, -30, -90, 30, -90, 33, -76);
    cairo_close_path(cr);
    Shaded(cr, l.primary.Lighter(0.06));
    // With y pointing down, the angles from pi to 2 pi run over the top, so this is the upper half
    // of a circle.
    cairo_arc(cr, 0, -88, 7, kPi, 2 * kPi);
    Stroke(cr, Ink(l.primary), 3);
}

// The recoloured part is the flowers; the pot has a fixed clay colour. Leaves and flowers come
// first so that the pot and its rim hide where they start.
void FlowerPot(cairo_t* cr, const PropLook& l) {
    for (int i = 0; i < 5; ++i) {
        const double x = -24 + i * 12;
        // An angle of -pi/2 points straight up. The middle leaf (i = 2) stands upright and the
        // outer two turn 0.7 radians, about 40 degrees, to either side.
        kit::Leaf(cr, x, -36, 18, 6, -kPi / 2 + (i - 2) * 0.35, kit::kLeaf);
    }
    for (int i = 0; i < 4; ++i) {
        const double x = -21 + i * 14;
        kit::Flower(cr, x, -52 - (i % 2) * 8, 9, l.primary);
    }
    cairo_move_to(cr, -34, -36);
    cairo_line_to(cr, 34, -36);
    cairo_line_to(cr, 28, -2);
    cairo_line_to(cr, -28, -2);
    cairo_close_path(cr);
    Shaded(cr, Color::Rgb(196, 104, 60));
    RoundRect(cr, -37, -40, 74, 9, 3);
    Shaded(cr, Color::Rgb(206, 114, 68));
}

// The bracket is fixed at the left, so the board is not centred on the origin: it spans x -32 to
// 44, and its hangers and icon are placed about x 6.
void ShopSign(cairo_t* cr, const PropLook& l) {
    Line(cr, -54, -44, 40, -44, kIron, 4);
    cairo_move_to(cr, -54, -30);
    cairo_curve_to(cr, -40, -30, -30, -40, -24, -44);
    Stroke(cr, kIron, 3);
    Circle(cr, -36, -36, 5);
    Stroke(cr, kIron, 2);
    RoundRect(cr, -56, -50, 6, 26, 2);
    Flat(cr, kIron, 1.2);
    for (int s = -1; s <= 1; s += 2) Line(cr, s * 26 + 6, -44, s * 26 + 6, -30, kIron, 2);
    RoundRect(cr, -32, -32, 76, 78, 8);
    Shaded(cr, l.primary);
    RoundRect(cr, -26, -26, 64, 66, 6);
    Stroke(cr, l.secondary, 2.5);
    const Color icon = l.secondary.Lighter(0.1);
    // The variant wraps round the four icons, so 6 shows the same one as 2. A negative remainder
    // matches none of the tests and falls to the last branch.
    const int v = l.variant % 4;
    const double cx = 6, cy = 8;
    // A cup: a flat top with two curves meeting at the bottom, and the right half of a circle as
    // its handle.
    if (v == 0) {
        cairo_move_to(cr, cx - 16, cy - 10);
        cairo_line_to(cr, cx + 14, cy - 10);
        cairo_curve_to(cr, cx + 14, cy + 8, cx + 8, cy + 14, cx - 1, cy + 14);
        cairo_curve_to(cr, cx - 10, cy + 14, cx - 16, cy + 8, cx - 16, cy - 10);
        Flat(cr, icon, 1.6);
        cairo_arc(cr, cx + 16, cy - 2, 6, -kPi / 2, kPi / 2);
        Stroke(cr, icon, 3);
    } else if (v == 1) {
        Circle(cr, cx - 10, cy, 8);
        Stroke(cr, icon, 4);
        cairo_rectangle(cr, cx - 2, cy - 3, 22, 6);
        Flat(cr, icon, 1.2);
        cairo_rectangle(cr, cx + 12, cy + 3, 4, 7);
        Flat(cr, icon, 1.2);
    } else if (v == 2) {
        cairo_move_to(cr, cx - 8, cy - 18);
        cairo_line_to(cr, cx + 2, cy - 18);
        cairo_line_to(cr, cx + 2, cy + 4);
        cairo_line_to(cr, cx + 18, cy + 8);
        cairo_line_to(cr, cx + 18, cy + 16);
        cairo_line_to(cr, cx - 8, cy + 16);
        cairo_close_path(cr);
        Flat(cr, icon, 1.6);
    } else {
        // The scissors. Each blade starts above its own ring and ends on the other side, so the
        // two cross at x = cx, about 2.5 above cy.
        for (int s = -1; s <= 1; s += 2) {
            Circle(cr, cx + s * 7, cy + 12, 6);
            Stroke(cr, icon, 3);
            Line(cr, cx + s * 5, cy + 6, cx - s * 8, cy - 16, icon, 3.5);
        }
    }
}

void Poster(cairo_t* cr, const PropLook& l) {
    // The corners are 1 or 2 pixels off a true rectangle, so the sheet looks hung by hand. Its
    // contents are drawn straight.
    cairo_move_to(cr, -38, -54);
    cairo_line_to(cr, 38, -52);
    cairo_line_to(cr, 37, 54);
    cairo_line_to(cr, -39, 52);
    cairo_close_path(cr);
    Shaded(cr, l.primary);
    // A light sheet gets dark ink and a dark one gets paper colour, so the wording stays readable
    // under a recolour.
    const Color ink = l.primary.Lightness() > 60 ? Color::Rgb(60, 30, 30) : kit::kPaper;
    if (l.variant % 2 == 0) {
        Text(cr, "WANTED", 0, -32, 16, ink);
        cairo_rectangle(cr, -22, -24, 44, 44);
        Stroke(cr, ink, 2);
        Circle(cr, 0, -6, 10);
        Fill(cr, ink);
        Ellipse(cr, 0, 18, 17, 10);
        Fill(cr, ink);
        Ellipse(cr, 0, -14, 16, 3);
        Fill(cr, ink);
        cairo_rectangle(cr, -7, -20, 14, 6);
        Fill(cr, ink);
        Line(cr, -24, 32, 24, 32, ink, 2);
        Line(cr, -18, 40, 18, 40, ink, 2);
    } else {
        Text(cr, "CIRCUS", 0, -30, 15, ink);
        for (int i = 0; i < 5; ++i) {
            // A five-pointed star about 0, 4, with tips at radius 20 and notches at radius 8, half
            // a step (36 degrees) after each tip. For i = 0 the tip is at 0, -16 and the notch
            // near 4.7, -2.5.
            const double a1 = i * 2 * kPi / 5 - kPi / 2, a2 = a1 + kPi / 5;
            // The first tip has to start the path; the later ones extend it, and closing the path
            // joins the last notch to this tip.
            if (i == 0)
                cairo_move_to(cr, std::cos(a1) * 20, 4 + std::sin(a1) * 20);
            else
                cairo_line_to(cr, std::cos(a1) * 20, 4 + std::sin(a1) * 20);
            cairo_line_to(cr, std::cos(a2) * 8, 4 + std::sin(a2) * 8);
        }
        cairo_close_path(cr);
        Flat(cr, Color::Rgb(250, 210, 70), 1.6);
        Text(cr, "TONIGHT", 0, 42, 11, ink);
    }
    Circle(cr, 0, -48, 2.5);
    Fill(cr, Color::Rgb(200, 40, 40));
}

// Hangs from a bracket at the left, with the lantern centred on x 6. It is layered like the
// lamppost's head: glow, glass, frame, flame, then the iron roof and base over the edges of the
// glass.
void WallLantern(cairo_t* cr, const PropLook& l) {
    cairo_move_to(cr, -26, -40);
    cairo_line_to(cr, 6, -40);
    cairo_curve_to(cr, 10, -40, 10, -34, 6, -34);
    Stroke(cr, kIron, 4);
    RoundRect(cr, -28, -48, 6, 24, 2);
    Flat(cr, kIron, 1.2);
    Line(cr, 6, -40, 6, -30, kIron, 2.5);
    Glow(cr, 6, -4, 44, l.primary.Lighter(0.3), 0.5);
    cairo_move_to(cr, -6, -22);
    cairo_line_to(cr, 18, -22);
    cairo_line_to(cr, 14, 18);
    cairo_line_to(cr, -2, 18);
    cairo_close_path(cr);
    Shaded(cr, l.primary, 0);
    cairo_move_to(cr, -6, -22);
    cairo_line_to(cr, 18, -22);
    cairo_line_to(cr, 14, 18);
    cairo_line_to(cr, -2, 18);
    cairo_close_path(cr);
    Stroke(cr, kIron, 2.5);
    Ellipse(cr, 6, -2, 3.5, 6);
    Fill(cr, Color::Rgb(255, 252, 230));
    cairo_move_to(cr, -10, -22);
    cairo_line_to(cr, 22, -22);
    cairo_line_to(cr, 6, -32);
    cairo_close_path(cr);
    Shaded(cr, kIron);
    RoundRect(cr, -4, 18, 20, 6, 2);
    Shaded(cr, kIron);
}

void Newspaper(cairo_t* cr, const PropLook& l) {
    // Four x, y pairs, bottom edge first. The top edge is moved right, so the paper looks as if it
    // lies flat and is seen at an angle.
    const double pts[] = {-42, -2, 38, -2, 44, -28, -34, -28};
    Polygon(cr, pts, 4);
    Shaded(cr, l.primary);
    const Color ink = Color::Rgb(60, 56, 60);
    Line(cr, -30, -22, 20, -22, ink, 3);
    for (int i = 0; i < 3; ++i) {
        Line(cr, -34 + i * 1.5, -15 + i * 4.5, -4 + i * 1.5, -15 + i * 4.5, ink.Lighter(0.4), 1.5);
        Line(cr, 4 + i * 1.5, -15 + i * 4.5, 34 + i * 1.5, -15 + i * 4.5, ink.Lighter(0.4), 1.5);
    }
    cairo_rectangle(cr, 24, -26, 12, 8);
    Fill(cr, ink.Lighter(0.5));
}

void Umbrella(cairo_t* cr, const PropLook& l) {
    // The umbrella is drawn upright about its own origin and then leaned by 0.32 radians, about 18
    // degrees, to the left. The restore at the end puts the caller's frame back.
    cairo_save(cr);
    cairo_translate(cr, 0, -40);
    cairo_rotate(cr, -0.32);
    cairo_move_to(cr, 0, -16);
    cairo_line_to(cr, 0, 44);
    // The negative direction takes the arc from pi down through pi/2 to 0, which is the lower side
    // when y points down, so the hook opens upwards. The arc begins at 0, 44, where the shaft
    // ends.
    cairo_arc_negative(cr, 7, 44, 7, kPi, 0);
    Stroke(cr, Color::Rgb(70, 40, 30), 4);
    cairo_move_to(cr, -58, -10);
    cairo_curve_to(cr, -56, -64, 56, -64, 58, -10);
    for (int i = 0; i < 4; ++i) {
        // The outline runs over the top from left to right, and these four scallops bring it back:
        // 58, 29, 0, -29, -58. The last one ends at the starting point.
        const double x0 = 58 - i * 29, x1 = x0 - 29;
        cairo_curve_to(cr, x0 - 8, -18, x1 + 8, -18, x1, -10);
    }
    cairo_close_path(cr);
    Shaded(cr, l.primary);
    for (int i = 1; i < 4; ++i) {
        // The ribs end at x 29, 0 and -29, the points where two scallops meet. The 29 must match
        // the scallop width above.
        const double x = 58 - i * 29;
        cairo_move_to(cr, 0, -54);
        cairo_curve_to(cr, x * 0.6, -44, x * 0.9, -26, x, -10);
        Stroke(cr, Ink(l.primary).WithAlpha(0.6), 1.6);
    }
    cairo_move_to(cr, -40, -34);
    cairo_curve_to(cr, -34, -48, -20, -54, -6, -56);
    ShineStroke(cr, 0.35, 4);
    Line(cr, 0, -54, 0, -64, Color::Rgb(70, 40, 30), 3);
    cairo_restore(cr);
}

// The caps take the primary colour; bottles and carrier are fixed. The bottles are 16 wide and 20
// apart, which leaves gaps of 4.
void MilkBottles(cairo_t* cr, const PropLook& l) {
    for (int i = 0; i < 3; ++i) {
        const double x = -20 + i * 20;
        cairo_move_to(cr, x - 8, -2);
        cairo_line_to(cr, x - 8, -30);
        cairo_curve_to(cr, x - 8, -38, x - 5, -40, x - 5, -46);
        cairo_line_to(cr, x + 5, -46);
        cairo_curve_to(cr, x + 5, -40, x + 8, -38, x + 8, -30);
        cairo_line_to(cr, x + 8, -2);
        cairo_close_path(cr);
        Shaded(cr, Color::Rgb(248, 248, 244));
        RoundRect(cr, x - 6, -51, 12, 6, 2);
        Shaded(cr, l.primary, 1.4);
        Line(cr, x - 4, -30, x - 4, -8, Color::Rgb(200, 220, 235), 2);
    }
    // The carrier is stroked and not filled, and drawn last, so the bottles show between its
    // wires.
    cairo_rectangle(cr, -30, -20, 60, 18);
    Stroke(cr, Color::Rgb(120, 120, 130), 2.5);
    Line(cr, -30, -11, 30, -11, Color::Rgb(120, 120, 130), 2);
}

}  // namespace

// Appends the street set. The id, not the function's name, is what a lookup compares, so
// MilkBottles is found as "milk".
void AddStreetDrawings(std::vector<PropDrawing>& drawings) {
    const PropDrawing mine[] = {
        {"lamppost", Lamppost},
        {"postbox", Postbox},
        {"hydrant", Hydrant},
        {"bench", Bench},
        {"crate", Crate},
        {"barrel", Barrel},
        {"trashcan", TrashCan},
        {"flowerpot", FlowerPot},
        {"shopsign", ShopSign},
        {"poster", Poster},
        {"walllantern", WallLantern},
        {"newspaper", Newspaper},
        {"umbrella", Umbrella},
        {"milk", MilkBottles},
    };
    drawings.insert(drawings.end(), std::begin(mine), std::end(mine));
}

}  // namespace bookgen
