/*
 * Makes the altered version of an object for picture B and words the difference. ChangedCopy
 * alters one property of a copy and returns it only when the result keeps to the limits on size,
 * lightness, room and reach, else nullopt. Every choice is drawn from the caller's Rng, so adding
 * or reordering draws here shifts all that is drawn from it later. Describe compares the two
 * finished objects, so its direction and size words follow what was really done.
 */
#include "tools/bookgen/book/change.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace bookgen {
namespace {

// A name that is not in the palette counts as mid lightness, 50 on the 0 to 100 scale.
double LightnessOf(std::string_view name) {
    const NamedColor* c = FindNamedColor(name);
    return c ? c->color.Lightness() : 50;
}

std::string Where(std::string_view surface) {
    static const std::pair<std::string_view, std::string_view> phrases[] = {
        {"wall", "on the wall"},         {"shelf", "on the shelf"},
        {"desk", "on the desk"},         {"floor", "on the floor"},
        {"pavement", "on the pavement"}, {"sill", "on the window sill"},
        {"facade", "on the wall"},       {"road", "in the road"},
        {"sky", "in the sky"},           {"sea", "on the water"},
        {"dock", "on the dock"},         {"post", "on the post"},
        {"platform", "on the platform"}, {"window", "in the train window"},
        {"hanging", "under the roof"},   {"plinth", "on the plinth"},
        {"case", "in the glass case"},   {"lamppost", "by the road"}};
    for (const auto& [s, phrase] : phrases)
        if (s == surface) {
            // The phrase brings its own leading space, so Describe can append the result directly,
            // and a surface without a phrase adds nothing at all.
            std::string where = " ";
            where += phrase;
            return where;
        }
    return "";
}

// Whether a noun phrase is plural, from its head word ("curtains", "gull's wings", but
// "stack of books", "cat's fur").
bool Plural(std::string_view phrase) {
    // The " of " tail must go before the last word is taken, or "stack of books" would be judged
    // by "books". A double s, as in "glass", does not count as plural.
    const auto of = phrase.find(" of ");
    if (of != std::string_view::npos) phrase = phrase.substr(0, of);
    const auto space = phrase.rfind(' ');
    const std::string_view head =
        space == std::string_view::npos ? phrase : phrase.substr(space + 1);
    return head.size() > 2 && head.back() == 's' && head[head.size() - 2] != 's' &&
           head[head.size() - 2] != '\'';
}

std::string Article(std::string_view noun) {
    const char c = noun.empty() ? 'x' : noun[0];
    return (c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u') ? "an " : "a ";
}

}  // namespace

bool SubtleChange(ChangeKind change) {
    return change != ChangeKind::Removed && change != ChangeKind::Added;
}

std::optional<Prop> ChangedCopy(ChangeKind change, const Prop& a, const ChangeRoom& room,
                                Rng& rng) {
    const Box size = a.Bounds();
    // The smaller side decides: an object 200 wide and 35 high is refused every subtle change.
    if (SubtleChange(change) && std::fmin(size.Width(), size.Height()) < kMinSubtleSide)
        return std::nullopt;
    Prop b = a;
    switch (change) {
        case ChangeKind::Removed:
        case ChangeKind::Added:
            return std::nullopt;
        case ChangeKind::Recoloured: {
            std::vector<std::string_view> options;
            const double l = LightnessOf(a.primaryName);
            // Lighter and darker colours both qualify. The present colour is dropped by the same
            // test, its distance being 0.
            for (std::string_view c : a.kind->primaries)
                if (std::fabs(LightnessOf(c) - l) >= kRecolourLightness) options.push_back(c);
            if (options.empty()) return std::nullopt;
            b.primaryName = rng.Pick(options);
            return b;
        }
        case ChangeKind::Moved: {
            // Most of its own size away, so that what it uncovers and what it now covers are
            // broad patches, not slivers along its outline that the eye (and the checker)
            // reads as the same object in the same place; no further than one hotspot holds.
            const Box at = a.Bounds();
            const double far = rng.Real(0.75, 1.0);
            // An object that stands on something moves only sideways, as going up or down would
            // take its foot off the surface; a centred one may go all four ways.
            std::vector<std::pair<double, double>> ways = {{-1, 0}, {1, 0}};
            if (a.kind->anchor == Anchor::Centre) {
                ways.push_back({0, -1});
                ways.push_back({0, 1});
            }
            rng.Shuffle(ways);
            for (const auto& [ux, uy] : ways) {
                const double along = ux != 0 ? at.Width() : at.Height();
                const double across = ux != 0 ? at.Height() : at.Width();
                // An object 100 wide must move at least 45 pixels sideways, while one 60 wide gets
                // the floor of 34 because its share would be only 27.
                const double least = std::fmax(kMinMove, kMoveShare * along);
                const double free = ux < 0   ? at.x0 - room.room.x0
                                    : ux > 0 ? room.room.x1 - at.x1
                                    : uy < 0 ? at.y0 - room.room.y0
                                             : room.room.y1 - at.y1;
                // Old and new place together span the object's length plus the step, so the step
                // may take only what the reach has left. With 200 free, a reach of 150 and a
                // length of 100, the most is min(200, 50, 120) = 50.
                const double most = std::min({free, room.reach - along, kMoveFar * along});
                if (most < least || across > room.reach) continue;
                // The random share may fall below the minimum and is then raised to it: with most
                // 50, least 45 and far 0.8, 40 becomes 45. It cannot pass most, which was checked
                // to be no less than least.
                const double step = std::fmax(least, far * most);
                b.x = a.x + ux * step;
                b.y = a.y + uy * step;
                // The free distance covers only the side moved towards; this also checks the other
                // sides. A failed try leaves nothing behind, since both coordinates are set afresh
                // from the original.
                if (room.room.Contains(b.Bounds())) return b;
            }
            return std::nullopt;
        }
        case ChangeKind::Resized: {
            std::vector<double> factors = {1.3, 0.72};
            rng.Shuffle(factors);
            // The order is random but both factors get their turn, so an object with no room to
            // grow can still shrink. The width limit mostly concerns shrinking: 40 times 0.72 is
            // 28.8, which is refused.
            for (double f : factors) {
                b.scale = a.scale * f;
                if (room.room.Contains(b.Bounds()) && b.Bounds().Width() >= 30) return b;
            }
            return std::nullopt;
        }
        case ChangeKind::Mirrored: {
            if (!a.kind->asymmetric) return std::nullopt;
            b.mirrored = !a.mirrored;
            return b;
        }
    }
    return std::nullopt;
}

// Removed may come without b and Added without a, but one of them must be given. Recoloured, Moved
// and Resized compare the two and need both.
std::string Describe(ChangeKind change, const Prop* a, const Prop* b, std::string_view surface) {
    const Prop& any = a ? *a : *b;
    const std::string en(any.kind->en);
    const bool many = Plural(en);
    const std::string is = many ? " are" : " is";
    switch (change) {
        case ChangeKind::Removed:
            return "the " + en + Where(surface) + is + " missing";
        case ChangeKind::Added:
            // A plural takes no article: "curtains have appeared on the wall", but "a lamp has
            // appeared on the desk".
            return (many ? "" : Article(en)) + en + (many ? " have" : " has") + " appeared" +
                   Where(surface);
        case ChangeKind::Recoloured: {
            // The sentence is about the coloured part, so singular or plural is judged from the
            // part's name and not the object's.
            const std::string part(any.kind->part);
            return "the " + part + (Plural(part) ? " are " : " is ") + std::string(b->primaryName) +
                   " instead of " + std::string(a->primaryName);
        }
        case ChangeKind::Moved: {
            const double dx = b->x - a->x, dy = b->y - a->y;
            // The longer axis names the direction, sideways winning a tie. Picture y grows
            // downwards, so a negative dy means up.
            const char* way = std::fabs(dx) >= std::fabs(dy)
                                  ? (dx < 0 ? "to the left" : "to the right")
                                  : (dy < 0 ? "up" : "down");
            return "the " + en + (many ? " have" : " has") + " moved " + way;
        }
        case ChangeKind::Resized:
            return "the " + en + is + (b->scale > a->scale ? " bigger" : " smaller");
        case ChangeKind::Mirrored:
            return "the " + en + (many ? " face" : " faces") + " the other way";
    }
    return en;
}

}  // namespace bookgen
