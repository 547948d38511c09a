// The museum: exhibits on plinths and walls, and the gallery's own furniture.
#include <cmath>
#include <iterator>

#include "tools/bookgen/props/draw_kit.hpp"
#include "tools/bookgen/props/prop_drawings.hpp"

namespace bookgen {
namespace {

using namespace paint;
using kit::kPi;

void Amphora(cairo_t* cr, const PropLook& l) {
    // Keeps the band visible against the jar: a lightness above 45 gets the dark ink, and 45 or
    // less gets orange.
    const Color band = l.primary.Lightness() > 45 ? kit::kInkDark : Color::Rgb(214, 120, 60);
    // The handles are painted before the jar so that its neck covers their upper ends. Strokes of
    // 8 and then 4 leave an ink rim of 2 on each side.
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, s * 10, -98);
        cairo_curve_to(cr, s * 34, -100, s * 34, -76, s * 20, -70);
        Stroke(cr, Ink(l.primary), 8);
        cairo_move_to(cr, s * 10, -98);
        cairo_curve_to(cr, s * 34, -100, s * 34, -76, s * 20, -70);
        Stroke(cr, l.primary, 4);
    }
    cairo_move_to(cr, -14, -108);
    cairo_line_to(cr, 14, -108);
    cairo_curve_to(cr, 10, -96, 10, -86, 14, -80);
    cairo_curve_to(cr, 34, -66, 36, -34, 16, -14);
    cairo_line_to(cr, 14, -2);
    cairo_line_to(cr, -14, -2);
    cairo_line_to(cr, -16, -14);
    cairo_curve_to(cr, -36, -34, -34, -66, -14, -80);
    cairo_curve_to(cr, -10, -86, -10, -96, -14, -108);
    cairo_close_path(cr);
    Shaded(cr, l.primary);
    // The clip is the band's rectangle and the fill is the jar's outline, so the band's ends curve
    // with the jar. This repeats the body's side curves from above, and a change to one must be
    // made in the other.
    cairo_save(cr);
    cairo_rectangle(cr, -40, -62, 80, 20);
    cairo_clip(cr);
    cairo_move_to(cr, -14, -80);
    cairo_curve_to(cr, -34, -66, -36, -34, -16, -14);
    cairo_line_to(cr, 16, -14);
    cairo_curve_to(cr, 36, -34, 34, -66, 14, -80);
    cairo_close_path(cr);
    Fill(cr, band);
    cairo_restore(cr);
    for (int i = 0; i < 6; ++i) {
        // Six open hooks, 9 apart and 5 wide, from x = -22 to 28. Their heights, -56 to -46, keep
        // them inside the band at -62 to -42.
        const double x = -22 + i * 9;
        cairo_move_to(cr, x, -46);
        cairo_line_to(cr, x, -56);
        cairo_line_to(cr, x + 5, -56);
        cairo_line_to(cr, x + 5, -50);
        Stroke(cr, l.primary.Lighter(0.2), 1.6);
    }
    Ellipse(cr, 0, -108, 15, 4);
    Flat(cr, l.primary.Darker(0.3), 1.4);
    ShineLine(cr, -20, -70, -24, -34, 0.3, 4);
}

void Helmet(cairo_t* cr, const PropLook& l) {
    // The plume comes first. Its root, at y = -74 and -72, lies below the dome's top at -78, so
    // the dome painted later covers it.
    cairo_move_to(cr, 0, -74);
    cairo_curve_to(cr, 10, -100, 30, -96, 38, -80);
    cairo_curve_to(cr, 26, -88, 14, -84, 6, -72);
    cairo_close_path(cr);
    Shaded(cr, l.secondary);
    cairo_rectangle(cr, -12, -12, 24, 10);
    Shaded(cr, Color::Rgb(110, 74, 46));
    cairo_move_to(cr, -26, -14);
    cairo_curve_to(cr, -30, -50, -26, -76, 0, -78);
    cairo_curve_to(cr, 26, -76, 30, -50, 26, -14);
    cairo_close_path(cr);
    Shaded(cr, l.primary);
    Line(cr, 0, -76, 0, -16, Ink(l.primary).WithAlpha(0.5), 2);
    for (int i = 0; i < 2; ++i) {
        RoundRect(cr, -20, -52 + i * 9, 40, 4, 2);
        Fill(cr, kit::kInkDark);
    }
    for (int i = 0; i < 3; ++i) {
        Circle(cr, -14 + i * 14, -26, 1.8);
        Fill(cr, kit::kInkDark);
    }
    ShineLine(cr, -18, -66, -20, -30, 0.45, 4);
}

void Crown(cairo_t* cr, const PropLook& l) {
    // The cushion comes before the crown. The crown's lower edge, at y = -30 to -27, overlaps the
    // cushion's top at -32, so the crown rests on it with no gap.
    cairo_move_to(cr, -40, -8);
    cairo_curve_to(cr, -44, -24, -34, -32, 0, -32);
    cairo_curve_to(cr, 34, -32, 44, -24, 40, -8);
    cairo_curve_to(cr, 20, -2, -20, -2, -40, -8);
    cairo_close_path(cr);
    Shaded(cr, l.primary);
    for (int s = -1; s <= 1; s += 2) {
        Circle(cr, s * 40, -8, 4);
        Flat(cr, kit::kBrass, 1.2);
    }
    const Color gold = kit::kBrass.Lighter(0.1);
    cairo_move_to(cr, -26, -30);
    cairo_line_to(cr, -30, -60);
    cairo_line_to(cr, -14, -46);
    cairo_line_to(cr, 0, -70);
    cairo_line_to(cr, 14, -46);
    cairo_line_to(cr, 30, -60);
    cairo_line_to(cr, 26, -30);
    cairo_curve_to(cr, 10, -26, -10, -26, -26, -30);
    cairo_close_path(cr);
    Shaded(cr, gold);
    // Flat x, y pairs, read as i * 2 and i * 2 + 1. They repeat the three peaks of the outline
    // above, so the beads stay on the points only if both are changed together.
    const double tips[] = {-30, -60, 0, -70, 30, -60};
    for (int i = 0; i < 3; ++i) {
        Circle(cr, tips[i * 2], tips[i * 2 + 1], 4);
        Flat(cr, Color::Rgb(250, 244, 230), 1.2);
    }
    Circle(cr, 0, -38, 5);
    Shaded(cr, Color::Rgb(200, 40, 60), 1.2);
    for (int s = -1; s <= 1; s += 2) {
        Circle(cr, s * 15, -36, 3.5);
        Shaded(cr, Color::Rgb(60, 130, 200), 1.2);
    }
}

void Gem(cairo_t* cr, const PropLook& l) {
    // The setting's top edge is at y = -16, exactly where the stone's lowest point meets it.
    cairo_move_to(cr, -20, -4);
    cairo_line_to(cr, 20, -4);
    cairo_line_to(cr, 12, -16);
    cairo_line_to(cr, -12, -16);
    cairo_close_path(cr);
    Shaded(cr, kit::kBrass);
    const double outline[] = {-24, -44, -12, -58, 12, -58, 24, -44, 0, -16};
    Polygon(cr, outline, 5);
    Shaded(cr, l.primary);
    const double table[] = {-24, -44, -12, -58, 12, -58, 24, -44};
    // This path stays open: it follows the stone's three upper edges, and the straight line across
    // y = -44 is stroked on its own below.
    cairo_move_to(cr, table[0], table[1]);
    for (int i = 1; i < 4; ++i) cairo_line_to(cr, table[2 * i], table[2 * i + 1]);
    Stroke(cr, Ink(l.primary), 1.4);
    cairo_move_to(cr, -24, -44);
    cairo_line_to(cr, 24, -44);
    Stroke(cr, Ink(l.primary), 1.4);
    // The sign of x mirrors the facet lines. An edge at 12 narrows to 6 at y = -44, and both sides
    // then meet at the stone's point, (0, -16).
    for (int x : {-12, 12}) {
        cairo_move_to(cr, x, -58);
        cairo_line_to(cr, x * 0.5, -44);
        cairo_line_to(cr, 0, -16);
        Stroke(cr, Ink(l.primary).WithAlpha(0.6), 1.2);
    }
    const double shine[] = {-12, -56, 0, -56, -6, -46, -18, -46};
    Polygon(cr, shine, 4);
    ShineFill(cr, 0.55);
}

void Mask(cairo_t* cr, const PropLook& l) {
    cairo_move_to(cr, 0, -46);
    cairo_curve_to(cr, 30, -46, 34, -14, 30, 8);
    cairo_curve_to(cr, 26, 32, 12, 46, 0, 46);
    cairo_curve_to(cr, -12, 46, -26, 32, -30, 8);
    cairo_curve_to(cr, -34, -14, -30, -46, 0, -46);
    cairo_close_path(cr);
    Shaded(cr, l.primary);
    // Picks face markings that contrast with the mask: red when its lightness is above 55, the
    // paper colour at 55 or below.
    const Color paint = l.primary.Lightness() > 55 ? Color::Rgb(160, 40, 40) : kit::kPaper;
    for (int s = -1; s <= 1; s += 2) {
        Ellipse(cr, s * 12, -12, 8, 4);
        Fill(cr, kit::kInkDark);
        Line(cr, s * 22, 2, s * 14, 12, paint, 3);
        Line(cr, s * 24, 10, s * 16, 20, paint, 3);
    }
    cairo_move_to(cr, -4, -6);
    cairo_line_to(cr, -6, 12);
    cairo_line_to(cr, 6, 12);
    cairo_line_to(cr, 4, -6);
    Stroke(cr, Ink(l.primary), 1.6);
    Ellipse(cr, 0, 26, 9, 4);
    Fill(cr, kit::kInkDark);
    cairo_move_to(cr, -20, -34);
    cairo_curve_to(cr, -8, -40, 8, -40, 20, -34);
    Stroke(cr, paint, 3);
    ShineLine(cr, -22, -30, -24, 4, 0.3, 4);
}

void ShieldProp(cairo_t* cr, const PropLook& l) {
    cairo_move_to(cr, -40, -48);
    cairo_line_to(cr, 40, -48);
    cairo_curve_to(cr, 40, 4, 26, 32, 0, 50);
    cairo_curve_to(cr, -26, 32, -40, 4, -40, -48);
    cairo_close_path(cr);
    Shaded(cr, kit::kBrass.Darker(0.1));
    // Repeats the outer outline on a smaller scale, with the top corners 7 units in (40 to 33, 48
    // to 41), so the brass beneath shows as a border.
    cairo_move_to(cr, -33, -41);
    cairo_line_to(cr, 33, -41);
    cairo_curve_to(cr, 33, 2, 22, 26, 0, 41);
    cairo_curve_to(cr, -22, 26, -33, 2, -33, -41);
    cairo_close_path(cr);
    Shaded(cr, l.primary, 1.6);
    const Color emblem = l.secondary;
    cairo_move_to(cr, -33, 4);
    cairo_line_to(cr, 0, -20);
    cairo_line_to(cr, 33, 4);
    cairo_line_to(cr, 33, 16);
    cairo_line_to(cr, 0, -8);
    cairo_line_to(cr, -33, 16);
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_move_to(cr, -33, -41);
    cairo_line_to(cr, 33, -41);
    cairo_curve_to(cr, 33, 2, 22, 26, 0, 41);
    cairo_curve_to(cr, -22, 26, -33, 2, -33, -41);
    cairo_close_path(cr);
    cairo_clip(cr);
    cairo_move_to(cr, -33, 4);
    cairo_line_to(cr, 0, -20);
    cairo_line_to(cr, 33, 4);
    cairo_line_to(cr, 33, 16);
    cairo_line_to(cr, 0, -8);
    cairo_line_to(cr, -33, 16);
    cairo_close_path(cr);
    Flat(cr, emblem, 1.4);
    cairo_restore(cr);
    // cairo_restore brings back the clip but not the path, so this drops whatever path is left
    // before the rivets are added.
    cairo_new_path(cr);
    for (int i = 0; i < 3; ++i) {
        // At y = -44 the rivets sit in the brass border, which runs from -48 to -41 along the top.
        Circle(cr, -24 + i * 24, -44, 2);
        Fill(cr, kit::kInkDark);
    }
}

void Fossil(cairo_t* cr, const PropLook& l) {
    cairo_rectangle(cr, -26, -10, 52, 8);
    Shaded(cr, Color::Rgb(90, 64, 48));
    // The pin is painted before the disc, whose lower edge is at y = -16, so its upper end at -22
    // is hidden behind it.
    Line(cr, 0, -14, 0, -22, Color::Rgb(90, 64, 48), 4);
    Circle(cr, 0, -44, 28);
    Shaded(cr, l.primary);
    cairo_move_to(cr, 0, -44);
    // A spiral whose radius grows evenly with the angle, built from short straight lines. The last
    // step has a = 59 * 0.22 = 12.98, about two turns, and r of about 25.5, which stays inside the
    // disc's 28.
    for (int i = 0; i < 60; ++i) {
        const double a = i * 0.22;
        const double r = 1.5 + a * 1.85;
        cairo_line_to(cr, std::cos(a) * r, -44 + std::sin(a) * r);
    }
    Stroke(cr, Ink(l.primary), 2.2);
    for (int i = 0; i < 14; ++i) {
        // The ribs use the spiral's own radius formula so that they start on its line; keep the
        // two in step. Turns lie 1.85 * 2 pi, about 11.6, apart, so a rib of 7 stops short of the
        // next turn.
        const double a = 3 + i * 0.7;
        const double r0 = 1.5 + a * 1.85, r1 = r0 + 7;
        Line(cr, std::cos(a) * r0, -44 + std::sin(a) * r0, std::cos(a) * r1, -44 + std::sin(a) * r1,
             Ink(l.primary).WithAlpha(0.5), 1.2);
    }
    Sheen(cr, -24, -70, 24, 24, 0.25);
}

void CautionSign(cairo_t* cr, const PropLook& l) {
    // The frame is laid 2 units outside the panel at the top and feet, and painted first, so it
    // shows as an edge around it. It is left open at the bottom, so no line joins the feet.
    cairo_move_to(cr, -26, -2);
    cairo_line_to(cr, -10, -88);
    cairo_line_to(cr, 10, -88);
    cairo_line_to(cr, 26, -2);
    Stroke(cr, Ink(l.primary), 7);
    cairo_move_to(cr, -24, -2);
    cairo_line_to(cr, -10, -86);
    cairo_line_to(cr, 10, -86);
    cairo_line_to(cr, 24, -2);
    cairo_close_path(cr);
    Shaded(cr, l.primary);
    const double tri[] = {0, -74, 14, -48, -14, -48};
    Polygon(cr, tri, 3);
    Flat(cr, kit::kInkDark, 1);
    // The mark takes the sign's own colour, so it looks cut out of the dark triangle.
    Text(cr, "!", 0, -51, 19, l.primary);
    Line(cr, -16, -30, 16, -30, kit::kInkDark, 3);
    Line(cr, -18, -20, 18, -20, kit::kInkDark, 3);
}

void Rope(cairo_t* cr, const PropLook& l) {
    for (int s = -1; s <= 1; s += 2) {
        Ellipse(cr, s * 70, -5, 14, 5);
        Shaded(cr, kit::kBrass);
        RoundRect(cr, s * 70 - 4, -76, 8, 72, 3);
        Shaded(cr, kit::kBrass);
        Circle(cr, s * 70, -80, 7);
        Shaded(cr, kit::kBrass);
    }
    // The ends at 66 meet the inner edges of the posts, 70 - 4. The curve sags three quarters of
    // the way to its control points: -70 + 0.75 * 34 = -44.5 in the middle.
    cairo_move_to(cr, -66, -70);
    cairo_curve_to(cr, -30, -36, 30, -36, 66, -70);
    Stroke(cr, Ink(l.primary), 10);
    cairo_move_to(cr, -66, -70);
    cairo_curve_to(cr, -30, -36, 30, -36, 66, -70);
    Stroke(cr, l.primary, 6.5);
}

void Bust(cairo_t* cr, const PropLook& l) {
    cairo_move_to(cr, -28, -2);
    cairo_line_to(cr, -20, -60);
    cairo_line_to(cr, 20, -60);
    cairo_line_to(cr, 28, -2);
    cairo_close_path(cr);
    Shaded(cr, l.secondary);
    cairo_move_to(cr, -16, -60);
    cairo_curve_to(cr, -18, -90, -14, -120, -10, -138);
    cairo_line_to(cr, 6, -138);
    cairo_curve_to(cr, 14, -120, 18, -90, 16, -60);
    cairo_close_path(cr);
    Shaded(cr, l.primary);
    Ellipse(cr, -2, -150, 11, 13);
    Shaded(cr, l.primary);
    // The arms are outlined strokes painted after the body, so they lie in front of it and their
    // ink rims stay visible where they cross it.
    cairo_move_to(cr, -10, -124);
    cairo_curve_to(cr, -28, -112, -26, -96, -18, -90);
    Stroke(cr, Ink(l.primary), 7);
    cairo_move_to(cr, -10, -124);
    cairo_curve_to(cr, -28, -112, -26, -96, -18, -90);
    Stroke(cr, l.primary, 4);
    cairo_move_to(cr, 8, -128);
    cairo_curve_to(cr, 24, -140, 26, -152, 22, -166);
    Stroke(cr, Ink(l.primary), 7);
    cairo_move_to(cr, 8, -128);
    cairo_curve_to(cr, 24, -140, 26, -152, 22, -166);
    Stroke(cr, l.primary, 4);
    for (int i = 0; i < 4; ++i) {
        // The fold lines are 16 apart. Their left ends move in by 3 each time while the right ends
        // stay at x = 14, so lower folds are shorter.
        cairo_move_to(cr, -14 + i * 3, -128 + i * 16);
        cairo_curve_to(cr, -6 + i * 2, -124 + i * 16, 4, -126 + i * 16, 14, -130 + i * 16);
        Stroke(cr, Ink(l.primary).WithAlpha(0.45), 1.4);
    }
    ShineLine(cr, -8, -134, -12, -70, 0.35, 3.5);
}

}  // namespace

// Adds these rows after the existing ones, so the caller's order of calls sets the order of the
// groups. The local array can go afterwards because insert copies its elements.
void AddMuseumDrawings(std::vector<PropDrawing>& drawings) {
    const PropDrawing mine[] = {
        {"amphora", Amphora}, {"helmet", Helmet},     {"crown", Crown},   {"gem", Gem},
        {"mask", Mask},       {"shield", ShieldProp}, {"fossil", Fossil}, {"caution", CautionSign},
        {"rope", Rope},       {"bust", Bust},
    };
    drawings.insert(drawings.end(), std::begin(mine), std::end(mine));
}

}  // namespace bookgen
