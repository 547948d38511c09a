// The train station: hanging clocks and signs, luggage, travellers' small things.
#include <cmath>
#include <iterator>

#include "tools/bookgen/props/draw_kit.hpp"
#include "tools/bookgen/props/prop_drawings.hpp"

namespace bookgen {
namespace {

using namespace paint;
using kit::kPi;

// The street drawings have a kIron of their own with another value. Both sit in unnamed
// namespaces, so changing this one leaves the street's ironwork as it is.
const Color kIron = Color::Rgb(44, 46, 54);

// Drawn about the origin, as a hanging kind is. The rod and collar come first so that the round
// case covers their lower ends. The hour and minute use keys 5 and 6 of detail, apart from the
// keys of the other clocks, and multiplying the minute pick by 5 puts it on a five-minute step.
void StationClock(cairo_t* cr, const PropLook& l) {
    cairo_rectangle(cr, -4, -64, 8, 22);
    Shaded(cr, kIron);
    RoundRect(cr, -14, -46, 28, 8, 3);
    Shaded(cr, l.primary);
    Circle(cr, 0, 0, 42);
    Shaded(cr, l.primary);
    Circle(cr, 0, 0, 36);
    Flat(cr, l.primary.Darker(0.3), 1.2);
    kit::ClockFace(cr, 0, 0, 33, kit::Pick(l.detail, 5, 12), 5 * kit::Pick(l.detail, 6, 12));
    // The pointer's top edge at y 40 lies inside the case of radius 42, so no gap opens between
    // the two.
    cairo_move_to(cr, -8, 40);
    cairo_line_to(cr, 8, 40);
    cairo_line_to(cr, 0, 58);
    cairo_close_path(cr);
    Shaded(cr, l.primary);
    Sheen(cr, -34, -34, 44, 34, 0.3);
}

void PlatformSign(cairo_t* cr, const PropLook& l) {
    // Stepping s by 2 visits -1 and 1, which gives rods at x -44 and 44. They run down to -18,
    // past the board's top edge at -22, and the board then covers their ends.
    for (int s = -1; s <= 1; s += 2) Line(cr, s * 44, -36, s * 44, -18, kIron, 3);
    RoundRect(cr, -64, -22, 128, 52, 6);
    Shaded(cr, l.primary);
    RoundRect(cr, -59, -17, 118, 42, 4);
    Stroke(cr, kit::kPaper.WithAlpha(0.8), 2);
    static const char* const words[] = {"PLATFORM 2", "EXIT", "TICKETS", "WAY OUT"};
    // The variant wraps round the four words, so 5 gives "EXIT". It must not be negative, because
    // the remainder is used directly as an index.
    const char* word = words[l.variant % 4];
    const Color ink = l.primary.Lightness() > 60 ? kit::kInkDark : kit::kPaper;
    // Of the four words just "PLATFORM 2" has L as its second letter, so this test gives the
    // longest word the smaller size. A new word with L there would shrink too.
    Text(cr, word, 0, 10, word[1] == 'L' ? 15 : 19, ink);
}

void Trunk(cairo_t* cr, const PropLook& l) {
    RoundRect(cr, -58, -76, 116, 74, 6);
    Shaded(cr, l.primary);
    cairo_rectangle(cr, -58, -56, 116, 8);
    Shaded(cr, l.primary.Darker(0.25), 1.4);
    for (int i = -1; i <= 1; i += 2) {
        // The straps are 12 wide and centred on x -34 and 34, hence the 6 taken off to get the
        // left edge.
        cairo_rectangle(cr, i * 34 - 6, -76, 12, 74);
        Shaded(cr, Color::Rgb(150, 100, 56), 1.4);
    }
    for (int sx = -1; sx <= 1; sx += 2)
        for (int sy = 0; sy < 2; ++sy) {
            // Centres of the four corner pieces. Each is 14 square, so the one at 52, -70 spans x
            // 45 to 59 and reaches 1 pixel outside the trunk's edges at 58 and -76.
            const double x = sx * 52, y = sy ? -8 : -70;
            RoundRect(cr, x - 7, y - 7, 14, 14, 2);
            Shaded(cr, kit::kBrass, 1.2);
        }
    RoundRect(cr, -8, -60, 16, 16, 3);
    Shaded(cr, kit::kBrass);
    Circle(cr, 0, -52, 2.5);
    Fill(cr, kit::kInkDark);
    Sheen(cr, -54, -74, 50, 20, 0.22);
}

// The box is built from the bottom up: body, stripes, lid, then ribbon and bow. The ribbon has to
// follow the lid, since it runs down over the lid's side.
void HatBox(cairo_t* cr, const PropLook& l) {
    cairo_rectangle(cr, -32, -48, 64, 44);
    Shaded(cr, l.primary, 0);
    Ellipse(cr, 0, -4, 32, 7);
    Shaded(cr, l.primary.Darker(0.1), 0);
    // An open path down one side, round the bottom and up the other. It outlines body and base as
    // one shape, without a line where the rectangle meets the ellipse.
    cairo_move_to(cr, -32, -48);
    cairo_line_to(cr, -32, -4);
    cairo_curve_to(cr, -32, 4, 32, 4, 32, -4);
    cairo_line_to(cr, 32, -48);
    Stroke(cr, Ink(l.primary), kOutline);
    for (int i = 0; i < 5; ++i) {
        const double x = -24 + i * 12;
        Line(cr, x, -44, x, -6 + std::fabs(x) * 0.05, l.primary.Lighter(0.35), 3);
    }
    Ellipse(cr, 0, -50, 35, 8);
    Shaded(cr, l.primary.Lighter(0.1));
    cairo_rectangle(cr, -35, -50, 70, 7);
    Shaded(cr, l.primary.Lighter(0.05), 1.4);
    Ellipse(cr, 0, -57, 35, 8);
    Shaded(cr, l.primary.Lighter(0.15));
    Line(cr, 0, -52, 0, -2, l.secondary, 5);
    for (int s = -1; s <= 1; s += 2) {
        Ellipse(cr, s * 9, -60, 9, 5);
        Shaded(cr, l.secondary, 1.4);
    }
    Circle(cr, 0, -60, 4);
    Shaded(cr, l.secondary, 1.4);
}

void Ticket(cairo_t* cr, const PropLook& l) {
    // The ticket is drawn about its own centre, moved up 18 and tilted by 0.12 radians (about 7
    // degrees) with the right end raised. The restore at the end undoes both for the caller.
    cairo_save(cr);
    cairo_translate(cr, 0, -18);
    cairo_rotate(cr, -0.12);
    RoundRect(cr, -34, -16, 68, 32, 4);
    Shaded(cr, l.primary);
    const double dash[] = {2, 3};
    cairo_set_dash(cr, dash, 2, 0);
    Line(cr, 14, -14, 14, 14, Ink(l.primary), 1.4);
    // Back to solid lines, or the printed lines and the stamp below would be dashed like the
    // perforation.
    cairo_set_dash(cr, nullptr, 0, 0);
    const Color ink = Ink(l.primary);
    Line(cr, -28, -8, 8, -8, ink, 2.5);
    Line(cr, -28, 0, 2, 0, ink.WithAlpha(0.6), 1.6);
    Line(cr, -28, 7, 6, 7, ink.WithAlpha(0.6), 1.6);
    Circle(cr, 24, 0, 6);
    Stroke(cr, Color::Rgb(200, 50, 50), 2);
    cairo_restore(cr);
}

// Legs and tail are drawn before the body so that it hides where they join; the wing, head and
// neck patch go on top of it.
void Pigeon(cairo_t* cr, const PropLook& l) {
    Line(cr, -4, -10, -6, -1, Color::Rgb(220, 110, 100), 2.5);
    Line(cr, 6, -10, 6, -1, Color::Rgb(220, 110, 100), 2.5);
    cairo_move_to(cr, -28, -26);
    cairo_line_to(cr, -34, -32);
    cairo_line_to(cr, -30, -20);
    cairo_close_path(cr);
    Flat(cr, l.primary.Darker(0.3), 1.4);
    cairo_move_to(cr, -30, -24);
    cairo_curve_to(cr, -20, -40, 6, -42, 16, -32);
    cairo_curve_to(cr, 24, -22, 16, -8, 0, -8);
    cairo_curve_to(cr, -14, -8, -24, -14, -30, -24);
    cairo_close_path(cr);
    Shaded(cr, l.primary);
    cairo_move_to(cr, -22, -26);
    cairo_curve_to(cr, -12, -34, 2, -32, 6, -22);
    cairo_curve_to(cr, -4, -18, -14, -20, -22, -26);
    Shaded(cr, l.primary.Darker(0.15), 1.4);
    Circle(cr, 16, -42, 10);
    Shaded(cr, l.primary.Darker(0.05));
    Ellipse(cr, 12, -30, 7, 5);
    Fill(cr, Color::Rgb(110, 170, 140, 0.7));
    // Points are listed as x, y pairs, and Polygon is given the number of points, 3, not the 6
    // numbers.
    const double beak[] = {25, -44, 32, -41, 25, -39};
    Polygon(cr, beak, 3);
    Flat(cr, Color::Rgb(230, 170, 90), 1.2);
    Circle(cr, 19, -44, 2.4);
    Fill(cr, Color::Rgb(230, 120, 40));
    Circle(cr, 19, -44, 1.1);
    Fill(cr, kit::kInkDark);
}

void Curtain(cairo_t* cr, const PropLook& l) {
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, s * 46, -40);
        cairo_line_to(cr, s * 14, -40);
        cairo_curve_to(cr, s * 18, -10, s * 34, 6, s * 34, 16);
        cairo_curve_to(cr, s * 36, 28, s * 44, 40, s * 46, 46);
        cairo_close_path(cr);
        Shaded(cr, l.primary);
        for (int i = 1; i < 3; ++i) {
            cairo_move_to(cr, s * (20 + i * 8), -38);
            cairo_curve_to(cr, s * (24 + i * 6), -12, s * (36 + i * 2), 10, s * (38 + i * 2), 20);
            Stroke(cr, Ink(l.primary).WithAlpha(0.35), 1.4);
        }
        // The left edge is worked out from the centre s * 40, because multiplying a left edge by s
        // would not mirror a rectangle: the bands span -46 to -34 and 34 to 46.
        RoundRect(cr, s * 40 - 6, 12, 12, 6, 2);
        Flat(cr, kit::kBrass, 1.2);
    }
    RoundRect(cr, -48, -46, 96, 12, 4);
    Shaded(cr, l.primary.Darker(0.12));
    for (int i = 0; i < 6; ++i) {
        Circle(cr, -40 + i * 16, -34, 3);
        Flat(cr, kit::kBrass, 1);
    }
}

void HangingLamp(cairo_t* cr, const PropLook& l) {
    for (int i = 0; i < 6; ++i) {
        // The links are 6 apart and 6.4 tall, so neighbours overlap slightly and read as a chain.
        Ellipse(cr, 0, -60 + i * 6, 2, 3.2);
        Stroke(cr, kIron, 1.6);
    }
    Glow(cr, 0, 12, 50, Color::Rgb(255, 226, 150), 0.5);
    cairo_move_to(cr, -8, -26);
    cairo_curve_to(cr, -12, -14, -40, -4, -40, 8);
    cairo_line_to(cr, 40, 8);
    cairo_curve_to(cr, 40, -4, 12, -14, 8, -26);
    cairo_close_path(cr);
    Shaded(cr, l.primary);
    RoundRect(cr, -6, -30, 12, 6, 2);
    Shaded(cr, kit::kBrass);
    Ellipse(cr, 0, 12, 11, 8);
    Fill(cr, Color::Rgb(255, 250, 214));
    // The shade's opening is painted after the bulb and covers its top, so the bulb seems to hang
    // from inside.
    Ellipse(cr, 0, 8, 40, 4);
    Fill(cr, l.primary.Darker(0.3));
    cairo_move_to(cr, -26, -2);
    cairo_curve_to(cr, -20, -10, -12, -16, -6, -20);
    ShineStroke(cr, 0.35, 3);
}

void Bag(cairo_t* cr, const PropLook& l) {
    // The handle is stroked twice on the same path, ink 7 wide and then colour 3.5 wide, which
    // leaves 1.75 of outline on each side. The clasp drawn later covers its ends.
    cairo_move_to(cr, -14, -46);
    cairo_curve_to(cr, -14, -66, 14, -66, 14, -46);
    Stroke(cr, Ink(l.primary), 7);
    cairo_move_to(cr, -14, -46);
    cairo_curve_to(cr, -14, -66, 14, -66, 14, -46);
    Stroke(cr, l.primary.Darker(0.2), 3.5);
    cairo_move_to(cr, -30, -46);
    cairo_line_to(cr, 30, -46);
    cairo_curve_to(cr, 34, -30, 34, -10, 30, -2);
    cairo_line_to(cr, -30, -2);
    cairo_curve_to(cr, -34, -10, -34, -30, -30, -46);
    cairo_close_path(cr);
    Shaded(cr, l.primary);
    RoundRect(cr, -32, -50, 64, 10, 4);
    Shaded(cr, kit::kBrass, 1.4);
    RoundRect(cr, 8, -42, 10, 10, 2);
    Shaded(cr, kit::kBrass, 1.2);
    ShineLine(cr, -24, -36, -24, -8, 0.25, 4);
}

}  // namespace

// Appends after whatever the vector already holds. The ids are string views of literals, which
// live as long as the program, so copying the entries out of this local array is sound.
void AddStationDrawings(std::vector<PropDrawing>& drawings) {
    const PropDrawing mine[] = {
        {"stationclock", StationClock},
        {"platformsign", PlatformSign},
        {"trunk", Trunk},
        {"hatbox", HatBox},
        {"ticket", Ticket},
        {"pigeon", Pigeon},
        {"curtain", Curtain},
        {"hanginglamp", HangingLamp},
        {"bag", Bag},
    };
    drawings.insert(drawings.end(), std::begin(mine), std::end(mine));
}

}  // namespace bookgen
